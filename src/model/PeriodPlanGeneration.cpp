/*
 * Turns the period plan into work orders and their operation rows, either replacing the work-order
 * tables or adding to them. GenerateJobsFromPeriodPlan runs four steps in order: plannedOrders
 * decides which cells make how many orders, makeRoom sizes the tables, writeWorkOrders fills them,
 * and the locate list is sorted. swapIn then moves the tables into the state. Every check throws
 * through fail, and the entry point turns that into false before the state changes. Only a
 * completed swap clears JobInfoReady and ScheduleAvailable and unloads the run windows.
 */
#include "model/PeriodPlanGeneration.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "model/PeriodPlan.h"
#include "model/TemplateRows.h"

#include <limits>
#include <utility>
#include <stdexcept>

namespace {

// Row counts stay addressable as int, with room for the element 0 of JobOpRowEnds.
constexpr std::int64_t MaxTableRows = std::numeric_limits<int>::max() - 1;

[[noreturn]] void fail(const char* why)
{
    throw std::runtime_error(why);
}

// One plan cell that makes work orders: the plan row, its template and the units.
struct PlannedCell
{
    int period;
    int row;
    int t;
    int units;
};

// The cells that make work orders, period by period and within a period in the rows'
// generation order, with the work orders and operation rows they make.
struct PlannedOrders
{
    std::vector<PlannedCell> cells;
    std::int64_t jobs = 0;
    std::int64_t operations = 0;
};

PlannedOrders plannedOrders(const ProgramState& s, const PeriodPlan& pp, const TemplateRows& templates)
{
    if (int(pp.periodCopies.size()) != pp.P + 1 ||
        pp.plan.columnCount() < PeriodPlanColumn::FirstPeriod + pp.P)
        fail("periods");
    // DisplayPos keeps each row's position in pp.plan, so writeWorkOrders can read that row after
    // this copy is sorted.
    GridTable order = pp.plan;
    for (int r = 0; r < order.rowCount(); ++r)
        order.setValue(r, PeriodPlanColumn::DisplayPos, r);
    // The direction of the last header click decides the order of rows within each period.
    order.sort({{PeriodPlanColumn::Row, pp.sortDirection, GridTable::Compare::Number}});

    PlannedOrders planned;
    for (int p = 1; p <= pp.P; ++p) {
        for (int i = 0; i < order.rowCount(); ++i) {
            const QVariant& cell = order.value(i, pp.periodColumn(p));
            const double rt = order.number(i, PeriodPlanColumn::RtNum);
            // One cell that is no quantity fails the whole generation; rows without a template or
            // with 0 units are skipped.
            if (!holdsQuantity(cell))
                fail("quantity");
            const double q = planQuantity(cell);
            if (q < 0)
                fail("negative quantity");
            if (rt <= 0 || q == 0)
                continue;
            const int t = int(rt);
            // The template number must be whole and within range, and that template's name must
            // still equal the row's Part #.
            if (t != rt || t > templates.count ||
                s.TemplateNames[t] != order.text(i, PeriodPlanColumn::PartNumber))
                fail("template");
            // 0.5 rounds to 0 and is skipped, while 2.5 makes 2 work orders.
            const double units = roundHalfEven(q);
            if (units > double(MaxTableRows))
                fail("too many work orders");
            if (units == 0)
                continue;
            planned.cells.push_back({p, int(order.number(i, PeriodPlanColumn::DisplayPos)), t, int(units)});
            planned.jobs += std::int64_t(units);
            planned.operations += std::int64_t(units) * templates.ops[t];
            // The running totals keep every row count within int, with room for JobOpRowEnds
            // element 0.
            if (planned.jobs > MaxTableRows || planned.operations > MaxTableRows)
                fail("too many rows");
        }
    }
    return planned;
}

struct GeneratedTables
{
    GridTable jobs;
    GridTable operations;
    GridTable locate;
    std::vector<int> rowEnds;
};

// The work-order tables with room for the new work orders: empty ones (Replace) or
// the old ones with the rows appended (Add).
GeneratedTables makeRoom(const ProgramState& s, bool replace, const PlannedOrders& planned)
{
    GeneratedTables g;
    const std::int64_t oldJobs = replace ? 0 : s.JobTable.rowCount();
    const std::int64_t oldOps = replace ? 0 : s.OperationTable.rowCount();
    const std::int64_t oldLocate = replace ? 0 : s.JobLocateTable.rowCount();
    // The new work orders' operation rows follow the old ones'.
    if (!replace && (std::int64_t(s.JobOpRowEnds.size()) != oldJobs + 1 || s.JobOpRowEnds.back() != oldOps))
        fail("work-order tables do not match");
    if (oldJobs + planned.jobs > MaxTableRows || oldOps + planned.operations > MaxTableRows ||
        oldLocate + planned.jobs > MaxTableRows)
        fail("too many rows");
    auto grown = [replace](const GridTable& old, std::int64_t rows, int columns) {
        GridTable t = replace ? GridTable(0, columns) : old;
        t.redim(int(rows), columns, !replace);
        return t;
    };
    const std::int64_t jobRows = oldJobs + planned.jobs;
    g.jobs = grown(s.JobTable, jobRows, std::max(s.JobTable.columnCount(), JobColumn::Count));
    g.operations = grown(s.OperationTable, oldOps + planned.operations,
                         std::max(s.OperationTable.columnCount(), OperationColumn::Count));
    g.locate = grown(s.JobLocateTable, oldLocate + planned.jobs, JobLocateColumn::Count);
    g.rowEnds = replace ? std::vector<int>{0} : s.JobOpRowEnds;
    // New ends start at 0; writeWorkOrders fills each one after copying that work order's
    // operations.
    g.rowEnds.resize(std::size_t(jobRows) + 1, 0);
    return g;
}

void writeWorkOrder(GridTable& jobs, int a, const QString& id, const QString& part, const PlanPeriod& period)
{
    // k is the 1-based row and serves as RowIndex, Priority and Seq alike.
    const int k = a + 1;
    const QString blank;
    using namespace JobColumn;
    const std::pair<int, QVariant> cells[] = {
        {RowIndex, k},
        {Name, blank},
        {Id, id},
        {Select, TruthTrue},
        {Priority, k},
        {Penalty, blank},
        {PenaltyOld, 1},
        {ReleaseDate, fromSerial(period.start)},
        {DueDate, fromSerial(period.end)},
        {Qty, 1},
        {DemandRate, blank},
        {Seq, k},
        {Splits, 1},
        {StartTime, blank},
        {FinishTime, blank},
        {Customer, blank},
        {PartNumber, part},
        {PartDescription, blank},
        {SalesOrder, blank},
        {Revenue, 0},
    };
    for (const auto& [column, value] : cells)
        jobs.setValue(a, column, value);
}

void writeWorkOrders(const ProgramState& s, const PeriodPlan& pp, const TemplateRows& templates,
                     const PlannedOrders& planned, bool replace, GeneratedTables& g)
{
    const int firstNew = replace ? 0 : s.JobTable.rowCount();
    // The new work orders take the last rows of the locate list.
    const int locateBase = g.locate.rowCount() - int(planned.jobs);
    int a = firstNew;
    int nextOp = replace ? 0 : s.OperationTable.rowCount();
    for (const PlannedCell& cell : planned.cells) {
        const PlanPeriod& period = pp.periodCopies[std::size_t(cell.period)];
        const QString part = pp.plan.text(cell.row, PeriodPlanColumn::PartNumber);
        for (int u = 1; u <= cell.units; ++u) {
            if (a >= g.jobs.rowCount())
                fail("work-order rows");
            // Example: part "P1", period "Jan" and unit 3 give "P1_Jan_3"; u restarts at 1 for
            // each plan cell.
            const QString id = part + u'_' + period.name + u'_' + QString::number(u);
            writeWorkOrder(g.jobs, a, id, part, period);
            const int locateRow = locateBase + (a - firstNew);
            g.locate.setValue(locateRow, JobLocateColumn::RowIndex, a + 1);
            g.locate.setValue(locateRow, JobLocateColumn::WorkOrderId, id);
            g.locate.setValue(locateRow, JobLocateColumn::Select, TruthTrue);
            // The copy writes templates.ops[cell.t] rows starting at nextOp, each tagged with this
            // work order's ID.
            if (!CopyTemplateOperations(s, templates, cell.t, part, id, g.operations, nextOp))
                fail("operation rows");
            nextOp += templates.ops[cell.t];
            g.rowEnds[std::size_t(a) + 1] = nextOp;
            ++a;
        }
    }
    // Every row that makeRoom added must have been written.
    if (a != g.jobs.rowCount() || nextOp != g.operations.rowCount())
        fail("rows left over");
}

void swapIn(ProgramState& s, const PeriodGenerationInput& in, GeneratedTables& g)
{
    const int rows = g.jobs.rowCount();
    // Every row, old or new, gets the same start date. JobRecords is rebuilt holding only
    // RowIndex, so any earlier records are discarded.
    GridTable starts(rows, JobStartDateColumn::Count);
    // The start is startText when it parses as a date, else in.now.
    const QDateTime start = fromSerial(parseDateTime(in.startText, s.DayFirstDates).value_or(in.now));
    std::vector<JobRecord> records(std::size_t(rows) + 1);
    for (int j = 0; j < rows; ++j) {
        starts.setValue(j, JobStartDateColumn::RowIndex, j + 1);
        starts.setValue(j, JobStartDateColumn::StartDate, start);
        records[std::size_t(j) + 1].RowIndex = j + 1;
    }
    // The moves come only after every step has succeeded, so a failure leaves all state tables as
    // they were.
    s.JobTable = std::move(g.jobs);
    s.OperationTable = std::move(g.operations);
    s.JobLocateTable = std::move(g.locate);
    s.JobOpRowEnds = std::move(g.rowEnds);
    s.JobStartDateTable = std::move(starts);
    s.JobRecords = std::move(records);
}

} // namespace

bool CopyTemplateOperations(const ProgramState& s, const TemplateRows& templates, int t, const QString& part,
                            const QVariant& workOrderId, GridTable& operations, int firstRow)
{
    if (t < 1 || t > templates.count)
        return false;
    const GridTable& source = s.TemplateOpTable;
    const int lastColumn = std::min(OperationColumn::Count, source.columnCount()) - 1;
    for (int w = 0; w < templates.ops[t]; ++w) {
        const int from = templates.first[t] + w;
        const int to = firstRow + w;
        // Each source row must exist and still carry the part's template name; otherwise false,
        // which writeWorkOrders turns into a failure.
        if (!source.inBounds(from, lastColumn) || !operations.inBounds(to, lastColumn) ||
            source.text(from, TemplateOpColumn::TemplateName) != part)
            return false;
        // The Job ID is written first, then columns 1..lastColumn are copied as the template holds
        // them.
        operations.setValue(to, OperationColumn::JobId, workOrderId);
        for (int c = 1; c <= lastColumn; ++c)
            operations.setValue(to, c, source.value(from, c));
    }
    return true;
}

bool GenerateJobsFromPeriodPlan(ProgramState& s, const PeriodPlan& plan, const PeriodGenerationInput& in)
{
    try {
        const TemplateRows templates(s);
        const PlannedOrders planned = plannedOrders(s, plan, templates);
        GeneratedTables g = makeRoom(s, in.replace, planned);
        writeWorkOrders(s, plan, templates, planned, in.replace, g);
        // The IDs sort as text, so "P1_Jan_10" comes before "P1_Jan_2".
        g.locate.sort(
            {{JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});
        swapIn(s, in, g);
    } catch (const std::exception&) {
        return false;
    }
    // These are reset only after a successful swap; a failed generation leaves the readiness flags
    // and windows untouched.
    s.JobInfoReady = TruthFalse;
    s.ScheduleAvailable = TruthFalse;
    for (Window w : RunWindows)
        s.windows().unload(w);
    return true;
}
