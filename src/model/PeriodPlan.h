#pragma once
// The production plan by periods as the planner edits it: the planning periods (a name
// and a span of dates each) and, for every routing template, how many units to make in
// each period. The plan window owns one; the readers, writers and the job generation
// work on it.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// One period as generation uses it: its name and the release and due date of its work
// orders.
struct PlanPeriod
{
    QString name;
    DateSerial start = 0;
    DateSerial end = 0;
};

struct PeriodPlan
{
    GridTable periods{0, PlanPeriodColumn::Count};
    GridTable plan{0, PeriodPlanColumn::FirstPeriod};
    int P = 0; // periods, as plan columns
    int T = 0; // routing templates when the plan was read
    // The operation rows committing the plan makes: the sum of Total x the template's
    // operation count.
    std::int64_t operationCount = 0;
    // Flipped by every header click of the plan grid; generation takes the rows of each
    // period in this order of their row numbers.
    GridTable::Order sortDirection = GridTable::Order::Ascending;
    // The periods generation uses, 1..P (element 0 unused): the periods as read or
    // imported, not as edited since.
    std::vector<PlanPeriod> periodCopies{PlanPeriod{}};

    int periodColumn(int p) const { return PeriodPlanColumn::FirstPeriod + p - 1; }
    bool isPeriodColumn(int column) const
    {
        return column >= PeriodPlanColumn::FirstPeriod && column < PeriodPlanColumn::FirstPeriod + P;
    }
};

// A plan cell's quantity: its leading number, 0 when it holds nothing.
double planQuantity(const QVariant& cell);
// Whether a plan cell holds a quantity (a number, or nothing, which counts 0).
bool holdsQuantity(const QVariant& cell);

// One row per template 1..T (names from TemplateNames, element 0 unused) with its row
// number, template index and part number, Total 0 and P empty period cells.
GridTable emptyPeriodPlan(const QStringList& templateNames, int P);

// The sum of a row's period quantities, each partial sum rounded to a whole number
// (halves to even), as Total and the generation count them.
double rowPlanTotal(const PeriodPlan& plan, int row);

// Every row's Total and the operation count from the period cells.
void computePlanTotals(PeriodPlan& plan, const std::vector<int>& templateOpCounts);

// An edit of a plan cell, before the new value is stored: the row's Total and the
// operation count move by the difference to the old value, rounded to a whole number.
// False (nothing changes) when the old value is no number or the cell is outside the plan.
bool applyPlanCellEdit(PeriodPlan& plan, int row, int column, const QVariant& newValue,
                       const std::vector<int>& templateOpCounts);

// A header click of the plan grid: flips the sort direction, then sorts by the column
// (row number, Total and periods as numbers, Part # as text). False when the column
// does not sort.
bool sortPlanByHeader(PeriodPlan& plan, int column);

// The period copies of a period table: names as text, dates read as dates (1..P,
// element 0 unused). nullopt when a start or end is no date.
std::optional<std::vector<PlanPeriod>> periodCopiesOf(const GridTable& periods, bool dayFirst);
