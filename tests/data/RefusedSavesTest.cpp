// Saves the database refuses keep their own message and name the database's reason
// after it; the tables keep what they held.
#include "StoredWorkOrderRows.h"
#include "WriterFixture.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CalendarExceptionWriters.h"
#include "data/JobsFromTemplateSaving.h"
#include "data/PeriodPlanSaving.h"
#include "data/PlanQtySaving.h"
#include "data/SetupTimesSaving.h"
#include "data/WorkOrderDeletion.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderFileSaving.h"
#include "data/WorkOrderSaving.h"
#include "model/PeriodPlan.h"
#include "support/DemoShop.h"
#include "support/RefusedWrites.h"

#include <functional>

namespace {

using RefusedSaves = WriterTest;

// Each save runs against a database that refuses writes in two ways. Every save must fail, end its
// message with the database's reason on a line of its own, and leave no transaction open.
TEST_F(RefusedSaves, EachSaveNamesTheDatabasesReasonAfterItsOwnMessage)
{
    struct Case
    {
        const char* message;
        std::function<bool(ProgramState&)> save;
    };
    const Case cases[] = {
        {"Failed to delete from file\r\nOperation cancelled",
         [](ProgramState& s) { return DeleteJobsFromAccess(s, {QStringLiteral("W1")}); }},
        {"Failed to save sequence-dependent times", [](ProgramState& s) { return SaveSetupTimes(s); }},
        {"Data not saved", [](ProgramState& s) { return SavePlanToAccess(s); }},
        {"Error: Saving of planning periods failed",
         [](ProgramState& s) {
             // Even an empty period plan is refused, with the database's reason after the message.
             PeriodPlan plan;
             return SavePlanPeriods(s, plan);
         }},
        {"Error in saving calendar exceptions to file",
         [](ProgramState& s) { return SaveAllPatternsToDB(s); }},
        {"Data not saved to file", [](ProgramState& s) { return SaveAllWorkOrders(s); }},
    };
    // One stored job, W1, gives the delete something to remove; after each refusal it must still
    // be there.
    temp.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("W1")});
    for (Refusal refusal : {Refusal::Locked, Refusal::ReadOnly}) {
        // refuseWrites returns the database's text for this refusal, and every message must end
        // with that text.
        const QString reason = refuseWrites(temp, db(), refusal);
        for (const Case& c : cases) {
            ui.messages.clear();
            EXPECT_FALSE(c.save(s)) << c.message;
            EXPECT_EQ(ui.lastMessage(), QString::fromLatin1(c.message) + QStringLiteral("\r\n") + reason);
            EXPECT_EQ(db().transactionDepth(), 0);
        }
        // Writes are allowed again before the next kind of refusal. The count then shows the
        // refused delete removed nothing.
        allowWrites(temp, db(), refusal);
        EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 1);
    }
}

// Every save of work orders that finds no input database open says so after its own
// message, instead of failing without a word or with a message that gives no reason.
TEST_F(RefusedSaves, EveryWorkOrderSaveWithoutADatabaseSaysSo)
{
    // A header table with only the job ID set, and a routing table with no rows, are handed to
    // SaveToAccessFile.
    GridTable header(JobHeaderRow::Count, JobHeaderColumn::Count), routing(0, OperationColumn::Count);
    header.setValue(JobHeaderRow::Id, JobHeaderColumn::Value, QStringLiteral("W1"));
    struct Case
    {
        const char* message;
        std::function<void(ProgramState&)> save;
    };
    const Case cases[] = {
        {"Data not saved to file", [](ProgramState& s) { SaveAllWorkOrders(s); }},
        {"Failed to save basic Info", [](ProgramState& s) { SaveJobBasicInfo(s); }},
        {"ERROR in querying for saving", [&](ProgramState& s) { SaveToAccessFile(s, header, routing); }},
        {"ERROR in saving new jobs", [](ProgramState& s) { SaveNewJobsToFile(s, 0); }},
    };
    // There are two ways to have no database: no connection object at all, or a connection opened
    // and then closed.
    for (bool closed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.message) + (closed ? ", closed" : ", none"));
            if (closed) {
                // The database is reopened and closed again for each case, so every save meets a
                // closed connection.
                ASSERT_TRUE(temp.openIn(s));
                db().close();
            } else {
                s.InputDbConnection.reset();
            }
            ui.messages.clear();
            c.save(s);
            EXPECT_EQ(ui.messageTexts(), QStringList{QString::fromLatin1(c.message) +
                                                     QStringLiteral("\r\nNo input database is open")});
        }
    }
}

// The writers of work orders pick stored rows by their rowids: a table that has none is named,
// with why, in the planner's words, and the tables keep what they held.
struct UnpickedTable
{
    // The demo shop table to reshape.
    const char* table;
    bool view; // else a table made WITHOUT ROWID
    // The explanation expected after each writer's message for this shape.
    const char* reason;
};

// Makes the demo shop's `table` a view of its rows, or a table of the same columns WITHOUT
// ROWID keyed by `key`.
void reshape(InputDatabase& db, const UnpickedTable& t, const QString& key)
{
    const QString table = QString::fromLatin1(t.table);
    QStringList columns;
    const auto info = db.select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    ASSERT_TRUE(info);
    for (int r = 0; r < info->rowCount(); ++r)
        columns << u'"' + info->value(r, QStringLiteral("name")).toString() + QStringLiteral("\" ") +
                       info->value(r, QStringLiteral("type")).toString();
    // The original is renamed to stored, so the view or the new table can take its name.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO stored").arg(table)));
    if (t.view) {
        // The view reads from stored, so stored and its rows stay and remain readable through the
        // view.
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM stored").arg(table)));
        return;
    }
    // A table WITHOUT ROWID needs a primary key, which the caller supplies. The rows are then
    // copied over and stored is dropped.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE %1 (%2, PRIMARY KEY (%3)) WITHOUT ROWID")
                            .arg(table, columns.join(QStringLiteral(", ")), key)));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM stored").arg(table)));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE stored")));
}

// Every value of Jobs and TASKS, each with its kind, in the order the tables hand them out.
QString storedValues(ProgramState& s)
{
    // Each cell is written as its type name, a colon and its text, so a change of type shows as
    // well as a change of value.
    QString out;
    for (const char* table : {"Jobs", "TASKS"}) {
        const auto rows =
            s.InputDbConnection->select(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        // A failed select gives no rows, and that table then adds nothing.
        for (int r = 0; rows && r < rows->rowCount(); ++r)
            for (int c = 0; c < rows->fieldCount(); ++c)
                out += QString::fromLatin1(rows->value(r, c).typeName()) + u':' +
                       cellText(rows->value(r, c)) + u'|';
    }
    return out;
}

TEST(RefusedSavesOfTables, ATableWithoutRowidsIsNamedWithWhy)
{
    const UnpickedTable tables[] = {
        {"TASKS", true, "TASKS is a view; Corvane saves only into tables"},
        {"TASKS", false, "TASKS is a table WITHOUT ROWID; Corvane saves only into tables with rowids"},
        {"Jobs", false, "Jobs is a table WITHOUT ROWID; Corvane saves only into tables with rowids"},
    };
    struct Writer
    {
        const char* message;
        std::function<void(ProgramState&)> save;
    };
    const Writer writers[] = {
        {"Error: Job WO-1003 not saved to file",
         [](ProgramState& s) { saveInEditor(s, QStringLiteral("WO-1003"), 9); }},
        {"Failed to delete from file\r\nOperation cancelled",
         [](ProgramState& s) { DeleteJobsFromAccess(s, {QStringLiteral("WO-1003")}); }},
        {"Data not saved to file", [](ProgramState& s) { SaveAllWorkOrders(s); }},
        {"Failed to save basic Info", [](ProgramState& s) { SaveJobBasicInfo(s); }},
    };
    for (const UnpickedTable& t : tables) {
        // Each shape starts from a fresh demo shop.
        DemoShop shop;
        {
            // The reshaping connection closes at the end of this block, before the shop loads the
            // database.
            InputDatabase db;
            ASSERT_TRUE(db.open(shop.db.path()));
            // Jobs is keyed by Job_ID; TASKS needs Job_ID and Task_Num together.
            reshape(db, t,
                    QString::fromLatin1(t.table) == QLatin1String("Jobs")
                        ? QStringLiteral("Job_ID")
                        : QStringLiteral("Job_ID, Task_Num"));
        }
        // Loading must succeed despite the reshaped table; if it does not, its messages are
        // printed.
        ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'\n').toStdString();
        const QString before = storedValues(shop.s);
        for (const Writer& w : writers) {
            // The Data Input window's save writes only Jobs.
            if (QString::fromLatin1(w.message).contains(QLatin1String("basic")) &&
                QString::fromLatin1(t.table) != QLatin1String("Jobs"))
                continue;
            SCOPED_TRACE(std::string(t.reason) + " / " + w.message);
            shop.ui.messages.clear();
            w.save(shop.s);
            // Each writer's last message is its own text, then CRLF, then the explanation of the
            // table's shape.
            EXPECT_EQ(shop.ui.lastMessage().toStdString(), std::string(w.message) + "\r\n" + t.reason);
            EXPECT_EQ(shop.s.InputDbConnection->transactionDepth(), 0);
        }
        // After every writer has run, Jobs and TASKS hold the same values, of the same types, as
        // before.
        EXPECT_EQ(storedValues(shop.s).toStdString(), before.toStdString());
    }
}

} // namespace
