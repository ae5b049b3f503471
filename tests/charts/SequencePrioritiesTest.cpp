// "Reprioritize Jobs" on the work-order table: positions by Work Order ID, rows of
// work orders not scheduled untouched, the table's order and columns kept.
#include "charts/SequencePriorities.h"
#include "common/TableColumns.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own program state; fx adds the jobs into it.
struct SequencePriorities : ::testing::Test
{
    ProgramState s;
    ScheduleFixture fx{s};

    // Scheduled jobs with these IDs, in sequence order.
    void schedule(const QStringList& ids)
    {
        // Element 0 of JobSequence holds the count, and the job numbers follow it, so positions in
        // the sequence start at 1.
        s.JobSequence = {int(ids.size())};
        for (const QString& id : ids)
            s.JobSequence.push_back(fx.addJob(id));
    }
    // Work-order rows with these IDs, priorities 100, 101, ...
    GridTable table(const QStringList& ids) const
    {
        // The rows use 1-based row indexes and priorities from 100 up, so a row that was left
        // alone is easy to tell from one given a sequence place.
        GridTable t(int(ids.size()), JobColumn::Count);
        for (int r = 0; r < int(ids.size()); ++r) {
            t.setValue(r, JobColumn::RowIndex, r + 1);
            t.setValue(r, JobColumn::Id, ids[r]);
            t.setValue(r, JobColumn::Priority, 100.0 + r);
        }
        return t;
    }
    // Priorities are read back as text, which is how the expected values are written.
    static QStringList priorities(const GridTable& t)
    {
        QStringList p;
        for (int r = 0; r < t.rowCount(); ++r)
            p << t.text(r, JobColumn::Priority);
        return p;
    }
};

TEST_F(SequencePriorities, GivesEachScheduledWorkOrderItsPlaceInTheSequence)
{
    // In the sequence C has place 1, A place 2 and B place 3; X is not scheduled and keeps 101.
    schedule({"C", "A", "B"});
    GridTable t = table({"A", "X", "B", "C"});
    ASSERT_TRUE(writeSequencePriorities(t, s));
    EXPECT_EQ(priorities(t), (QStringList{"2", "101", "3", "1"}));
    EXPECT_EQ(t.text(1, JobColumn::Id), QStringLiteral("X")) << "the rows keep their order";
    EXPECT_EQ(t.columnCount(), JobColumn::Count);
}

TEST_F(SequencePriorities, MatchesIdsExactlyAndInTurn)
{
    const struct
    {
        const char* name;
        QStringList scheduled, rows, expected;
    } cases[] = {
        {"case counts", {"a", "A"}, {"A", "a"}, {"2", "1"}},
        {"one scheduled job for two rows: the first row", {"B", "A"}, {"A", "B", "A"}, {"2", "1", "102"}},
        {"two scheduled jobs for two rows: in turn", {"A", "B", "A"}, {"A", "A", "B"}, {"1", "3", "2"}},
        {"a job without its row", {"Q", "A"}, {"A"}, {"2"}},
        {"blanks count", {"A "}, {"A"}, {"100"}},
    };
    for (const auto& c : cases) {
        // A fresh state and fixture for each case, so its job numbers start again.
        ProgramState state;
        ScheduleFixture f(state);
        state.JobSequence = {int(c.scheduled.size())};
        for (const QString& id : c.scheduled)
            state.JobSequence.push_back(f.addJob(id));
        GridTable t = table(c.rows);
        ASSERT_TRUE(writeSequencePriorities(t, state)) << c.name;
        EXPECT_EQ(priorities(t), c.expected) << c.name;
    }
}

TEST_F(SequencePriorities, WritesNothingWhenTheSequenceNamesNoJob)
{
    schedule({"A", "B"});
    // Place 2 now names job 7, which was never added, so nothing is written and the rows keep 100
    // and 101.
    s.JobSequence[2] = 7;
    GridTable t = table({"A", "B"});
    EXPECT_FALSE(writeSequencePriorities(t, s));
    EXPECT_EQ(priorities(t), (QStringList{"100", "101"}));
    // The count says 2, but only one entry follows it.
    s.JobSequence = {2, 1};
    EXPECT_FALSE(writeSequencePriorities(t, s)) << "a sequence shorter than the jobs";
    // A table of 3 columns lacks the job columns, so it is refused as well.
    GridTable narrow(2, 3);
    s.JobSequence = {2, 1, 2};
    EXPECT_FALSE(writeSequencePriorities(narrow, s));
}

} // namespace
