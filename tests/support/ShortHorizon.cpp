/*
 * Supports tests that plan the demo shop over four weeks. One helper writes the horizon option to
 * the database, one counts operations that finish after HorizonEndTime, and one builds the warning
 * text expected for that count.
 */
#include "support/ShortHorizon.h"

#include "common/ProgramState.h"
#include "model/CalendarExpansion.h"
#include "support/TempDatabase.h"

void setFourWeekHorizon(TempDatabase& db)
{
    // Option 3 holds the horizon (SmallShop sets it to 26); the row must already exist, as UPDATE
    // adds none.
    db.exec(QStringLiteral("UPDATE General_options SET Option_Value = 4 WHERE Option_Num = 3"));
}

int operationsAfterHorizon(const ProgramState& s)
{
    const std::int64_t end = HorizonEndTime(s, s.ScheduleStart);
    int beyond = 0;
    // Jobs are walked from 1 while validJob holds; an operation counts only when its finish lies
    // strictly after the horizon end.
    for (int k = 1; s.validJob(k); ++k)
        for (int op = 1; op <= s.JobRecords[k].OpCount; ++op)
            beyond += s.JobRecords[k].Ops[op].OpFinish > end ? 1 : 0;
    return beyond;
}

QString fourWeekHorizonWarning(int operations)
{
    // The horizon end is fixed text, so this matches only a run from the four-week plan's own
    // start.
    return QStringLiteral(
               "Warning: %1 operations end after the planning horizon, which ends 02/08/27 12:00 AM. "
               "After it every calendar counts as working time; raise \"# Cycles in Calendars\" in the "
               "Options window to plan them within the shifts.")
        .arg(operations);
}
