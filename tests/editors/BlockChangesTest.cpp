// The what-if block changes on the selected rows of the work orders and resources.
#include "editors/resources/BlockChanges.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"

#include <gtest/gtest.h>

namespace {

// Wraps UTF-8 text in a QString so the case tables below stay short.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

GridTable jobs()
{
    GridTable t(3, JobColumn::Count);
    for (int r = 0; r < 3; ++r) {
        t.setValue(r, JobColumn::Select, -1);
        t.setValue(r, JobColumn::Priority, 5);
        t.setValue(r, JobColumn::ReleaseDate, s_("R"));
        t.setValue(r, JobColumn::DueDate, s_("D"));
    }
    return t;
}

TEST(JobBlockChanges, TickedFieldsChangeTheSelectedRowsOnly)
{
    // Each case applies one set of changes to fresh rows and gives the expected priority, release,
    // due and select for rows 0 and 1, plus the returned error text, which is empty on success.
    struct Case
    {
        const char* name;
        JobBlockChanges changes;
        std::vector<int> rows;
        // Row 0 and row 1 after the change: priority, release, due, select.
        QVariantList row0, row1;
        QString error;
    };
    // Matches the values jobs() writes, in the order the expected lists use: priority, release,
    // due, select.
    const QVariantList untouched{5, s_("R"), s_("D"), -1};
    // Worked numbers: priority 2.5 becomes 2 and 3.5 becomes 4, so halves round to the even
    // integer. "abc" becomes 0. 40000 exceeds the 16-bit Integer range and returns "Error in
    // changes"; the ticked release date is then not written either. Row indices 9 and -1 fall
    // outside the three-row table and are skipped. The last member of changes is 0 in the only
    // applied case where Select ends at 0, and 1 where Select stays -1.
    const Case cases[] = {
        {"nothing ticked",
         {false, s_("9"), false, s_("x"), false, s_("y"), 1},
         {0, 1},
         untouched,
         untouched,
         {}},
        {"no rows", {true, s_("9"), true, s_("x"), true, s_("y"), 0}, {}, untouched, untouched, {}},
        {"priority halves to even",
         {true, s_("2.5"), false, {}, false, {}, 1},
         {0},
         {2, s_("R"), s_("D"), -1},
         untouched,
         {}},
        {"3.5 gives 4",
         {true, s_("3.5"), false, {}, false, {}, 1},
         {1},
         untouched,
         {4, s_("R"), s_("D"), -1},
         {}},
        {"not a number gives 0",
         {true, s_("abc"), false, {}, false, {}, 1},
         {0},
         {0, s_("R"), s_("D"), -1},
         untouched,
         {}},
        {"dates as typed and no schedule",
         {false, {}, true, s_("01/02/27"), true, s_("bad"), 0},
         {0, 1},
         {5, s_("01/02/27"), s_("bad"), 0},
         {5, s_("01/02/27"), s_("bad"), 0},
         {}},
        {"priority beyond Integer changes nothing",
         {false, s_("40000"), true, s_("x"), false, {}, 0},
         {0},
         untouched,
         untouched,
         s_("Error in changes")},
        {"rows outside the table are skipped",
         {true, s_("7"), false, {}, false, {}, 1},
         {1, 9, -1},
         untouched,
         {7, s_("R"), s_("D"), -1},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridTable t = jobs();
        // The call returns the error text and changes the table in place; each case starts from a
        // fresh jobs() table.
        EXPECT_EQ(ApplyJobBlockChanges(t, c.rows, c.changes), c.error);
        // Pointers let one loop compare rows 0 and 1 against their own expected lists.
        const QVariantList* expected[] = {&c.row0, &c.row1};
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(t.value(r, JobColumn::Priority).toInt(), (*expected[r])[0].toInt()) << r;
            EXPECT_EQ(t.text(r, JobColumn::ReleaseDate), (*expected[r])[1].toString()) << r;
            EXPECT_EQ(t.text(r, JobColumn::DueDate), (*expected[r])[2].toString()) << r;
            EXPECT_EQ(t.value(r, JobColumn::Select).toInt(), (*expected[r])[3].toInt()) << r;
        }
        // Row 2 is never in any rows list, so its priority must remain 5 in every case.
        EXPECT_EQ(t.value(2, JobColumn::Priority).toInt(), 5);
    }
}

// The three rows start with select -1, calendar 1 and capacity 1.0. Rows 0 and 2 are always
// selected, and row 1 serves as the unselected control.
TEST(ResourceBlockChanges, TickedFieldsChangeTheSelectedResources)
{
    auto table = [] {
        GridTable t(3, ResourceColumn::Count);
        for (int r = 0; r < 3; ++r) {
            t.setValue(r, ResourceColumn::Select, -1);
            t.setValue(r, ResourceColumn::CalNum, 1);
            t.setValue(r, ResourceColumn::Capacity, 1.0);
        }
        return t;
    };
    // The first member of changes is 1 where Select stays -1 and 0 where selected rows become
    // unavailable (Select 0). After it come three tick-and-text pairs: available date, calendar
    // number and capacity.
    struct Case
    {
        const char* name;
        ResourceBlockChanges changes;
        // Rows 0 and 2 are selected: select, cal, capacity of a selected row.
        int select, cal;
        double capacity;
        QString error;
    };
    // Calendar "2.5" rounds to 2 by halves-to-even. 99999 is beyond Integer and leaves even the
    // ticked capacity of 2 unwritten. A date text that does not parse gives its own message and
    // changes nothing.
    const Case cases[] = {
        {"nothing ticked", {1, false, {}, false, s_("4"), false, s_("3")}, -1, 1, 1.0, {}},
        {"capacity 1.5", {1, false, {}, false, {}, true, s_("1.5")}, -1, 1, 1.5, {}},
        {"unavailable and calendar 2.5", {0, false, {}, true, s_("2.5"), false, {}}, 0, 2, 1.0, {}},
        {"calendar beyond Integer",
         {0, false, {}, true, s_("99999"), true, s_("2")},
         -1,
         1,
         1.0,
         s_("Error in changes")},
        {"a bad available date",
         {0, true, s_("no date"), false, {}, true, s_("2")},
         -1,
         1,
         1.0,
         s_("Error in available date")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridTable t = table();
        // The final false argument is the same in every case, so these cases do not exercise it.
        EXPECT_EQ(ApplyResourceBlockChanges(t, {0, 2}, c.changes, false), c.error);
        for (int r : {0, 2}) {
            EXPECT_EQ(t.value(r, ResourceColumn::Select).toInt(), c.select);
            EXPECT_EQ(t.value(r, ResourceColumn::CalNum).toInt(), c.cal);
            EXPECT_DOUBLE_EQ(t.value(r, ResourceColumn::Capacity).toDouble(), c.capacity);
        }
        // Row 1 is not in the selection, so all three of its fields must keep their starting
        // values whatever the case.
        EXPECT_EQ(t.value(1, ResourceColumn::Select).toInt(), -1);
        EXPECT_EQ(t.value(1, ResourceColumn::CalNum).toInt(), 1);
        EXPECT_DOUBLE_EQ(t.value(1, ResourceColumn::Capacity).toDouble(), 1.0);
    }
}

} // namespace
