/*
 * Builds the picker's day grid. PickerDateText makes the text that parseDateTime reads back.
 * MonthLength uses that text to test whether February 29 exists. MonthDayGrid places the days by
 * the weekday of the 1st.
 */
#include "shell/MonthGrid.h"

namespace {
// Index 0 is a placeholder so the month number indexes the table directly. February is listed as
// 28, and MonthLength adds the leap day.
constexpr int MonthLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
} // namespace

QString PickerDateText(int year, int month, int day, bool dayFirst)
{
    const QString y = QString::number(year).rightJustified(4, u'0');
    const QString d = QString::number(day), m = QString::number(month);
    return dayFirst ? d + u'/' + m + u'/' + y : m + u'/' + d + u'/' + y;
}

int MonthLength(int year, int month, bool dayFirst)
{
    if (month < 1 || month > 12)
        return 0;
    // February gets 29 days only when parseDateTime accepts the 29th, so the leap-year rule rests
    // on the date parser.
    if (month == 2 && parseDateTime(PickerDateText(year, 2, 29, dayFirst), dayFirst))
        return 29;
    return MonthLengths[month];
}

std::optional<GridTable> MonthDayGrid(int year, int month, bool dayFirst)
{
    const int length = MonthLength(year, month, dayFirst);
    const auto first = parseDateTime(PickerDateText(year, month, 1, dayFirst), dayFirst);
    if (length == 0 || !first)
        return std::nullopt;
    const int w = weekdayOf(*first); // 1 = Sunday
    // The week rows after the first, a part week counting whole.
    const int rows = (w + length - 8 + WeekDays - 1) / WeekDays;
    GridTable grid(rows + 1, WeekDays);
    int day = 1;
    // The first row starts at column w-1, so a month that begins on a Sunday fills all seven
    // cells.
    for (int c = w - 1; c < WeekDays; ++c)
        grid.setValue(0, c, day++);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < WeekDays && day <= length; ++c)
            grid.setValue(r, c, day++);
    return grid;
}
