/*
 * Checks, stores and shows the dated periods of an exception pattern held as editor rows.
 * ValidatePeriodRows is meant to run before StorePeriodRows, because StorePeriodRows reads each
 * date again and takes 0 for a date that does not read. ShowPeriodRows goes the other way, writing
 * a pattern's periods 1..n into rows 0..n-1.
 */
#include "model/ExceptionPeriodRows.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"

namespace {

bool isBlank(const QVariant& cell)
{
    return cellText(cell).trimmed().isEmpty();
}

// A status reads as 0 (Off) or 1 (On); a blank one, also a cell never touched in a new
// row, is stored as Off.
bool validStatus(const QVariant& cell)
{
    if (isBlank(cell))
        return true;
    if (!readsAsNumber(cell))
        return false;
    const double v = leadingNumber(cell);
    return v == 0.0 || v == 1.0;
}

} // namespace

bool ValidatePeriodRows(ProgramState& s, GridTable& periods, const QString& suffix, int& badRow)
{
    badRow = -1;
    // Blank rows are deleted from the bottom up, so removing one does not shift the rows still to
    // be visited.
    for (int r = periods.rowCount() - 1; r >= 0; --r)
        if (isBlank(periods.value(r, ExceptionPeriodColumn::Start)) &&
            isBlank(periods.value(r, ExceptionPeriodColumn::End)))
            periods.deleteRows(r);
    // Rows are checked from the last one up, so when several rows fail, the one named is the
    // lowest in the grid; the message counts rows from 1.
    for (int r = periods.rowCount() - 1; r >= 0; --r) {
        const auto start = s.readDate(periods.value(r, ExceptionPeriodColumn::Start));
        const auto end = s.readDate(periods.value(r, ExceptionPeriodColumn::End));
        QString problem;
        // A start equal to its end also fails: only an end strictly after the start passes.
        if (!start || !end || !validStatus(periods.value(r, ExceptionPeriodColumn::Status)))
            problem = QStringLiteral("Missing or error values in row ");
        else if (*end <= *start)
            problem = QStringLiteral("Start time must be before end time in row ");
        if (!problem.isEmpty()) {
            badRow = r;
            s.dialogs().messageBox(problem + QString::number(r + 1) + suffix);
            return false;
        }
    }
    using Key = GridTable::SortKey;
    // Dates are compared in the reading order set by DayFirstDates. Among periods with the same
    // start, the one that reaches further comes first.
    periods.sort(
        {Key{ExceptionPeriodColumn::Start, GridTable::Order::Ascending, GridTable::Compare::DateTime},
         Key{ExceptionPeriodColumn::End, GridTable::Order::Descending, GridTable::Compare::DateTime}},
        s.DayFirstDates);
    return true;
}

void StorePeriodRows(const ProgramState& s, const GridTable& periods, ExceptionPatternRecord& pattern)
{
    const std::size_t n = std::size_t(periods.rowCount());
    // Element 0 of each array stays zero and period k sits at index k, so n rows give n + 1
    // elements.
    pattern.PeriodStart.assign(n + 1, 0.0);
    pattern.PeriodEnd.assign(n + 1, 0.0);
    pattern.PeriodOnOff.assign(n + 1, 0);
    for (std::size_t k = 1; k <= n; ++k) {
        const int row = int(k) - 1;
        pattern.PeriodStart[k] = s.readDate(periods.value(row, ExceptionPeriodColumn::Start)).value_or(0.0);
        pattern.PeriodEnd[k] = s.readDate(periods.value(row, ExceptionPeriodColumn::End)).value_or(0.0);
        // Any nonzero leading number is stored as On (1); anything else is stored as Off (0).
        pattern.PeriodOnOff[k] =
            leadingNumber(periods.value(row, ExceptionPeriodColumn::Status)) != 0.0 ? 1 : 0;
    }
}

void ShowPeriodRows(const ExceptionPatternRecord& pattern, GridTable& periods)
{
    // A negative period count shows as no rows, and the grid keeps at least the editor's period
    // columns.
    const int n = std::max(0, pattern.periodCount());
    periods.redim(n, std::max(periods.columnCount(), ExceptionPeriodColumn::Count), false);
    for (int k = 1; k <= n; ++k) {
        periods.setValue(k - 1, ExceptionPeriodColumn::Start,
                         fromSerial(pattern.PeriodStart[std::size_t(k)]));
        periods.setValue(k - 1, ExceptionPeriodColumn::End, fromSerial(pattern.PeriodEnd[std::size_t(k)]));
        // A period with no on/off entry shows as 0.
        periods.setValue(k - 1, ExceptionPeriodColumn::Status,
                         k < int(pattern.PeriodOnOff.size()) && pattern.PeriodOnOff[std::size_t(k)] ? 1 : 0);
    }
}
