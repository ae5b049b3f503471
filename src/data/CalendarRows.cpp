/*
 * Reads the Calendar table's shift rows into CalendarShiftRow values and installs a reader of them
 * into the program state. Day fields are read with leadingNumber and time fields through
 * timeOfDay. Any read failure empties the output vector before returning false.
 */
#include "data/CalendarRows.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"

#include <cmath>

namespace {

// The time of day of field `field` of row r, a stored time ("08:00:00") or date-time, as
// a fraction of a day; a value that is no time names the row, its Cal_Num and the field.
double timeOfDay(const RecordSet& rs, int r, int field)
{
    const QVariant& v = rs.value(r, field);
    auto d = cellDate(v, false);
    if (!d) {
        const QString where =
            QStringLiteral("Calendar row %1 (Cal_Num %2), %3")
                .arg(r + 1)
                .arg(cellText(rs.value(r, QStringLiteral("Cal_Num"))), rs.fieldNames().value(field));
        // The thrown text names the 1-based row, its Cal_Num and the field name. It tells a
        // missing value apart from one that is no time.
        throw NamedReadError(v.isNull()
                                 ? where + QStringLiteral(": no value.")
                                 : where + QStringLiteral(": %1 is no time of day.").arg(shownValue(v)));
    }
    // Only the fraction of the day is kept, so a date-time of 2.25 gives 0.25, which is 06:00.
    return *d - std::floor(*d);
}

} // namespace

bool ReadCalendarRows(InputDatabase& db, std::vector<CalendarShiftRow>& rows, QString* fault)
{
    rows.clear();
    try {
        RecordSet rs = db.selectOrThrow(QStringLiteral("SELECT * FROM Calendar ORDER BY Cal_Num"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            CalendarShiftRow row;
            row.CalNum = leadingNumber(rs.value(r, QStringLiteral("Cal_Num")));
            // Fields 2, 3, 5 and 6 are read by position, and position 4 is skipped.
            row.StartDay = leadingNumber(rs.value(r, 2));
            row.StartTime = timeOfDay(rs, r, 3);
            row.EndDay = leadingNumber(rs.value(r, 5));
            row.EndTime = timeOfDay(rs, r, 6);
            rows.push_back(row);
        }
    } catch (const NamedReadError& e) {
        // Clearing here means a caller never sees some of the rows.
        rows.clear();
        if (fault)
            *fault = e.text();
        return false;
    } catch (const DataReadError&) {
        rows.clear();
        return false;
    }
    return true;
}

void InstallCalendarRowReader(ProgramState& s)
{
    // The weak_ptr keeps the installed reader from holding the database alive. Once the database
    // is gone or closed, the reader returns false.
    std::weak_ptr<InputDatabase> source = s.InputDbConnection;
    s.CalendarRows = [source](std::vector<CalendarShiftRow>& rows, QString& fault) {
        auto db = source.lock();
        return db && db->isOpen() && ReadCalendarRows(*db, rows, &fault);
    };
}
