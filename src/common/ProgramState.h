#pragma once
// The program-wide variables under their established names. Each part lives in its
// own header under state/; core functions take the whole state by reference, and
// every test builds its own.
#include "common/Dialogs.h"
#include "common/WindowRequests.h"
#include "common/state/EngineState.h"
#include "common/state/InputTablesState.h"
#include "common/state/MeasuresState.h"
#include "common/state/ModelState.h"
#include "common/state/OptionsState.h"
#include "common/state/RunFlagsState.h"
#include "common/state/ShellState.h"
#include "common/state/TimeBaseState.h"

#include <QString>

struct ProgramState : TimeBaseState,
                      RunFlagsState,
                      OptionsState,
                      InputTablesState,
                      ModelState,
                      EngineState,
                      MeasuresState,
                      ShellState
{
    ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    // The two seams to the user interface; both stay owned by the caller and must
    // outlive the state's use of them. Until set, nothing is shown or asked.
    Dialogs& dialogs() { return *dialogs_; }
    WindowRequests& windows() { return *windows_; }
    void setDialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }
    void setWindows(WindowRequests& windows) { windows_ = &windows; }

    // The folder where the program's own files live (AccessInputfiles.txt,
    // dateformat.txt, jobs.csv ...): the executable's folder unless set.
    const QString& programFolder() const { return programFolder_; }
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    QString programFile(const QString& name) const;

private:
    SilentDialogs silentDialogs_;
    NoWindows noWindows_;
    Dialogs* dialogs_;
    WindowRequests* windows_;
    QString programFolder_;
};
