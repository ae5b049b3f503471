#pragma once
// A small finished schedule for the Gantt chart, on a Wednesday from 06:00, times in
// hours: A (released 0.5, inducted 0.25, setup 1-2, runs to 5, due 6, two operations,
// the second batches in series), B (2-8, due exactly 8), C (3-30, no due date, so
// late). Sequence A, B, C; makespan 30 hours. And a row list's rows as pairs.
#include "charts/GanttRows.h"
#include "support/ScheduleFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

// Rows 1 .. RowCount as (JobPos, OpIndex).
using Rows = std::vector<std::pair<int, int>>;

inline Rows rowsOf(const GanttRowList& list)
{
    Rows rows;
    for (int r = 1; r <= list.RowCount; ++r)
        rows.emplace_back(list.RowList[std::size_t(r)].JobPos, list.RowList[std::size_t(r)].OpIndex);
    return rows;
}

inline constexpr std::int64_t Hour = 3600;

struct GanttSchedule
{
    int a = 0, b = 0, c = 0;

    explicit GanttSchedule(ProgramState& s)
    {
        ScheduleFixture fx(s);
        fx.startAt(toSerial(2024, 3, 6, 6, 0));
        s.StartTimeText = s.showDateTime(s.ScheduleStart);
        s.FirstMidnight = 18 * Hour;
        s.FirstWeekendStart = 66 * Hour;
        s.Makespan = 30 * Hour;

        a = job(fx, "A", 1, 2, 5, 6);
        fx.job(a).ReleaseTime = Hour / 2;
        fx.job(a).InductionTime = double(Hour / 4);
        operation(fx, a, 10, "Saw", 1, 2, 2, 3);
        const int weld = operation(fx, a, 20, "Weld", 3, 3.5, 3.5, 5);
        fx.op(a, 1).ESTime = 0;
        fx.op(a, weld).ESTime = 3 * Hour;
        fx.op(a, weld).BatchType = 1;
        b = job(fx, "B", 2, 3, 8, 8);
        c = job(fx, "C", 3, 4, 30, 0);
        s.JobSequence = {3, a, b, c};
        fx.finishRun();
    }

    static int job(ScheduleFixture& fx, const char* id, double start, double firstRun, double completion,
                   double due)
    {
        const int j = fx.addJob(QString::fromLatin1(id), start * Hour, completion * Hour, due * Hour);
        fx.job(j).ProcessingStartTime = firstRun * Hour;
        fx.job(j).PartNumber = QStringLiteral("P") + QString::fromLatin1(id);
        return j;
    }

    static int operation(ScheduleFixture& fx, int j, int task, const char* name, double setupStart,
                         double setupEnd, double start, double finish)
    {
        OperationSpec wanted;
        wanted.TaskNum = task;
        wanted.Description = QString::fromLatin1(name);
        wanted.SetupStart = std::int64_t(setupStart * Hour);
        wanted.OpStart = std::int64_t(start * Hour);
        wanted.OpFinish = std::int64_t(finish * Hour);
        const int k = fx.addOperation(j, wanted);
        fx.op(j, k).SetupEnd = std::int64_t(setupEnd * Hour);
        return k;
    }
};
