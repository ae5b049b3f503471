#pragma once
// Progress of the long commands that load the input and schedule it, step by step, with
// the busy pointer throughout. The steps pass through the dialogs seam: the program
// shows them in the main window's status bar, the tools and tests pass silent or
// scripted dialogs.
#include "common/Dialogs.h"

#include <QString>

enum class RunStep {
    Load,   // the input tables read from the database or the files
    Build,  // resources, groups, calendars and job records built from the tables
    Engine, // the scheduling run
    Tables, // the output window's result tables filled
};

// The text a step shows, and the share of its command done when the step begins.
QString runStepText(RunStep step);
int runStepPercent(RunStep step);

// The busy pointer from construction on and the steps as they begin; on every exit the
// progress is put away (once shown) and the pointer restored.
class RunProgress
{
public:
    explicit RunProgress(Dialogs& dialogs);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void step(RunStep step);

private:
    Dialogs& dialogs_;
    BusyScope busy_{dialogs_};
    bool shown_ = false;
};
