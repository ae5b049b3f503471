// Saves the database refuses keep their own message and name the database's reason
// after it; the tables keep what they held.
#include "WriterFixture.h"
#include "data/CalendarExceptionWriters.h"
#include "data/PeriodPlanSaving.h"
#include "data/PlanQtySaving.h"
#include "data/SetupTimesSaving.h"
#include "data/WorkOrderDeletion.h"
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

} // namespace
