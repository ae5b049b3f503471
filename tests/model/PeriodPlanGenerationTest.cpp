// Work orders from the plan by periods: one per planned unit, named part_period_unit,
// period by period in the plan's row order, Replace and Add, and the failures that
// leave every table as it was.
#include "model/PeriodPlanGeneration.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "model/PeriodPlan.h"
#include "model/TemplateRows.h"
#include "support/FakeUi.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A fixture with two templates and a two-period plan; init can be called again to reset the plan
// and the template store inside one test.
class PeriodGeneration : public ::testing::Test
{
public:
    FakeUi ui;
    ProgramState s;
    PeriodPlan pp;

    PeriodGeneration()
    {
        ui.attachTo(s);
        init();
    }
    void init()
    {
        // pp is replaced whole, so cell values and the sort direction from an earlier case are
        // gone.
        pp = PeriodPlan{};
        // Both flags start True, so tests can see a successful generation clear them and a failed
        // one leave them.
        s.ScheduleAvailable = TruthTrue;
        s.JobInfoReady = TruthTrue;
        // P-100 has two operations, P-200 three.
        s.TemplateNames = {QString(), QStringLiteral("P-100"), QStringLiteral("P-200")};
        // Index 0 is a placeholder matching the 1-based template numbers; the counts 2 + 3 match
        // the five template rows below.
        s.TemplateOpCounts = {0, 2, 3};
        s.TemplateOpTable = GridTable(5, TemplateOpColumn::Count);
        const char* names[] = {"P-100", "P-100", "P-200", "P-200", "P-200"};
        // Rows 0-1 belong to P-100 and rows 2-4 to P-200. TaskNum 10, 20, ..., ResRqmt R0..R4 and
        // InitRtn 0..4 show which template row a copied operation came from.
        for (int r = 0; r < 5; ++r) {
            s.TemplateOpTable.setValue(r, TemplateOpColumn::TemplateName, QString::fromLatin1(names[r]));
            s.TemplateOpTable.setValue(r, TemplateOpColumn::TaskNum, 10 * (r + 1));
            s.TemplateOpTable.setValue(r, TemplateOpColumn::ResRqmt, QStringLiteral("R%1").arg(r));
            s.TemplateOpTable.setValue(r, TemplateOpColumn::InitRtn, r);
        }
        pp.P = 2;
        pp.T = 2;
        pp.plan = emptyPeriodPlan(s.TemplateNames, pp.P);
        // Entry 0 is a placeholder, so period k is periodCopies[k]; each week ends on Sunday at
        // 18:00.
        pp.periodCopies = {PlanPeriod{},
                           {QStringLiteral("W12"), toSerial(2027, 3, 22), toSerial(2027, 3, 28, 18)},
                           {QStringLiteral("W13"), toSerial(2027, 3, 29), toSerial(2027, 4, 4, 18)}};
    }

    void plan(int row, int period, const QVariant& quantity)
    {
        // row is the 0-based plan row (0 for P-100, 1 for P-200), and period is 1-based, turned
        // into a column by periodColumn.
        pp.plan.setValue(row, pp.periodColumn(period), quantity);
    }
    bool generate(bool replace = true)
    {
        // The start text becomes every work order's StartDate, as the first test checks.
        return GenerateJobsFromPeriodPlan(
            s, pp, {replace, QStringLiteral("03/15/27 06:00 AM"), toSerial(2030, 1, 1)});
    }
    QStringList ids() const
    {
        QStringList list;
        for (int r = 0; r < s.JobTable.rowCount(); ++r)
            list << s.JobTable.text(r, JobColumn::Id);
        return list;
    }
    // One old work order, OLD-1, with one operation.
    void setOldOrder()
    {
        // Replaces the tables wholesale and leaves JobStartDateTable with no row for OLD-1.
        s.JobTable = GridTable(1, JobColumn::Count);
        s.JobTable.setValue(0, JobColumn::RowIndex, 1);
        s.JobTable.setValue(0, JobColumn::Id, QStringLiteral("OLD-1"));
        s.OperationTable = GridTable(1, OperationColumn::Count);
        s.OperationTable.setValue(0, OperationColumn::JobId, QStringLiteral("OLD-1"));
        s.JobLocateTable = GridTable(1, JobLocateColumn::Count);
        s.JobLocateTable.setValue(0, JobLocateColumn::RowIndex, 1);
        s.JobLocateTable.setValue(0, JobLocateColumn::WorkOrderId, QStringLiteral("OLD-1"));
        s.JobOpRowEnds = {0, 1};
    }
};

TEST_F(PeriodGeneration, OneWorkOrderPerUnitNamedForPartPeriodAndUnit)
{
    // Three units of P-100 in W12 give three work orders of quantity 1 each.
    plan(0, 1, 3);
    ASSERT_TRUE(generate());
    EXPECT_EQ(ids(), (QStringList{"P-100_W12_1", "P-100_W12_2", "P-100_W12_3"}));
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        using namespace JobColumn;
        EXPECT_EQ(s.JobTable.number(r, Qty), 1);
        EXPECT_EQ(s.JobTable.value(r, ReleaseDate).toDateTime(), fromSerial(toSerial(2027, 3, 22)));
        EXPECT_EQ(s.JobTable.value(r, DueDate).toDateTime(), fromSerial(toSerial(2027, 3, 28, 18)));
        EXPECT_EQ(s.JobTable.number(r, Select), TruthTrue);
        EXPECT_EQ(s.JobTable.number(r, PenaltyOld), 1);
        EXPECT_EQ(s.JobTable.number(r, Splits), 1);
        EXPECT_EQ(s.JobTable.text(r, PartNumber), QStringLiteral("P-100"));
        EXPECT_EQ(s.JobTable.text(r, Penalty), QString());
        // Row index, priority and sequence all follow the generation order.
        for (int c : {RowIndex, Priority, Seq})
            EXPECT_EQ(s.JobTable.number(r, c), r + 1) << c;
        EXPECT_EQ(s.JobStartDateTable.value(r, JobStartDateColumn::StartDate).toDateTime(),
                  fromSerial(toSerial(2027, 3, 15, 6)));
    }
    // Each work order owns a copy of the template's two operations.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 2, 4, 6}));
    ASSERT_EQ(s.OperationTable.rowCount(), 6);
    EXPECT_EQ(s.OperationTable.text(2, OperationColumn::JobId), QStringLiteral("P-100_W12_2"));
    // Operation row 3 is the second operation of the second order, copied from template row 1:
    // task 20, R1, InitRtn 1.
    EXPECT_EQ(s.OperationTable.number(3, OperationColumn::TaskNum), 20);
    EXPECT_EQ(s.OperationTable.text(3, OperationColumn::ResRqmt), QStringLiteral("R1"));
    EXPECT_EQ(s.OperationTable.number(3, OperationColumn::InitRtn), 1);
    // Three records plus the unused slot 0.
    ASSERT_EQ(s.JobRecords.size(), 4u);
    EXPECT_EQ(s.JobRecords[3].RowIndex, 3);
    EXPECT_EQ(s.JobLocateTable.text(2, JobLocateColumn::WorkOrderId), QStringLiteral("P-100_W12_3"));
}

TEST_F(PeriodGeneration, PeriodByPeriodAndRowsInTheirOrder)
{
    // One P-200 in W12, then one each of P-100 and P-200 in W13. W12 still comes first, although
    // P-200 is the later plan row.
    plan(1, 1, 1);
    plan(0, 2, 1);
    plan(1, 2, 1);
    ASSERT_TRUE(generate());
    EXPECT_EQ(ids(), (QStringList{"P-200_W12_1", "P-100_W13_1", "P-200_W13_1"}));
    // P-200 has three operations and P-100 two, so the ends are 3, 5 and 8.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 3, 5, 8}));

    // After one header click (descending) the templates come in reverse within a period.
    sortPlanByHeader(pp, PeriodPlanColumn::Total);
    ASSERT_EQ(pp.sortDirection, GridTable::Order::Descending);
    ASSERT_TRUE(generate());
    EXPECT_EQ(ids(), (QStringList{"P-200_W12_1", "P-200_W13_1", "P-100_W13_1"}));
    // Seq follows the new order, so P-100_W13_1 in row 2 gets 3.
    EXPECT_EQ(s.JobTable.number(2, JobColumn::Seq), 3);
}

TEST_F(PeriodGeneration, QuantitiesRoundHalvesToEven)
{
    struct Case
    {
        QVariant quantity;
        int orders;
    };
    // Empty and null cells mean 0. Quantities round half to even (0.4 to 0, 2.5 to 2, 3.5 to 4),
    // and each order brings P-100's two operations.
    const Case cases[] = {{0, 0}, {QVariant(), 0}, {QString(), 0}, {0.4, 0}, {2.5, 2}, {3.5, 4}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity.toString().toStdString());
        plan(0, 1, c.quantity);
        // Replace mode makes each case start from an empty table instead of adding to the previous
        // case's orders.
        ASSERT_TRUE(generate());
        EXPECT_EQ(s.JobTable.rowCount(), c.orders);
        EXPECT_EQ(s.OperationTable.rowCount(), 2 * c.orders);
    }
}

TEST_F(PeriodGeneration, AddNumbersAfterTheOldOrdersReplaceFromOne)
{
    setOldOrder();
    plan(1, 2, 2);
    ASSERT_TRUE(generate(false));
    // Add keeps OLD-1 first, while the unit numbers in the new ids still start at 1.
    EXPECT_EQ(ids(), (QStringList{"OLD-1", "P-200_W13_1", "P-200_W13_2"}));
    EXPECT_EQ(s.JobTable.number(2, JobColumn::RowIndex), 3);
    EXPECT_EQ(s.JobTable.number(2, JobColumn::Priority), 3);
    // OLD-1's one operation, then three per P-200 order: 1, 4, 7.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 4, 7}));
    EXPECT_EQ(s.OperationTable.text(0, OperationColumn::JobId), QStringLiteral("OLD-1"));
    // Row 4 is the first of rows 4 to 6, which belong to the second new order.
    EXPECT_EQ(s.OperationTable.text(4, OperationColumn::JobId), QStringLiteral("P-200_W13_2"));
    ASSERT_EQ(s.JobLocateTable.rowCount(), 3);
    // setOldOrder gave no start-date row, yet afterwards there is one per work order.
    EXPECT_EQ(s.JobStartDateTable.rowCount(), 3) << "every work order starts anew";

    // Replace drops OLD-1; the plan still holds 2, so it makes the same two orders, numbered from
    // row 1.
    ASSERT_TRUE(generate(true));
    EXPECT_EQ(ids(), (QStringList{"P-200_W13_1", "P-200_W13_2"}));
    EXPECT_EQ(s.JobTable.number(0, JobColumn::RowIndex), 1);
}

TEST_F(PeriodGeneration, AnEmptyPlanReplacesEverythingByNothing)
{
    setOldOrder();
    ASSERT_TRUE(generate());
    EXPECT_EQ(s.JobTable.rowCount(), 0);
    EXPECT_EQ(s.OperationTable.rowCount(), 0);
    EXPECT_EQ(s.JobLocateTable.rowCount(), 0);
    EXPECT_EQ(s.JobOpRowEnds, std::vector<int>{0});
    // The emptied table keeps its columns.
    EXPECT_EQ(s.JobTable.columnCount(), JobColumn::Count);
    // The last schedule no longer matches the work orders.
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(s.JobInfoReady, TruthFalse);
    // FakeUi records each window unloaded, by name.
    EXPECT_TRUE(ui.unloadedWindows.contains(QStringLiteral("frmSimOutput")));
    EXPECT_TRUE(ui.unloadedWindows.contains(QStringLiteral("frmResUtilization")));
}

TEST_F(PeriodGeneration, FailuresLeaveEveryTableAsItWas)
{
    struct Case
    {
        const char* what;
        std::function<void(PeriodGeneration&)> spoil;
    };
    // Each case spoils exactly one input of an otherwise valid generation.
    const Case cases[] = {
        {"a negative quantity", [](PeriodGeneration& t) { t.plan(1, 2, -1); }},
        {"a quantity that is no number", [](PeriodGeneration& t) { t.plan(1, 2, QStringLiteral("many")); }},
        {"a template's rows fewer than its count",
         [](PeriodGeneration& t) {
             // Three P-100 rows are promised, but only two precede the P-200 rows.
             t.s.TemplateOpCounts = {0, 3, 3};
         }},
        {"a template's rows not its own",
         [](PeriodGeneration& t) {
             // Template row 1 now names P-200, so P-100's second row is not its own.
             t.s.TemplateOpTable.setValue(1, TemplateOpColumn::TemplateName, QStringLiteral("P-200"));
         }},
        {"a row whose part is not its template's",
         [](PeriodGeneration& t) {
             // Plan row 0 belongs to template 1, P-100, but now names P-200.
             t.pp.plan.setValue(0, PeriodPlanColumn::PartNumber, QStringLiteral("P-200"));
         }},
        {"a template index past the templates",
         [](PeriodGeneration& t) { t.pp.plan.setValue(0, PeriodPlanColumn::RtNum, 3); }},
        {"period copies missing", [](PeriodGeneration& t) { t.pp.periodCopies.pop_back(); }},
        {"old operation rows that do not match their work orders",
         [](PeriodGeneration& t) { t.s.OperationTable.appendRows(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // fresh is this same fixture, not a new one; init and setOldOrder reset the state each
        // case reads.
        PeriodGeneration& fresh = *this;
        fresh.init();
        fresh.setOldOrder();
        fresh.plan(0, 1, 2);
        c.spoil(fresh);
        // Counted after the spoil, since the last case adds a row itself.
        const int operations = fresh.s.OperationTable.rowCount();
        // Add mode, so any partial write would show up next to OLD-1.
        EXPECT_FALSE(fresh.generate(false));
        EXPECT_EQ(fresh.ids(), QStringList{"OLD-1"});
        EXPECT_EQ(fresh.s.OperationTable.rowCount(), operations);
        EXPECT_EQ(fresh.s.JobOpRowEnds, (std::vector<int>{0, 1}));
        EXPECT_EQ(fresh.s.ScheduleAvailable, TruthTrue);
    }
}

TEST_F(PeriodGeneration, CopyTemplateOperationsChecksEveryRow)
{
    const TemplateRows templates(s);
    GridTable operations(4, OperationColumn::Count);
    // Template 2, P-200, has three rows. Copied from operation row 1, they fill rows 1 to 3 under
    // job X and leave row 0 empty, with template row 2's task 30 first.
    EXPECT_TRUE(
        CopyTemplateOperations(s, templates, 2, QStringLiteral("P-200"), QStringLiteral("X"), operations, 1));
    EXPECT_EQ(operations.text(0, OperationColumn::JobId), QString());
    EXPECT_EQ(operations.text(3, OperationColumn::JobId), QStringLiteral("X"));
    EXPECT_EQ(operations.number(1, OperationColumn::TaskNum), 30);
    // From row 2, the three rows would need row 4 of a four-row table.
    EXPECT_FALSE(
        CopyTemplateOperations(s, templates, 2, QStringLiteral("P-200"), QStringLiteral("X"), operations, 2))
        << "past the last operation row";
    // Template 1 is P-100, so the name P-200 does not match it.
    EXPECT_FALSE(
        CopyTemplateOperations(s, templates, 1, QStringLiteral("P-200"), QStringLiteral("X"), operations, 0))
        << "another template's name";
    // There are only two templates, so index 3 names none.
    EXPECT_FALSE(
        CopyTemplateOperations(s, templates, 3, QStringLiteral("P-300"), QStringLiteral("X"), operations, 0));
}

} // namespace
