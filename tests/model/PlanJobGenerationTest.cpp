// Work orders from the plan by quantity: replicates, Replace and Add, the order of
// generation, the start dates, the previous run kept for the comparison, and a failure
// that leaves every table as it was.
#include "model/PlanJobGeneration.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "support/DemoShop.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

namespace {

// One plan-by-quantity row as setPlan writes it; rows are selected with quantity 10 unless a test
// says otherwise.
struct PlanRow
{
    QString templateName;
    QString id;
    double priority;
    bool selected = true;
    double qty = 10;
};

class PlanGeneration : public ::testing::Test
{
protected:
    FakeUi ui;
    ProgramState s;

    PlanGeneration()
    {
        ui.attachTo(s);
        // Generated work orders start at this schedule start, while existing ones take the start
        // text given to generate.
        s.ScheduleStart = toSerial(2027, 1, 4, 6);
        // Template T-A has two operations, T-B one.
        s.TemplateNames = {QString(), QStringLiteral("T-A"), QStringLiteral("T-B")};
        s.TemplateOpCounts = {0, 2, 1};
        s.TemplateOpTable = GridTable(3, TemplateOpColumn::Count);
        const char* names[] = {"T-A", "T-A", "T-B"};
        const int tasks[] = {10, 20, 10};
        for (int r = 0; r < 3; ++r) {
            s.TemplateOpTable.setValue(r, TemplateOpColumn::TemplateName, QString::fromLatin1(names[r]));
            s.TemplateOpTable.setValue(r, TemplateOpColumn::TaskNum, tasks[r]);
            s.TemplateOpTable.setValue(r, TemplateOpColumn::TaskDesc,
                                       QStringLiteral("%1 op %2").arg(names[r]).arg(tasks[r]));
            s.TemplateOpTable.setValue(r, TemplateOpColumn::ResRqmt, QStringLiteral("R%1").arg(r));
            // Every template row carries SameResource -1, so a test can see that column copied.
            s.TemplateOpTable.setValue(r, TemplateOpColumn::SameResource, -1);
        }
    }

    void setPlan(const std::vector<PlanRow>& rows)
    {
        // The plan is replaced whole; row r gets release and due dates r days after row 0's.
        s.PlanQtyTable = GridTable(int(rows.size()), PlanQtyColumn::Count);
        for (int r = 0; r < int(rows.size()); ++r) {
            using namespace PlanQtyColumn;
            s.PlanQtyTable.setValue(r, Row, r + 1);
            s.PlanQtyTable.setValue(r, TemplateId, rows[r].templateName);
            // 7 names no template, so a 7 left behind shows a row that generation did not touch.
            s.PlanQtyTable.setValue(r, TemplateIndex, 7);
            s.PlanQtyTable.setValue(r, WorkOrderId, rows[r].id);
            s.PlanQtyTable.setValue(r, Qty, rows[r].qty);
            s.PlanQtyTable.setValue(r, ReleaseDate, fromSerial(toSerial(2027, 2, 1 + r)));
            s.PlanQtyTable.setValue(r, DueDate, fromSerial(toSerial(2027, 3, 1 + r)));
            s.PlanQtyTable.setValue(r, Priority, rows[r].priority);
            // -1 marks a selected row and 0 an unselected one.
            s.PlanQtyTable.setValue(r, Selected, rows[r].selected ? -1 : 0);
        }
    }

    // Two existing work orders with one operation each.
    void setExistingOrders()
    {
        s.JobTable = GridTable(2, JobColumn::Count);
        s.OperationTable = GridTable(2, OperationColumn::Count);
        s.JobLocateTable = GridTable(2, JobLocateColumn::Count);
        s.JobStartDateTable = GridTable(2, JobStartDateColumn::Count);
        for (int r = 0; r < 2; ++r) {
            const QString id = QStringLiteral("OLD-%1").arg(r + 1);
            s.JobTable.setValue(r, JobColumn::RowIndex, r + 1);
            s.JobTable.setValue(r, JobColumn::Id, id);
            s.JobTable.setValue(r, JobColumn::Priority, r + 1);
            s.OperationTable.setValue(r, OperationColumn::JobId, id);
            s.OperationTable.setValue(r, OperationColumn::TaskNum, 10);
            s.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, r + 1);
            s.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, id);
            s.JobStartDateTable.setValue(r, JobStartDateColumn::RowIndex, r + 1);
            // The start dates lie far before the schedule start, so any reset is visible.
            s.JobStartDateTable.setValue(r, JobStartDateColumn::StartDate, fromSerial(toSerial(2020, 1, 1)));
        }
        // Each existing order owns one operation row.
        s.JobOpRowEnds = {0, 1, 2};
    }

    PlanGenerationResult generate(const QString& replicates, bool replace = true,
                                  const QString& start = QStringLiteral("02/01/27 07:00 AM"))
    {
        // The last argument is the moment used when the start text is no date, as the Add test
        // shows.
        return FillXarrayJobDetails(s, {replicates, replace, start, toSerial(2030, 5, 5, 12)});
    }

    QStringList jobIds() const
    {
        QStringList ids;
        for (int r = 0; r < s.JobTable.rowCount(); ++r)
            ids << s.JobTable.text(r, JobColumn::Id);
        return ids;
    }
    // The task numbers of a work order, found through its Row Index.
    QStringList operationsOf(int jobRow) const
    {
        // Row Index is 1-based, so order k owns operation rows JobOpRowEnds[k-1] up to but not
        // including JobOpRowEnds[k]; with ends {0, 1, 3}, k = 2 gives rows 1 and 2.
        const int k = int(s.JobTable.number(jobRow, JobColumn::RowIndex));
        QStringList ops;
        for (int d = s.JobOpRowEnds.at(k - 1); d < s.JobOpRowEnds.at(k); ++d)
            ops << s.OperationTable.text(d, OperationColumn::JobId) + u'/' +
                       s.OperationTable.text(d, OperationColumn::TaskNum);
        return ops;
    }
};

TEST(PlanReplicates, TheCountIsTheRoundedLeadingNumberWithinOneToAThousand)
{
    // The leading number is rounded half to even, so 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4.
    // Text with no number gives 0, -3 gives 1, and values above 1000 are cut to 1000. Values
    // outside the Integer range, such as 40000 and -40000, give no count.
    const std::vector<std::pair<QString, std::optional<int>>> cases = {{"1", 1},
                                                                       {"0.5", 0},
                                                                       {"", 0},
                                                                       {"letters", 0},
                                                                       {"-3", 1},
                                                                       {"5000", 1000},
                                                                       {"2.5", 2},
                                                                       {"3.5", 4},
                                                                       {"7 times", 7},
                                                                       {"32767", 1000},
                                                                       {"40000", std::nullopt},
                                                                       {"-40000", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PlanReplicateCount(text), expected) << text.toStdString();
}

TEST_F(PlanGeneration, ReplicatesGoInTurnByPriorityWithNumberedIds)
{
    // A has priority 2 and B priority 1.
    setPlan({{"T-A", "A", 2}, {"T-B", "B", 1}});
    const PlanGenerationResult result = generate(QStringLiteral("2"));
    ASSERT_TRUE(result.generated);
    EXPECT_EQ(result.replicates, 2);
    EXPECT_TRUE(ui.messages.empty());
    // Replicates go in rounds, each round in priority order: B, then A, once per replicate number.
    EXPECT_EQ(jobIds(), (QStringList{"B_1", "A_1", "B_2", "A_2"}));
    ASSERT_EQ(s.OperationTable.rowCount(), 6);
    // B has one operation and A two, so the ends are 1, 3, 4 and 6.
    ASSERT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 3, 4, 6}));
    for (int r = 0; r < 4; ++r) {
        using namespace JobColumn;
        EXPECT_EQ(s.JobTable.number(r, RowIndex), r + 1);
        EXPECT_EQ(s.JobTable.number(r, Priority), r + 1);
        EXPECT_EQ(s.JobTable.number(r, Select), -1);
        // Generated orders carry 0 for demand rate, penalty and revenue, and leave Customer Null.
        EXPECT_EQ(s.JobTable.value(r, DemandRate), QVariant(0));
        EXPECT_EQ(s.JobTable.value(r, Penalty), QVariant(0));
        EXPECT_EQ(s.JobTable.value(r, Revenue), QVariant(0));
        EXPECT_TRUE(s.JobTable.value(r, Customer).isNull());
        EXPECT_EQ(s.JobTable.number(r, Qty), 10);
        EXPECT_EQ(s.JobStartDateTable.value(r, JobStartDateColumn::StartDate).toDateTime(),
                  fromSerial(s.ScheduleStart));
        // Locate rows follow the work orders one for one.
        EXPECT_EQ(s.JobLocateTable.value(r, JobLocateColumn::WorkOrderId).toString(), jobIds()[r]);
        EXPECT_EQ(s.JobLocateTable.number(r, JobLocateColumn::Select), -1);
    }
    // The part number is the template; the dates are the plan row's.
    EXPECT_EQ(s.JobTable.text(1, JobColumn::PartNumber), QStringLiteral("T-A"));
    // Row 1 is A_1, which takes plan row 0's release date; row 0, B_1, takes plan row 1's due
    // date, one day after row 0's.
    EXPECT_EQ(s.JobTable.value(1, JobColumn::ReleaseDate).toDateTime(), fromSerial(toSerial(2027, 2, 1)));
    EXPECT_EQ(s.JobTable.value(0, JobColumn::DueDate).toDateTime(), fromSerial(toSerial(2027, 3, 2)));
    // A_1 has Row Index 2, so its rows are 1 and 2.
    EXPECT_EQ(operationsOf(1), (QStringList{"A_1/10", "A_1/20"}));
    // B_2 has Row Index 3 and owns row 3 alone.
    EXPECT_EQ(operationsOf(2), (QStringList{"B_2/10"}));
    // Every operation column of the template comes along.
    EXPECT_EQ(s.OperationTable.text(1, OperationColumn::TaskDesc), QStringLiteral("T-A op 10"));
    EXPECT_EQ(s.OperationTable.text(1, OperationColumn::ResRqmt), QStringLiteral("R0"));
    // Row 2 is A_1's second operation, copied from template row 1.
    EXPECT_EQ(s.OperationTable.number(2, OperationColumn::SameResource), -1);
    // One empty job record per work order, numbered as its row.
    ASSERT_EQ(s.JobRecords.size(), 5u);
    // Records carry only their row index; the job id stays empty.
    EXPECT_EQ(s.JobRecords[4].RowIndex, 4);
    EXPECT_TRUE(s.JobRecords[4].JobID.isEmpty());
    // The plan is left in Priority order with its template indices.
    EXPECT_EQ(s.PlanQtyTable.text(0, PlanQtyColumn::WorkOrderId), QStringLiteral("B"));
    EXPECT_EQ(s.PlanQtyTable.number(0, PlanQtyColumn::TemplateIndex), 2);
}

TEST_F(PlanGeneration, OneReplicateKeepsThePlainIds)
{
    setPlan({{"T-B", "WO-17", 1}});
    // A numeric work order id replaces the text one.
    s.PlanQtyTable.setValue(0, PlanQtyColumn::WorkOrderId, 17);
    ASSERT_TRUE(generate(QStringLiteral("1")).generated);
    ASSERT_EQ(s.JobTable.rowCount(), 1);
    // With one replicate no _1 suffix is added, and the number stays a number in both tables.
    EXPECT_EQ(s.JobTable.value(0, JobColumn::Id), QVariant(17));
    EXPECT_EQ(s.OperationTable.value(0, OperationColumn::JobId), QVariant(17));
}

TEST_F(PlanGeneration, AddKeepsTheOrdersAndResetsEveryStartDate)
{
    setExistingOrders();
    setPlan({{"T-A", "A", 2}, {"T-B", "B", 1}});
    ASSERT_TRUE(generate(QStringLiteral("2"), false).generated);
    // Add keeps the old orders first, and new priorities continue from 3 after the old 1 and 2.
    EXPECT_EQ(jobIds(), (QStringList{"OLD-1", "OLD-2", "B_1", "A_1", "B_2", "A_2"}));
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(s.JobTable.number(r, JobColumn::Priority), r + 1) << r;
    // The old ends 1 and 2, then B_1 +1, A_1 +2, B_2 +1 and A_2 +2.
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 1, 2, 3, 5, 6, 8}));
    EXPECT_EQ(operationsOf(0), (QStringList{"OLD-1/10"}));
    EXPECT_EQ(operationsOf(1), (QStringList{"OLD-2/10"}));
    // A_1 is the fourth order, Row Index 4, owning rows 3 and 4.
    EXPECT_EQ(operationsOf(3), (QStringList{"A_1/10", "A_1/20"}));
    EXPECT_EQ(s.JobLocateTable.rowCount(), 6);
    EXPECT_EQ(s.JobLocateTable.text(5, JobLocateColumn::WorkOrderId), QStringLiteral("A_2"));
    // Existing orders start at the Data Input window's start time, new ones at the
    // schedule start.
    ASSERT_EQ(s.JobStartDateTable.rowCount(), 6);
    // The old order's start date, set far in the past, now reads the start text given to generate.
    EXPECT_EQ(s.JobStartDateTable.value(1, JobStartDateColumn::StartDate).toDateTime(),
              fromSerial(toSerial(2027, 2, 1, 7)));
    EXPECT_EQ(s.JobStartDateTable.number(1, JobStartDateColumn::RowIndex), 2);
    EXPECT_EQ(s.JobStartDateTable.value(2, JobStartDateColumn::StartDate).toDateTime(),
              fromSerial(s.ScheduleStart));
    EXPECT_EQ(s.JobRecords.size(), 7u);

    // A start text that is no date: the existing orders start now.
    setPlan({});
    // "soon" is no date, so the starts fall back to the last argument of generate.
    ASSERT_TRUE(generate(QStringLiteral("1"), false, QStringLiteral("soon")).generated);
    EXPECT_EQ(s.JobStartDateTable.value(0, JobStartDateColumn::StartDate).toDateTime(),
              fromSerial(toSerial(2030, 5, 5, 12)));
}

TEST_F(PlanGeneration, UnselectedRowsAndUnknownTemplatesMakeNothing)
{
    // The unselected row is skipped, and "t-a" matches no template because names compare with
    // letter case; only B makes an order.
    setPlan({{"T-A", "A", 1, false}, {"t-a", "lower", 2}, {"T-B", "B", 3}});
    ASSERT_TRUE(generate(QStringLiteral("1")).generated);
    // An unknown template raises no message.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(jobIds(), QStringList{"B"});
    using namespace PlanQtyColumn;
    EXPECT_EQ(s.PlanQtyTable.number(0, TemplateIndex), 7) << "an unselected row keeps its index";
    EXPECT_EQ(s.PlanQtyTable.number(1, TemplateIndex), 0) << "names compare with their letter case";
    EXPECT_EQ(s.PlanQtyTable.number(2, TemplateIndex), 2);
}

TEST_F(PlanGeneration, ReplaceWithNothingToMakeEmptiesTheWorkOrders)
{
    setExistingOrders();
    // Each text gives a count of 0, and Replace with nothing to make empties every table; the plan
    // is rebuilt on each pass.
    for (const QString& replicates : {QStringLiteral("0.5"), QString(), QStringLiteral("none")}) {
        setPlan({{"T-A", "A", 1}});
        ASSERT_TRUE(generate(replicates).generated);
        EXPECT_EQ(s.JobTable.rowCount(), 0);
        EXPECT_EQ(s.OperationTable.rowCount(), 0);
        EXPECT_EQ(s.JobLocateTable.rowCount(), 0);
        EXPECT_EQ(s.JobStartDateTable.rowCount(), 0);
        EXPECT_EQ(s.JobOpRowEnds, std::vector<int>{0});
        // Only the unused slot 0 remains.
        EXPECT_EQ(s.JobRecords.size(), 1u);
    }
}

TEST_F(PlanGeneration, ManyReplicatesAreCutToAThousandWithoutAnIntegerLimit)
{
    // Fifteen rows use T-A (two operations) and two use T-B (one), with priorities 1 to 17 in row
    // order.
    setPlan({{"T-A", "A", 1},
             {"T-B", "B", 2},
             {"T-A", "C", 3},
             {"T-A", "D", 4},
             {"T-B", "E", 5},
             {"T-A", "F", 6},
             {"T-A", "G", 7},
             {"T-A", "H", 8},
             {"T-A", "I", 9},
             {"T-A", "J", 10},
             {"T-A", "K", 11},
             {"T-A", "L", 12},
             {"T-A", "M", 13},
             {"T-A", "N", 14},
             {"T-A", "O", 15},
             {"T-A", "P", 16},
             {"T-A", "Q", 17}});
    const PlanGenerationResult result = generate(QStringLiteral("5000"));
    ASSERT_TRUE(result.generated);
    // 5000 is cut to 1000.
    EXPECT_EQ(result.replicates, 1000);
    // 17 000 work orders and 32 000 operations: beyond the old 16-bit counts.
    EXPECT_EQ(s.JobTable.rowCount(), 17000);
    EXPECT_EQ(s.OperationTable.rowCount(), 32000);
    // Q has the highest priority number, so it comes last in the last round.
    EXPECT_EQ(s.JobTable.text(16999, JobColumn::Id), QStringLiteral("Q_1000"));
    EXPECT_EQ(s.JobOpRowEnds.back(), 32000);
}

TEST_F(PlanGeneration, AFailureChangesNoTableAndSaysSoOnce)
{
    setExistingOrders();
    setPlan({{"T-A", "A", 2}});
    const GridTable jobs = s.JobTable, ops = s.OperationTable, starts = s.JobStartDateTable;
    const GridTable plan = s.PlanQtyTable;
    const std::vector<int> ends = s.JobOpRowEnds;
    // Each failure must leave the old orders, their operations, start dates and row ends, and the
    // plan's template index as they were. It must also show exactly one error message, which is
    // then cleared for the next check.
    auto unchanged = [&] {
        EXPECT_EQ(jobIds(), (QStringList{"OLD-1", "OLD-2"}));
        EXPECT_EQ(s.OperationTable.rowCount(), ops.rowCount());
        EXPECT_EQ(s.JobStartDateTable.value(0, JobStartDateColumn::StartDate),
                  starts.value(0, JobStartDateColumn::StartDate));
        EXPECT_EQ(s.JobOpRowEnds, ends);
        EXPECT_EQ(s.PlanQtyTable.number(0, PlanQtyColumn::TemplateIndex), 7);
        EXPECT_EQ(ui.messageTexts(), QStringList{"Error in generating jobs"});
        ui.messages.clear();
    };

    // A replicate text beyond the Integer range.
    PlanGenerationResult result = generate(QStringLiteral("40000"), false);
    EXPECT_FALSE(result.generated);
    EXPECT_FALSE(result.replicates.has_value());
    unchanged();

    // A template store that promises more operations than it holds.
    s.TemplateOpCounts = {0, 5, 1};
    result = generate(QStringLiteral("1"));
    EXPECT_FALSE(result.generated);
    EXPECT_EQ(result.replicates, 1);
    unchanged();

    // Operation rows of the existing orders that are not there.
    s.TemplateOpCounts = {0, 2, 1};
    // The second existing order claims rows 1 to 8 of a two-row operation table.
    s.JobOpRowEnds = {0, 1, 9};
    EXPECT_FALSE(generate(QStringLiteral("1"), false).generated);
    EXPECT_EQ(jobIds(), (QStringList{"OLD-1", "OLD-2"}));
    EXPECT_EQ(ui.messageTexts(), QStringList{"Error in generating jobs"});
}

TEST_F(PlanGeneration, TheCommandKeepsTheLastRunAndClosesTheRunWindows)
{
    // A finished run of two jobs.
    s.JobCount = 2;
    // Slot 0 is unused; records 1 and 2 are the run's two jobs.
    s.JobRecords.assign(3, JobRecord{});
    s.JobRecords[1].JobID = QStringLiteral("W1");
    s.JobRecords[1].CompletionTime = 86400;
    s.JobRecords[2].JobID = QStringLiteral("W2");
    s.JobRecords[2].CompletionTime = 3600;
    s.JobSequence = {2, 1, 2};
    s.AvePieceInv = 12.5f;
    s.JobInfoReady = TruthTrue;
    s.ScheduleAvailable = TruthTrue;
    setPlan({{"T-B", "B", 1}});

    const PlanGenerationResult result =
        GenerateWorkOrdersFromPlan(s, {QStringLiteral("1"), true, QString(), toSerial(2030, 1, 1)});
    ASSERT_TRUE(result.generated);
    EXPECT_EQ(s.prevAvePieceCnt, 12.5f);
    ASSERT_EQ(s.PrevPlanCompletionTable.rowCount(), 2);
    using namespace PrevPlanCompletionColumn;
    EXPECT_EQ(s.PrevPlanCompletionTable.number(0, Job), 1);
    EXPECT_EQ(s.PrevPlanCompletionTable.text(0, WorkOrderId), QStringLiteral("W1"));
    // A completion time in seconds is added to the schedule start as days: 86400 s is one day
    // later and 3600 s one hour later.
    EXPECT_EQ(s.PrevPlanCompletionTable.value(0, Completion).toDateTime(), fromSerial(s.ScheduleStart + 1));
    EXPECT_EQ(s.PrevPlanCompletionTable.text(1, CompletionText), s.showDateTime(s.ScheduleStart + 1.0 / 24));
    EXPECT_EQ(s.JobInfoReady, TruthFalse);
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    // Six windows are unloaded, in this order.
    EXPECT_EQ(ui.unloadedWindows, (QStringList{"frmPlanByQty", "frmSimOutput", "frmJobsChart",
                                               "frmMachineChart", "frmResSchedule", "frmResUtilization"}));

    // Again without a schedule in between: the records are empty, so no completions are
    // kept, and the average stays.
    s.AvePieceInv = 3.0f;
    // Generation replaced the records with blank ones, so JobCount now exceeds the records held.
    s.JobCount = 5; // more jobs than records now
    ASSERT_TRUE(GenerateWorkOrdersFromPlan(s, {QStringLiteral("1"), true, QString(), 0}).generated);
    // The table still gets one row per job counted, with the work order ids left Null.
    EXPECT_EQ(s.PrevPlanCompletionTable.rowCount(), 5);
    EXPECT_TRUE(s.PrevPlanCompletionTable.value(0, WorkOrderId).isNull());
    // The kept average is the current AvePieceInv, 3.
    EXPECT_EQ(s.prevAvePieceCnt, 3.0f);

    // A failed generation leaves the flags and the windows alone.
    ui.unloadedWindows.clear();
    s.ScheduleAvailable = TruthTrue;
    // 99999 lies outside the Integer range, so generation fails before any flag or window changes.
    EXPECT_FALSE(GenerateWorkOrdersFromPlan(s, {QStringLiteral("99999"), true, QString(), 0}).generated);
    EXPECT_EQ(s.ScheduleAvailable, TruthTrue);
    EXPECT_TRUE(ui.unloadedWindows.isEmpty());
}

TEST(PlanPreviousRun, WithoutJobsNothingIsKept)
{
    ProgramState s;
    s.prevAvePieceCnt = 4.0f;
    s.AvePieceInv = 9.0f;
    s.PrevPlanCompletionTable = GridTable(3, PrevPlanCompletionColumn::Count);
    // A fresh state has no jobs, so the completions table is emptied but keeps its columns, and
    // the kept average is left at 4.
    KeepPreviousPlanRun(s);
    EXPECT_EQ(s.PrevPlanCompletionTable.rowCount(), 0);
    EXPECT_EQ(s.PrevPlanCompletionTable.columnCount(), PrevPlanCompletionColumn::Count);
    EXPECT_EQ(s.prevAvePieceCnt, 4.0f);
}

TEST(PlanOnTheDemoShop, TheGeneratedOrdersSchedule)
{
    DemoShop shop;
    ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'|').toStdString();
    ProgramState& s = shop.s;
    // Two replicates of the demo plan, with the demo's own start text and 0 as the fallback
    // moment.
    const PlanGenerationResult result =
        FillXarrayJobDetails(s, {QStringLiteral("2"), true, s.StartTimeText, 0});
    ASSERT_TRUE(result.generated);
    // Six of the twelve plan rows are selected.
    EXPECT_EQ(s.JobTable.rowCount(), 12);
    // With two replicates every id carries a unit suffix, so the first row's ends in _1.
    EXPECT_TRUE(s.JobTable.text(0, JobColumn::Id).endsWith(QStringLiteral("_1")));
    // The generated orders go through the full Schedule command.
    EXPECT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled)
        << shop.ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(s.JobCount, 12);
    EXPECT_EQ(s.ScheduleAvailable, TruthTrue);
}

} // namespace
