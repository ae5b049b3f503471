// Deleting work orders: the input tables rebuilt aside in sorted, numbered form, and
// the database rows of exactly the chosen IDs deleted in one transaction.
#include "data/WorkOrderDeletion.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace Op = OperationColumn;

// Gathers the text of column c from every row of t, so whole columns compare in one EXPECT_EQ.
QStringList column(const GridTable& t, int c)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, c);
    return out;
}

} // namespace

TEST(DeletionTables, RemainingWorkOrdersAreSortedNumberedAndIndexed)
{
    ProgramState s;
    // JobTable out of ID order; D has no operations; B's operations are apart and out of
    // task order; an operation of X belongs to no work order.
    const char* ids[] = {"E", "B", "A", "D", "C"};
    // RowIndex runs 1 to 5 in this unsorted order; only C, the last row, is unselected.
    s.JobTable = GridTable(5, JobColumn::Count);
    for (int r = 0; r < 5; ++r) {
        s.JobTable.setValue(r, JobColumn::RowIndex, r + 1);
        s.JobTable.setValue(r, JobColumn::Id, QLatin1String(ids[r]));
        s.JobTable.setValue(r, JobColumn::Select, r == 4 ? 0 : -1);
    }
    const std::pair<const char*, int> ops[] = {{"E", 10}, {"B", 20}, {"A", 10}, {"C", 10},
                                               {"B", 10}, {"X", 10}, {"C", 20}};
    s.OperationTable = GridTable(7, Op::Count);
    for (int r = 0; r < 7; ++r) {
        s.OperationTable.setValue(r, Op::JobId, QLatin1String(ops[r].first));
        s.OperationTable.setValue(r, Op::TaskNum, ops[r].second);
    }
    const DateSerial start = toSerial(2027, 1, 4, 6, 0);
    // Only builds new tables from s; the IDs to drop are matched exactly against JobColumn::Id.
    const InputTablesAfterDeletion t =
        tablesWithoutJobs(s, {QStringLiteral("A"), QStringLiteral("e")}, start);

    // "e" matches nothing: letter case counts.
    EXPECT_EQ(column(t.jobs, JobColumn::Id), (QStringList{"B", "C", "D", "E"}));
    // The remaining work orders are sorted by ID, and both RowIndex and Seq are renumbered from 1.
    EXPECT_EQ(column(t.jobs, JobColumn::RowIndex), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(t.jobs, JobColumn::Seq), (QStringList{"1", "2", "3", "4"}));
    // Operations are grouped by work order and sorted by task number; X's operation is dropped,
    // since no work order owns it.
    EXPECT_EQ(column(t.operations, Op::JobId), (QStringList{"B", "B", "C", "C", "E"}));
    EXPECT_EQ(column(t.operations, Op::TaskNum), (QStringList{"10", "20", "10", "20", "10"}));
    // Boundaries into the operations: B owns 0 to 2, C 2 to 4, D none (4 to 4), E 4 to 5.
    EXPECT_EQ(t.rowEnds, (std::vector<int>{0, 2, 4, 4, 5}));
    EXPECT_EQ(column(t.locate, JobLocateColumn::WorkOrderId), (QStringList{"B", "C", "D", "E"}));
    EXPECT_EQ(column(t.locate, JobLocateColumn::RowIndex), (QStringList{"1", "2", "3", "4"}));
    // Select follows each work order: C stays 0 and the others stay -1.
    EXPECT_EQ(column(t.locate, JobLocateColumn::Select), (QStringList{"-1", "0", "-1", "-1"}));
    ASSERT_EQ(t.starts.rowCount(), 4);
    // The start table has one row per remaining work order, and its start date is the start passed
    // in, checked here on E's row.
    EXPECT_EQ(t.starts.value(3, JobStartDateColumn::StartDate).toDateTime(), fromSerial(start));
    // Nothing changed in the state yet.
    EXPECT_EQ(s.JobTable.rowCount(), 5);

    FakeUi ui;
    ui.attachTo(s);
    s.ScheduleAvailable = TruthTrue;
    // Installing the tables changes the state: four rows, and ScheduleAvailable goes back to
    // false.
    replaceInputTables(s, tablesWithoutJobs(s, {QStringLiteral("A")}, start));
    EXPECT_EQ(s.JobTable.rowCount(), 4);
    // JobRecords holds one entry more than there are rows; entries 1 to 4 carry RowIndex 1 to 4.
    ASSERT_EQ(s.JobRecords.size(), 5u);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(s.JobRecords[std::size_t(k)].RowIndex, k);
    EXPECT_EQ(s.ScheduleAvailable, TruthFalse);
    // These windows, which show schedule results, are unloaded in this order.
    EXPECT_EQ(ui.unloadedWindows, (QStringList{"frmJobsChart", "frmMachineChart", "frmResSchedule",
                                               "frmResUtilization", "frmSimOutput"}));

    // The start date falls back to now when the start text is no date.
    s.StartTimeText = QStringLiteral(" 01/04/27 06:00 AM ");
    // Surrounding spaces are tolerated; when the text is no date, the second argument is returned
    // unchanged.
    EXPECT_EQ(deletionStartDate(s, 5.0), start);
    s.StartTimeText = QStringLiteral("soon");
    EXPECT_EQ(deletionStartDate(s, 5.0), 5.0);
}

TEST(DeletionDatabase, DeletesExactlyTheChosenIdsInOneTransaction)
{
    TempDatabase db;
    ProgramState s;
    FakeUi ui;
    ui.attachTo(s);
    fillSmallShop(db);
    // Adds a lowercase near-twin of WO-B and an ID holding an apostrophe.
    db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("wo-b")});
    db.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("O'Brien")});
    ASSERT_TRUE(db.openIn(s));
    // The chosen IDs include a text shaped like an SQL condition and one that matches no record;
    // each must be matched only as a value.
    ASSERT_TRUE(DeleteJobsFromAccess(s, {QStringLiteral("WO-B"), QStringLiteral("x' OR '1'='1"),
                                         QStringLiteral("O'Brien"), QStringLiteral("NEW")}));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Project(s) deleted from Access file"));
    auto ids = [&](const char* table) {
        QStringList out;
        // Duplicates are removed because TASKS holds several rows per work order.
        auto rs = s.InputDbConnection->select(QStringLiteral("SELECT Job_ID FROM ") + QLatin1String(table) +
                                              QStringLiteral(" ORDER BY Job_ID"));
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            out << rs->value(r, 0).toString();
        out.removeDuplicates();
        return out;
    };
    // WO-B and O'Brien are gone; wo-b stays because case counts, and no other row went with the
    // condition-shaped text.
    EXPECT_EQ(ids("Jobs"), (QStringList{"WO-A", "WO-C", "WO-D", "WO-E", "wo-b"}));
    EXPECT_EQ(ids("TASKS"), (QStringList{"WO-A", "WO-C", "WO-D", "WO-E"}));

    // With the connection closed, the deletion reports failure and cancels.
    s.InputDbConnection->close();
    EXPECT_FALSE(DeleteJobsFromAccess(s, {QStringLiteral("WO-A")}));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Failed to delete from file\r\nOperation cancelled"));
}

// A failure after some rows of the chosen work orders went (here: the operations of one
// of them are refused) leaves both tables and the database's tables as they were, and a
// later deletion on the same connection runs as the first one would.
TEST(DeletionDatabase, AFailurePartWayLeavesTheTablesWholeAndTheNextDeletionRuns)
{
    TempDatabase db;
    ProgramState s;
    FakeUi ui;
    ui.attachTo(s);
    fillSmallShop(db);
    // This trigger refuses to delete WO-C's operations, so a deletion of WO-A and WO-C fails after
    // WO-A's rows may have gone.
    db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON TASKS WHEN OLD.Job_ID = 'WO-C' "
                           "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    ASSERT_TRUE(db.openIn(s));
    // Lists every schema object on the connection, temporary ones included, so anything the
    // deletion leaves behind would show.
    auto tablesOfConnection = [&] {
        QStringList out;
        auto rs = s.InputDbConnection->select(
            QStringLiteral("SELECT type || ' ' || name FROM sqlite_master UNION ALL "
                           "SELECT type || ' ' || name FROM sqlite_temp_master ORDER BY 1"));
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            out << rs->value(r, 0).toString();
        return out;
    };
    const QStringList tables = tablesOfConnection();
    const int jobs = db.count(QStringLiteral("Jobs"));
    const int tasks = db.count(QStringLiteral("TASKS"));
    const auto chosenTasks = s.InputDbConnection->select(
        QStringLiteral("SELECT count(*) FROM TASKS WHERE Job_ID IN ('WO-A', 'WO-C')"));
    // The chosen work orders must own operations, or the later count check would prove nothing.
    ASSERT_TRUE(chosenTasks && chosenTasks->value(0, 0).toInt() > 0);
    const QStringList chosen{QStringLiteral("WO-A"), QStringLiteral("WO-C")};

    EXPECT_FALSE(DeleteJobsFromAccess(s, chosen));
    // The database's own error text follows the usual failure lines.
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Failed to delete from file\r\nOperation cancelled\r\nkept"));
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), jobs);
    EXPECT_EQ(db.count(QStringLiteral("TASKS")), tasks);
    EXPECT_EQ(tablesOfConnection(), tables);

    // The schema list is taken again after the trigger is dropped, because the trigger was one of
    // its entries.
    db.exec(QStringLiteral("DROP TRIGGER keep"));
    const QStringList withoutTrigger = tablesOfConnection();
    ASSERT_TRUE(DeleteJobsFromAccess(s, chosen));
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), jobs - 2);
    EXPECT_EQ(db.count(QStringLiteral("TASKS")), tasks - chosenTasks->value(0, 0).toInt());
    EXPECT_EQ(tablesOfConnection(), withoutTrigger);
    // A third deletion on the same connection still works, which shows the failed one left nothing
    // open.
    ASSERT_TRUE(DeleteJobsFromAccess(s, {QStringLiteral("WO-B")}));
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), jobs - 3);
}
