/*
 * Checks the resource and group tables and sorts the resource-group mapping, using only
 * GridTable::sort and cell reads, so the only change made to a table is its row order.
 * CheckResourceRows sorts by ID so that it can number the rows and bring equal IDs together,
 * collects one line per fault, then restores the Seq # order. CheckGroupIds stops at its first
 * fault.
 */
#include "editors/resources/ResourceChecks.h"

#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "common/Values.h"

namespace {

using Key = GridTable::SortKey;
using Order = GridTable::Order;
using Compare = GridTable::Compare;

// A cell that was never set counts as 0; an empty or other text is no number.
std::optional<double> numericValue(const QVariant& cell)
{
    // An unset calendar therefore passes the test of 0 or more, while an unset capacity or
    // sequence number fails the test of above 0.
    if (cell.isNull())
        return 0.0;
    if (!readsAsNumber(cell))
        return std::nullopt;
    return leadingNumber(cell);
}

bool numberAtLeast(const QVariant& cell, double least)
{
    const auto v = numericValue(cell);
    // A cell that is no number (nullopt) fails this test and the one below.
    return v && *v >= least;
}

bool numberAbove(const QVariant& cell, double bound)
{
    const auto v = numericValue(cell);
    return v && *v > bound;
}

QString line(const QString& message)
{
    // Each message starts with CR LF, so the joined errors begin with a line break, and an empty
    // result means no fault was found.
    return QStringLiteral("\r\n") + message;
}

QString rowErrors(const GridTable& t, int r)
{
    const QString n = QString::number(r + 1);
    QString text;
    // An ID made only of spaces counts as missing.
    if (t.text(r, ResourceColumn::Id).trimmed().isEmpty())
        text += line(QStringLiteral("Error: Resource ID missing in row ") + n);
    if (!numberAtLeast(t.value(r, ResourceColumn::CalNum), 0.0))
        text += line(QStringLiteral("Error: Incorrect calendar in row ") + n);
    if (!numberAbove(t.value(r, ResourceColumn::Capacity), 0.0))
        text += line(QStringLiteral("Error: Incorrect capacity in row ") + n);
    if (!numberAbove(t.value(r, ResourceColumn::SeqNum), 0.0))
        text += line(QStringLiteral("Error: Incorrect sequence number in row ") + n);
    return text;
}

} // namespace

QString CheckResourceRows(GridTable& t, bool dayFirst)
{
    try {
        t.sort({{ResourceColumn::Id, Order::Ascending, Compare::Text}}, dayFirst);
        QString errors;
        for (int r = 0; r < t.rowCount(); ++r)
            errors += rowErrors(t, r);
        // IDs are compared untrimmed. If zero-based rows 2 and 3 hold equal IDs, r is 3 and the
        // message names rows 3 and 4, the one-based numbers.
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, ResourceColumn::Id) == t.text(r - 1, ResourceColumn::Id))
                errors += line(QStringLiteral("Error: Same resource ID in rows %1 and %2").arg(r).arg(r + 1));
        t.sort({{ResourceColumn::SeqNum, Order::Ascending, Compare::Number},
                {ResourceColumn::Id, Order::Ascending, Compare::Text}},
               dayFirst);
        return errors;
    } catch (...) {
        t.sort({{ResourceColumn::SeqNum, Order::Ascending, Compare::Number},
                {ResourceColumn::Id, Order::Descending, Compare::Text}},
               dayFirst);
        return ResourceCheckFailed;
    }
}

QString CheckGroupIds(GridTable& t)
{
    // A missing ID returns before any sort, so its row number refers to the table's present order.
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.text(r, GroupColumn::Id).trimmed().isEmpty())
            return QStringLiteral("Error: No Group ID in row ") + QString::number(r + 1);
    t.sort({{GroupColumn::Id, Order::Ascending, Compare::Text}});
    // Only the first repeated ID is reported.
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, GroupColumn::Id) == t.text(r - 1, GroupColumn::Id))
            return QStringLiteral("Error: Group ID  ") + t.text(r, GroupColumn::Id) +
                   QStringLiteral("  repeated");
    return QString();
}

bool SortMappingByColumn(GridTable& t, int column)
{
    using namespace ResourceGroupColumn;
    switch (column) {
    case ResourceId:
        t.sort({{ResourceId, Order::Ascending, Compare::Text}, {GroupId, Order::Ascending, Compare::Text}});
        return true;
    case GroupId:
        // Rows are grouped by Group ID, with the highest Pref first within each group, then
        // ordered by Resource ID.
        t.sort({{GroupId, Order::Ascending, Compare::Text},
                {Pref, Order::Descending, Compare::Number},
                {ResourceId, Order::Ascending, Compare::Text}});
        return true;
    case Pref:
        t.sort({{Pref, Order::Descending, Compare::Number}});
        return true;
    default:
        return false;
    }
}
