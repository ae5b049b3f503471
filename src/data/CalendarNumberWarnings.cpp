/*
 * Collects the load-time warnings about calendar numbers into one message. calendarNumberLines
 * reads every Cal_Num in Cal_Num order, groups adjacent equal stored values, and reports the
 * groups that are no whole number of 1 or more. resourceCalendarLines checks each resource's
 * stored calendar field against 0 to WeeklyCalendarCount. WarnCalendarNumbers builds the Cal_Num
 * section only when an input connection exists, and shows a message only if some section has
 * lines.
 */
#include "data/CalendarNumberWarnings.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"

#include <algorithm>
#include <cmath>

namespace {

bool isWhole(double n)
{
    return std::floor(n) == n;
}

// For example, (4, 4) gives "Calendar row 4" and (2, 5) gives "Calendar rows 2 to 5"; the row
// numbers count from 1 in Cal_Num order.
QString rowsText(int first, int last)
{
    return first == last ? QStringLiteral("Calendar row %1").arg(first)
                         : QStringLiteral("Calendar rows %1 to %2").arg(first).arg(last);
}

// One line for each stored Cal_Num value that is no whole number of 1 or more, with the
// rows that hold it and the calendar its rows make.
QStringList calendarNumberLines(InputDatabase& db)
{
    const std::optional<RecordSet> rs =
        db.select(QStringLiteral("SELECT Cal_Num FROM Calendar ORDER BY Cal_Num"));
    // A failed select gives no lines, so the warning leaves out this section instead of failing.
    if (!rs)
        return {};
    // These are the distinct numeric readings of all Cal_Num values, sorted. A value's position
    // among them is the calendar number it makes.
    std::vector<double> numbers;
    numbers.reserve(std::size_t(rs->rowCount()));
    for (int r = 0; r < rs->rowCount(); ++r)
        numbers.push_back(leadingNumber(rs->value(r, 0)));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QStringList lines;
    for (int first = 0; first < rs->rowCount();) {
        const QVariant& v = rs->value(first, 0);
        int last = first;
        // A group runs across adjacent rows that agree in nullness and in text. The query's ORDER
        // BY brings equal values together.
        while (last + 1 < rs->rowCount() && rs->value(last + 1, 0).isNull() == v.isNull() &&
               cellText(rs->value(last + 1, 0)) == cellText(v))
            ++last;
        const double n = leadingNumber(v);
        // A value is flagged when it does not read as a number, is below 1, or has a fraction.
        // Only the non-numbers get the "(read as n)" note.
        if (!readsAsNumber(v) || n < 1.0 || !isWhole(n)) {
            // The calendar number is the lower_bound position plus 1. With readings {0, 1, 2}, the
            // value 0 makes calendar 1 and so shifts Cal_Num 1 to calendar 2.
            const auto place = std::lower_bound(numbers.begin(), numbers.end(), n) - numbers.begin();
            lines << QStringLiteral("%1, Cal_Num: %2%3 makes calendar %4")
                         .arg(rowsText(first + 1, last + 1), shownValue(v),
                              readsAsNumber(v) ? QString() : QStringLiteral(" (read as %1)").arg(cellText(n)),
                              QString::number(place + 1));
        }
        first = last + 1;
    }
    return lines;
}

// One line for each resource whose stored calendar number is not 0 (always available) or
// one of the table's calendars, with the calendar the build gave it.
QStringList resourceCalendarLines(const ProgramState& s, const std::vector<QVariant>& stored)
{
    QStringList lines;
    // Element 0 of ResourceRecords is unused, which keeps row + 1 within the records.
    const int rows = std::min(s.ResourceTable.rowCount(), static_cast<int>(s.ResourceRecords.size()) - 1);
    for (int row = 0; row < rows; ++row) {
        // The Row column holds the 1-based reading position into `stored`. A position outside it
        // skips the resource.
        const int read = static_cast<int>(s.ResourceTable.number(row, ResourceColumn::Row)) - 1;
        if (read < 0 || read >= static_cast<int>(stored.size()))
            continue;
        const QVariant& v = stored[std::size_t(read)];
        const double n = leadingNumber(v);
        // A stored value is accepted when it reads as a whole number from 0 to
        // WeeklyCalendarCount.
        if (readsAsNumber(v) && n >= 0.0 && n <= s.WeeklyCalendarCount && isWhole(n))
            continue;
        const ResourceRecord& r = s.ResourceRecords[std::size_t(row) + 1];
        // The text names what the build gave the resource. NormalCalIndex 0 reads as "always
        // available", and a value equal to NeverAvailableCalendar reads as "never available".
        const QString calendar = r.NormalCalIndex == 0 ? QStringLiteral("always available")
                                 : r.NormalCalIndex == s.NeverAvailableCalendar
                                     ? QStringLiteral("never available")
                                     : QStringLiteral("calendar %1").arg(r.NormalCalIndex);
        lines << QStringLiteral("Resource %1 (row %2), Calendar: %3: %4")
                     .arg(r.ResID, QString::number(row + 1), shownValue(v), calendar);
    }
    return lines;
}

} // namespace

void WarnCalendarNumbers(ProgramState& s, const std::vector<QVariant>& storedCalendars)
{
    QStringList sections;
    if (s.InputDbConnection) {
        const QStringList cals = calendarNumberLines(*s.InputDbConnection);
        if (!cals.isEmpty())
            sections << listMessage(
                QStringLiteral("Warning: these Cal_Num values of the Calendar table are not "
                               "whole numbers of 1 or more; calendars are numbered by their "
                               "place among the Cal_Num values:"),
                cals);
    }
    const QStringList resources = resourceCalendarLines(s, storedCalendars);
    if (!resources.isEmpty())
        sections << listMessage(
            QStringLiteral("Warning: these resources' calendar numbers name no calendar of "
                           "the Calendar table (its calendars are numbered 1 to %1):")
                .arg(s.WeeklyCalendarCount),
            resources);
    if (!sections.isEmpty())
        s.dialogs().messageBox(sections.join(QStringLiteral("\r\n\r\n")));
}
