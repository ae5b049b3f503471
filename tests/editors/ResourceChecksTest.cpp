// The checks of the resources editor: resource rows, group IDs and the mapping sorts.
#include "editors/resources/ResourceChecks.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"

#include <gtest/gtest.h>

namespace {

// Wraps QString::fromUtf8 so text cells and expected messages can be written as plain literals.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

// One resource row's four checked cells; a default-constructed QVariant stands for a cell left
// unset.
struct Res
{
    QVariant id, cal, cap, seq;
};

// Builds a table with one row per Res and every ResourceColumn allocated, but fills only Id,
// CalNum, Capacity and SeqNum, so the other columns keep whatever GridTable's constructor gives
// them.
GridTable resources(const std::vector<Res>& rows)
{
    GridTable t(int(rows.size()), ResourceColumn::Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        t.setValue(r, ResourceColumn::Id, rows[r].id);
        t.setValue(r, ResourceColumn::CalNum, rows[r].cal);
        t.setValue(r, ResourceColumn::Capacity, rows[r].cap);
        t.setValue(r, ResourceColumn::SeqNum, rows[r].seq);
    }
    return t;
}

// One table to check: the trace name, its rows, and the exact text CheckResourceRows must return,
// where an empty QString means no fault was found.
struct CheckCase
{
    const char* name;
    std::vector<Res> rows;
    QString errors;
};

TEST(ResourceChecks, ReportsEachFaultWithItsRowInResourceIdOrder)
{
    const QString nl = s_("\r\n");
    // Each error line is preceded by CR LF, and row numbers count from 1 in the order after
    // sorting by ID. In the third case, A sorts first, so its empty capacity is row 1, and B's
    // calendar of -1 is row 2. Blank IDs are reported before repeats. Only neighbouring pairs are
    // compared, so three equal IDs give 1-2 and 2-3, never 1-3. A number written as text, even
    // with spaces around it, counts as a number.
    const CheckCase cases[] = {
        {"valid", {{s_("M2"), 1, 1, 2}, {s_("M1"), 0, 2.5, 1}}, QString()},
        {"unset calendar passes, unset capacity and sequence fail",
         {{s_("M1"), QVariant(), QVariant(), QVariant()}},
         nl + s_("Error: Incorrect capacity in row 1") + nl +
             s_("Error: Incorrect sequence number in row 1")},
        {"rows numbered after the sort by ID",
         {{s_("B"), -1, 1, 1}, {s_("A"), 0, s_(""), 1}},
         nl + s_("Error: Incorrect capacity in row 1") + nl + s_("Error: Incorrect calendar in row 2")},
        {"letter case makes different IDs", {{s_("m1"), 0, 1, 1}, {s_("M1"), 0, 1, 2}}, QString()},
        {"two empty IDs are missing and the same",
         {{s_(" "), 0, 1, 1}, {s_(" "), 0, 1, 1}},
         nl + s_("Error: Resource ID missing in row 1") + nl + s_("Error: Resource ID missing in row 2") +
             nl + s_("Error: Same resource ID in rows 1 and 2")},
        {"three equal IDs give two lines",
         {{s_("X"), 0, 1, 1}, {s_("X"), 0, 1, 2}, {s_("X"), 0, 1, 3}},
         nl + s_("Error: Same resource ID in rows 1 and 2") + nl +
             s_("Error: Same resource ID in rows 2 and 3")},
        {"texts that are numbers pass, others fail",
         {{s_("M1"), s_(" 2 "), s_("1.5"), s_("x")}},
         nl + s_("Error: Incorrect sequence number in row 1")},
        {"no rows", {}, QString()},
    };
    // SCOPED_TRACE adds the case name to any failure, because all cases share one test.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridTable t = resources(c.rows);
        EXPECT_EQ(CheckResourceRows(t), c.errors);
    }
}

// The return value is ignored; the test only checks how the rows are reordered.
TEST(ResourceChecks, LeavesTheResourcesOrderedBySequenceThenId)
{
    // Sequence numbers are C2, B1, A2, D1. Sequence 1 gives B then D, and sequence 2 gives A then
    // C, so the result is B D A C. D's zero capacity does not stop it from being sorted.
    GridTable t = resources({{s_("C"), 0, 1, 2}, {s_("B"), 0, 1, 1}, {s_("A"), 0, 1, 2}, {s_("D"), 0, 0, 1}});
    CheckResourceRows(t);
    QStringList ids;
    for (int r = 0; r < t.rowCount(); ++r)
        ids << t.text(r, ResourceColumn::Id);
    EXPECT_EQ(ids, (QStringList{s_("B"), s_("D"), s_("A"), s_("C")}));
}

// Builds a group table with only the Id column set, one row per entry.
GridTable groups(const QVariantList& ids)
{
    GridTable t(int(ids.size()), GroupColumn::Count);
    for (int r = 0; r < int(ids.size()); ++r)
        t.setValue(r, GroupColumn::Id, ids[r]);
    return t;
}

TEST(GroupChecks, ABlankIdStopsBeforeTheSortAndARepeatAfterIt)
{
    // A blank ID, like an unset one, is reported before any sorting, so row 3 means the third row
    // as given and Z stays first.
    GridTable blank = groups({s_("Z"), s_("A"), s_("  ")});
    EXPECT_EQ(CheckGroupIds(blank), s_("Error: No Group ID in row 3"));
    EXPECT_EQ(blank.text(0, GroupColumn::Id), s_("Z")); // not sorted

    GridTable unset = groups({s_("Z"), QVariant()});
    EXPECT_EQ(CheckGroupIds(unset), s_("Error: No Group ID in row 2"));

    // A repeat is found only after sorting, so row 0 has already become B. The message has two
    // spaces on each side of the ID and no leading CR LF.
    GridTable repeated = groups({s_("Z"), s_("B"), s_("Z"), s_("b")});
    EXPECT_EQ(CheckGroupIds(repeated), s_("Error: Group ID  Z  repeated"));
    EXPECT_EQ(repeated.text(0, GroupColumn::Id), s_("B"));

    // The comparison is case-sensitive, so Z and z are different IDs.
    GridTable valid = groups({s_("Z"), s_("z")});
    EXPECT_EQ(CheckGroupIds(valid), QString());
}

TEST(MappingSort, EachHeaderHasItsKeys)
{
    using namespace ResourceGroupColumn;
    // Fills the three columns that start at ResourceId, in resource, group, preference order, by
    // adding c to ResourceId.
    auto mapping = [] {
        GridTable t(3, Count);
        const QVariantList rows[] = {
            {s_("M2"), s_("G1"), 1}, {s_("M1"), s_("G2"), 3}, {s_("M1"), s_("G1"), 2}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                t.setValue(r, ResourceId + c, rows[r][c]);
        return t;
    };
    // Shows the table as resource/group pairs joined by spaces, so one string captures the whole
    // order.
    auto order = [](const GridTable& t) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, ResourceId) + u'/' + t.text(r, GroupId);
        return out.join(u' ');
    };
    struct SortCase
    {
        int column;
        bool sorted;
        const char* order;
    };
    // The input order is M2/G1 (1), M1/G2 (3), M1/G1 (2). ResourceId breaks the M1 tie by group,
    // GroupId breaks the G1 tie by resource, and Pref puts 3, 2, 1 first to last. Row and ResIndex
    // return false and leave the input order as it was.
    const SortCase cases[] = {
        {ResourceId, true, "M1/G1 M1/G2 M2/G1"}, {GroupId, true, "M1/G1 M2/G1 M1/G2"},
        {Pref, true, "M1/G2 M1/G1 M2/G1"},       {Row, false, "M2/G1 M1/G2 M1/G1"},
        {ResIndex, false, "M2/G1 M1/G2 M1/G1"},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.column);
        // A fresh table for each case, so one sort cannot affect the next.
        GridTable t = mapping();
        EXPECT_EQ(SortMappingByColumn(t, c.column), c.sorted);
        EXPECT_EQ(order(t), QString::fromLatin1(c.order));
    }
}

} // namespace
