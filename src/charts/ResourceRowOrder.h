#pragma once
// A resource's tasks and exception off periods in order of start, as the resource
// chart walks them. The task lists stay in the order the engine booked them; the
// chart keeps its own index per resource, built when the row is first drawn, so that
// a pass over a time window starts at the first element that can reach into it
// (a binary search) and stops at the first that begins right of it.
#include "charts/TimeView.h"
#include "common/records/ResourceRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct StartOrder
{
    // Element indices (from 1) by ascending start; equal starts keep the list's order.
    std::vector<int> index;
    // reach[k]: the latest end among the elements at positions 0 .. k.
    std::vector<std::int64_t> reach;

    std::size_t size() const { return index.size(); }
    // The first position whose element can end right of x 0 in the view: every
    // element before it ends at or left of the left edge.
    std::size_t firstReaching(const TimeView& view) const;
};

struct ResourceRowOrder
{
    int taskCount = 0;
    int offPeriodCount = 0;
    StartOrder tasks;
    StartOrder offPeriods;
};

// The task lists hold the task count they announce (TaskJob(0)) in every one of the
// parallel arrays the chart reads.
bool taskListsHoldTheirCount(const ResourceRecord& resource);

class ResourceRowOrders
{
public:
    // The orders of resource `r`, built the first time they are asked for and kept
    // while the lists keep their counts. nullptr when the task lists are shorter than
    // their count says.
    const ResourceRowOrder* of(const ResourceRecord& resource, int r);
    // Forgets every order (the window unloads; the next run books new tasks).
    void clear() { rows_.clear(); }
    // Orders built so far.
    std::size_t builtCount() const;

private:
    std::vector<std::unique_ptr<ResourceRowOrder>> rows_; // by resource index
};
