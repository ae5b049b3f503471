// Saves the database refuses keep their own message and name the database's reason
// after it; the tables keep what they held.
#include "WriterFixture.h"
#include "common/TableColumns.h"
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
#include "support/RefusedWrites.h"

#include <functional>

namespace {

using RefusedSaves = WriterTest;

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
             PeriodPlan plan;
             return SavePlanPeriods(s, plan);
         }},
        {"Error in saving calendar exceptions to file",
         [](ProgramState& s) { return SaveAllPatternsToDB(s); }},
        {"Data not saved to file", [](ProgramState& s) { return SaveAllWorkOrders(s); }},
    };
    temp.insert(QStringLiteral("Jobs"), {QStringLiteral("Job_ID")}, {QStringLiteral("W1")});
    for (Refusal refusal : {Refusal::Locked, Refusal::ReadOnly}) {
        const QString reason = refuseWrites(temp, db(), refusal);
        for (const Case& c : cases) {
            ui.messages.clear();
            EXPECT_FALSE(c.save(s)) << c.message;
            EXPECT_EQ(ui.lastMessage(), QString::fromLatin1(c.message) + QStringLiteral("\r\n") + reason);
            EXPECT_EQ(db().transactionDepth(), 0);
        }
        allowWrites(temp, db(), refusal);
        EXPECT_EQ(temp.count(QStringLiteral("Jobs")), 1);
    }
}

// Every save of work orders that finds no input database open says so after its own
// message, instead of failing without a word or with a message that gives no reason.
TEST_F(RefusedSaves, EveryWorkOrderSaveWithoutADatabaseSaysSo)
{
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
    for (bool closed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.message) + (closed ? ", closed" : ", none"));
            if (closed) {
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

} // namespace
