#pragma once
// The records the resource chart reads, each index checked against its array: a bad
// one ends the drawing instead of reading past the records.
#include "charts/ResourceRowDrawing.h"
#include "common/ProgramState.h"

#include <cstdint>

// Resource p (from 1), or nullptr when p lies outside ResourceRecords.
inline const ResourceRecord* chartResource(const ProgramState& s, std::int64_t p)
{
    if (p < 1 || p >= std::int64_t(s.ResourceRecords.size()))
        return nullptr;
    return &s.ResourceRecords[std::size_t(p)];
}

// The expanded calendar a resource walks, or nullptr for an index outside
// ExpandedCalendars.
inline const BreakpointList* chartCalendar(const ProgramState& s, const ResourceRecord& resource)
{
    const int c = resource.CalIndex;
    if (c < 0 || c >= int(s.ExpandedCalendars.size()) || !s.ExpandedCalendars[std::size_t(c)].Breakpoints)
        return nullptr;
    return s.ExpandedCalendars[std::size_t(c)].Breakpoints.get();
}

inline JobRange chartJobs(const ProgramState& s)
{
    return JobRange{s.JobRecords, s.JobCount};
}
