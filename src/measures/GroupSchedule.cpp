/*
 * Builds the group schedule: for each job in index order, each of its operations and each eligible
 * resource marked InGroupSchedule, one row goes into a local table. The table is then sorted by
 * resource, start and serial number, and each resource's (job, operation) pairs are read off it in
 * that order. The rows are built in a local table and order, and ProgramState changes only at the
 * end, so a bad record returns false with the previous table and order kept. EnsureGroupSchedule
 * builds only when the current table has no rows.
 */
#include "measures/GroupSchedule.h"

#include "common/ProgramState.h"

#include <algorithm>

namespace {

// Rows are added in blocks, so the build does not resize the table row by row.
constexpr int GrowthRows = 500;

// Where one row comes from; the serial number is the last sort key, so rows with equal resource
// and start keep their build order.
struct RowSource
{
    int row = 0; // serial from 1
    int resource = 0;
    int job = 0;
    int op = 0;
};

// The caller has already checked the job, operation and resource indices.
void writeRow(const ProgramState& s, GridTable& t, int r, const RowSource& src)
{
    const JobRecord& j = s.JobRecords[static_cast<std::size_t>(src.job)];
    const OperationRecord& o = j.Ops[static_cast<std::size_t>(src.op)];
    using namespace GroupScheduleColumn;
    t.setValue(r, Row, src.row);
    t.setValue(r, Resource, src.resource);
    t.setValue(r, ResourceId, s.ResourceRecords[static_cast<std::size_t>(src.resource)].ResID);
    t.setValue(r, JobId, j.JobID);
    // TaskNum 3 with label "Drill" gives "3 - Drill".
    t.setValue(r, Task, QString::number(o.TaskNum) + QStringLiteral(" - ") + o.OpLabel);
    t.setValue(r, StartSeconds, static_cast<qint64>(o.OpStart));
    t.setValue(r, FinishSeconds, static_cast<qint64>(o.OpFinish));
    t.setValue(r, ResourcesUsed, o.ResourcesUsed);
    // DueTime is in seconds and ScheduleStart in days, so a DueTime of 43200 lands half a day
    // after ScheduleStart.
    t.setValue(r, DueText, s.showDateTime(s.ScheduleStart + j.DueTime / static_cast<double>(SecondsPerDay)));
    t.setValue(r, Job, src.job);
    t.setValue(r, Op, src.op);
    t.setValue(r, WaitingTime, static_cast<qint64>(0));
}

// OpList[0] holds the operation count, which must fit within Ops so that Ops[1 .. count] exist; a
// count of 0 passes and adds no rows.
bool validOperations(const JobRecord& j)
{
    return !j.OpList.empty() && j.OpList[0] >= 0 && j.OpList[0] <= j.opUpper();
}

bool validEligible(const ProgramState& s, const OperationRecord& o)
{
    // EligibleRes[0] is the count and must leave room for entries 1 .. count in the vector.
    if (o.EligibleRes.empty() || o.EligibleRes[0] < 0 ||
        o.EligibleRes[0] >= static_cast<int>(o.EligibleRes.size()))
        return false;
    for (int k = 1; k <= o.EligibleRes[0]; ++k) {
        const int res = o.EligibleRes[static_cast<std::size_t>(k)];
        // Each resource must be within 1 .. ResourceCount and also index ResourceRecords.
        if (res < 1 || res > s.ResourceCount || res >= static_cast<int>(s.ResourceRecords.size()))
            return false;
    }
    return true;
}

} // namespace

bool BuildGroupSchedule(ProgramState& s)
{
    // JobCount must index JobRecords, so jobs 1 .. JobCount all exist.
    if (!isTrue(s.ScheduleAvailable) || s.JobCount >= static_cast<int>(s.JobRecords.size()))
        return false;

    // Keeps any extra columns the current table has.
    const int columns = std::max(s.GroupScheduleTable.columnCount(), GroupScheduleColumn::Count);
    // Starts with one row per operation plus one, clamped to 1 .. 1,048,576, so a TotalOpCount of
    // 0 gives one row. An operation with several marked resources needs more rows, which the block
    // growth adds.
    const std::int64_t sized = std::clamp<std::int64_t>(s.TotalOpCount + 1, 1, 1 << 20);
    GridTable table(static_cast<int>(sized), columns);
    int written = 0;
    for (int i = 1; i <= s.JobCount; ++i) {
        const JobRecord& j = s.JobRecords[static_cast<std::size_t>(i)];
        if (!validOperations(j))
            return false;
        for (int op = 1; op <= j.OpList[0]; ++op) {
            const OperationRecord& o = j.Ops[static_cast<std::size_t>(op)];
            if (!validEligible(s, o))
                return false;
            for (int k = 1; k <= o.EligibleRes[0]; ++k) {
                const int res = o.EligibleRes[static_cast<std::size_t>(k)];
                if (!isTrue(s.ResourceRecords[static_cast<std::size_t>(res)].InGroupSchedule))
                    continue;
                if (written >= table.rowCount())
                    table.appendRows(GrowthRows);
                writeRow(s, table, written, {written + 1, res, i, op});
                ++written;
            }
        }
    }
    // Drops the rows that were allocated but never written.
    table.deleteRows(written, table.rowCount() - written);
    // Serial numbers are unique, so the order is total: by resource, then start, then
    // build order (job index, then operation index).
    table.sort({{GroupScheduleColumn::Resource, GridTable::Order::Ascending, GridTable::Compare::Number},
                {GroupScheduleColumn::StartSeconds, GridTable::Order::Ascending, GridTable::Compare::Number},
                {GroupScheduleColumn::Row, GridTable::Order::Ascending, GridTable::Compare::Number}});

    // Each marked resource's operations in start order, kept apart from its task lists
    // (whose parallel arrays must stay in step with one another).
    std::vector<std::vector<ScheduledOperationRef>> order(static_cast<std::size_t>(s.ResourceCount) + 1);
    // The order vector has ResourceCount + 1 entries, so every resource index 1 .. ResourceCount
    // from the table has a slot.
    for (int r = 0; r < table.rowCount(); ++r) {
        const auto res = static_cast<std::size_t>(table.number(r, GroupScheduleColumn::Resource));
        order[res].push_back({static_cast<int>(table.number(r, GroupScheduleColumn::Job)),
                              static_cast<int>(table.number(r, GroupScheduleColumn::Op))});
    }

    s.GroupScheduleTable = std::move(table);
    s.GroupScheduleOrder = std::move(order);
    return true;
}

bool EnsureGroupSchedule(ProgramState& s)
{
    // The build's result is not checked; a build that succeeds with no rows still returns false
    // here.
    if (s.GroupScheduleTable.isEmpty())
        BuildGroupSchedule(s);
    return !s.GroupScheduleTable.isEmpty();
}
