#include "commands/RunProgress.h"

QString runStepText(RunStep step)
{
    switch (step) {
    case RunStep::Load:
        return QStringLiteral("Loading the input");
    case RunStep::Build:
        return QStringLiteral("Building the model");
    case RunStep::Engine:
        return QStringLiteral("Scheduling");
    case RunStep::Tables:
        return QStringLiteral("Filling the output tables");
    }
    return QString();
}

int runStepPercent(RunStep step)
{
    // The load is a command of its own. A Schedule run on a large shop spends about a
    // quarter of its time building the model, half in the engine and the rest filling
    // the output tables.
    switch (step) {
    case RunStep::Load:
    case RunStep::Build:
        return 0;
    case RunStep::Engine:
        return 25;
    case RunStep::Tables:
        return 75;
    }
    return 0;
}

RunProgress::RunProgress(Dialogs& dialogs) : dialogs_(dialogs) {}

// The busy pointer goes after the progress, as its member is destroyed after this body.
RunProgress::~RunProgress()
{
    if (shown_)
        dialogs_.hideProgress();
}

void RunProgress::step(RunStep step)
{
    shown_ = true;
    dialogs_.showProgress(runStepText(step), runStepPercent(step));
}
