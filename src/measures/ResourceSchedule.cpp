/*
 * Lists one resource's tasks that start in a time window as rows of ResourceScheduleTable and
 * derives ResourceScheduleWorkTable from them. ListResourceTasks picks and validates the task
 * indices. BuildResourceScheduleTable writes one detail row per index with writeTaskRow and then
 * merges runs of processing rows with mergeProcessingRuns. ListResourceSchedule is the entry that
 * turns dates into seconds and handles resources without tasks. CopyResourceScheduleTable later
 * copies the work table back over the detail table.
 */
#include "measures/ResourceSchedule.h"

#include "common/ProgramState.h"
#include "measures/ScheduleListing.h"

#include <algorithm>
#include <vector>

namespace {

const ResourceRecord* resourceAt(const ProgramState& s, int resource)
{
    if (resource < 1 || resource > s.ResourceCount || resource >= int(s.ResourceRecords.size()))
        return nullptr;
    return &s.ResourceRecords[size_t(resource)];
}

// The number of tasks whose parallel lists all hold an entry; -1 when they do not.
int checkedTaskCount(const ResourceRecord& r)
{
    const int n = r.taskCount();
    const auto holds = [n](const auto& list) { return int(list.size()) > n; };
    if (n < 0 || !holds(r.TaskJob) || !holds(r.TaskOp) || !holds(r.TaskKind) || !holds(r.TaskStart) ||
        !holds(r.TaskFinish))
        return -1;
    return n;
}

// Requires a job within 1 .. JobCount present in JobRecords and an operation within the job's
// opUpper; writeTaskRow indexes both without further checks.
bool validTask(const ProgramState& s, int job, int op)
{
    if (job < 1 || job > s.JobCount || job >= int(s.JobRecords.size()))
        return false;
    return op >= 1 && op <= s.JobRecords[size_t(job)].opUpper();
}

void emptyTables(ProgramState& s)
{
    s.ResourceScheduleTable = GridTable(0, ResourceScheduleColumn::Count);
    s.ResourceScheduleWorkTable = GridTable(0, ResourceScheduleColumn::Count);
}

// With weekday the seconds go to ScheduleTimeText; otherwise they become a date-time through
// atSeconds and are shown as one.
QString timeText(const ProgramState& s, std::int64_t seconds, bool weekday)
{
    return weekday ? ScheduleTimeText(s, double(seconds)) : s.showDateTime(s.atSeconds(seconds));
}

// DueTime counts seconds, so it is divided by SecondsPerDay before being added to ScheduleStart.
QString dueText(const ProgramState& s, const JobRecord& j)
{
    return s.showDateTime(s.ScheduleStart + j.DueTime / double(SecondsPerDay));
}

void writeTaskRow(const ProgramState& s, GridTable& t, int row, const ResourceRecord& r, int task,
                  bool weekday, const QString& due)
{
    using namespace ResourceScheduleColumn;
    const int job = r.TaskJob[size_t(task)];
    const int op = r.TaskOp[size_t(task)];
    const JobRecord& j = s.JobRecords[size_t(job)];
    t.setValue(row, Job, job);
    t.setValue(row, WorkOrderId, j.JobID);
    t.setValue(row, Customer, j.CustomerName);
    t.setValue(row, PartNumber, j.PartNumber);
    t.setValue(row, Operation, j.Ops[size_t(op)].OpLabel);
    // Only setup tasks get the label; other kinds show an empty cell.
    t.setValue(row, Setup,
               r.TaskKind[size_t(task)] == TaskKindSetup ? QStringLiteral("Setup") : QStringLiteral(""));
    t.setValue(row, StartText, timeText(s, r.TaskStart[size_t(task)], weekday));
    t.setValue(row, FinishText, timeText(s, r.TaskFinish[size_t(task)], weekday));
    t.setValue(row, Op, op);
    t.setValue(row, Blank, QStringLiteral(""));
    t.setValue(row, DueText, due);
}

void copyRow(const GridTable& from, int fromRow, GridTable& to, int toRow)
{
    for (int c = 0; c < ResourceScheduleColumn::Count; ++c)
        to.setValue(toRow, c, from.value(fromRow, c));
}

// The detailed rows with each run of consecutive processing rows merged into its
// first row, which takes the finish of the run's last row. Runs merge whatever job
// or operation their rows belong to; a setup row ends a run.
GridTable mergeProcessingRuns(const GridTable& detail, const std::vector<bool>& setupRow)
{
    // Example with rows setup, processing, processing, setup, processing: rows 0, 1, 3 and 4 begin
    // rows and row 2 folds into row 1, giving four work rows where the second shows row 2's
    // finish.
    const int rows = detail.rowCount();
    const auto begins = [&setupRow](int r) {
        return BeginsMergedRow(r == 0, setupRow[size_t(r)], r > 0 && setupRow[size_t(r - 1)]);
    };
    // The first pass counts the kept rows so the work table is sized exactly.
    int kept = 0;
    for (int r = 0; r < rows; ++r)
        if (begins(r))
            ++kept;
    GridTable work(kept, ResourceScheduleColumn::Count);
    int out = -1;
    for (int r = 0; r < rows; ++r) {
        // Row 0 always begins, so out is at least 0 before any finish is overwritten.
        if (!begins(r))
            work.setValue(out, ResourceScheduleColumn::FinishText,
                          detail.value(r, ResourceScheduleColumn::FinishText));
        else
            copyRow(detail, r, work, ++out);
    }
    return work;
}

} // namespace

bool ListResourceSchedule(ProgramState& s, int resource, DateSerial from, DateSerial to, bool quiet)
{
    // A bad index empties only ResourceScheduleTable; the work table keeps what it held.
    const ResourceRecord* r = resourceAt(s, resource);
    if (!r) {
        s.ResourceScheduleTable = GridTable(0, ResourceScheduleColumn::Count);
        return false;
    }
    // A negative task count goes on to the build, which rejects it.
    if (r->taskCount() == 0) {
        emptyTables(s);
        if (!quiet)
            s.dialogs().messageBox(QStringLiteral("No work scheduled on ") + r->ResID);
        return true;
    }
    // Dates before ScheduleStart become 0 seconds, so the window never starts before the schedule.
    const std::int64_t fromSeconds = std::max<std::int64_t>(secondsAfter(s.ScheduleStart, from), 0);
    const std::int64_t toSeconds = std::max<std::int64_t>(secondsAfter(s.ScheduleStart, to), 0);
    if (BuildResourceScheduleTable(s, resource, fromSeconds, toSeconds, true))
        return true;
    s.ResourceScheduleTable = GridTable(0, ResourceScheduleColumn::Count);
    return false;
}

bool ListResourceTasks(const ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                       std::vector<int>& tasks)
{
    tasks.clear();
    const ResourceRecord* r = resourceAt(s, resource);
    // checkedTaskCount also rejects task lists of unequal length.
    const int n = r ? checkedTaskCount(*r) : -1;
    if (n <= 0)
        return false;
    // A task is placed by its start alone.
    for (int i = 1; i <= n; ++i) {
        const std::int64_t start = r->TaskStart[size_t(i)];
        if (start < from || start > to)
            continue;
        // Only tasks inside the window are checked; one bad listed task drops the whole list.
        if (!validTask(s, r->TaskJob[size_t(i)], r->TaskOp[size_t(i)])) {
            tasks.clear();
            return false;
        }
        tasks.push_back(i);
    }
    return true;
}

bool BuildResourceScheduleTable(ProgramState& s, int resource, std::int64_t from, std::int64_t to,
                                bool weekday)
{
    // Both tables are emptied first, so every false return leaves them empty.
    emptyTables(s);
    std::vector<int> listed;
    if (!ListResourceTasks(s, resource, from, to, listed))
        return false;
    // Not null: ListResourceTasks has just accepted the same index.
    const ResourceRecord* r = resourceAt(s, resource);
    BusyScope busy(s.dialogs());

    GridTable detail(int(listed.size()), ResourceScheduleColumn::Count);
    std::vector<bool> setupRow(listed.size());
    // A job's tasks mostly follow one another (its setup, then its run).
    int dueJob = 0;
    QString due;
    for (size_t row = 0; row < listed.size(); ++row) {
        const int job = r->TaskJob[size_t(listed[row])];
        if (job != dueJob) {
            dueJob = job;
            due = dueText(s, s.JobRecords[size_t(job)]);
        }
        writeTaskRow(s, detail, int(row), *r, listed[row], weekday, due);
        setupRow[row] = r->TaskKind[size_t(listed[row])] == TaskKindSetup;
    }
    // The work table is derived before detail is moved into ResourceScheduleTable.
    s.ResourceScheduleWorkTable = mergeProcessingRuns(detail, setupRow);
    s.ResourceScheduleTable = std::move(detail);
    return true;
}

bool CopyResourceScheduleTable(ProgramState& s)
{
    const GridTable& work = s.ResourceScheduleWorkTable;
    // A narrower table cannot fill every column; columns beyond Count are dropped by the copy.
    if (work.columnCount() < ResourceScheduleColumn::Count) {
        s.ResourceScheduleWorkTable = GridTable(0, ResourceScheduleColumn::Count);
        return false;
    }
    GridTable copy(work.rowCount(), ResourceScheduleColumn::Count);
    for (int row = 0; row < work.rowCount(); ++row)
        copyRow(work, row, copy, row);
    s.ResourceScheduleTable = std::move(copy);
    return true;
}
