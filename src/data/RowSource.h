#pragma once
// Rows handed over one at a time, forward only: a query read straight from the
// database, or the rows of a RecordSet. A reader that fills a table row by row never
// holds a large input table twice.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class RecordSet;

class RowSource
{
public:
    virtual ~RowSource() = default;

    const QStringList& fieldNames() const { return fields_; }
    // Position of a field (letter case ignored), -1 when there is none.
    int fieldIndex(const QString& name) const;

    // Moves to the next row (the first on the first call); false after the last.
    virtual bool next() = 0;
    // A field of the current row, Null for a Null value; throws DataReadError for a
    // position outside the row.
    virtual QVariant value(int position) const = 0;

protected:
    explicit RowSource(QStringList fields) : fields_(std::move(fields)) {}

private:
    QStringList fields_;
};

// Calls `each` on every row in turn, until the last; false when a row cannot be read (a
// damaged page), so that the rows read are only part of them.
bool forEachRow(RowSource& rows, const std::function<void()>& each);

// The rows of a RecordSet, which must outlive it.
class RecordSetRows final : public RowSource
{
public:
    explicit RecordSetRows(const RecordSet& set);
    bool next() override;
    QVariant value(int position) const override;

private:
    const RecordSet& set_;
    int row_ = -1;
};
