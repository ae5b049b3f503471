/*
 * Tests the Calendar-table reader installed on ProgramState against a throw-away input database.
 * Each test fills the Calendar table with addShift and calls read(), which opens the database once
 * and then asks s.CalendarRows for the rows. The tests check the order the rows come back in, that
 * times are fractions of a day, and the fault text for a bad time. After a failed read the rows
 * vector stays empty.
 */
#include "data/CalendarRows.h"
#include "common/ProgramState.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Inserts one Calendar row whose Cal_ID is always "Cal". Start and end are QVariants, so a case
// can pass plain text, a null or a full date-time where a time is stored.
void addShift(TempDatabase& t, int cal, int startDay, const QVariant& start, int endDay, const QVariant& end)
{
    t.insert(QStringLiteral("Calendar"),
             {QStringLiteral("Cal_ID"), QStringLiteral("Cal_Num"), QStringLiteral("Start_day"),
              QStringLiteral("Start_time"), QStringLiteral("End_Day"), QStringLiteral("End_Time")},
             {QStringLiteral("Cal"), cal, startDay, start, endDay, end});
}

// The installed reader over a throw-away input database.
class CalendarRows : public ::testing::Test
{
protected:
    TempDatabase temp;
    ProgramState s;
    std::vector<CalendarShiftRow> rows;
    QString fault;

    // Clears the fault first, so a message left by an earlier case cannot pass the next check. The
    // database is opened only while s has no connection, so repeated calls in one test reuse it.
    bool read()
    {
        fault.clear();
        return (s.InputDbConnection || temp.openIn(s)) && s.CalendarRows(rows, fault);
    }
};

TEST_F(CalendarRows, InstalledReaderGivesShiftRowsInCalendarOrder)
{
    addShift(temp, 7, 1, QStringLiteral("22:00:00"), 2, QStringLiteral("06:00:00"));
    addShift(temp, 3, 5, QStringLiteral("08:00:00"), 5, QStringLiteral("16:30:00"));
    // A time stored with the 1899-12-30 date in front still reads: the test expects the whole read
    // to succeed.
    addShift(temp, 3, 7, QStringLiteral("1899-12-30 12:00:00"), 1, QStringLiteral("00:00:00"));
    ASSERT_TRUE(read());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].CalNum, 3);
    EXPECT_EQ(rows[2].CalNum, 7);
    // Two rows share Cal_Num 3 and their order between themselves is not asserted, so the Friday
    // row is picked by its StartDay of 5.
    const CalendarShiftRow& friday = rows[0].StartDay == 5 ? rows[0] : rows[1];
    // Times come back as fractions of a day. For example, 16:30 is 0.6875, and 0.6875 × 24 = 16.5.
    EXPECT_DOUBLE_EQ(friday.StartTime * 24, 8.0);
    EXPECT_DOUBLE_EQ(friday.EndTime * 24, 16.5);
    EXPECT_DOUBLE_EQ(rows[2].StartDay, 1);
    EXPECT_DOUBLE_EQ(rows[2].EndDay, 2);
    // The Cal_Num 7 shift runs past midnight, from day 1 at 22:00 to day 2 at 06:00. Its end reads
    // as 0.25 of day 2, not as a time after 24:00.
    EXPECT_DOUBLE_EQ(rows[2].EndTime * 24, 6.0);
}

// A time that is no time of day fails the read, naming the row (in Cal_Num order), its
// Cal_Num and the field as the table calls it.
TEST_F(CalendarRows, ATimeThatIsNoTimeFailsTheReadNamingRowAndField)
{
    const struct
    {
        QVariant start, end;
        QString fault;
    } cases[] = {
        {QStringLiteral("soon"), QStringLiteral("16:00:00"),
         QStringLiteral("Calendar row 2 (Cal_Num 4), Start_time: \"soon\" is no time of day.")},
        {QStringLiteral("08:00:00"), QVariant(),
         QStringLiteral("Calendar row 2 (Cal_Num 4), End_Time: no value.")},
    };
    for (const auto& c : cases) {
        // The table is emptied before each case so that only that case's three rows are read.
        temp.exec(QStringLiteral("DELETE FROM Calendar"));
        addShift(temp, 9, 1, QStringLiteral("08:00:00"), 1, QStringLiteral("16:00:00"));
        // With Cal_Num values 2, 4 and 9, the faulty shift is row 2 in Cal_Num order, which is the
        // row number the fault names.
        addShift(temp, 4, 2, c.start, 2, c.end);
        addShift(temp, 2, 3, QStringLiteral("08:00:00"), 3, QStringLiteral("16:00:00"));
        EXPECT_FALSE(read());
        EXPECT_EQ(fault, c.fault);
        EXPECT_TRUE(rows.empty());
    }
    // With the table gone the read still fails, but no row is at fault, so the fault text stays
    // empty.
    temp.exec(QStringLiteral("DROP TABLE Calendar"));
    EXPECT_FALSE(read());
    EXPECT_TRUE(fault.isEmpty()) << "a table that cannot be read names no row";
}

} // namespace
