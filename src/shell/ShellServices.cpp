/*
 * Fills ShellServices with the program's real operations. Each member is a lambda around a core
 * call on the program state, so windows reach the database and engine only through this struct.
 */
#include "shell/ShellServices.h"

#include "commands/OpenInputCommand.h"
#include "commands/ReduceWipCommand.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderSaving.h"

#include <QDesktopServices>
#include <QUrl>

ShellServices defaultShellServices()
{
    ShellServices s;
    s.loadInputFile = [](ProgramState& state) { return OpenInputFile(state); };
    s.saveJobBasicInfo = [](ProgramState& state) {
        // SaveJobBasicInfo returns nothing here, so this wrapper always reports success.
        SaveJobBasicInfo(state);
        return true;
    };
    s.saveAllJobsAndTasks = [](ProgramState& state) { return SaveAllWorkOrders(state); };
    s.closeInputDatabase = [](ProgramState& state) { CloseInputDatabase(state); };
    s.reduceWip = [](ProgramState& state) { ReduceWIP(state); };
    // The local path is turned into a file URL so the desktop opens it with its associated viewer;
    // the result is false when that fails.
    s.openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return s;
}
