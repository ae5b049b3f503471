/*
 * Builds order lists (count, then indices 1..count) and gives the three job orders of the model
 * state the same identity list.
 */
#include "common/JobOrders.h"

#include "common/state/ModelState.h"

#include <algorithm>
#include <numeric>

std::vector<int> IdentityOrder(int count)
{
    // A negative count becomes 0, which gives the list {0}.
    const int n = std::max(count, 0);
    std::vector<int> order(static_cast<std::size_t>(n) + 1);
    order[0] = n;
    std::iota(order.begin() + 1, order.end(), 1);
    return order;
}

void SetIdentityJobOrders(ModelState& s)
{
    s.BaseJobOrder = IdentityOrder(s.JobCount);
    s.JobSequence = s.BaseJobOrder;
    s.JobDisplayOrder = s.BaseJobOrder;
}
