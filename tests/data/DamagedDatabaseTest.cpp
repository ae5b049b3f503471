// A copy of the demo shop (start 01/04/27 06:00 AM) with one page of a table overwritten by
// zeros, as a failing disk or a program killed while it wrote leaves a file: SQLite then
// answers "database disk image is malformed" for that page. The load ends with its failure
// message and that reason, whichever table the page belongs to, and nothing is scheduled
// from the rows read before it; a save that meets the page writes nothing and says why.
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "data/ResourceTableWriters.h"
#include "data/RowSource.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderSaving.h"
#include "support/DemoShop.h"

#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Malformed = QStringLiteral("database disk image is malformed");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The leaf pages of `table`, in the order of its rows, and the page size.
std::pair<std::vector<int>, int> leafPages(const QString& path, const QString& table)
{
    InputDatabase db;
    std::vector<int> pages;
    if (!db.open(path))
        return {pages, 0};
    const auto leaves = db.select(
        QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path"),
        {table});
    const auto size = db.select(QStringLiteral("PRAGMA page_size"));
    for (int r = 0; leaves && r < leaves->rowCount(); ++r)
        pages.push_back(leaves->value(r, 0).toInt());
    return {pages, size ? size->value(0, 0).toInt() : 0};
}

// Overwrites the middle leaf page of `table` (its only one, the second of two) with zeros;
// the number of leaf pages it had. With `asAnotherProgram` the file's change counter moves
// on too, as another program's write moves it, so that an open connection reads the page
// anew rather than from its cache.
int damageMiddlePage(const QString& path, const QString& table, bool asAnotherProgram = false)
{
    const auto [pages, pageSize] = leafPages(path, table);
    if (pages.empty() || pageSize <= 0)
        return 0;
    QByteArray file = fileBytes(path);
    const qsizetype at = qsizetype(pages[pages.size() / 2] - 1) * pageSize;
    file.replace(at, pageSize, QByteArray(pageSize, '\0'));
    if (asAnotherProgram) {
        const quint32 counter = qFromBigEndian<quint32>(file.constData() + 24) + 1;
        for (qsizetype place : {24, 92}) // the change counter, and the version it is valid for
            qToBigEndian(counter, file.data() + place);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
        return 0;
    return int(pages.size());
}

} // namespace

// The rows of a statement that fails on a later row than the first fail as a statement
// that fails on its first: select() gives nothing and the rows one at a time throw, both
// with the database's reason, which the database keeps as the damage it met.
TEST(DamagedDatabase, AReadThatFailsAfterItsFirstRowFails)
{
    DemoShop shop;
    ASSERT_GT(damageMiddlePage(shop.db.path(), QStringLiteral("TASKS")), 2) << "TASKS spans several pages";
    InputDatabase db;
    ASSERT_TRUE(db.open(shop.db.path()));
    EXPECT_TRUE(db.damage().isEmpty());
    const QString sql = QStringLiteral("SELECT Job_ID, Task_Num FROM TASKS");
    std::unique_ptr<RowSource> rows = db.selectRows(sql);
    ASSERT_TRUE(rows) << "the first row is read";
    int read = 0;
    const auto readAll = [&] {
        while (rows->next())
            ++read;
    };
    EXPECT_THROW(readAll(), DataReadError);
    EXPECT_GT(read, 0);
    EXPECT_EQ(db.failureReason(), Malformed);
    EXPECT_EQ(db.damage(), Malformed);
    EXPECT_FALSE(rows->next()) << "the failed rows stay ended";

    EXPECT_FALSE(db.select(sql));
    EXPECT_EQ(db.failureReason(), Malformed);
    // A missing table is no damage.
    InputDatabase clean;
    DemoShop other;
    ASSERT_TRUE(clean.open(other.db.path()));
    EXPECT_FALSE(clean.select(QStringLiteral("SELECT * FROM NoSuchTable")));
    EXPECT_TRUE(clean.damage().isEmpty());
}

// Wherever the load meets the damaged page, in every table it reads (those whose absence it
// passes over too: the grid layouts, the setup times, the templates, the mapping, the
// patterns, the plan), it ends with its failure message and the database's reason, and the
// Schedule has no input.
TEST(DamagedDatabase, TheLoadEndsWithTheDatabasesReasonWhereverItMeetsTheDamage)
{
    const struct
    {
        const char* table;
        const char* failure;
    } cases[] = {
        {"General_options", "Failed to take input"},
        {"GridData", "Failed to take input"},
        {"TASKS", "Failed to take input"},
        {"Jobs", "Failed to take input"},
        {"SeqDepTimes", "Failed to take input"},
        {"Routing_templates", "Failed to take input"},
        {"Resources", "Failed to take input"},
        {"Groups", "Failed to take input"},
        {"Resource_Group", "Failed to take input"},
        {"Calendar", "Failed to take input"},
        {"CalExcep_periodsShop", "Failed to take input"},
        {"CalExcepWorkers", "Failed to take input"},
        {"CalExcep_McListWorkers", "Failed to take input"},
        {"CalExcep_periodsWorkers", "Failed to take input"},
        {"ProductionPlanQty", "Failed in job creation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        DemoShop shop;
        ASSERT_GT(damageMiddlePage(shop.db.path(), QString::fromLatin1(c.table)), 0);
        EXPECT_FALSE(shop.load());
        EXPECT_EQ(shop.ui.lastMessage().toStdString(),
                  (QString::fromLatin1(c.failure) + QStringLiteral("\r\n") + Malformed).toStdString())
            << shop.ui.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(shop.s.InputCollected, TruthFalse);
        shop.ui.messages.clear();
        EXPECT_EQ(RunScheduleCommand(shop.s), ScheduleCommandResult::NoInput);
    }
}

// A page damaged after the load (another program's write went wrong): each save that reads
// its table through the page fails, names the database's reason, and leaves the file as it
// was, byte for byte.
TEST(DamagedDatabase, ASaveThatMeetsTheDamageWritesNothingAndSaysWhy)
{
    const struct
    {
        const char* table;
        std::function<void(ProgramState&)> save;
        const char* message;
    } cases[] = {
        {"TASKS",
         [](ProgramState& s) {
             s.JobTable.setValue(0, JobColumn::Priority, 9.0);
             EXPECT_FALSE(SaveAllWorkOrders(s));
         },
         "Data not saved to file"},
        {"Jobs",
         [](ProgramState& s) {
             s.JobTable.setValue(0, JobColumn::Priority, 9.0);
             SaveJobBasicInfo(s);
         },
         "Failed to save basic Info"},
        {"Resource_Group",
         // The Resources window words the failure, with the reason the database keeps.
         [](ProgramState& s) {
             s.ResourceGroupTable.setValue(0, ResourceGroupColumn::Pref, 7.0);
             EXPECT_FALSE(SaveMappingToDB(s));
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        DemoShop shop;
        ASSERT_TRUE(shop.load()) << shop.ui.messageTexts().join(u'|').toStdString();
        shop.ui.messages.clear();
        ASSERT_GT(damageMiddlePage(shop.db.path(), QString::fromLatin1(c.table), true), 0);
        const QByteArray before = fileBytes(shop.db.path());
        c.save(shop.s);
        EXPECT_EQ(shop.s.InputDbConnection->failureReason(), Malformed);
        if (c.message) {
            EXPECT_EQ(shop.ui.messageTexts().join(u'|').toStdString(),
                      (QString::fromLatin1(c.message) + QStringLiteral("\r\n") + Malformed).toStdString());
        }
        EXPECT_TRUE(fileBytes(shop.db.path()) == before) << "the file is as it was";
    }
}
