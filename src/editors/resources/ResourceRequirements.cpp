#include "editors/resources/ResourceRequirements.h"

#include "common/TableColumns.h"
#include "common/Values.h"

GridTable selectionTable(const GridTable& groups, const GridTable& resources)
{
    using namespace SelectionColumn;
    const int nGroups = groups.rowCount();
    GridTable t(nGroups + resources.rowCount(), Count);
    for (int g = 0; g < nGroups; ++g) {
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
    return q > 0 ? q : 1.0;
}

void setQuantity(GridTable& selection, const QString& id, double quantity)
{
    for (int r = 0; r < selection.rowCount(); ++r) {
        if (selection.text(r, SelectionColumn::Id) == id) {
            selection.setValue(r, SelectionColumn::Qty, quantity);
            return;
        }
    }
}

} // namespace

void readRequirements(GridTable& selection, const QString& text)
{
    sortByNumber(selection);
    for (int r = 0; r < selection.rowCount(); ++r)
        selection.setValue(r, SelectionColumn::Qty, QVariant());
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        for (const QString& item : trimmed.split(u',')) {
            if (item.trimmed().isEmpty())
                continue;
            const QStringList parts = item.split(u';');
            const QString id = parts[0].trimmed();
            if (!id.isEmpty())
                setQuantity(selection, id, itemQuantity(parts));
        }
    }
    sortByQuantity(selection);
}

QString requirementText(const GridTable& selection)
{
    QStringList items;
    for (int r = 0; r < selection.rowCount(); ++r) {
        const double q = selection.number(r, SelectionColumn::Qty);
        const QString id = selection.text(r, SelectionColumn::Id);
        if (q == 1.0)
            items << id;
        else if (q > 1.0)
            items << id + u';' + singleText(q);
    }
    return items.join(u',');
}
