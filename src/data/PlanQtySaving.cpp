/*
 * Saves the plan rows to ProductionPlanQty once ValidatePlanRows has passed them, all inside one
 * transaction. writePlan first reads the other columns of the stored rows, keyed by Job_ID, and
 * then runs the delete query. It then inserts each plan row through the same KeptRowWriter, so
 * each row takes back its work order's kept columns. Any failed step returns before the commit.
 */
#include "data/PlanQtySaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/PlanQtyChecks.h"
#include "data/WriteValues.h"

#include <optional>

namespace {

const QString PlanTable = QStringLiteral("ProductionPlanQty");
const QString PlanDeleteQuery = QStringLiteral("qDELETE_ProductionPlanByQty");

// An empty cell is written as a null field rather than as an empty text.
QVariant textUnlessEmpty(const QVariant& cell)
{
    const QString text = cellText(cell);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Zero or negative numbers are written as null. After validation, Batch Count is 1 and Priority is
// never 0, because a 0 was replaced by the default.
QVariant numberAboveZero(const GridTable& plan, int row, int column)
{
    const double v = plan.number(row, column);
    return v > 0 ? QVariant(v) : QVariant();
}

// The record of one plan row; nullopt when a date cell is no date.
std::optional<QVariantList> planRecord(const GridTable& plan, int r, bool dayFirst)
{
    using namespace PlanQtyColumn;
    const std::optional<QVariant> release = dateField(plan.value(r, ReleaseDate), dayFirst);
    const std::optional<QVariant> due = dateField(plan.value(r, DueDate), dayFirst);
    if (!release || !due)
        return std::nullopt;
    // The order of the fields must match the column list given to KeptRowWriter in writePlan.
    return QVariantList{plan.text(r, TemplateId),
                        plan.text(r, WorkOrderId),
                        textUnlessEmpty(plan.value(r, PartNumber)),
                        plan.number(r, Qty),
                        *release,
                        *due,
                        numberAboveZero(plan, r, BatchCount),
                        numberAboveZero(plan, r, Priority),
                        truthField(plan.value(r, Selected))};
}

bool writePlan(ProgramState& s, InputDatabase& db)
{
    TransactionGuard transaction(db);
    // A plan row written takes the other columns (a planner's own) of the stored row of its
    // work order.
    KeptRowWriter rows(
        PlanTable, {QStringLiteral("Template_Num"), QStringLiteral("Job_ID"), QStringLiteral("Part_Number"),
                    QStringLiteral("Qty"), QStringLiteral("Release_Date"), QStringLiteral("Due_Date"),
                    QStringLiteral("Count"), QStringLiteral("Priority"), QStringLiteral("Selected")});
    const GridTable& plan = s.PlanQtyTable;
    // Pairs the three text columns of the plan with their fields and passes the result to
    // readKept.
    const QStringList texts =
        FieldsHoldingTextsAsRead(plan, {{PlanQtyColumn::TemplateId, QStringLiteral("Template_Num")},
                                        {PlanQtyColumn::WorkOrderId, QStringLiteral("Job_ID")},
                                        {PlanQtyColumn::PartNumber, QStringLiteral("Part_Number")}});
    // The kept columns must be read before the delete query empties the table, or there would be
    // nothing left to take them from. The condition "1" reads every stored row.
    if (!transaction.started() ||
        !rows.readKept(db, {{QStringLiteral("Job_ID"), KeyReading::Text}}, QStringLiteral("1"), {}, {},
                       texts) ||
        !db.runDeleteQuery(PlanDeleteQuery))
        return false;
    for (int r = 0; r < plan.rowCount(); ++r) {
        std::optional<QVariantList> record = planRecord(plan, r, s.DayFirstDates);
        // Each row is keyed by its Work Order ID, which validation requires to be present and
        // distinct. The first row that fails stops the save, leaving it uncommitted.
        if (!record || !rows.insert(db, {plan.value(r, PlanQtyColumn::WorkOrderId)}, std::move(*record)))
            return false;
    }
    return transaction.commit();
}

} // namespace

bool SavePlanToAccess(ProgramState& s)
{
    // A failed check shows its own message, and nothing is written.
    if (!ValidatePlanRows(s))
        return false;
    BusyScope busy(s.dialogs());
    // A missing or closed connection counts as a failed save and shows "Data not saved".
    const bool saved =
        s.InputDbConnection && s.InputDbConnection->isOpen() && writePlan(s, *s.InputDbConnection);
    if (!saved)
        s.dialogs().messageBox(
            withDatabaseReason(QStringLiteral("Data not saved"), s.InputDbConnection.get()));
    return saved;
}
