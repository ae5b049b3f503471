/*
 * Parses the field's text for the picker's opening date, then returns the picked date as text, or
 * the caller's unchanged text when the entry is refused or nothing is picked.
 */
#include "gui/PickDate.h"

#include "common/ProgramState.h"

PickedDate PickDate(ProgramState& state, const QString& fieldText)
{
    DateSerial opening = state.ScheduleStart;
    if (!fieldText.isEmpty()) {
        const auto date = parseDateTime(fieldText, state.DayFirstDates);
        if (!date) {
            state.dialogs().messageBox(QStringLiteral("Enter a proper date"));
            return {fieldText, false};
        }
        if (*date > toSerial(1999, 12, 31))
            opening = *date;
    }
    const auto chosen = state.dialogs().pickDate(opening);
    if (!chosen)
        return {fieldText, false};
    return {state.showDateTime(*chosen), true};
}
