// Another program that holds the database's write lock for a moment does not fail a
// save: each waits for the lock as long as the connection waits for any, then writes.
#include "WriterFixture.h"
#include "data/ScheduleExport.h"
#include "data/WorkOrderDeletion.h"
#include "data/WorkOrderEditSaving.h"
#include "data/WorkOrderSaving.h"
#include "support/RefusedWrites.h"
#include "support/ScheduleFixture.h"

#include <functional>

namespace {

using namespace std::chrono_literals;

QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

class BriefLockTest : public WriterTest
{
protected:
    // Work order W1 in the database, in the work-order table and scheduled on M1.
    void SetUp() override
    {
        WriterTest::SetUp();
        temp.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID"), QStringLiteral("Priority")},
                    {s_("W1"), 9});
        GridTable& t = s.JobTable;
        t.appendRows();
        t.setValue(0, JobColumn::Id, s_("W1"));
        t.setValue(0, JobColumn::Select, -1);
        t.setValue(0, JobColumn::Priority, 2);
        t.setValue(0, JobColumn::Qty, 5.0);

        ScheduleFixture f(s);
        f.startAt(toSerial(2027, 1, 4, 6, 0));
        const int m1 = f.addResource(s_("M1"));
        const int w1 = f.addJob(s_("W1"), 0, 3600, 86400);
        f.addOperation(w1, timedOperation(10, "Cut", 0, 0, 3600, {m1}));
        f.addTask(m1, w1, 1, 0, 3600);
        s.JobDisplayOrder = {1, w1};
        f.finishRun();
    }
};

// The export reads the Misc rows before it writes them, and the grid's own save reads
// the Jobs records before it updates them: each waits for the lock like the saves that
// write first.
TEST_F(BriefLockTest, EverySaveWaitsOutAnotherProgramsBriefWriteLock)
{
    struct Case
    {
        const char* save;
        std::function<bool()> run;
        QString table;
        int rows;
    };
    const Case cases[] = {
        {"Save to file",
         [&] {
             ui.messages.clear();
             SaveJobBasicInfo(s);
             return ui.lastMessage() == s_("Project Basic Info saved to Access file successfully");
         },
         QStringLiteral("Jobs WHERE Priority = 2"), 1},
        {"Save All", [&] { return SaveAllWorkOrders(s); }, QStringLiteral("Jobs"), 1},
        {"Save Output in Access", [&] { return ExportScheduleToAccess(s); },
         QStringLiteral("Scheduled_Orders"), 1},
        {"Delete from File", [&] { return DeleteJobsFromAccess(s, {s_("W1")}); }, QStringLiteral("Jobs"), 0},
    };
    for (const Case& c : cases) {
        {
            const BriefWriteLock lock(temp.path(), 300ms);
            EXPECT_TRUE(c.run()) << c.save << ": " << ui.lastMessage().toStdString();
        }
        EXPECT_EQ(temp.count(c.table), c.rows) << c.save;
        EXPECT_EQ(db().transactionDepth(), 0) << c.save;
    }
}

} // namespace
