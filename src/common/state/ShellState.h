#pragma once
// Values of window controls that the core reads or writes; the windows show them.
#include <QString>

struct ShellState
{
    // frmFileInput.txtStartTime: the schedule start as text in DateTimeFormat.
    QString StartTimeText;
};
