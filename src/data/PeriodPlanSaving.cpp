#include "data/PeriodPlanSaving.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/PeriodPlanReader.h"
#include "data/ReplacedRows.h"
#include "data/WriteValues.h"
#include "model/PeriodPlan.h"

#include <QSet>

namespace {

const QString PeriodsTable = QStringLiteral("PlanPeriods");
const QString QuantitiesTable = QStringLiteral("ProductionPlanPeriods");
const QStringList PeriodFields{QStringLiteral("Period_Name"), QStringLiteral("Start_Date"),
                               QStringLiteral("End_Date")};
const QStringList QuantityFields{QStringLiteral("Item_Number"), QStringLiteral("Period_Name"),
                                 QStringLiteral("Qty")};

// The first faulty period row's message; empty when every row passes.
struct PeriodFault
{
    QString text;
    QString title;
};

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

bool writePeriods(InputDatabase& db, const GridTable& periods, bool dayFirst, ReplacedRows& replaced)
{
    // The load reads all periods or, when one is no period, none: the save replaces them
    // all, or only those the window wrote before.
    const std::optional<bool> read = StoredPlanPeriodsRead(db, dayFirst);
    // A period written takes the other columns (a planner's own) of the stored row of its
    // name.
    KeptRowWriter rows(PeriodsTable, PeriodFields);
    if (!read || !replaced.pick(db, [&](qint64, const QVariantList&) { return *read; }) ||
        !rows.readKept(db, {{QStringLiteral("Period_Name"), KeyReading::Text}}, replaced.where()) ||
        !replaced.deleteAll(db))
        return false;
    for (int r = 0; r < periods.rowCount(); ++r) {
        const std::optional<QVariant> start = dateField(periods.value(r, PlanPeriodColumn::Start), dayFirst);
        const std::optional<QVariant> end = dateField(periods.value(r, PlanPeriodColumn::End), dayFirst);
        const QString name = periods.text(r, PlanPeriodColumn::Name);
        if (!start || !end)
            return false;
        const QVariantList values{name, *start, *end};
        replaced.wrote(values);
        if (!rows.insert(db, {name}, values))
            return false;
    }
    return replaced.noteWritten(db);
}

// The names the plan's quantities are read under: the periods' names as read (or imported)
// and as the period table holds them now.
QSet<QString> periodNames(const PeriodPlan& pp)
{
    QSet<QString> names;
    for (int p = 1; p <= pp.P; ++p) {
        if (std::size_t(p) < pp.periodCopies.size())
            names.insert(pp.periodCopies[std::size_t(p)].name);
        if (p <= pp.periods.rowCount())
            names.insert(pp.periods.text(p - 1, PlanPeriodColumn::Name));
    }
    return names;
}

bool writeQuantities(InputDatabase& db, const PeriodPlan& pp, ReplacedRows& replaced)
{
    // The load reads a quantity of a part that has a row of the plan (a routing template)
    // and of one of its periods, each named by its text exactly.
    QSet<QString> parts;
    for (int r = 0; r < pp.plan.rowCount(); ++r)
        parts.insert(pp.plan.text(r, PeriodPlanColumn::PartNumber));
    const QSet<QString> periods = periodNames(pp);
    const auto loadReads = [&](qint64, const QVariantList& v) {
        return parts.contains(cellText(v[0])) && periods.contains(cellText(v[1]));
    };
    // A quantity written takes the other columns (a planner's own) of the stored row of its
    // part and period.
    KeptRowWriter rows(QuantitiesTable, QuantityFields);
    if (!replaced.pick(db, loadReads) ||
        !rows.readKept(db,
                       {{QStringLiteral("Item_Number"), KeyReading::Text},
                        {QStringLiteral("Period_Name"), KeyReading::Text}},
                       replaced.where()) ||
        !replaced.deleteAll(db))
        return false;
    GridTable plan = pp.plan;
    plan.sort({{PeriodPlanColumn::Row, GridTable::Order::Ascending, GridTable::Compare::Number}});
    for (int r = 0; r < plan.rowCount(); ++r) {
        for (int p = 1; p <= pp.P; ++p) {
            const double q = planQuantity(plan.value(r, pp.periodColumn(p)));
            if (!(q > 0))
                continue;
            if (p > pp.periods.rowCount())
                return false;
            const QString part = plan.text(r, PeriodPlanColumn::PartNumber);
            const QString period = pp.periods.text(p - 1, PlanPeriodColumn::Name);
            const QVariantList values{part, period, q};
            replaced.wrote(values);
            if (!rows.insert(db, {part, period}, values))
                return false;
        }
    }
    return replaced.noteWritten(db);
}

} // namespace

bool SavePlanPeriods(ProgramState& s, PeriodPlan& plan)
{
    if (const std::optional<PeriodFault> fault = periodFault(plan.periods, s.DayFirstDates)) {
        s.dialogs().messageBox(fault->text, fault->title);
        return false;
    }
    plan.periods.sort({{PlanPeriodColumn::Row, GridTable::Order::Ascending, GridTable::Compare::Number}});
    // Whether the load reads a period depends on the whole table: every row written is noted.
    ReplacedRows replaced(PeriodsTable, PeriodFields, s.SavedUnreadRows.value(PeriodsTable),
                          ReplacedRows::Noting::EveryRow);
    const bool saved = WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        return writePeriods(db, plan.periods, s.DayFirstDates, replaced);
    });
    if (saved)
        s.SavedUnreadRows.insert(PeriodsTable, replaced.savedAfter());
    else
        s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Error: Saving of planning periods failed"),
                                                  s.InputDbConnection.get()));
    return saved;
}

bool SavePlanQuantities(ProgramState& s, const PeriodPlan& plan)
{
    if (plan.plan.rowCount() == 0)
        return true;
    // Whether the load reads a quantity depends on the names of the periods: every row written
    // is noted.
    ReplacedRows replaced(QuantitiesTable, QuantityFields, s.SavedUnreadRows.value(QuantitiesTable),
                          ReplacedRows::Noting::EveryRow);
    const bool saved = WriteInTransaction(
        s.InputDbConnection.get(), [&](InputDatabase& db) { return writeQuantities(db, plan, replaced); });
    if (saved)
        s.SavedUnreadRows.insert(QuantitiesTable, replaced.savedAfter());
    else
        s.dialogs().messageBox(
            withDatabaseReason(QStringLiteral("Error: Saving failed"), s.InputDbConnection.get()));
    return saved;
}
