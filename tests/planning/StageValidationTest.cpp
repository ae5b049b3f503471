// The stage table's check: the text sort, the missing values, the repeated neighbours.
#include "planning/StageValidation.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "planning/TaskList.h"

#include <gtest/gtest.h>

namespace {

// Only the Number and Id columns are filled. Any other column keeps its default, and a null
// QVariant stands for an empty cell.
GridTable stageTable(const std::vector<std::pair<QVariant, QVariant>>& rows)
{
    GridTable t(int(rows.size()), StageColumn::Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        t.setValue(r, StageColumn::Number, rows[r].first);
        t.setValue(r, StageColumn::Id, rows[r].second);
    }
    return t;
}

TEST(StageValidation, Findings)
{
    // Each case pairs its rows with the exact text ValidateStageData returns, newlines included.
    // An empty text means no findings.
    const struct
    {
        std::vector<std::pair<QVariant, QVariant>> rows;
        const char* result;
    } cases[] = {
        {{{2, "B"}, {10, "C"}, {1, "A"}}, ""},
        {{{1, "A"}, {2, "B"}, {3, "A"}}, ""}, // not neighbours
        {{{1, "A"}, {2, "A"}, {3, "B"}}, "\n\nError in row 2: Repetition of stage ID A"},
        {{{5, "A"}, {5, "B"}, {1, "C"}}, "\n\nError in row 3: Repetition of stage number 5"},
        {{{QVariant(), QVariant()}, {1, "A"}},
         "\nError in row 1: Stage number missing\nError in row 1: Stage ID missing\n"},
    };
    for (const auto& c : cases) {
        GridTable t = stageTable(c.rows);
        EXPECT_EQ(ValidateStageData(t), QString::fromLatin1(c.result)) << c.result;
    }
}

TEST(StageValidation, SortsAsTextAndRenumbers)
{
    GridTable t = stageTable({{2, "B"}, {10, "C"}, {1, "A"}});
    // Worked: the numbers 2, 10, 1 sort as text into 1, 10, 2. The Row column is then renumbered 1
    // to 3.
    ASSERT_TRUE(ValidateStageData(t).isEmpty());
    QStringList order;
    for (int r = 0; r < 3; ++r) {
        order << t.text(r, StageColumn::Number);
        EXPECT_EQ(t.number(r, StageColumn::Row), r + 1);
    }
    EXPECT_EQ(order, (QStringList{"1", "10", "2"}));
}

TEST(TaskList, DistinctAndSorted)
{
    GridTable ops(5, OperationColumn::Count);
    const char* tasks[] = {"Turning", "Milling", "Turning", "", "Assembly"};
    for (int r = 0; r < 5; ++r)
        ops.setValue(r, OperationColumn::TaskDesc, QString::fromLatin1(tasks[r]));
    // "Turning" appears once, and the empty description is kept and sorts first.
    EXPECT_EQ(distinctTaskDescriptions(ops), (QStringList{"", "Assembly", "Milling", "Turning"}));
}

} // namespace
