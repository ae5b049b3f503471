#pragma once
// The lines of ResourceSchedules.csv, resource by resource: each resource's merged
// schedule over the whole schedule, as BuildResourceScheduleTable lists it without
// weekdays (every run of consecutive processing tasks in one line, with the run's last
// finish; a setup task ends a run), read straight from the resource's task lists.
#include "data/ScheduleCsvTexts.h"

#include <QString>
#include <cstdint>
#include <vector>

struct ProgramState;
struct ResourceRecord;
class CsvFileWriter;

class ResourceScheduleCsv
{
public:
    // The tasks that start from second 0 to `end` go into `out`.
    ResourceScheduleCsv(const ProgramState& s, std::int64_t end, CsvFileWriter& out);

    // A line for each merged row: the resource's ID, the work order ID, part number
    // (quoted), operation label (quoted), start, a blank and the finish, and the run
    // time of the row's first task in hours. Nothing for a resource whose table would
    // not build (no tasks, task lists out of step, a task that points outside the
    // records).
    void writeResource(int resource);

private:
    void fetchAhead(const ResourceRecord& r, size_t row) const;
    // The row that task `first` begins, shown up to the finish of task `last`.
    void writeLine(const ResourceRecord& r, int first, int last);

    const ProgramState& s_;
    std::int64_t end_;
    CsvFileWriter& out_;
    ScheduleCsvTexts texts_;
    std::vector<int> listed_; // kept from resource to resource
    QString finish_;
};
