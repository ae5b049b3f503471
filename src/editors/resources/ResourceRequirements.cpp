/*
 * Moves an operation's requirement between its text form and the Qty column of the selection
 * table. readRequirements clears every quantity, marks the named rows and puts them first.
 * requirementText reads the rows back in their present order, so the text follows the quantity
 * sort.
 */
#include "editors/resources/ResourceRequirements.h"

#include "common/TableColumns.h"
#include "common/Values.h"

GridTable selectionTable(const GridTable& groups, const GridTable& resources)
{
    using namespace SelectionColumn;
    const int nGroups = groups.rowCount();
    GridTable t(nGroups + resources.rowCount(), Count);
    for (int g = 0; g < nGroups; ++g) {
        // Numbers run on across both parts: two groups and three resources are numbered 1 and 2,
        // then 3 to 5.
        t.setValue(g, Number, g + 1);
        t.setValue(g, Id, groups.text(g, GroupColumn::Id));
        t.setValue(g, IsGroup, -1);
        t.setValue(g, Capacity, QString());
    }
    for (int r = 0; r < resources.rowCount(); ++r) {
        const int row = nGroups + r;
        t.setValue(row, Number, row + 1);
        t.setValue(row, Id, resources.text(r, ResourceColumn::Id));
        t.setValue(row, IsGroup, 0);
        t.setValue(row, Capacity, resources.value(r, ResourceColumn::Capacity));
    }
    return t;
}

void sortByNumber(GridTable& selection)
{
    selection.sort({{SelectionColumn::Number, GridTable::Order::Ascending, GridTable::Compare::Number}});
}

void sortByQuantity(GridTable& selection)
{
    selection.sort({{SelectionColumn::Qty, GridTable::Order::Descending, GridTable::Compare::Number},
                    {SelectionColumn::Number, GridTable::Order::Ascending, GridTable::Compare::Number}});
}

namespace {

// The quantity after the ID: 1 without one, and 1 for none that reads above 0.
double itemQuantity(const QStringList& parts)
{
    if (parts.size() < 2)
        return 1.0;
    const double q = leadingNumber(parts[1]);
    // For example, "M1;2.5" gives 2.5, while "M1" and "M1;0" both give 1.
    return q > 0 ? q : 1.0;
}

} // namespace

void markRequirementQuantities(GridTable& table, int idColumn, int qtyColumn, const QString& text)
{
    for (const QString& item : text.split(u',')) {
        const QStringList parts = item.split(u';');
        // split always yields at least one part, so parts[0] exists even for an empty item.
        const QString id = parts[0].trimmed();
        if (id.isEmpty())
            continue;
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.text(r, idColumn) == id) {
                table.setValue(r, qtyColumn, itemQuantity(parts));
                break;
            }
    }
}

void readRequirements(GridTable& selection, const QString& text)
{
    sortByNumber(selection);
    for (int r = 0; r < selection.rowCount(); ++r)
        selection.setValue(r, SelectionColumn::Qty, QVariant());
    markRequirementQuantities(selection, SelectionColumn::Id, SelectionColumn::Qty, text);
    sortByQuantity(selection);
}

QString requirementText(const GridTable& selection)
{
    QStringList items;
    for (int r = 0; r < selection.rowCount(); ++r) {
        const double q = selection.number(r, SelectionColumn::Qty);
        const QString id = selection.text(r, SelectionColumn::Id);
        // A quantity below 1 is left out, so a 0.5 read into the table does not appear in the
        // text. For example, G2 at 3 and M1 at 1 give "G2;3,M1".
        if (q == 1.0)
            items << id;
        else if (q > 1.0)
            items << id + u';' + singleText(q);
    }
    return items.join(u',');
}
