/*
 * jobOpRowEnds[k] is the last 1-based row of work order k, and index 0 holds the end before the
 * first order. The function finds the order whose end is at or after the row, refuses if that
 * would leave the order empty, then lowers the ends. With ends {0,3,5} and row 3, r=4 gives k=2
 * and 5-3=2, so the ends become {0,3,4}.
 */
#include "shell/OperationRows.h"

bool releaseOperationRow(std::vector<int>& jobOpRowEnds, int row)
{
    // A negative row is refused. A vector with one element or none has no orders, so the function
    // returns false.
    if (row < 0)
        return false;
    const int r = row + 1; // 1-based, as the row ends count
    const int orders = int(jobOpRowEnds.size()) - 1;
    int k = 1;
    while (k <= orders && jobOpRowEnds[k] < r)
        ++k;
    if (k > orders)
        return false;
    if (jobOpRowEnds[k] - jobOpRowEnds[k - 1] <= 1)
        return false;
    for (int j = k; j <= orders; ++j)
        --jobOpRowEnds[j];
    return true;
}
