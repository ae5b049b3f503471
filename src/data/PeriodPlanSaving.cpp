/*
 * Saves the period table and the plan quantities into the input database. Each save first checks
 * its rows or their count, then writes inside WriteInTransaction. Within the transaction it reads
 * the stored rows' kept columns, clears the table and inserts the new rows through a
 * KeptRowWriter. Columns the save does not write therefore survive for each key written again.
 * When any step returns false the save fails, and the message carries the database's reason.
 */
#include "data/PeriodPlanSaving.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/WriteValues.h"
#include "model/PeriodPlan.h"

namespace {

const QString PeriodsTable = QStringLiteral("PlanPeriods");
const QString QuantitiesTable = QStringLiteral("ProductionPlanPeriods");
const QString QuantitiesDeleteQuery = QStringLiteral("qDELETE_ProductionPlanPeriods");

// The first faulty period row's message; empty when every row passes.
struct PeriodFault
{
    QString text;
    // Only the start-date fault carries a title; the other two messages leave it empty.
    QString title;
};

// The rows are checked in order and the check stops at the first fault, naming the row from 1. For
// example, a blank name in the third row gives "No period name in row 3".
std::optional<PeriodFault> periodFault(const GridTable& periods, bool dayFirst)
{
    for (int r = 0; r < periods.rowCount(); ++r) {
        const QString row = QString::number(r + 1);
        if (periods.text(r, PlanPeriodColumn::Name).trimmed().isEmpty())
            return PeriodFault{QStringLiteral("No period name in row ") + row, QString()};
        if (!cellDate(periods.value(r, PlanPeriodColumn::Start), dayFirst))
            return PeriodFault{QStringLiteral("Error in start date in row ") + row,
                               QStringLiteral("Capacity Plan")};
        if (!cellDate(periods.value(r, PlanPeriodColumn::End), dayFirst))
            return PeriodFault{QStringLiteral("Error in end date in row ") + row, QString()};
    }
    return std::nullopt;
}

bool writePeriods(InputDatabase& db, const GridTable& periods, bool dayFirst)
{
    // A period written takes the other columns (a planner's own) of the stored row of its
    // name.
    KeptRowWriter rows(PeriodsTable, {QStringLiteral("Period_Name"), QStringLiteral("Start_Date"),
                                      QStringLiteral("End_Date")});
    const QStringList texts =
        FieldsHoldingTextsAsRead(periods, {{PlanPeriodColumn::Name, QStringLiteral("Period_Name")}});
    // The kept columns must be read before the DELETE, or no stored row would be left to keep. A
    // where of "1" selects every stored row.
    if (!rows.readKept(db, {{QStringLiteral("Period_Name"), KeyReading::Text}}, QStringLiteral("1"), {}, {},
                       texts) ||
        !db.exec(QStringLiteral("DELETE FROM ") + PeriodsTable))
        return false;
    for (int r = 0; r < periods.rowCount(); ++r) {
        // A date that cannot be converted for storage fails the whole write, so the table is not
        // half replaced.
        const std::optional<QVariant> start = dateField(periods.value(r, PlanPeriodColumn::Start), dayFirst);
        const std::optional<QVariant> end = dateField(periods.value(r, PlanPeriodColumn::End), dayFirst);
        const QString name = periods.text(r, PlanPeriodColumn::Name);
        if (!start || !end || !rows.insert(db, {name}, {name, *start, *end}))
            return false;
    }
    return true;
}

bool writeQuantities(InputDatabase& db, const PeriodPlan& pp)
{
    // A quantity written takes the other columns (a planner's own) of the stored row of its
    // part and period.
    KeptRowWriter rows(QuantitiesTable,
                       {QStringLiteral("Item_Number"), QStringLiteral("Period_Name"), QStringLiteral("Qty")});
    // The texts are gathered from both tables, so a part number or a period name read from
    // non-UTF-8 bytes is written back as those bytes.
    QStringList texts =
        FieldsHoldingTextsAsRead(pp.plan, {{PeriodPlanColumn::PartNumber, QStringLiteral("Item_Number")}}) +
        FieldsHoldingTextsAsRead(pp.periods, {{PlanPeriodColumn::Name, QStringLiteral("Period_Name")}});
    if (!rows.readKept(db,
                       {{QStringLiteral("Item_Number"), KeyReading::Text},
                        {QStringLiteral("Period_Name"), KeyReading::Text}},
                       QStringLiteral("1"), {}, {}, texts) ||
        !db.runDeleteQuery(QuantitiesDeleteQuery))
        return false;
    // Sorting a copy writes the rows in row-number order while leaving the caller's plan in its
    // own order.
    GridTable plan = pp.plan;
    plan.sort({{PeriodPlanColumn::Row, GridTable::Order::Ascending, GridTable::Compare::Number}});
    for (int r = 0; r < plan.rowCount(); ++r) {
        for (int p = 1; p <= pp.P; ++p) {
            const double q = planQuantity(plan.value(r, pp.periodColumn(p)));
            // !(q > 0) also passes over NaN, so only positive quantities are written; 0 and -5
            // give no row.
            if (!(q > 0))
                continue;
            // A quantity in a period beyond the period table's rows has no name to store, so the
            // save fails.
            if (p > pp.periods.rowCount())
                return false;
            const QString part = plan.text(r, PeriodPlanColumn::PartNumber);
            const QString period = pp.periods.text(p - 1, PlanPeriodColumn::Name);
            if (!rows.insert(db, {part, period}, {part, period, q}))
                return false;
        }
    }
    return true;
}

} // namespace

bool SavePlanPeriods(ProgramState& s, PeriodPlan& plan)
{
    if (const std::optional<PeriodFault> fault = periodFault(plan.periods, s.DayFirstDates)) {
        s.dialogs().messageBox(fault->text, fault->title);
        return false;
    }
    // Sorting before the write keeps the stored rows and the table in memory in the same
    // row-number order.
    plan.periods.sort({{PlanPeriodColumn::Row, GridTable::Order::Ascending, GridTable::Compare::Number}});
    const bool saved = WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        return writePeriods(db, plan.periods, s.DayFirstDates);
    });
    if (!saved)
        s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Error: Saving of planning periods failed"),
                                                  s.InputDbConnection.get()));
    return saved;
}

bool SavePlanQuantities(ProgramState& s, const PeriodPlan& plan)
{
    // An empty plan returns true without touching the table, so the stored quantities remain.
    if (plan.plan.rowCount() == 0)
        return true;
    const bool saved = WriteInTransaction(s.InputDbConnection.get(),
                                          [&](InputDatabase& db) { return writeQuantities(db, plan); });
    if (!saved)
        s.dialogs().messageBox(
            withDatabaseReason(QStringLiteral("Error: Saving failed"), s.InputDbConnection.get()));
    return saved;
}
