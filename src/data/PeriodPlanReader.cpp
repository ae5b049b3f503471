/*
 * Reads the period table and the plan quantities from the input database into a PeriodPlan.
 * selectAll throws DataReadError when there is no connection, and each reader catches that error
 * and returns false. ReadProductionPlan first calls ReadPlanPeriods, because quantities are placed
 * by period name and need P and the names to be in place.
 */
#include "data/PeriodPlanReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "model/PeriodPlan.h"

#include <algorithm>

namespace {

RecordSet selectAll(ProgramState& s, const char* sql)
{
    // Thrown rather than returned, so the callers' catch handles a missing connection the same way
    // as a failed read.
    if (!s.InputDbConnection)
        throw DataReadError("no input database");
    return s.InputDbConnection->selectOrThrow(QString::fromLatin1(sql));
}

// The first period of the period table with that name (1..P), 0 when none.
int periodNamed(const PeriodPlan& plan, const QString& name)
{
    // The loop is bounded by both P and the rows present, so a P above the table's size reads
    // nothing past its end. When names repeat, the lowest period number wins.
    for (int p = 1; p <= plan.P && p <= plan.periods.rowCount(); ++p)
        if (plan.periods.text(p - 1, PlanPeriodColumn::Name) == name)
            return p;
    return 0;
}

} // namespace

bool ReadPlanPeriods(ProgramState& s, PeriodPlan& plan)
{
    if (!TableExistsInInput(s, QStringLiteral("PlanPeriods")))
        return false;
    try {
        // Ordering by End_Date fixes the period numbers: the period that ends first becomes period
        // 1.
        const RecordSet rs = selectAll(s, "SELECT * FROM PlanPeriods ORDER BY End_Date");
        if (rs.isEmpty())
            return false;
        GridTable periods(rs.rowCount(), PlanPeriodColumn::Count);
        for (int i = 0; i < rs.rowCount(); ++i) {
            periods.setValue(i, PlanPeriodColumn::Row, i + 1);
            periods.setValue(i, PlanPeriodColumn::Name, rs.value(i, QStringLiteral("Period_Name")));
            periods.setValue(i, PlanPeriodColumn::Start,
                             storedDateOrValue(rs.value(i, QStringLiteral("Start_Date"))));
            periods.setValue(i, PlanPeriodColumn::End,
                             storedDateOrValue(rs.value(i, QStringLiteral("End_Date"))));
        }
        // The plan is touched only once the copies are built, so a bad date leaves the previous
        // periods in place.
        std::optional<std::vector<PlanPeriod>> copies = periodCopiesOf(periods, s.DayFirstDates);
        if (!copies)
            return false;
        // P, periods and periodCopies are set together so that they describe the same periods.
        plan.periods = std::move(periods);
        plan.periodCopies = std::move(*copies);
        plan.P = plan.periods.rowCount();
    } catch (const DataReadError&) {
        return false;
    }
    return true;
}

bool ReadProductionPlan(ProgramState& s, PeriodPlan& plan)
{
    if (!ReadPlanPeriods(s, plan) || !TableExistsInInput(s, QStringLiteral("ProductionPlanPeriods")))
        return false;
    // TemplateNames is searched from index 1 and T is its size less one, so plan row t-1 holds
    // template t.
    plan.T = int(s.TemplateNames.size()) - 1;
    plan.plan = emptyPeriodPlan(s.TemplateNames, plan.P);
    try {
        // Ordering by Item_Number keeps each part's rows together, so a template is looked up once
        // per run of equal items.
        const RecordSet rs = selectAll(s, "SELECT * FROM ProductionPlanPeriods ORDER BY Item_Number");
        QString previous;
        int t = 0;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QString item = cellText(rs.value(i, QStringLiteral("Item_Number")));
            // i == 0 forces a lookup for the first row even when its item equals the empty
            // previous text.
            if (i == 0 || item != previous)
                t = int(s.TemplateNames.indexOf(item, 1));
            previous = item;
            // t is -1 when the item names no template in exact letter case; such rows are skipped.
            if (t < 1)
                continue;
            const int p = periodNamed(plan, cellText(rs.value(i, QStringLiteral("Period_Name"))));
            if (p > 0)
                plan.plan.setValue(t - 1, plan.periodColumn(p), rs.value(i, QStringLiteral("Qty")));
        }
    } catch (const DataReadError&) {
        // After a failed read the plan keeps its column count but has no rows, and the operation
        // count is reset; no totals are computed.
        plan.plan = GridTable(0, plan.plan.columnCount());
        plan.operationCount = 0;
        return false;
    }
    computePlanTotals(plan, s.TemplateOpCounts);
    return true;
}

bool ReadProductionPlan_OLD(ProgramState& s, PeriodPlan& plan, int year)
{
    if (!TableExistsInInput(s, QStringLiteral("Prodplan")))
        return false;
    try {
        const RecordSet rs = selectAll(s, "SELECT * FROM ProductionPlanPeriods ORDER BY Item_Number");
        if (!ReadPlanPeriods(s, plan)) {
            // No periods to read: as many as the plan numbers, all on January 1.
            int periods = 0;
            for (int i = 0; i < rs.rowCount(); ++i)
                periods = std::max(
                    periods, int(wholeLeadingNumber(rs.value(i, QStringLiteral("Period")), 0, IntegerMax)));
            const DateSerial newYear = toSerial(year, 1, 1);
            plan.P = periods;
            plan.periods = GridTable(periods, PlanPeriodColumn::Count);
            // periodCopies holds P+1 entries so that it can be indexed by period number; entry 0
            // stays empty.
            plan.periodCopies.assign(std::size_t(periods) + 1, PlanPeriod{});
            for (int p = 1; p <= periods; ++p) {
                plan.periods.setValue(p - 1, PlanPeriodColumn::Row, p);
                plan.periodCopies[std::size_t(p)] = {QString(), newYear, newYear};
            }
        }
        QStringList items;
        plan.plan = GridTable(0, PeriodPlanColumn::FirstPeriod + plan.P);
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QString item = cellText(rs.value(i, QStringLiteral("Item_Number")));
            // A new plan row starts whenever the item differs from the previous row's item, which
            // relies on the ORDER BY grouping each item's rows.
            if (items.isEmpty() || items.last() != item) {
                items << item;
                const int r = int(items.size()) - 1;
                plan.plan.appendRows();
                plan.plan.setValue(r, PeriodPlanColumn::Row, r + 1);
                plan.plan.setValue(r, PeriodPlanColumn::RtNum,
                                   std::max(int(s.TemplateNames.indexOf(item, 1)), 0));
                plan.plan.setValue(r, PeriodPlanColumn::PartNumber, item);
            }
            const int k = int(wholeLeadingNumber(rs.value(i, QStringLiteral("Period")), 0, IntegerMax));
            // Period numbers outside 1..P are skipped.
            if (k >= 1 && k <= plan.P)
                plan.plan.setValue(int(items.size()) - 1, plan.periodColumn(k),
                                   rs.value(i, QStringLiteral("Qty")));
        }
    } catch (const DataReadError&) {
        plan.plan = GridTable(0, plan.plan.columnCount());
        return false;
    }
    // T and the totals are set only after a read that succeeded.
    plan.T = int(s.TemplateNames.size()) - 1;
    computePlanTotals(plan, s.TemplateOpCounts);
    return true;
}
