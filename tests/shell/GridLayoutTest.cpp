/*
 * Checks applyGridLayout, which lays saved column entries over a grid's column list, and
 * gridLayoutEntries, which builds those entries from a saved grid design in ProgramState. Entries
 * apply in order, so a later entry for the same column wins, and columns the window hides or that
 * lie outside the list are skipped.
 */
#include "shell/GridLayout.h"
#include "common/ProgramState.h"

#include <gtest/gtest.h>

namespace {
// Three columns of width 1000, with B hidden by the window so that entries for it must be skipped.
std::vector<GridColumn> threeColumns()
{
    std::vector<GridColumn> cols(3);
    cols[0].caption = QStringLiteral("A");
    cols[1].caption = QStringLiteral("B");
    cols[2].caption = QStringLiteral("C");
    // The hidden flag set here stands for the window's own hiding, which later entries may not
    // undo.
    cols[1].hidden = true; // hidden by the window
    for (auto& c : cols)
        c.widthTwips = 1000;
    return cols;
}
} // namespace

TEST(GridLayout, NoEntriesKeepTheGrid)
{
    auto cols = threeColumns();
    applyGridLayout(cols, {});
    EXPECT_EQ(cols[0].caption, QStringLiteral("A"));
    EXPECT_FALSE(cols[0].hidden);
    EXPECT_TRUE(cols[1].hidden);
}

TEST(GridLayout, EntriesApplyInOrderAndSkipWhatTheyMayNotTouch)
{
    auto cols = threeColumns();
    applyGridLayout(cols, {
                              {0, QString(), 0, false},                  // only hides
                              {1, QStringLiteral("Shown?"), 500, true},  // window hides it: skipped
                              {7, QStringLiteral("Beyond"), 500, true},  // beyond the last: skipped
                              {-1, QStringLiteral("Before"), 500, true}, // before the first: skipped
                              {2, QStringLiteral("First"), 2000, false}, //
                              {2, QStringLiteral("Second"), 0, true},    // a later entry wins
                              {0, QStringLiteral("Again"), 3000, true},  // hidden by an entry: still open
                          });
    // Column 0 was hidden by the first entry, yet the last entry still renames, widens and shows
    // it, because entry-hidden columns stay open to later entries.
    EXPECT_EQ(cols[0].caption, QStringLiteral("Again"));
    EXPECT_EQ(cols[0].widthTwips, 3000);
    EXPECT_FALSE(cols[0].hidden);
    // Column B keeps every original value, since the window's hiding blocks the whole entry, not
    // only its visibility.
    EXPECT_EQ(cols[1].caption, QStringLiteral("B"));
    EXPECT_EQ(cols[1].widthTwips, 1000);
    EXPECT_TRUE(cols[1].hidden);
    EXPECT_EQ(cols[2].caption, QStringLiteral("Second"));
    EXPECT_EQ(cols[2].widthTwips, 2000); // width 0 keeps the earlier one
    EXPECT_FALSE(cols[2].hidden);
}

TEST(GridLayout, EntriesComeFromTheSavedDesign)
{
    ProgramState s;
    GridDesignRecord& d = s.GridDesigns[1];
    d.ColumnCount = 2;
    // Entries come from indices 1..ColumnCount, so index 0 of each list is unused and this design
    // yields columns 3 and 9.
    d.ColumnNum = {0, 3, 9};
    d.ColumnName = QStringList{QString(), QStringLiteral("Pick"), QString()};
    d.ColumnWidth = {0.0f, 900.0f, 0.0f};
    d.Visibility = {false, true, false};
    const auto entries = gridLayoutEntries(s, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].column, 3);
    EXPECT_EQ(entries[0].caption, QStringLiteral("Pick"));
    EXPECT_EQ(entries[0].widthTwips, 900.0);
    EXPECT_TRUE(entries[0].visible);
    EXPECT_EQ(entries[1].column, 9);
    EXPECT_FALSE(entries[1].visible);
    // Designs 2 and 6 give no entries here, so a grid with no saved design keeps its layout.
    EXPECT_TRUE(gridLayoutEntries(s, 2).empty());
    EXPECT_TRUE(gridLayoutEntries(s, 6).empty());
    d.ColumnCount = 5; // more entries than the lists hold: the lists end it
    // Each list holds only indices 0..2, so at most two entries come out, whatever the count says.
    EXPECT_EQ(gridLayoutEntries(s, 1).size(), 2u);
}
