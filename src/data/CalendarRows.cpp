#include "data/CalendarRows.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputDatabase.h"

#include <cmath>

namespace {

// The time of day of a stored time ("08:00:00") or date-time, as a fraction of a day.
double timeOfDay(const QVariant& v)
{
    auto d = cellDate(v, false);
    if (!d)
        throw DataReadError("no time of day");
    return *d - std::floor(*d);
}

} // namespace

bool ReadCalendarRows(InputDatabase& db, std::vector<CalendarShiftRow>& rows)
{
    rows.clear();
    try {
        RecordSet rs = db.selectOrThrow(QStringLiteral("SELECT * FROM Calendar ORDER BY Cal_Num"));
        for (int r = 0; r < rs.rowCount(); ++r) {
            CalendarShiftRow row;
            row.CalNum = leadingNumber(rs.value(r, QStringLiteral("Cal_Num")));
            row.StartDay = leadingNumber(rs.value(r, 2));
            row.StartTime = timeOfDay(rs.value(r, 3));
            row.EndDay = leadingNumber(rs.value(r, 5));
            row.EndTime = timeOfDay(rs.value(r, 6));
            rows.push_back(row);
        }
    } catch (const DataReadError&) {
        rows.clear();
        return false;
    }
    return true;
}

void InstallCalendarRowReader(ProgramState& s)
{
    std::weak_ptr<InputDatabase> source = s.InputDbConnection;
    s.CalendarRows = [source](std::vector<CalendarShiftRow>& rows) {
        auto db = source.lock();
        return db && db->isOpen() && ReadCalendarRows(*db, rows);
    };
}
