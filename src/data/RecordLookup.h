#pragma once
// Checked look-ups of the records that result tables point to by index: every index
// read from a table passes through here before it indexes a record.
#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/Values.h"

// The job with that index (1 .. JobCount), nullptr for any other.
inline const JobRecord* jobAt(const ProgramState& s, int job)
{
    if (job < 1 || job > s.JobCount || job >= int(s.JobRecords.size()))
        return nullptr;
    return &s.JobRecords[size_t(job)];
}

// The job's operation op (1 .. its last), nullptr when either does not exist.
inline const OperationRecord* operationAt(const ProgramState& s, int job, int op)
{
    const JobRecord* j = jobAt(s, job);
    return j && op >= 1 && op <= j->opUpper() ? &j->Ops[size_t(op)] : nullptr;
}

// The resource record (1 .. ResourceCount), nullptr for any other index.
inline const ResourceRecord* resourceAt(const ProgramState& s, int resource)
{
    if (resource < 1 || resource > s.ResourceCount || resource >= int(s.ResourceRecords.size()))
        return nullptr;
    return &s.ResourceRecords[size_t(resource)];
}

// A record index read from a table cell; 0 when the cell holds no whole number from 1
// (which no record has).
inline int indexCell(const GridTable& t, int row, int column)
{
    const double v = t.number(row, column);
    return v >= 1.0 && v <= 1e9 && v == intFloor(v) ? int(v) : 0;
}
