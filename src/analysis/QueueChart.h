#pragma once
// The queue waiting chart of the group schedule: per resource of the group schedule
// (an entry), the waiting accumulated at its queue over schedule time, as a curve
// through the values at the entry's event times. Pure: the entries, the curve and the
// primitives.
#include "analysis/AnalysisFrame.h"
#include "common/GridTable.h"
#include "gui/Drawing.h"

#include <QString>
#include <cstdint>
#include <vector>

struct ProgramState;

// The resources of the group schedule and the rows each one holds.
struct QueueEntries
{
    // Entry e (1 .. n): its resource index; element 0 = n.
    std::vector<int> EntryResource{0};
    // Entry e: its first row in GroupScheduleTable; element n + 1 = the table's row count.
    std::vector<int> EntryFirstRow{0};
    // One row per group schedule row: waiting flag, resource, queue entry time, start;
    // by resource, then entry time.
    GridTable QueueTable{0, 4};

    int count() const { return EntryResource.empty() ? 0 : EntryResource[0]; }
};

// Builds the entries from GroupScheduleTable (a new entry where the resource changes)
// and QueueTable. False, keeping what was built, on a cell that is no resource index.
bool FillQueueEntries(const ProgramState& s, QueueEntries& entries);
// The list's texts: the ResID of each entry's resource.
QStringList queueEntryNames(const ProgramState& s, const QueueEntries& entries);

// The curve of one entry between t1 and t2: QueueTimes(1) = t1, the distinct starts
// and queue entry times after t1 and before t2, then t2; QueueValues(i) the waiting
// already spent at QueueTimes(i) by the operations waiting then (entry time <= T <=
// start); element 0 of the values is the largest, rounded half to even.
struct QueueCurve
{
    std::vector<std::int64_t> QueueTimes{0};
    std::vector<float> QueueValues{0.0f};
};

// False for an entry outside 1 .. n or rows outside the table.
bool DistinctTimesInGroupSchedule(const ProgramState& s, const QueueEntries& entries, int entry,
                                  std::int64_t t1, std::int64_t t2, QueueCurve& curve);

// Seconds per TimeScale unit: 60 for the time units of 1 and 60 seconds, else the unit.
std::int64_t queueDisplayUnit(const ProgramState& s);
AnalysisFrameRules queueFrameRules(const ProgramState& s);

// The start-time text, a blank, its weekday, " - ", the schedule's end in
// DateTimeFormat, a blank and the end's weekday.
QString queueChartCaption(const ProgramState& s);

// The base line, the largest value ("######.0"), the curve (the segments that reach
// into the box only), the "Days" lines when asked and the axis (none for the hour
// unit). False when the scale gives no view or the axis cannot be drawn.
bool drawQueueChart(Drawing& chart, AnalysisFrame& frame, const ProgramState& s, const QueueCurve& curve,
                    bool daysLines);
