/*
 * Turns a chosen text into the column 0 number of its first matching row; otherwise 1.
 */
#include "common/LocateList.h"

#include "common/GridTable.h"
#include "common/Values.h"

int LocatedItem(const GridTable& list, const std::optional<QString>& chosen)
{
    if (!chosen)
        return 1;
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.text(r, 1) == *chosen)
            return int(roundHalfEven(list.number(r, 0)));
    return 1;
}
