#pragma once
// Reads what the planner typed into a grid cell according to the column's kind and
// range. A refused entry leaves the cell as it was and says why, naming the column and
// the row, so that nothing unusable reaches the tables.
#include "gui/GridColumns.h"

#include <QVariant>

struct CellEntry
{
    bool accepted = false;
    QVariant value;  // what the cell takes when accepted (Null for an empty entry)
    QString problem; // why it was refused, e.g. "\"abc\" is not a number"
};

// `old` is the cell's present value (a Text column keeps its kind where the text allows).
CellEntry readCellEntry(const GridColumn& column, const QVariant& old, const QString& text, bool dayFirst);

// The message of a refused entry: "Qty of work order WO-17: "abc" is not a number; the
// cell keeps its value."
QString refusedEntryMessage(const QString& caption, const QString& rowLabel, const QString& problem);
