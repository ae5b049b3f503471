#include "planning/TaskList.h"

#include "common/GridTable.h"
#include "common/TableColumns.h"

#include <algorithm>

// Gathers the Task Desc of every operation row, sorts the texts with QString's case-sensitive
// ordering, then removes the adjacent duplicates that the sort leaves, so each text appears only
// once. An empty cell gives one empty entry.
QStringList distinctTaskDescriptions(const GridTable& operations)
{
    QStringList tasks;
    tasks.reserve(operations.rowCount());
    for (int r = 0; r < operations.rowCount(); ++r)
        tasks << operations.text(r, OperationColumn::TaskDesc);
    std::sort(tasks.begin(), tasks.end());
    tasks.erase(std::unique(tasks.begin(), tasks.end()), tasks.end());
    return tasks;
}
