#pragma once
// Builds finished schedules in code: calendars, resources, jobs with their operations
// and times, and the resources' task lists, as a scheduling run leaves them. Every
// index it returns counts from 1, as the records do.
#include "common/ProgramState.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

struct OperationSpec
{
    std::int32_t TaskNum = 10;
    QString Description = QStringLiteral("Op");
    std::int64_t SetupStart = 0;
    std::int64_t OpStart = 0;
    std::int64_t OpFinish = 0;
    std::vector<int> Eligible; // indices into ResourceRecords
    std::int32_t BatchSize = 1;
    QString ResourcesUsed;
};

// An operation with its times and the resources it may run on.
OperationSpec timedOperation(std::int32_t task, const char* description, std::int64_t setupStart,
                             std::int64_t start, std::int64_t finish, std::vector<int> eligible);

class ScheduleFixture
{
public:
    explicit ScheduleFixture(ProgramState& s) : s_(s) {}

    ProgramState& state() { return s_; }

    // ScheduleStart and the day-end table built from it.
    ScheduleFixture& startAt(DateSerial start);

    // An expanded calendar from (end, level) entries; returns its index.
    int addCalendar(std::initializer_list<std::pair<std::int64_t, float>> entries);

    // A resource on a calendar (normal and effective alike); returns its index.
    int addResource(const QString& id, float capacity = 1.0f, int calIndex = 0);

    // A job with its start, completion and due time (seconds); returns its index.
    int addJob(const QString& id, double start = 0.0, double completion = 0.0, double due = 0.0);

    // An operation appended to the job's routing; returns its index in the job.
    int addOperation(int job, const OperationSpec& wanted);

    // A task booked on a resource. A negative duration books the task's whole span
    // (finish - start + 1 seconds).
    void addTask(int resource, int job, int op, std::int64_t start, std::int64_t finish,
                 std::uint8_t kind = TaskKindProcessing, double duration = -1.0);

    // Marks the schedule as available, as a successful run does.
    void finishRun();

    JobRecord& job(int j) { return s_.JobRecords[static_cast<std::size_t>(j)]; }
    OperationRecord& op(int j, int o) { return job(j).Ops[static_cast<std::size_t>(o)]; }
    ResourceRecord& resource(int r) { return s_.ResourceRecords[static_cast<std::size_t>(r)]; }

private:
    ProgramState& s_;
};
