#include "data/CalendarRows.h"
#include "common/ProgramState.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

void addShift(TempDatabase& t, int cal, int startDay, const QString& start, int endDay, const QString& end)
{
    t.insert(QStringLiteral("Calendar"),
             {QStringLiteral("Cal_ID"), QStringLiteral("Cal_Num"), QStringLiteral("Start_day"),
              QStringLiteral("Start_time"), QStringLiteral("End_Day"), QStringLiteral("End_Time")},
             {QStringLiteral("Cal"), cal, startDay, start, endDay, end});
}

TEST(CalendarRows, InstalledReaderGivesShiftRowsInCalendarOrder)
{
    TempDatabase temp;
    addShift(temp, 7, 1, QStringLiteral("22:00:00"), 2, QStringLiteral("06:00:00"));
    addShift(temp, 3, 5, QStringLiteral("08:00:00"), 5, QStringLiteral("16:30:00"));
    addShift(temp, 3, 7, QStringLiteral("1899-12-30 12:00:00"), 1, QStringLiteral("00:00:00"));
    ProgramState s;
    ASSERT_TRUE(temp.openIn(s));
    std::vector<CalendarShiftRow> rows;
    ASSERT_TRUE(s.CalendarRows(rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].CalNum, 3);
    EXPECT_EQ(rows[2].CalNum, 7);
    const CalendarShiftRow& friday = rows[0].StartDay == 5 ? rows[0] : rows[1];
    EXPECT_DOUBLE_EQ(friday.StartTime * 24, 8.0);
    EXPECT_DOUBLE_EQ(friday.EndTime * 24, 16.5);
    EXPECT_DOUBLE_EQ(rows[2].StartDay, 1);
    EXPECT_DOUBLE_EQ(rows[2].EndDay, 2);
    EXPECT_DOUBLE_EQ(rows[2].EndTime * 24, 6.0);
}

TEST(CalendarRows, ATimeThatIsNoTimeFailsTheRead)
{
    TempDatabase temp;
    addShift(temp, 1, 1, QStringLiteral("soon"), 1, QStringLiteral("16:00:00"));
    ProgramState s;
    ASSERT_TRUE(temp.openIn(s));
    std::vector<CalendarShiftRow> rows;
    EXPECT_FALSE(s.CalendarRows(rows));
    temp.exec(QStringLiteral("DROP TABLE Calendar"));
    EXPECT_FALSE(s.CalendarRows(rows));
}

} // namespace
