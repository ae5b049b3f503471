/*
 * Walks rows forward: forEachRow calls back once per row and turns a DataReadError into false,
 * while RecordSetRows steps an index over a RecordSet.
 */
#include "data/RowSource.h"

#include "data/InputDatabase.h"

int RowSource::fieldIndex(const QString& name) const
{
    return fieldPosition(fields_, name);
}

bool forEachRow(RowSource& rows, const std::function<void()>& each)
{
    try {
        while (rows.next())
            each();
    } catch (const DataReadError&) {
        return false;
    }
    return true;
}

RecordSetRows::RecordSetRows(const RecordSet& set) : RowSource(set.fieldNames()), set_(set) {}

bool RecordSetRows::next()
{
    // Stops at rowCount, so later calls stay false.
    if (row_ < set_.rowCount())
        ++row_;
    return row_ < set_.rowCount();
}

QVariant RecordSetRows::value(int position) const
{
    return set_.value(row_, position);
}
