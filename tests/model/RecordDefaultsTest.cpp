/*
 * Checks the records a new ProgramState starts with, and that a SetupTimeMatrix gives the same
 * answers whether it is stored dense or sparse.
 */
#include "common/ProgramState.h"

#include <gtest/gtest.h>

TEST(RecordDefaults, FreshStateKeepsTheElementZeroConventions)
{
    ProgramState s;
    ASSERT_EQ(s.ExpandedCalendars.size(), 2u);
    EXPECT_EQ(s.ExpandedCalendars[0].list()[1].EndTime, CalendarEndOfTime);
    EXPECT_EQ(s.ExpandedCalendars[0].list()[1].Level, 1.0f);
    EXPECT_EQ(s.ExpandedCalendars[1].list()[1].Level, 0.0f);
    EXPECT_EQ(s.NeverAvailableCalendar, 1);
    EXPECT_EQ(s.ExceptionPatterns[0].PatternName, QStringLiteral("Pattern 0"));

    ResourceRecord r;
    EXPECT_EQ(r.taskCount(), 0);
    EXPECT_EQ(r.offPeriodCount(), 0);
}

TEST(RecordDefaults, SparseSetupMatrixAnswersLikeADenseOne)
{
    // A size of 3 is stored dense and 2000 sparse; in both, an unset pair reads NoEntry, (0, 1)
    // reads 0, and setting (2, 3) leaves (3, 2) unset.
    SetupTimeMatrix dense(3, SetupTimeMatrix::NoEntry);
    SetupTimeMatrix sparse(2000, SetupTimeMatrix::NoEntry);
    ASSERT_TRUE(dense.isDense());
    ASSERT_FALSE(sparse.isDense());
    for (SetupTimeMatrix* m : {&dense, &sparse}) {
        EXPECT_EQ(m->at(0, 1), 0.0);
        EXPECT_EQ(m->at(2, 3), SetupTimeMatrix::NoEntry);
        m->set(2, 3, 90.0);
        EXPECT_EQ(m->at(2, 3), 90.0);
        EXPECT_EQ(m->at(3, 2), SetupTimeMatrix::NoEntry);
    }
}
