// Every writer of the tables Jobs and TASKS keeps a stored text of a number cell or names
// it: over a damaged copy of the demo shop (start 01/04/27 06:00 AM), each save that would
// write such a cell as a number it is not ("1,000" as 1, "lots" as 0) names the cell and
// leaves the tables exactly as they were.
#include "commands/ScheduleCommand.h"
#include "common/DateTime.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/JobsFromTemplateSaving.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderSaving.h"
#include "model/JobsFromTemplate.h"
#include "support/DemoShop.h"

#include <QByteArray>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Refusal = QStringLiteral("Error: these cells hold no number; nothing was saved:\r\n");
const QString Task20 = QStringLiteral(" WHERE Job_ID = 'WO-1005' AND Task_Num = 20");
const QString WorkOrder5 = QStringLiteral(" WHERE Job_ID = 'WO-1005'");

// The tables a save of work orders writes, as stored.
QString storedWorkOrders(ProgramState& s)
{
    return storedRows(s, QStringLiteral("Jobs")) + storedRows(s, QStringLiteral("TASKS")) +
           storedRows(s, QStringLiteral("PROJECTS"));
}

struct Writer
{
    const char* name;
    std::function<bool(ProgramState&)> save;
    // The messages after the refusal; the Data Input save adds its designed failure.
    QStringList after;
};

const Writer SaveAll{"Save All", [](ProgramState& s) { return SaveAllWorkOrders(s); }, {}};
const Writer DataInputSave{"the Data Input save",
                           [](ProgramState& s) {
                               SaveJobBasicInfo(s);
                               return false;
                           },
                           {QStringLiteral("Failed to save basic Info")}};

// The writer names `line` as the refusal's one line, and the tables stay as stored.
void expectRefused(DemoShop& shop, const Writer& w, const QString& line)
{
    SCOPED_TRACE(w.name);
    const QString before = storedWorkOrders(shop.s);
    shop.ui.messages.clear();
    EXPECT_FALSE(w.save(shop.s));
    EXPECT_EQ(shop.ui.messageTexts(), QStringList{Refusal + line} + w.after);
    EXPECT_EQ(storedWorkOrders(shop.s), before);
}

} // namespace

// A number cell that holds a text is kept by the load; every save that writes its field
// names it (work order, operation, field, stored text) and writes nothing.
TEST(StoredTextWriters, EachSaveNamesATextInANumberCellAndWritesNothing)
{
    const struct
    {
        QString damage;
        QString line;
        std::vector<const Writer*> writers;
    } cases[] = {
        {"UPDATE Jobs SET Qty = '1,000'" + WorkOrder5,
         "Work order WO-1005, Qty: \"1,000\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE Jobs SET Qty = '12 pcs'" + WorkOrder5,
         "Work order WO-1005, Qty: \"12 pcs\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE Jobs SET Demand = '5/h'" + WorkOrder5,
         "Work order WO-1005, Demand: \"5/h\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE Jobs SET Revenue = 'lots'" + WorkOrder5,
         "Work order WO-1005, Revenue: \"lots\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE Jobs SET Revenue = '8,743.14'" + WorkOrder5,
         "Work order WO-1005, Revenue: \"8,743.14\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE TASKS SET CycleTime = '1,5'" + Task20,
         "Work order WO-1005, operation 20, CycleTime: \"1,5\"",
         {&SaveAll}},
        {"UPDATE TASKS SET BatchSize = '10 pcs'" + Task20,
         "Work order WO-1005, operation 20, BatchSize: \"10 pcs\"",
         {&SaveAll}},
    };
    for (const auto& c : cases) {
        for (const Writer* w : c.writers) {
            SCOPED_TRACE(c.damage.toStdString());
            DemoShop shop;
            shop.db.exec(c.damage);
            ASSERT_TRUE(shop.load());
            expectRefused(shop, *w, c.line);
        }
    }
}

// A Revenue that is no number is named at the load and kept; the run reads it by its
// leading number, as designed, so the schedule does not move.
TEST(StoredTextWriters, ARevenueThatIsNoNumberIsNamedKeptAndReadByItsLeadingNumber)
{
    const struct
    {
        const char* stored;
        float read;
    } cases[] = {{"lots", 0.0f}, {"12 pcs", 12.0f}, {"8,743.14", 8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        DemoShop shop;
        shop.db.exec(QStringLiteral("UPDATE Jobs SET Revenue = ?") + WorkOrder5,
                     {QString::fromUtf8(c.stored)});
        ASSERT_TRUE(shop.load());
        EXPECT_EQ(
            shop.ui.messageTexts(),
            QStringList{QStringLiteral("Warning: these revenues are no numbers; each counts as the number "
                                       "it begins with (0 when none):\r\nWork order WO-1005, Revenue: \"") +
                        QString::fromUtf8(c.stored) + u'"'});
        const GridTable& jobs = shop.s.JobTable;
        int row = 0;
        while (row < jobs.rowCount() && jobs.text(row, JobColumn::Id) != QStringLiteral("WO-1005"))
            ++row;
        ASSERT_LT(row, jobs.rowCount());
        EXPECT_EQ(jobs.value(row, JobColumn::Revenue), QVariant(QString::fromUtf8(c.stored)));
        shop.ui.messages.clear();
        ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
        EXPECT_TRUE(shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'|').toStdString();
        bool found = false;
        for (int j = 1; j <= shop.s.JobCount; ++j)
            if (shop.s.JobRecords[j].JobID == QStringLiteral("WO-1005")) {
                EXPECT_EQ(shop.s.JobRecords[j].Revenue, c.read);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

// Save All names the cells as the load names its warnings: the first 20 and a count of
// the rest (every Qty of the 48 work orders holding "12 pcs").
TEST(StoredTextWriters, SaveAllNamesTheFirstTwentyCellsAndCountsTheRest)
{
    DemoShop shop;
    shop.db.exec(QStringLiteral("UPDATE Jobs SET Qty = '12 pcs'"));
    ASSERT_TRUE(shop.load());
    const QString before = storedWorkOrders(shop.s);
    shop.ui.messages.clear();
    EXPECT_FALSE(SaveAllWorkOrders(shop.s));
    ASSERT_EQ(shop.ui.messages.size(), 1u);
    const QStringList lines = shop.ui.lastMessage().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], QStringLiteral("Error: these cells hold no number; nothing was saved:"));
    EXPECT_EQ(lines[1], QStringLiteral("Work order WO-1001, Qty: \"12 pcs\""));
    EXPECT_EQ(lines[20], QStringLiteral("Work order WO-1020, Qty: \"12 pcs\""));
    EXPECT_EQ(lines[21], QStringLiteral("... and 28 more"));
    EXPECT_EQ(storedWorkOrders(shop.s), before);
}

// Jobs made from a routing template whose stored cycle time is "1,5" (a text, or the
// same bytes stored as a BLOB) are not written as cycle time 1: the save names each new
// work order's cell and writes nothing; mended in the tables, the same jobs are written.
TEST(StoredTextWriters, JobsFromATemplateWithACellTheSavesRefuseAreNamedAndNotWritten)
{
    const struct
    {
        const char* field;
        int column;
        QVariant stored;
        QString message; // %1 the new work order's ID
        QVariant mended;
    } cases[] = {
        {"CycleTime", OperationColumn::CycleTime, QStringLiteral("1,5"),
         Refusal + "Work order %1-1, operation 20, CycleTime: \"1,5\"\r\n"
                   "Work order %1-2, operation 20, CycleTime: \"1,5\"",
         1.5},
        {"CycleTime", OperationColumn::CycleTime, QByteArray("1,5"),
         Refusal + "Work order %1-1, operation 20, CycleTime: \"1,5\"\r\n"
                   "Work order %1-2, operation 20, CycleTime: \"1,5\"",
         1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.stored.typeName());
        DemoShop shop;
        shop.db.exec(QStringLiteral("UPDATE Routing_templates SET %1 = ? WHERE Template_Num = 'P-100' "
                                    "AND Task_Num = 20")
                         .arg(QLatin1String(c.field)),
                     {c.stored});
        ASSERT_TRUE(shop.load());
        ProgramState& s = shop.s;
        const int template100 = int(s.TemplateNames.indexOf(QStringLiteral("P-100")));
        ASSERT_GT(template100, 0);
        const std::optional<GridTable> operations = LoadTemplateOperations(s, template100);
        ASSERT_TRUE(operations);
        NewJobsRequest request;
        request.jobId = QStringLiteral("WO-2001");
        request.qty = 5;
        request.esTime = toSerial(2027, 1, 4);
        request.dueDate = toSerial(2027, 1, 20, 16);
        request.itemNumber = QStringLiteral("P-100");
        request.copies = 2;
        const int firstRow = s.JobTable.rowCount();
        ASSERT_TRUE(AppendNewJobsToTables(s, request, *operations));
        const QString before = storedWorkOrders(s);
        shop.ui.messages.clear();

        EXPECT_FALSE(SaveNewJobsToFile(s, firstRow));
        EXPECT_EQ(shop.ui.messageTexts(), QStringList{c.message.arg(request.jobId)});
        EXPECT_EQ(storedWorkOrders(s), before);

        const int firstOperation = s.JobOpRowEnds[s.JobOpRowEnds.size() - 3];
        for (int r = firstOperation; r < s.OperationTable.rowCount(); ++r)
            if (s.OperationTable.value(r, c.column) == c.stored ||
                s.OperationTable.text(r, c.column) == cellText(c.stored))
                s.OperationTable.setValue(r, c.column, c.mended);
        shop.ui.messages.clear();
        EXPECT_TRUE(SaveNewJobsToFile(s, firstRow));
        EXPECT_EQ(shop.ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    }
}

// A number field that another program stored as a BLOB is read as the text its bytes
// spell: the bytes of "1,5" are named at the load, leave their work order out of the
// run with the Schedule's warning, and every save refuses them as it refuses the text;
// the bytes of a whole number read as that number, without a word, and are saved.
TEST(StoredTextWriters, NumbersStoredAsBytesAreReadAsTheirTexts)
{
    const QString Task1001 = QStringLiteral(" WHERE Job_ID = 'WO-1001' AND Task_Num = 20");
    const struct
    {
        QString damage; // the field set to the bytes
        const char* bytes;
        QString line; // empty: read as the number
        std::vector<const Writer*> writers;
    } cases[] = {
        {"UPDATE TASKS SET CycleTime = ?" + Task1001,
         "1,5",
         "Work order WO-1001, operation 20, CycleTime: \"1,5\"",
         {&SaveAll}},
        {"UPDATE TASKS SET BatchSize = ?" + Task1001,
         "10 pcs",
         "Work order WO-1001, operation 20, BatchSize: \"10 pcs\"",
         {&SaveAll}},
        {"UPDATE TASKS SET Task_Num = ?" + Task1001,
         "20a",
         "Work order WO-1001, operation 20a, Task_Num: \"20a\"",
         {&SaveAll}},
        {"UPDATE Jobs SET Qty = ?" + WorkOrder5,
         "1,000",
         "Work order WO-1005, Qty: \"1,000\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE Jobs SET Priority = ?" + WorkOrder5,
         "high",
         "Work order WO-1005, Priority: \"high\"",
         {&SaveAll, &DataInputSave}},
        {"UPDATE TASKS SET CycleTime = ?" + Task1001, "4", QString(), {}},
        {"UPDATE TASKS SET SetupTime = ?" + Task1001, "30", QString(), {}},
        {"UPDATE Jobs SET Qty = ?" + WorkOrder5, "40", QString(), {}},
    };
    const QString loadHeadline =
        QStringLiteral("Warning: these values are no numbers; their work orders are not scheduled:\r\n");
    const QString runHeadline = QStringLiteral(
        "Warning: these selected work orders hold values that are no numbers and are not scheduled:\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage.toStdString() + " <- " + c.bytes);
        DemoShop shop;
        shop.db.exec(c.damage, {QByteArray(c.bytes)});
        ASSERT_TRUE(shop.load());
        if (c.line.isEmpty()) {
            EXPECT_TRUE(shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'|').toStdString();
            const QString id = c.damage.contains(QStringLiteral("Jobs")) ? QStringLiteral("WO-1005")
                                                                         : QStringLiteral("WO-1001");
            shop.ui.messages.clear();
            ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
            bool scheduled = false;
            for (int j = 1; j <= shop.s.JobCount; ++j)
                scheduled = scheduled || shop.s.JobRecords[j].JobID == id;
            EXPECT_TRUE(scheduled);
            shop.ui.messages.clear();
            EXPECT_TRUE(SaveAllWorkOrders(shop.s)) << shop.ui.messageTexts().join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(shop.ui.messageTexts(), QStringList{loadHeadline + c.line});
        shop.ui.messages.clear();
        ASSERT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::Scheduled);
        EXPECT_TRUE(shop.ui.messageTexts().contains(runHeadline + c.line))
            << shop.ui.messageTexts().join(u'|').toStdString();
        for (const Writer* w : c.writers)
            expectRefused(shop, *w, c.line);
    }
}

// A batch size or type that the load and the run take is no reason to refuse a save, though
// it does not fit the 16-bit field the layout once had: Save All stores it by the save's
// rules (a size of 0 or less as 1, a type outside 0 to 2 as 0), the size as read.
TEST(StoredTextWriters, ABatchBeyondSixteenBitsIsStoredAsRead)
{
    const QString Task1012 = QStringLiteral(" WHERE Job_ID = 'WO-1012' AND Task_Num = 20");
    const struct
    {
        QString damage;
        const char* stored; // BatchSize|BatchType
    } cases[] = {
        {"UPDATE TASKS SET BatchSize = 40000, BatchType = 1" + Task1012, "40000|1"},
        {"UPDATE TASKS SET BatchSize = 40000.5, BatchType = 2" + Task1012, "40000|2"},
        {"UPDATE TASKS SET BatchSize = -32769" + Task1012, "1|0"},
        {"UPDATE TASKS SET BatchSize = 4, BatchType = 100000" + Task1012, "4|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage.toStdString());
        DemoShop shop;
        shop.db.exec(c.damage);
        ASSERT_TRUE(shop.load());
        EXPECT_TRUE(shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(SaveAllWorkOrders(shop.s)) << shop.ui.messageTexts().join(u'|').toStdString();
        const auto rs =
            shop.s.InputDbConnection->select(QStringLiteral("SELECT BatchSize || '|' || BatchType "
                                                            "FROM TASKS") +
                                             Task1012);
        ASSERT_TRUE(rs && rs->rowCount() == 1);
        EXPECT_EQ(rs->value(0, 0).toString().remove(QStringLiteral(".0")).toStdString(), c.stored);
    }
}
