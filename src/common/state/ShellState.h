#pragma once
// Values of window controls that the core reads or writes; the windows show them.
#include <QString>
#include <cstdint>

struct ShellState
{
    // frmFileInput.txtStartTime: the schedule start as text in DateTimeFormat.
    QString StartTimeText;
    // frmFileInput.txtCycleCount (hidden): the number of leveling cycles, as text.
    QString CycleCountText = QStringLiteral("10");
    // frmFileInput.txtMultiplier (hidden): the quantity multiplier, as text.
    QString MultiplierText = QStringLiteral("1.0");
    // frmFileInput.chkDueDatePriority: dispatch by due date instead of priority.
    bool DueDatePriorityChecked = false;
    // frmFileInput.chkRandomTimes (hidden): randomise operation times before a run.
    bool RandomTimesChecked = false;
    // mdifrmMain.blnMainFormClosed: the main window is closing, so child windows
    // close without asking.
    bool MainFormClosed = false;
    // frmLocateJob.LocateItemType: the kind of list the Locate list shows next (1 work
    // orders, 2 jobs, 3 and 4 machines, 5 one job's details, 7 resources); its caller
    // sets it.
    std::uint8_t LocateItemType = 0;
};
