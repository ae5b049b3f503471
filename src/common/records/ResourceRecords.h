#pragma once
// Resources (machines and workers) with their run state and task lists, and groups.
#include "common/records/CalendarRecords.h"

#include <QString>
#include <cstdint>
#include <vector>

// One resource's production entries of one day; the lists are parallel, entry e at
// element e (1 .. EntryCount), element 0 unused. Lists stay empty until the day's
// first entry. Values are 32-bit: a large piece, job or task position is kept as it is.
struct DailyOutputRecord
{
    std::int32_t EntryCount = 0;
    std::vector<std::int32_t> EntryTask;
    std::vector<std::int32_t> EntryJob;
    std::vector<std::int32_t> EntryOp;
    std::vector<std::int32_t> EntrySeconds;
    std::vector<std::int32_t> EntryQty;
};

// A task's start or finish in 32 bits, as a breakpoint holds it: every task is placed by
// a calendar walk, and a walk never passes its calendar's last time (CalendarEndOfTime),
// so every booked time lies within 1 .. CalendarEndOfTime; a walk that would pass it
// fails and books nothing. A large shop books about ten tasks an operation.
using TaskSeconds = BreakpointSeconds;

// A task's working seconds in 32 bits, read as the double the measures compute in: whole
// seconds (cycle and setup times are), and never more than the task's span.
class TaskWorkSeconds
{
public:
    constexpr TaskWorkSeconds(double seconds = 0.0) : seconds_(static_cast<std::int32_t>(seconds)) {}
    constexpr operator double() const { return seconds_; }

private:
    std::int32_t seconds_;
};

// Task kinds of the task lists.
inline constexpr std::uint8_t TaskKindSetup = 0;
inline constexpr std::uint8_t TaskKindProcessing = 1;

struct ResourceRecord
{
    QString ResID;
    QString ResName;
    QString ResDescription;
    float Capacity = 0.0f;
    float NormalCapacity = 0.0f; // the Capacity column before a Trial Cap. override
    float TimeFactor = 1.0f;
    int SeqNum = 1;
    std::int64_t InitialBusyUntil = 0;
    std::int64_t AvailTime = 0;
    std::int64_t BusyUntil = 0;
    float UtilPct = 0.0f;
    std::int16_t InGroupSchedule = 0; // truth value: the group schedule lists it
    std::int32_t DayEntryCount = 0;
    std::vector<OffPeriodRecord> OffPeriods{OffPeriodRecord{}}; // from 1; element 0 unused

    // Parallel task lists with one common index; TaskJob[0] = number of tasks booked,
    // TaskFinish[0] = the resource's availability. The scheduler sizes them per run
    // and they keep their capacity between runs. 22 bytes a task.
    std::vector<std::int32_t> TaskJob{0};
    std::vector<int> TaskOp{0};
    std::vector<TaskWorkSeconds> TaskDuration{0.0}; // working seconds
    std::vector<std::uint8_t> TaskKind;
    std::vector<std::uint8_t> TaskFlag;
    std::vector<TaskSeconds> TaskStart;
    std::vector<TaskSeconds> TaskFinish;

    std::vector<double> DailyUsedHours;  // seconds per day bucket, 1 .. DayCount
    std::vector<double> DailyAvailHours; // capacity-seconds per day bucket
    std::vector<DailyOutputRecord> DailyOutput;

    int CalIndex = 0;       // index into ExpandedCalendars walked by the scheduler
    int NormalCalIndex = 0; // calendar of the Cal # column, before Trial Cal. and clones
    // The expanded calendar's list, shared with ExpandedCalendars(CalIndex) at run start.
    std::shared_ptr<const BreakpointList> CalBreakpoints;
    int CalSlot = 1;

    int offPeriodCount() const { return static_cast<int>(OffPeriods.size()) - 1; }
    int taskCount() const { return TaskJob.empty() ? 0 : TaskJob[0]; }
};

struct GroupRecord
{
    QString GroupID;
    QString GroupDesc;
    // Members[0] = number of members; 1.. = indices into ResourceRecords, highest
    // preference first, equal preferences by resource index.
    std::vector<int> Members{0};

    int memberCount() const { return Members.empty() ? 0 : Members[0]; }
};
