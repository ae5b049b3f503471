#pragma once
// The one entry to the date and time picker for every date field.
#include <QString>

struct ProgramState;

struct PickedDate
{
    QString text;         // the chosen date-time in DateTimeFormat, or the caller's text
    bool changed = false; // a date was committed in the picker
};

// Opens the picker on the field's date. An empty field or a date not after the end of
// 1999 opens on the schedule start; a text that is no date shows "Enter a proper
// date" and comes back unchanged without a picker. Cancelling hands back the
// caller's text.
PickedDate PickDate(ProgramState& state, const QString& fieldText);
