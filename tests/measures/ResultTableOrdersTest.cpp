// The orders of the schedule output window's result tables.
#include "measures/ResultTableOrders.h"

#include "common/TableColumns.h"

#include <gtest/gtest.h>

namespace {
using Order = GridTable::Order;

// The job indices of the table's rows, top to bottom.
std::vector<int> jobs(const GridTable& t, int jobColumn)
{
    // Reads a numeric column in row order; the detail test also uses it for StartRank and
    // Position.
    std::vector<int> out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back(int(t.number(r, jobColumn)));
    return out;
}

// Four work orders whose texts sort otherwise than their numbers: day-first dates
// ("05/03" is 5 March, before "04/04"), lateness texts and IDs.
GridTable summary()
{
    using namespace JobSummaryColumn;
    // One work order's cells: texts for display, plus the seconds and tardiness that order them.
    struct Row
    {
        int job, select;
        const char *id, *part, *customer, *start;
        double startSeconds, finishSeconds, dueSeconds, tardiness;
        const char *lead, *revenue;
    };
    // Select -1 marks jobs 2 and 4. By start seconds the order is 4, 2, 3, 1, though the day-first
    // texts compare otherwise.
    const Row rows[] = {
        {1, 0, "WO-10", "P-b", "acme", " 04/04/24 08:00 AM Thu", 2678400, 2700000, 0, 5, "09.000", "5"},
        {2, -1, "WO-9", "P-a", "Acme", " 05/03/24 08:00 AM Tue", 86400, 100000, 90000, 10000, "10.500", "1"},
        {3, 0, "WO-2", "P-c", "Zeta", " 10/03/24 08:00 AM Sun", 518400, 600000, 700000, -100000, "2.250",
         "9"},
        {4, -1, "WO-1", "P-a", "zeta", " 01/03/24 08:00 AM Fri", 0, 3600, 0, 0, "", "3"},
    };
    GridTable t(4, Count);
    for (int r = 0; r < 4; ++r) {
        const Row& x = rows[r];
        t.setValue(r, Job, x.job);
        t.setValue(r, Select, x.select);
        t.setValue(r, WorkOrderId, QString::fromLatin1(x.id));
        t.setValue(r, PartNumber, QString::fromLatin1(x.part));
        t.setValue(r, CustomerName, QString::fromLatin1(x.customer));
        t.setValue(r, StartText, QString::fromLatin1(x.start));
        // Every row has the same text, so the finish order must come from FinishSeconds: 3600,
        // 100000, 600000 and 2700000 give 4, 2, 3, 1.
        t.setValue(r, FinishText, QStringLiteral("Er: text that sorts nothing"));
        t.setValue(r, StartSeconds, x.startSeconds);
        t.setValue(r, FinishSeconds, x.finishSeconds);
        t.setValue(r, DueSeconds, x.dueSeconds);
        // The lateness text does not order the rows; Tardiness does, and -100000, 0, 5 and 10000
        // give 3, 4, 1, 2.
        t.setValue(r, Lateness, x.tardiness >= 0 ? QStringLiteral("Lt: x") : QStringLiteral("Er: x"));
        t.setValue(r, Tardiness, x.tardiness);
        t.setValue(r, LeadTimeDays, QString::fromLatin1(x.lead));
        t.setValue(r, Revenue, QString::fromLatin1(x.revenue));
    }
    return t;
}

} // namespace

TEST(ResultTableOrders, SummaryHeadersSortByTheirKeysAndOthersSortNothing)
{
    using namespace JobSummaryColumn;
    struct Case
    {
        int header;
        Order order;
        std::vector<int> jobs; // nothing sorted: the table's own order
    };
    // Lead times sort as numbers, 10.5 above 9 above 2.25, with the empty one last. Descending due
    // seconds put 700000 and 90000 before the two zeros, which keep their order. Job, Revenue,
    // Idle and QtyPlanned have no key.
    const Case cases[] = {
        {Select, Order::Ascending, {2, 4, 1, 3}},
        {WorkOrderId, Order::Ascending, {4, 1, 3, 2}},  // texts, not numbers
        {PartNumber, Order::Descending, {3, 1, 2, 4}},  // equal parts keep their order
        {CustomerName, Order::Ascending, {2, 3, 1, 4}}, // capitals first
        {StartText, Order::Ascending, {4, 2, 3, 1}},    // by date, not by day-first text
        {StartText, Order::Descending, {1, 3, 2, 4}},
        {FinishText, Order::Ascending, {4, 2, 3, 1}},
        {DueText, Order::Descending, {3, 2, 1, 4}},
        {Lateness, Order::Ascending, {3, 4, 1, 2}},
        {LeadTimeDays, Order::Descending, {2, 1, 3, 4}},
        {Job, Order::Descending, {1, 2, 3, 4}},
        {Revenue, Order::Ascending, {1, 2, 3, 4}},
        {Idle, Order::Ascending, {1, 2, 3, 4}},
        {QtyPlanned, Order::Ascending, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        GridTable t = summary();
        // No key means the header does not sort, and the table keeps its order.
        if (const auto key = JobSummaryHeaderKey(c.header, c.order))
            t.sort({*key});
        EXPECT_EQ(jobs(t, Job), c.jobs) << "header " << c.header << " order " << int(c.order);
    }
}

TEST(ResultTableOrders, MarkedWorkOrdersFirstThenBackInJobOrder)
{
    GridTable t = summary();
    t.sort({GridTable::SortKey{JobSummaryColumn::WorkOrderId}}); // any other order
    // Marked rows (Select -1) come first, and each group goes back into job order.
    SortJobSummaryBySelection(t, true);
    EXPECT_EQ(jobs(t, JobSummaryColumn::Job), (std::vector<int>{2, 4, 1, 3}));
    // Unmarked, the rows return to plain job order.
    SortJobSummaryBySelection(t, false);
    EXPECT_EQ(jobs(t, JobSummaryColumn::Job), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ResultTableOrders, DetailRowsByStartRankOrListingOrderAsNumbers)
{
    using namespace DetailScheduleColumn;
    // Listing order 1 .. 11 with ranks that sort otherwise as texts ("10" before "2").
    const int ranks[] = {3, 10, 1, 11, 2, 4, 5, 6, 7, 8, 9};
    GridTable t(11, Count);
    for (int r = 0; r < 11; ++r) {
        t.setValue(r, Position, r + 1);
        t.setValue(r, StartRank, ranks[r]);
    }
    // Sorted by StartRank as numbers, so 10 and 11 come last. The row with rank 1 is listing
    // position 3.
    SortDetailSchedule(t, true);
    EXPECT_EQ(jobs(t, StartRank), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(jobs(t, Position).front(), 3);
    // Sorted by listing position, again as numbers.
    SortDetailSchedule(t, false);
    EXPECT_EQ(jobs(t, Position), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}
