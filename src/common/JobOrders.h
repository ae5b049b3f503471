#pragma once
// Order lists: element 0 the count, 1 .. count the indices in their order.
#include <vector>

struct ModelState;

// The indices 1 .. count in their own order (none for a count below 1).
std::vector<int> IdentityOrder(int count);

// BaseJobOrder, JobSequence and JobDisplayOrder := the jobs 1 .. JobCount in record
// order.
void SetIdentityJobOrders(ModelState& s);
