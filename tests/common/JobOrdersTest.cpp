#include "common/JobOrders.h"
#include "common/state/ModelState.h"

#include <gtest/gtest.h>

namespace {

TEST(JobOrders, IdentityOrderCarriesItsCount)
{
    EXPECT_EQ(IdentityOrder(3), (std::vector<int>{3, 1, 2, 3}));
    EXPECT_EQ(IdentityOrder(0), (std::vector<int>{0}));
    EXPECT_EQ(IdentityOrder(-2), (std::vector<int>{0}));
}

TEST(JobOrders, IdentityJobOrdersResetAllThree)
{
    ModelState s;
    s.JobCount = 2;
    s.JobSequence = {2, 2, 1};
    s.JobDisplayOrder = {1, 2};
    SetIdentityJobOrders(s);
    for (const std::vector<int>* order : {&s.BaseJobOrder, &s.JobSequence, &s.JobDisplayOrder})
        EXPECT_EQ(*order, (std::vector<int>{2, 1, 2}));
}

// A job index names a job only within both JobCount and the records, and a run follows
// no more positions of JobSequence than both lists hold.
TEST(JobOrders, ValidJobsAndSequenceLengthStayWithinTheLists)
{
    ModelState s;
    s.JobCount = 3;
    s.JobRecords.resize(3); // records for jobs 1 and 2 only
    s.JobSequence = {3, 3, 1, 2};
    EXPECT_FALSE(s.validJob(0));
    EXPECT_TRUE(s.validJob(2));
    EXPECT_FALSE(s.validJob(3));
    EXPECT_EQ(s.sequenceLength(), 2);
    s.JobRecords.resize(4);
    EXPECT_TRUE(s.validJob(3));
    EXPECT_EQ(s.sequenceLength(), 3);
    s.JobSequence.resize(2);
    EXPECT_EQ(s.sequenceLength(), 1);
}

} // namespace
