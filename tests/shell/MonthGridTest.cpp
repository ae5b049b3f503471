// The day grid of the date picker, month by month.
#include "shell/MonthGrid.h"

#include <gtest/gtest.h>

namespace {
struct MonthCase
{
    int year, month;
    int rows;        // calendar weeks shown
    int firstColumn; // where the 1st stands, 0 = Sunday
    int days;
};

const MonthCase Months[] = {
    {2024, 9, 5, 0, 30}, // starts on a Sunday: row 0 full
    {2015, 2, 4, 0, 28}, // a common-year February starting on a Sunday: exactly four rows
    {2025, 3, 6, 6, 31}, // 31 days starting on a Saturday: six rows
    {2000, 2, 5, 2, 29}, // leap years, the century one included
    {2024, 2, 5, 4, 29}, {1900, 2, 5, 4, 28}, // centuries that are not leap years
    {2100, 2, 5, 1, 28}, {2024, 1, 5, 1, 31}, {2024, 4, 5, 1, 30},
};
} // namespace

TEST(MonthGrid, EveryDayOnceInItsWeekdayColumn)
{
    for (const bool dayFirst : {false, true})
        for (const MonthCase& m : Months) {
            SCOPED_TRACE(testing::Message() << m.year << "-" << m.month << (dayFirst ? " day first" : ""));
            EXPECT_EQ(MonthLength(m.year, m.month, dayFirst), m.days);
            const auto grid = MonthDayGrid(m.year, m.month, dayFirst);
            ASSERT_TRUE(grid);
            ASSERT_EQ(grid->rowCount(), m.rows);
            ASSERT_EQ(grid->columnCount(), 7);
            EXPECT_EQ(grid->value(0, m.firstColumn).toInt(), 1);
            // Reading the cells row by row gives 1 .. days with Null before and after.
            int expected = 1;
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < 7; ++c) {
                    const QVariant& cell = grid->value(r, c);
                    const bool inMonth = (r > 0 || c >= m.firstColumn) && expected <= m.days;
                    ASSERT_EQ(cell.isNull(), !inMonth) << r << "," << c;
                    if (!inMonth)
                        continue;
                    EXPECT_EQ(cell.typeId(), QMetaType::Int);
                    EXPECT_EQ(cell.toInt(), expected);
                    EXPECT_EQ(weekdayOf(toSerial(m.year, m.month, expected)), c + 1);
                    ++expected;
                }
            EXPECT_EQ(expected, m.days + 1);
        }
}

TEST(MonthGrid, TextsTheMonthsAreBuiltFrom)
{
    EXPECT_EQ(PickerDateText(2024, 2, 29, false), QStringLiteral("2/29/2024"));
    EXPECT_EQ(PickerDateText(2024, 2, 29, true), QStringLiteral("29/2/2024"));
    // A short year keeps four digits, so that it does not read as a two-digit one.
    EXPECT_EQ(PickerDateText(99, 12, 1, false), QStringLiteral("12/1/0099"));
    EXPECT_EQ(MonthLength(2024, 13, false), 0);
    EXPECT_FALSE(MonthDayGrid(2024, 0, false));
    EXPECT_FALSE(MonthDayGrid(10000, 1, false)); // no date text carries the year
}
