#pragma once
// The Schedule command's path without a window, step by step, so that each step can be
// timed: input load, model build, engine run and measures.
#include <QString>

struct ProgramState;
class Dialogs;

// Opens `dbPath` as the input database (the program's folder becomes a temporary
// folder holding AccessInputfiles.txt) and loads the whole input.
class HeadlessRun
{
public:
    HeadlessRun(ProgramState& state, Dialogs& ui);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    bool load(const QString& dbPath, const QString& startText);
    // Resources, groups, calendars with their exceptions, the dispatch order and the jobs.
    bool build();
    // The engine run, ending with the schedule's measures.
    bool schedule();
    // The measures once more, with the average work in process.
    void measure();

    // What went wrong in the last failed step.
    QString error() const { return error_; }

private:
    bool fail(const QString& step);

    ProgramState& s_;
    Dialogs& ui_;
    QString folder_;
    QString error_;
};
