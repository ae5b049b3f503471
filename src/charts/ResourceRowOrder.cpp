/*
 * Builds and caches, per resource index, the start-ordered indices of a resource's tasks and
 * exception off periods. of() first checks that the parallel task arrays hold their count. It
 * reuses a cached order while the task and off-period counts are unchanged, and otherwise rebuilds
 * both orders through buildStartOrder. firstReaching then binary-searches the running latest end
 * to find where a pass over a time window may begin.
 */
#include "charts/ResourceRowOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// Elements 1 .. n by ascending start with the running latest end.
template <typename StartOf, typename EndOf> StartOrder buildStartOrder(int n, StartOf startOf, EndOf endOf)
{
    StartOrder order;
    if (n < 1)
        return order;
    order.index.resize(std::size_t(n));
    // Indices run from 1 to match the record lists, and the stable sort keeps equal starts in list
    // order.
    std::iota(order.index.begin(), order.index.end(), 1);
    std::stable_sort(order.index.begin(), order.index.end(),
                     [&](int a, int b) { return startOf(a) < startOf(b); });
    order.reach.resize(order.index.size());
    // reach is a running maximum, so it never decreases; for example, ends 50, 30, 80 give reach
    // 50, 50, 80.
    std::int64_t latest = endOf(order.index.front());
    for (std::size_t k = 0; k < order.index.size(); ++k) {
        latest = std::max(latest, endOf(order.index[k]));
        order.reach[k] = latest;
    }
    return order;
}

} // namespace

std::size_t StartOrder::firstReaching(const TimeView& view) const
{
    // partition_point is valid because reach never decreases, so the predicate holds on a prefix
    // only; an element ending exactly at x 0 counts as not reaching.
    const auto at = std::partition_point(reach.begin(), reach.end(),
                                         [&](std::int64_t end) { return view.xAt(double(end)) <= 0.0; });
    return std::size_t(at - reach.begin());
}

bool taskListsHoldTheirCount(const ResourceRecord& resource)
{
    const int n = resource.taskCount();
    if (n < 1)
        return true;
    // Tasks sit at positions 1 .. n, so each array needs n + 1 entries.
    const auto needed = std::size_t(n) + 1;
    return resource.TaskJob.size() >= needed && resource.TaskKind.size() >= needed &&
           resource.TaskFlag.size() >= needed && resource.TaskStart.size() >= needed &&
           resource.TaskFinish.size() >= needed;
}

const ResourceRowOrder* ResourceRowOrders::of(const ResourceRecord& resource, int r)
{
    if (r < 0 || !taskListsHoldTheirCount(resource))
        return nullptr;
    // Negative counts become 0, which gives empty orders.
    const int tasks = std::max(0, resource.taskCount());
    const int offPeriods = std::max(0, resource.offPeriodCount());
    if (rows_.size() <= std::size_t(r))
        rows_.resize(std::size_t(r) + 1);
    std::unique_ptr<ResourceRowOrder>& row = rows_[std::size_t(r)];
    // The check compares counts only: new start or end times with the same counts keep the old
    // order until clear().
    if (row && row->taskCount == tasks && row->offPeriodCount == offPeriods)
        return row.get();

    row = std::make_unique<ResourceRowOrder>();
    row->taskCount = tasks;
    row->offPeriodCount = offPeriods;
    row->tasks = buildStartOrder(
        tasks, [&](int i) -> std::int64_t { return resource.TaskStart[std::size_t(i)]; },
        [&](int i) -> std::int64_t { return resource.TaskFinish[std::size_t(i)]; });
    row->offPeriods = buildStartOrder(
        offPeriods, [&](int i) { return resource.OffPeriods[std::size_t(i)].OffStart; },
        [&](int i) { return resource.OffPeriods[std::size_t(i)].OffEnd; });
    return row.get();
}

std::size_t ResourceRowOrders::builtCount() const
{
    return std::size_t(
        std::count_if(rows_.begin(), rows_.end(), [](const auto& row) { return row != nullptr; }));
}
