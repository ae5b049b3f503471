#include "shell/ShellServices.h"

#include "common/ProgramState.h"
#include "data/InputConnection.h"

#include <QDesktopServices>
#include <QUrl>

ShellServices defaultShellServices()
{
    ShellServices s;
    s.loadInputFile = [](ProgramState&) { return false; };
    s.saveJobBasicInfo = [](ProgramState&) { return false; };
    s.saveAllJobsAndTasks = [](ProgramState&) { return false; };
    s.closeInputDatabase = [](ProgramState& state) { CloseInputDatabase(state); };
    s.reduceWip = [](ProgramState& state) {
        state.ui().messageBox(QStringLiteral("Generate schedule first."));
    };
    s.openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return s;
}
