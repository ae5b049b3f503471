#pragma once
// The stored rows of Jobs and TASKS as the load reads them. The load names a work order by
// the text of its Job_ID (a number field's 1005.0 is the work order "1005"; "7" and "007",
// "1005" and "1005 " are two), and reads no row whose Job_ID is Null, blanks or bytes. Every
// writer that replaces, deletes or pairs stored rows picks them by that same reading, in
// this program rather than by a cast or comparison of the database, which reads IDs
// otherwise (1005.0 as the text "1005.0", "007" as the number 7 in a number field).
#include "data/PickedRows.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

class InputDatabase;

// The work order a stored Job_ID names; nullopt for none (Null, blanks, bytes).
std::optional<QString> storedWorkOrderId(const QVariant& id);

// The rows of Jobs or TASKS whose Job_ID names one of the given work orders.
class WorkOrderRows
{
public:
    explicit WorkOrderRows(QString table);
    // Reads every row's Job_ID and keeps those of `ids`; false when the table cannot be
    // read (a table without rowids among them).
    bool pick(InputDatabase& db, const QSet<QString>& ids);
    qint64 count() const { return rows_.count(); }
    // The condition that selects the rows picked.
    QString where() const { return rows_.where(); }
    // Deletes the rows picked (PickedRows::deleteAll).
    bool deleteAll(InputDatabase& db) { return rows_.deleteAll(db); }

private:
    QString table_;
    PickedRows rows_;
};
