/*
 * Applies what-if block changes to the listed rows of a work-order or resource table. Each
 * function first reads the numbers it needs from the typed text and returns a message before any
 * cell changes if that fails. It then writes each ticked field to every listed row through
 * setOnRows. An empty return means success.
 */
#include "editors/resources/BlockChanges.h"

#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <optional>

namespace {

// Turns toInteger's result into std::optional<int>; nullopt when toInteger yields nothing, which
// the callers report as BlockChangeError.
std::optional<int> integerOf(const QString& text)
{
    const auto v = toInteger(leadingNumber(text));
    return v ? std::optional<int>(*v) : std::nullopt;
}

void setOnRows(GridTable& t, const std::vector<int>& rows, int column, const QVariant& value)
{
    // Rows outside the table, or a column the table lacks, are skipped silently, so a stale
    // selection writes nothing.
    for (int row : rows)
        if (t.inBounds(row, column))
            t.setValue(row, column, value);
}

} // namespace

QString ApplyJobBlockChanges(GridTable& t, const std::vector<int>& rows, const JobBlockChanges& c)
{
    const std::optional<int> priority = integerOf(c.priorityText);
    if (!priority)
        return BlockChangeError;
    if (c.priority)
        setOnRows(t, rows, JobColumn::Priority, *priority);
    if (c.releaseDate)
        setOnRows(t, rows, JobColumn::ReleaseDate, c.releaseDateText);
    if (c.dueDate)
        setOnRows(t, rows, JobColumn::DueDate, c.dueDateText);
    // 1 means no change, so only -1 and 0 reach Select; any other value is ignored as well.
    if (c.scheduleDecision == -1 || c.scheduleDecision == 0)
        setOnRows(t, rows, JobColumn::Select, c.scheduleDecision);
    return QString();
}

QString ApplyResourceBlockChanges(GridTable& t, const std::vector<int>& rows, const ResourceBlockChanges& c,
                                  bool dayFirst)
{
    const std::optional<int> calendar = integerOf(c.calendarText);
    if (!calendar)
        return BlockChangeError;
    // The capacity text has no failure case and is read whether ticked or not. Narrowing to float
    // and widening back stores the single-precision value, so "0.1" is stored as float 0.1, not
    // double 0.1.
    const float capacity = float(leadingNumber(c.capacityText));
    // The date is parsed before any write, so a ticked but unparsable date leaves every row
    // unchanged.
    if (c.availableDate && !parseDateTime(c.availableDateText, dayFirst))
        return AvailableDateError;
    if (c.available == -1 || c.available == 0)
        setOnRows(t, rows, ResourceColumn::Select, c.available);
    // Whitespace-only text is never written even when ticked, so a block change cannot blank
    // AvailDate.
    if (c.availableDate && !c.availableDateText.trimmed().isEmpty())
        setOnRows(t, rows, ResourceColumn::AvailDate, c.availableDateText);
    if (c.calendar)
        setOnRows(t, rows, ResourceColumn::CalNum, *calendar);
    if (c.capacity)
        setOnRows(t, rows, ResourceColumn::Capacity, double(capacity));
    return QString();
}
