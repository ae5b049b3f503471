#pragma once
// The load's pairing of Jobs and TASKS, by the work order each row's Job_ID names
// (storedWorkOrderId), in this program: a work order is read when both tables hold a row
// of it, whatever form each stores its Job_ID in (the text "1005" in one table, the number
// 1005 in the other; bytes that spell "WO-1004"). The database's own comparison would leave
// such rows out without a word, while every writer reads them as the work order's.
#include "data/RowSource.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class InputDatabase;

// The work orders the Job_IDs of `table` (Jobs or TASKS, a constant of the program) name;
// nullopt when the table cannot be read.
std::optional<QSet<QString>> WorkOrdersNamedIn(InputDatabase& db, const QString& table);

// The rows of a source whose Job_ID names a work order `pairs` takes; the others are passed
// over. Each row's Job_ID is handed out as the work order it names where it is stored as
// bytes (as their text), else as stored.
class PairedRows final : public RowSource
{
public:
    // `rows` must outlive this; a source without a Job_ID field hands out no row.
    PairedRows(RowSource& rows, std::function<bool(const QString& id)> pairs);
    bool next() override;
    QVariant value(int position) const override;
    // The work order the current row's Job_ID names.
    const QString& id() const { return id_; }

private:
    RowSource& rows_;
    std::function<bool(const QString&)> pairs_;
    int idAt_;
    QString id_;
    bool idOfBytes_ = false;
};
