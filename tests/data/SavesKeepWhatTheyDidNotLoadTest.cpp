// "Save All" and the work-order editor's "&Save to File" on a copy of the demo shop as a
// planner keeps it: columns of the planner's own in Jobs and in TASKS, project rows that
// the jobs-from-template dialog wrote, rows the load names and passes over for want of a
// Job_ID, and rows the load does not pair (a work order without operations, an operation
// without its work order). Every row that the load did not turn into a work order or an
// operation, and every cell of a column that the save does not write, is stored byte for
// byte as before (each cell's typeof() and hex()); the next load reads what was saved.
#include "StoredWorkOrderRows.h"
#include "commands/OpenInputCommand.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/JobsFromTemplateSaving.h"
#include "data/WorkOrderDeletion.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WorkOrderSaving.h"
#include "data/WriteValues.h"
#include "model/JobsFromTemplate.h"
#include "model/WorkOrderTables.h"
#include "support/DemoShop.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

const char* const PlannersShop[] = {
    // The planner's own columns: a blob among the notes, a column with a default that one
    // work order holds Null in.
    "ALTER TABLE Jobs ADD COLUMN Notes TEXT",
    "UPDATE Jobs SET Notes = 'keep me ' || Job_ID",
    "UPDATE Jobs SET Notes = x'00ff41' WHERE Job_ID = 'WO-1003'",
    "ALTER TABLE Jobs ADD COLUMN Shift INTEGER DEFAULT 3",
    "UPDATE Jobs SET Shift = NULL WHERE Job_ID = 'WO-1002'",
    "ALTER TABLE TASKS ADD COLUMN Tooling TEXT",
    "UPDATE TASKS SET Tooling = 'T-' || Task_Num",
    // A second operation 20 of WO-1003: each keeps its own tooling, by their order.
    "INSERT INTO TASKS SELECT * FROM TASKS WHERE Job_ID = 'WO-1003' AND Task_Num = 20",
    "UPDATE TASKS SET Tooling = 'T-20 second' WHERE rowid = (SELECT max(rowid) FROM TASKS)",
    // A project as the jobs-from-template dialog writes it.
    "INSERT INTO PROJECTS (Project_ID, \"Select\", Priority, Qty) VALUES ('NEW-1', -1, 3, 10)",
    "INSERT INTO TASKS (Project_ID, Task_Num, Task_Description, Duration, Unit_Run_Time, Outline_Level) "
    "VALUES ('NEW-1', 10, 'Turning', 30, 2, 1), ('NEW-1', 20, 'Milling', 15, 1.5, 1)",
    // Rows without a Job_ID.
    "INSERT INTO Jobs (Job_ID, Job_Name, Notes) VALUES ('  ', 'no ID', 'skipped')",
    "INSERT INTO TASKS (Job_ID, Task_Num, Tooling) VALUES (NULL, 10, 'no ID'), (' ', 20, 'blank ID')",
    // Rows the load does not pair.
    "INSERT INTO Jobs (Job_ID, Job_Name, Notes) VALUES ('WO-LONE', 'no operations', 'lone')",
    "INSERT INTO TASKS (Job_ID, Task_Num, Task_Description, Tooling) VALUES ('WO-GHOST', 10, 'no order', "
    "'ghost')",
};

// The load's warning: the rows it passes over, and those it does not pair.
const char* const SkippedRows =
    "Warning: these rows have no Job_ID and are not loaded:\r\n"
    "Jobs row 49\r\nTASKS row 251\r\nTASKS row 252\r\n\r\n"
    "Warning: 1 operation names a work order that Jobs does not hold and is not loaded:\r\n"
    "\"WO-GHOST\" (1 operation)\r\n\r\n"
    "Warning: 1 work order has no operations and is not loaded:\r\n\"WO-LONE\"";

// The columns neither save writes.
const QStringList UnwrittenJobColumns{QStringLiteral("Notes"), QStringLiteral("Shift")};
const QStringList UnwrittenTaskColumns{QStringLiteral("Tooling"),          QStringLiteral("Project_ID"),
                                       QStringLiteral("Duration"),         QStringLiteral("Unit_Run_Time"),
                                       QStringLiteral("Initial_Duration"), QStringLiteral("Milestone"),
                                       QStringLiteral("Outline_Level")};

bool dropFromTables(ProgramState& s, const QString& id)
{
    replaceInputTables(s, tablesWithoutJobs(s, {id}, 0.0));
    return true;
}

bool newJobsFromTemplate(ProgramState& s, const QString& jobId = QStringLiteral("NEW-7"))
{
    const int first = s.JobTable.rowCount();
    const std::optional<GridTable> operations = LoadTemplateOperations(s, 1);
    NewJobsRequest request;
    request.jobId = jobId;
    request.copies = 2;
    request.esTime = request.dueDate = s.ScheduleStart;
    return operations && AppendNewJobsToTables(s, request, *operations) && SaveNewJobsToFile(s, first);
}

struct Save
{
    const char* name;
    std::function<bool(ProgramState&)> before; // what the session did first
    std::function<bool(ProgramState&)> save;
    const char* priorityOf; // the work order whose new priority 9 is stored
};

bool saveAll(ProgramState& s)
{
    return SaveAllWorkOrders(s);
}

const Save Saves[] = {
    {"SaveAll",
     [](ProgramState& s) {
         s.JobTable.setValue(rowOf(s, QStringLiteral("WO-1002")), JobColumn::Priority, 9.0);
         return true;
     },
     saveAll, "WO-1002"},
    {"EditorSaveToFile", [](ProgramState&) { return true; },
     [](ProgramState& s) { return saveInEditor(s, QStringLiteral("WO-1003"), 9); }, "WO-1003"},
    {"SaveAllAfterTheEditorSaved",
     [](ProgramState& s) { return saveInEditor(s, QStringLiteral("WO-1003"), 9); }, saveAll, nullptr},
    {"SaveAllAfterAWorkOrderLeftTheTables",
     [](ProgramState& s) { return dropFromTables(s, QStringLiteral("WO-1005")); }, saveAll, nullptr},
    {"SaveAllAfterDeleteFromFile",
     [](ProgramState& s) {
         return DeleteJobsFromAccess(s, {QStringLiteral("WO-1005")}) &&
                dropFromTables(s, QStringLiteral("WO-1005"));
     },
     saveAll, nullptr},
    {"SaveAllAfterNewJobsFromATemplate", [](ProgramState& s) { return newJobsFromTemplate(s); }, saveAll,
     nullptr},
};

void PrintTo(const Save& save, std::ostream* os)
{
    *os << save.name;
}

class SavesKeepWhatTheyDidNotLoad : public ::testing::TestWithParam<Save>
{
protected:
    DemoShop shop;
    ProgramState& s = shop.s;

    void SetUp() override
    {
        for (const char* sql : PlannersShop)
            shop.db.exec(QString::fromLatin1(sql));
        ASSERT_TRUE(shop.load());
        EXPECT_EQ(shop.ui.messageTexts().join(u'\n').toStdString(), SkippedRows);
        shop.ui.messages.clear();
    }
};

TEST_P(SavesKeepWhatTheyDidNotLoad, EveryRowNotLoadedAndEveryCellNotWrittenStaysAsStored)
{
    const Save& save = GetParam();
    const QSet<QString> loaded = workOrderIds(s);
    ASSERT_TRUE(save.before(s));
    const QSet<QString> inTables = workOrderIds(s);
    const QSet<QString> owned = loaded + inTables;
    const StoredTable jobs =
        storedTable(*s.InputDbConnection, QStringLiteral("Jobs"), UnwrittenJobColumns, owned);
    const StoredTable tasks =
        storedTable(*s.InputDbConnection, QStringLiteral("TASKS"), UnwrittenTaskColumns, owned);
    const QString projects = storedRows(s, QStringLiteral("PROJECTS"));
    ASSERT_FALSE(jobs.otherRows.empty());

    shop.ui.messages.clear();
    ASSERT_TRUE(save.save(s));
    const StoredTable jobsAfter =
        storedTable(*s.InputDbConnection, QStringLiteral("Jobs"), UnwrittenJobColumns, owned);
    const StoredTable tasksAfter =
        storedTable(*s.InputDbConnection, QStringLiteral("TASKS"), UnwrittenTaskColumns, owned);
    EXPECT_EQ(jobsAfter.otherRows, jobs.otherRows);
    EXPECT_EQ(tasksAfter.otherRows, tasks.otherRows);
    EXPECT_EQ(storedRows(s, QStringLiteral("PROJECTS")), projects);
    // A work order gone from the tables has taken its rows with it.
    EXPECT_EQ(jobsAfter.ownedCells, cellsOf(jobs.ownedCells, inTables));
    EXPECT_EQ(tasksAfter.ownedCells, cellsOf(tasks.ownedCells, inTables));
    if (save.priorityOf) {
        const auto priority =
            s.InputDbConnection->select(QStringLiteral("SELECT Priority FROM Jobs WHERE Job_ID = ?"),
                                        {QString::fromLatin1(save.priorityOf)});
        ASSERT_TRUE(priority && priority->rowCount() == 1);
        EXPECT_EQ(priority->value(0, 0).toInt(), 9);
    }

    // The next load reads the work orders saved, each once.
    shop.ui.messages.clear();
    ASSERT_TRUE(OpenInputFile(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(sorted(workOrderIds(s)), sorted(inTables));
}

INSTANTIATE_TEST_SUITE_P(DemoShop, SavesKeepWhatTheyDidNotLoad, ::testing::ValuesIn(Saves),
                         [](const ::testing::TestParamInfo<Save>& info) {
                             return std::string(info.param.name);
                         });

// A TASKS row with a Project_ID is the project layout, which the program never reads: the
// load passes over it without a word. A row with neither ID is named.
TEST(ProjectRows, TheLoadPassesOverThemAndNamesARowWithoutEitherId)
{
    const QString project = QStringLiteral(
        "INSERT INTO TASKS (Project_ID, Task_Num, Task_Description, Duration, Unit_Run_Time, Outline_Level) "
        "VALUES ('NEW-1', 10, 'Turning', 30, 2, 1)");
    const QString named =
        QStringLiteral("Warning: these rows have no Job_ID and are not loaded:\r\nTASKS row ");
    struct Case
    {
        QStringList statements;
        QString message;
    } const cases[] = {
        {{project}, QString()},
        {{project, QStringLiteral("INSERT INTO TASKS (Task_Num, Task_Description) VALUES (10, 'Turning')")},
         named + QStringLiteral("249")},
        {{QStringLiteral("INSERT INTO TASKS (Project_ID, Task_Num) VALUES ('  ', 10)")},
         named + QStringLiteral("248")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statements.join(u'\n').toStdString());
        DemoShop shop;
        for (const QString& sql : c.statements)
            shop.db.exec(sql);
        ASSERT_TRUE(shop.load());
        EXPECT_EQ(shop.ui.messageTexts().join(u'\n').toStdString(), c.message.toStdString());
        EXPECT_EQ(shop.s.JobTable.rowCount(), 48);
    }
}

// The jobs-from-template save replaces the project rows of each new work order: the TASKS
// rows of its Project_ID without a Job_ID. An operation of a work order that carries the
// same Project_ID (a planner's link of the order to a project) is no project row and stays.
TEST(ProjectRows, TheTemplateSaveReplacesOnlyTheProjectsOwnRows)
{
    DemoShop shop;
    ProgramState& s = shop.s;
    shop.db.exec(QStringLiteral("UPDATE TASKS SET Project_ID = 'NEW-7-1' WHERE Job_ID = 'WO-1004'"));
    shop.db.exec(QStringLiteral("INSERT INTO TASKS (Project_ID, Task_Num, Task_Description) "
                                "VALUES ('NEW-7-1', 10, 'an older project row')"));
    ASSERT_TRUE(shop.load());
    auto rowsOf = [&](const QString& prefix) {
        QStringList rows = storedRows(s, QStringLiteral("TASKS")).split(u'\n');
        return rows.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    };
    const QStringList workOrderRows = rowsOf(QStringLiteral("QString:WO-1004|"));
    ASSERT_EQ(workOrderRows.size(), 8);
    ASSERT_EQ(rowsOf(QStringLiteral("Null|")).filter(QStringLiteral("an older project row")).size(), 1);

    ASSERT_TRUE(newJobsFromTemplate(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(QStringLiteral("QString:WO-1004|")), workOrderRows);
    EXPECT_TRUE(rowsOf(QStringLiteral("Null|")).filter(QStringLiteral("an older project row")).isEmpty())
        << "the new work order's earlier project rows are replaced";

    shop.ui.messages.clear();
    ASSERT_TRUE(OpenInputFile(s)) << shop.ui.messageTexts().join(u'\n').toStdString();
    const int row = rowOf(s, QStringLiteral("WO-1004"));
    ASSERT_GE(row, 0);
    const int number = int(leadingNumber(s.JobTable.value(row, JobColumn::RowIndex)));
    EXPECT_EQ(s.JobOpRowEnds[std::size_t(number)] - s.JobOpRowEnds[std::size_t(number) - 1], 8);
}

// A project row another tool stored under the new work order's ID in a legacy code page
// ("NEW°7-1" with the degree sign as the lone byte 0xB0, which reads as "°") is that work
// order's to the program: the save replaces it, the record of PROJECTS and the TASKS rows.
TEST(ProjectRows, TheTemplateSaveFindsTheProjectsRowsByTheIdTheyReadAs)
{
    DemoShop shop;
    ProgramState& s = shop.s;
    const QString legacy = QStringLiteral("CAST(x'4E4557B0372D31' AS TEXT)");
    shop.db.exec(
        QStringLiteral("INSERT INTO PROJECTS (Project_ID, Project_Name) VALUES (%1, 'older')").arg(legacy));
    shop.db.exec(QStringLiteral("INSERT INTO TASKS (Project_ID, Task_Num, Task_Description) VALUES (%1, 10, "
                                "'an older project row')")
                     .arg(legacy));
    ASSERT_TRUE(shop.load());
    ASSERT_TRUE(newJobsFromTemplate(s, QStringLiteral("NEW\u00B07")))
        << shop.ui.messageTexts().join(u'\n').toStdString();
    const auto count = [&](const QString& sql) {
        const auto rs = s.InputDbConnection->select(sql);
        return rs && rs->rowCount() == 1 ? rs->value(0, 0).toInt() : -1;
    };
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PROJECTS WHERE Project_Name = 'older'")), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT count(*) FROM TASKS WHERE Task_Description = 'an older project row'")),
        0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM PROJECTS WHERE Project_ID = 'NEW\u00B07-1'")), 1);
}

} // namespace
