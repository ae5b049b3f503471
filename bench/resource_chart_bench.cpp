// The resource chart's scene builds over 2,000 resources and 100,000 tasks on a
// two-year horizon: the normal view scrolled across it, and the full view.
#include "charts/ResourceChartScene.h"
#include "common/ProgramState.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Resources = 2000;
constexpr int TasksPerResource = 50;
constexpr int Jobs = 5000;
constexpr std::int64_t Horizon = 2 * 52 * SecondsPerWeek;

// Working 06:00 to 22:00 every day of the horizon, off in between.
std::shared_ptr<const BreakpointList> twoShiftCalendar()
{
    BreakpointList list = emptyBreakpointList();
    for (std::int64_t day = 0; day < Horizon; day += SecondsPerDay) {
        list.push_back({day + 6 * 3600, 0.0f});
        list.push_back({day + 22 * 3600, 1.0f});
    }
    list.push_back({CalendarEndOfTime, 0.0f});
    return std::make_shared<const BreakpointList>(std::move(list));
}

// Each resource's tasks spread over the horizon: a setup and a run per job visit,
// booked in start order, with a few exception off periods.
std::unique_ptr<ProgramState> chartShop()
{
    auto s = std::make_unique<ProgramState>();
    s->ScheduleStart = toSerial(2027, 1, 4, 6, 0);
    s->StartTimeText = s->showDateTime(s->ScheduleStart);
    s->Makespan = Horizon;
    for (int j = 1; j <= Jobs; ++j) {
        JobRecord job;
        job.JobID = QStringLiteral("WO-%1").arg(j);
        s->JobRecords.push_back(std::move(job));
    }
    s->JobCount = Jobs;
    ExpandedCalendarRecord cal;
    cal.Breakpoints = twoShiftCalendar();
    s->ExpandedCalendars.push_back(cal);
    const int calIndex = int(s->ExpandedCalendars.size()) - 1;

    const std::int64_t slot = Horizon / (TasksPerResource / 2 + 1);
    for (int r = 1; r <= Resources; ++r) {
        ResourceRecord res;
        res.ResID = QStringLiteral("R%1").arg(r);
        res.CalIndex = calIndex;
        res.AvailTime = (r % 7) * 3600;
        res.TaskKind.assign(1, 0);
        res.TaskFlag.assign(1, 0);
        res.TaskStart.assign(1, 0);
        res.TaskFinish.assign(1, 0);
        for (int k = 0; k < TasksPerResource / 2; ++k) {
            const std::int64_t start = k * slot + (r * 977) % slot / 2 + 1;
            const int job = 1 + (r * 31 + k * 7) % Jobs;
            for (int kind : {0, 1}) {
                const std::int64_t begin = start + kind * 3600, end = begin + (kind ? slot / 3 : 3599);
                res.TaskJob.push_back(job);
                res.TaskKind.push_back(std::uint8_t(kind));
                res.TaskFlag.push_back(std::uint8_t(kind && k % 3 == 0));
                res.TaskStart.push_back(begin);
                res.TaskFinish.push_back(end);
            }
        }
        res.TaskJob[0] = std::int32_t(res.TaskJob.size()) - 1;
        for (std::int64_t t = SecondsPerWeek; t < Horizon; t += 13 * SecondsPerWeek)
            res.OffPeriods.push_back({t + r, t + r + 2 * SecondsPerDay});
        s->ResourceRecords.push_back(std::move(res));
    }
    s->ResourceCount = s->ResourceRowCount = Resources;
    s->ResourceAvailTimes.assign(Resources + 1, 3600);
    return s;
}

const ProgramState& shop()
{
    static const std::unique_ptr<ProgramState> s = chartShop();
    return *s;
}

// Scrolling through the schedule an hour at a time at the design scale (about 3
// months across), rows following, labels on: the start-ordered lists are kept
// between drawings as the window keeps them.
void ResourceChartNormalViewScroll(benchmark::State& bench)
{
    const ProgramState& s = shop();
    const JobPalette palette = BuildJobColourPalette();
    ResourceRowOrders orders;
    ChartFrame frame;
    frame.ChartWidth = 9630.0;
    frame.ChartHeight = 5010.0;
    frame.TimeScale = float(bench.range(0)) / 100.0f;
    ResourceChartSource source{s, palette, orders, ResourceChartOptions{true, true}};
    std::int64_t step = 0;
    for (auto _ : bench) {
        frame.InitTime = (step * 3600 * 37) % Horizon;
        frame.FirstRow = 1 + int(step * 13 % (Resources - 10));
        ++step;
        ResourceChartPictures pictures;
        benchmark::DoNotOptimize(drawResourceChartNormalView(pictures, frame, 2100.0, 0, source));
        benchmark::DoNotOptimize(pictures.chart.items.size());
    }
}
// Twips per hour (x 100): the slider's design position, a day across, the left end.
BENCHMARK(ResourceChartNormalViewScroll)->Arg(2407)->Arg(40125)->Arg(34)->Unit(benchmark::kMicrosecond);

// Every resource over the whole horizon, off times shown; the first drawing builds
// the start-ordered lists (arg 1), later ones find them kept (arg 0).
void ResourceChartFullView(benchmark::State& bench)
{
    const ProgramState& s = shop();
    const JobPalette palette = BuildJobColourPalette();
    const bool fresh = bench.range(0) != 0;
    ResourceRowOrders orders;
    ChartFrame frame;
    frame.ChartWidth = 9630.0;
    frame.ChartHeight = 5010.0;
    std::size_t items = 0;
    for (auto _ : bench) {
        if (fresh)
            orders.clear();
        ResourceChartPictures pictures;
        const auto result =
            drawResourceChartFullView(pictures, frame, 2100.0, ResourceChartSource{s, palette, orders, {}});
        benchmark::DoNotOptimize(result.drawn);
        items = pictures.chart.items.size();
    }
    bench.counters["items"] = double(items);
}
BENCHMARK(ResourceChartFullView)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
