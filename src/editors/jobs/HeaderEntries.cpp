#include "editors/jobs/HeaderEntries.h"

#include "common/TableColumns.h"

#include <cstdint>
#include <limits>

std::optional<GridColumn> headerEntryColumn(int row, const QString& caption)
{
    GridColumn field;
    field.caption = caption;
    switch (row) {
    case JobHeaderRow::Select:
        // The header shows a selected work order as 1; any other number selects it too.
        field.kind = ColumnKind::Truth;
        field.tickedValue = 1;
        return field;
    case JobHeaderRow::Priority:
    case JobHeaderRow::Penalty:
        // The Schedule reads them as the nearest Integer and refuses what does not fit.
        // Emptied, they take the value the save writes for them: a Priority of 1 (as for
        // one of 0 or less) and a Penalty of 0, which the Schedule takes too.
        field.kind = ColumnKind::Integer;
        field.roundsToWhole = true;
        field.minimum = std::numeric_limits<std::int16_t>::min();
        field.maximum = std::numeric_limits<std::int16_t>::max();
        field.emptyValue = row == JobHeaderRow::Priority ? 1.0 : 0.0;
        return field;
    case JobHeaderRow::Qty:
    case JobHeaderRow::Demand:
    case JobHeaderRow::Revenue:
        field.kind = ColumnKind::Number;
        return field;
    default:
        return std::nullopt;
    }
}
