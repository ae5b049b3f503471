#include "model/PlanJobGeneration.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "model/TemplateRows.h"

#include <limits>
#include <stdexcept>

namespace {

// Row counts must stay addressable as int, with room for the element 0 of JobOpRowEnds.
constexpr std::int64_t MaxTableRows = std::numeric_limits<int>::max() - 1;

[[noreturn]] void fail(const char* why)
{
    throw std::runtime_error(why);
}

// What the generation builds aside before it takes the place of the tables in the state.
struct GeneratedTables
{
    GridTable plan;
    GridTable jobs;
    GridTable operations;
    GridTable locate;
    GridTable starts;
    std::vector<int> rowEnds;
    std::vector<JobRecord> records;
};

// Marks the selected rows with their template index (0 when the name is unknown) and
// counts the work orders and operations they make.
void countPlan(const ProgramState& s, const TemplateRows& templates, int replicates, GridTable& plan,
               std::int64_t& jobs, std::int64_t& operations)
{
    jobs = 0;
    operations = 0;
    for (int r = 0; r < plan.rowCount(); ++r) {
        if (!cellIsTrue(plan.value(r, PlanQtyColumn::Selected)))
            continue;
        plan.setValue(r, PlanQtyColumn::TemplateIndex, 0);
        const int t = int(s.TemplateNames.indexOf(plan.text(r, PlanQtyColumn::TemplateId), 1));
        if (t < 1 || t > templates.count)
            continue;
        plan.setValue(r, PlanQtyColumn::TemplateIndex, t);
        jobs += replicates;
        operations += std::int64_t(replicates) * templates.ops[t];
    }
}

// The tables sized for the new work orders: empty ones (Replace) or the old ones with
// room after them (Add).
void makeRoom(const ProgramState& s, bool replace, std::int64_t newJobs, std::int64_t newOps,
              GeneratedTables& g)
{
    const int oldJobs = replace ? 0 : s.JobTable.rowCount();
    const int oldOps = replace ? 0 : s.OperationTable.rowCount();
    const int oldLocate = replace ? 0 : s.JobLocateTable.rowCount();
    if (oldJobs + newJobs > MaxTableRows || oldOps + newOps > MaxTableRows ||
        oldLocate + newJobs > MaxTableRows)
        fail("too many rows");
    const int jobRows = int(oldJobs + newJobs);

    auto grown = [replace](const GridTable& old, std::int64_t rows) {
        GridTable t = replace ? GridTable(0, old.columnCount()) : old;
        t.redim(int(rows), old.columnCount(), !replace);
        return t;
    };
    g.jobs = grown(s.JobTable, jobRows);
    g.operations = grown(s.OperationTable, oldOps + newOps);
    g.locate = grown(s.JobLocateTable, oldLocate + newJobs);
    g.starts = GridTable(jobRows, JobStartDateColumn::Count);
    g.rowEnds = replace ? std::vector<int>{} : s.JobOpRowEnds;
    g.rowEnds.resize(std::size_t(jobRows) + 1, 0);
    g.rowEnds[0] = 0;
    g.records.assign(std::size_t(jobRows) + 1, JobRecord{});
    for (int k = 1; k <= jobRows; ++k)
        g.records[std::size_t(k)].RowIndex = k;
}

// Every work order starts at the Data Input window's start time, or now when that is
// no date.
void setStartDates(const ProgramState& s, const PlanGenerationInput& in, GridTable& starts)
{
    const QDateTime start = fromSerial(parseDateTime(in.startText, s.DayFirstDates).value_or(in.now));
    for (int k = 0; k < starts.rowCount(); ++k) {
        starts.setValue(k, JobStartDateColumn::RowIndex, k + 1);
        starts.setValue(k, JobStartDateColumn::StartDate, start);
    }
}

// Writes the work orders of every replicate, each plan row in Priority order, after the
// last used job row and operation row.
void writeWorkOrders(const ProgramState& s, const TemplateRows& templates, int replicates, int lastJob,
                     int lastOp, GeneratedTables& g)
{
    const GridTable& plan = g.plan;
    const QDateTime scheduleStart = fromSerial(s.ScheduleStart);
    // The new work orders take the last rows of the locate list, as of JobTable.
    const int locateBase = g.locate.rowCount() - (g.jobs.rowCount() - (lastJob + 1));
    const int lastOpColumn = g.operations.columnCount() - 1;
    int e = lastJob;
    int d = lastOp;
    for (int rep = 1; rep <= replicates; ++rep) {
        for (int r = 0; r < plan.rowCount(); ++r) {
            if (!cellIsTrue(plan.value(r, PlanQtyColumn::Selected)))
                continue;
            const int t = int(plan.number(r, PlanQtyColumn::TemplateIndex));
            if (t < 1 || t > templates.count)
                continue;
            ++e;
            const QVariant id =
                replicates > 1
                    ? QVariant(plan.text(r, PlanQtyColumn::WorkOrderId) + u'_' + QString::number(rep))
                    : plan.value(r, PlanQtyColumn::WorkOrderId);
            using namespace JobColumn;
            g.jobs.setValue(e, RowIndex, e + 1);
            g.jobs.setValue(e, Id, id);
            g.jobs.setValue(e, Select, TruthTrue);
            g.jobs.setValue(e, Priority, e + 1);
            // An empty penalty reads as 0 when the jobs are built; a Null one would
            // refuse the work order.
            g.jobs.setValue(e, Penalty, 0);
            g.jobs.setValue(e, ReleaseDate, plan.value(r, PlanQtyColumn::ReleaseDate));
            g.jobs.setValue(e, DueDate, plan.value(r, PlanQtyColumn::DueDate));
            g.jobs.setValue(e, Qty, plan.value(r, PlanQtyColumn::Qty));
            g.jobs.setValue(e, DemandRate, 0);
            g.jobs.setValue(e, PartNumber, plan.value(r, PlanQtyColumn::TemplateId));
            g.jobs.setValue(e, Revenue, 0);

            const int locateRow = locateBase + (e - lastJob - 1);
            g.locate.setValue(locateRow, JobLocateColumn::RowIndex, e + 1);
            g.locate.setValue(locateRow, JobLocateColumn::WorkOrderId, id);
            g.locate.setValue(locateRow, JobLocateColumn::Select, TruthTrue);
            g.starts.setValue(e, JobStartDateColumn::StartDate, scheduleStart);
            g.rowEnds.at(std::size_t(e) + 1) = g.rowEnds.at(std::size_t(e)) + templates.ops[t];

            for (int w = 0; w < templates.ops[t]; ++w) {
                ++d;
                const int source = templates.first[t] + w;
                g.operations.setValue(d, OperationColumn::JobId, id);
                for (int c = 1; c <= lastOpColumn; ++c)
                    g.operations.setValue(d, c, s.TemplateOpTable.value(source, c));
            }
        }
    }
}

GeneratedTables generate(const ProgramState& s, const PlanGenerationInput& in, int replicates)
{
    const TemplateRows templates(s);
    GeneratedTables g;
    g.plan = s.PlanQtyTable;
    std::int64_t newJobs = 0, newOps = 0;
    countPlan(s, templates, replicates, g.plan, newJobs, newOps);

    makeRoom(s, in.replace, newJobs, newOps, g);
    const int lastJob = in.replace ? -1 : s.JobTable.rowCount() - 1;
    setStartDates(s, in, g.starts);
    const int lastOp = in.replace ? -1 : g.rowEnds.at(std::size_t(lastJob) + 1) - 1;

    g.plan.sort({{PlanQtyColumn::Priority, GridTable::Order::Ascending, GridTable::Compare::Number}});
    writeWorkOrders(s, templates, replicates, lastJob, lastOp, g);
    // Each work order keeps its Row Index, and through it its operation rows.
    g.jobs.sort({{JobColumn::Priority, GridTable::Order::Ascending, GridTable::Compare::Number}});
    return g;
}

} // namespace

std::optional<int> PlanReplicateCount(const QString& text)
{
    const std::optional<std::int16_t> count = toInteger(leadingNumber(text));
    if (!count)
        return std::nullopt;
    if (*count < 0)
        return 1;
    return std::min<int>(*count, MaxPlanReplicates);
}

void KeepPreviousPlanRun(ProgramState& s)
{
    const int n = std::max(s.JobCount, 0);
    s.PrevPlanCompletionTable = GridTable(n, PrevPlanCompletionColumn::Count);
    if (n == 0)
        return;
    s.prevAvePieceCnt = s.AvePieceInv;
    // The records may have been replaced by empty ones since the run (a generation
    // without a schedule after it): then there is nothing to keep.
    if (int(s.JobSequence.size()) <= n || int(s.JobRecords.size()) <= n)
        return;
    const int last = s.JobSequence[std::size_t(n)];
    if (last < 1 || last > n || s.JobRecords[std::size_t(last)].CompletionTime <= 0)
        return;
    for (int i = 1; i <= n; ++i) {
        const JobRecord& job = s.JobRecords[std::size_t(i)];
        const DateSerial done = s.ScheduleStart + job.CompletionTime / double(SecondsPerDay);
        using namespace PrevPlanCompletionColumn;
        s.PrevPlanCompletionTable.setValue(i - 1, Job, i);
        s.PrevPlanCompletionTable.setValue(i - 1, WorkOrderId, job.JobID);
        s.PrevPlanCompletionTable.setValue(i - 1, Completion, fromSerial(done));
        s.PrevPlanCompletionTable.setValue(i - 1, CompletionText, s.showDateTime(done));
    }
}

PlanGenerationResult FillXarrayJobDetails(ProgramState& s, const PlanGenerationInput& in)
{
    PlanGenerationResult result;
    try {
        result.replicates = PlanReplicateCount(in.replicateText);
        if (!result.replicates)
            fail("replicate count");
        GeneratedTables g = generate(s, in, *result.replicates);
        s.PlanQtyTable = std::move(g.plan);
        s.JobTable = std::move(g.jobs);
        s.OperationTable = std::move(g.operations);
        s.JobLocateTable = std::move(g.locate);
        s.JobStartDateTable = std::move(g.starts);
        s.JobOpRowEnds = std::move(g.rowEnds);
        s.JobRecords = std::move(g.records);
        result.generated = true;
    } catch (const std::exception&) {
        s.dialogs().messageBox(QStringLiteral("Error in generating jobs"));
    }
    return result;
}

PlanGenerationResult GenerateWorkOrdersFromPlan(ProgramState& s, const PlanGenerationInput& in)
{
    KeepPreviousPlanRun(s);
    const PlanGenerationResult result = FillXarrayJobDetails(s, in);
    if (result.generated) {
        s.JobInfoReady = TruthFalse;
        s.ScheduleAvailable = TruthFalse;
        for (Window w : PlanGenerationClosedWindows)
            s.windows().unload(w);
    }
    return result;
}
