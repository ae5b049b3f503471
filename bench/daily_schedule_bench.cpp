// The daily schedule chart of one resource that carries 100,000 operations over about
// three years: building its daily list, and drawing a week of columns scrolled across
// the schedule (the first bar row found by binary search, the calendar likewise).
#include "analysis/DailySchedule.h"
#include "common/ProgramState.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Operations = 100000;
constexpr std::int64_t Slot = 1000; // seconds per operation: about 3.2 years in all
constexpr std::int64_t Horizon = Operations * Slot;

std::shared_ptr<const BreakpointList> dayShiftCalendar()
{
    BreakpointList list = emptyBreakpointList();
    for (std::int64_t day = 0; day < Horizon + SecondsPerDay; day += SecondsPerDay) {
        list.push_back({day + 6 * 3600, 0.0f});
        list.push_back({day + 22 * 3600, 1.0f});
    }
    list.push_back({CalendarEndOfTime, 0.0f});
    return std::make_shared<const BreakpointList>(std::move(list));
}

// One job per operation, every operation booked on resource 1 in turn; every tenth
// runs past midnight into the next days.
std::unique_ptr<ProgramState> dailyShop()
{
    auto s = std::make_unique<ProgramState>();
    s->ScheduleStart = toSerial(2027, 1, 4, 6, 0);
    s->StartTimeText = s->showDateTime(s->ScheduleStart);
    s->Makespan = Horizon;
    ExpandedCalendarRecord cal;
    cal.Breakpoints = dayShiftCalendar();
    s->ExpandedCalendars.push_back(cal);
    ResourceRecord res;
    res.ResID = QStringLiteral("R1");
    res.CalIndex = int(s->ExpandedCalendars.size()) - 1;
    s->JobRecords.reserve(Operations + 1);
    for (int j = 1; j <= Operations; ++j) {
        JobRecord job;
        job.JobID = QStringLiteral("WO-%1").arg(j);
        OperationRecord op;
        op.TaskNum = 10;
        op.SetupStart = (j - 1) * Slot;
        op.OpFinish = op.SetupStart + (j % 10 == 0 ? 2 * SecondsPerDay : Slot - 1);
        job.Ops.push_back(op);
        s->JobRecords.push_back(std::move(job));
        res.TaskJob.push_back(j);
        res.TaskOp.push_back(1);
    }
    res.TaskJob[0] = Operations;
    s->JobCount = Operations;
    s->ResourceRecords.push_back(std::move(res));
    s->ResourceCount = s->ResourceRowCount = 1;
    return s;
}

const ProgramState& shop()
{
    static const std::unique_ptr<ProgramState> s = dailyShop();
    return *s;
}

void DailyScheduleList(benchmark::State& bench)
{
    const ProgramState& s = shop();
    DailyOperationTable table;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ListResourceDailyOperations(table, s, 1, 21600));
        benchmark::DoNotOptimize(table.rows.size());
    }
}
BENCHMARK(DailyScheduleList)->Unit(benchmark::kMillisecond);

// Columns 1850 twips wide on a chart 9630 twips wide (six days in view), scrolled a
// day further every drawing.
void DailyScheduleScroll(benchmark::State& bench)
{
    const ProgramState& s = shop();
    DailyOperationTable table;
    ListResourceDailyOperations(table, s, 1, 21600);
    const auto colours = InitBarColors(20);
    const std::int64_t days = Horizon / SecondsPerDay;
    std::int64_t step = 0;
    for (auto _ : bench) {
        const DailyView view{9630, 5000, 1850, 1 + (step++ * 37) % days, true, 21600};
        Drawing chart;
        benchmark::DoNotOptimize(drawResDailySchedule(chart, view, table, s, 1, colours));
        benchmark::DoNotOptimize(chart.items.size());
    }
}
BENCHMARK(DailyScheduleScroll)->Unit(benchmark::kMicrosecond);

} // namespace
