#include "shell/ShellServices.h"

#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/InputLoad.h"
#include "data/WorkOrderCsvInput.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderSaving.h"
#include "engine/WipReduction.h"

#include <QDesktopServices>
#include <QUrl>

ShellServices defaultShellServices()
{
    ShellServices s;
    s.loadInputFile = [](ProgramState& state) { return LoadInputFile(state, ReadCsvInputFiles); };
    s.saveJobBasicInfo = [](ProgramState& state) {
        SaveJobBasicInfo(state);
        return true;
    };
    s.saveAllJobsAndTasks = [](ProgramState& state) { return SaveAllWorkOrders(state); };
    s.closeInputDatabase = [](ProgramState& state) { CloseInputDatabase(state); };
    s.reduceWip = [](ProgramState& state) { ReduceWIP(state); };
    s.openDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return s;
}
