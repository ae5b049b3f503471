/*
 * Fills a ProgramState with schedule records by appending to its arrays directly. After each
 * append the state's counts are updated to size minus one, since the records count from 1. A
 * calendar must exist before a resource names it, and resources and jobs before their operations
 * and tasks; the index one call returns is what the next call takes.
 */
#include "support/ScheduleFixture.h"

#include "model/CalendarExpansion.h"

#include <memory>

OperationSpec timedOperation(std::int32_t task, const char* description, std::int64_t setupStart,
                             std::int64_t start, std::int64_t finish, std::vector<int> eligible)
{
    OperationSpec op;
    op.TaskNum = task;
    op.Description = QString::fromUtf8(description);
    op.SetupStart = setupStart;
    op.OpStart = start;
    op.OpFinish = finish;
    op.Eligible = std::move(eligible);
    return op;
}

ScheduleFixture& ScheduleFixture::startAt(DateSerial start)
{
    s_.ScheduleStart = start;
    BuildDayEndTable(s_, start);
    return *this;
}

int ScheduleFixture::addCalendar(std::initializer_list<std::pair<std::int64_t, float>> entries)
{
    BreakpointList list = emptyBreakpointList();
    for (const auto& [end, level] : entries)
        list.push_back({end, level});
    ExpandedCalendarRecord cal;
    // One less than the list size: a list holding three entries in all gives 2.
    cal.BreakpointCount = static_cast<int>(list.size()) - 1;
    // Held as a shared read-only list, so every resource on this calendar points to the same
    // breakpoints.
    cal.Breakpoints = std::make_shared<const BreakpointList>(std::move(list));
    s_.ExpandedCalendars.push_back(std::move(cal));
    s_.LastExpandedCalendar = static_cast<int>(s_.ExpandedCalendars.size()) - 1;
    return s_.LastExpandedCalendar;
}

int ScheduleFixture::addResource(const QString& id, float capacity, int calIndex)
{
    ResourceRecord r;
    r.ResID = id;
    r.ResName = id;
    r.Capacity = capacity;
    r.NormalCapacity = capacity;
    r.CalIndex = calIndex;
    r.NormalCalIndex = calIndex;
    // calIndex must already name an entry of ExpandedCalendars; the resource shares that
    // calendar's breakpoints.
    r.CalBreakpoints = s_.ExpandedCalendars[static_cast<std::size_t>(calIndex)].Breakpoints;
    // Each of these task arrays starts with one placeholder at index 0.
    r.TaskKind.assign(1, 0);
    r.TaskFlag.assign(1, 0);
    r.TaskStart.assign(1, 0);
    r.TaskFinish.assign(1, 0);
    s_.ResourceRecords.push_back(std::move(r));
    // ResourceRowCount is kept equal to ResourceCount.
    s_.ResourceCount = static_cast<int>(s_.ResourceRecords.size()) - 1;
    s_.ResourceRowCount = s_.ResourceCount;
    return s_.ResourceCount;
}

int ScheduleFixture::addJob(const QString& id, double start, double completion, double due)
{
    JobRecord j;
    j.JobID = id;
    j.StartTime = start;
    j.CompletionTime = completion;
    j.DueTime = due;
    s_.JobRecords.push_back(std::move(j));
    s_.JobCount = static_cast<int>(s_.JobRecords.size()) - 1;
    s_.BaseJobCount = s_.JobCount;
    // RowIndex equals the job's own index.
    job(s_.JobCount).RowIndex = s_.JobCount;
    return s_.JobCount;
}

int ScheduleFixture::addOperation(int j, const OperationSpec& wanted)
{
    OperationRecord o;
    o.TaskNum = wanted.TaskNum;
    o.TaskDescription = wanted.Description;
    o.OpLabel = QString::number(wanted.TaskNum) + QStringLiteral(" - ") + wanted.Description;
    o.SetupStart = wanted.SetupStart;
    o.OpStart = wanted.OpStart;
    o.OpFinish = wanted.OpFinish;
    o.BatchSize = wanted.BatchSize;
    o.ResourcesUsed = wanted.ResourcesUsed;
    // EligibleRes holds the count first and the resource indices after it: {r2} becomes {1, r2}.
    o.EligibleRes.assign(1, static_cast<int>(wanted.Eligible.size()));
    o.EligibleRes.insert(o.EligibleRes.end(), wanted.Eligible.begin(), wanted.Eligible.end());
    JobRecord& jr = job(j);
    jr.Ops.push_back(std::move(o));
    // OpList grows with Ops, and its slot 0 is then set to opUpper, the same value OpCount takes.
    jr.OpList.push_back(1);
    jr.OpList[0] = jr.opUpper();
    jr.OpCount = jr.opUpper();
    // Counts operations over all jobs.
    ++s_.TotalOpCount;
    return jr.opUpper();
}

void ScheduleFixture::addTask(int res, int j, int o, std::int64_t start, std::int64_t finish,
                              std::uint8_t kind, double duration)
{
    ResourceRecord& r = resource(res);
    r.TaskJob.push_back(j);
    r.TaskOp.push_back(o);
    // The default duration is the inclusive span: start 601 and finish 5401 give 4801.
    r.TaskDuration.push_back(duration < 0 ? static_cast<double>(finish - start + 1) : duration);
    r.TaskKind.push_back(kind);
    r.TaskFlag.push_back(0);
    r.TaskStart.push_back(start);
    r.TaskFinish.push_back(finish);
    // TaskJob[0] is kept at the number of entries after it, i.e. size minus one, after each
    // booking.
    r.TaskJob[0] = static_cast<std::int32_t>(r.TaskJob.size()) - 1;
}

void ScheduleFixture::finishRun()
{
    // Both flags are set together.
    s_.ScheduleAvailable = TruthTrue;
    s_.JobInfoReady = TruthTrue;
}
