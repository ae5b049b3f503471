#pragma once
// The stored rows of Jobs and TASKS as the load reads them. The load names a work order by
// the text of its Job_ID (a number field's 1005.0 is the work order "1005"; "7" and "007",
// "1005" and "1005 " are two; bytes that spell a text in UTF-8 are that text), and reads no
// row whose Job_ID is Null, blanks or bytes that are no UTF-8. The load pairs the two tables
// by that reading, and every writer that replaces, deletes or pairs stored rows picks them by
// it too, in this program rather than by a cast or comparison of the database, which reads
// IDs otherwise (1005.0 as the text "1005.0", "007" as the number 7 in a number field, the
// text "1005" as no match of the number 1005 in a field of no type).
#include "data/PickedRows.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class InputDatabase;
class RowSource;

// The order the load reads operations in, as the database orders them (then by rowid),
// before it puts each work order's together and in the order of their numbers: operations
// of one work order and number stand in this order, which is the order the writers hand
// their kept columns back in.
inline constexpr const char* OperationReadOrder = "Job_ID, Task_Num";

// The work order a stored Job_ID names; nullopt for none (Null, blanks, bytes that are no
// UTF-8).
std::optional<QString> storedWorkOrderId(const QVariant& id);
// Whether a stored Job_ID is bytes that are no UTF-8 text: the load names such a row apart.
bool isIdOfBytes(const QVariant& id);

// The rows of `table` (its rowid, then `field`) among which are all those whose `field`
// names one of `ids` as the load reads a Job_ID, among the rows the condition `among` (the
// program's own; none: every row) selects, in rowid order: the reading of each value
// (storedWorkOrderId) then decides. `table` and `field` are the program's own constants.
std::unique_ptr<RowSource> RowsThatMayNameWorkOrders(InputDatabase& db, const QString& table,
                                                     const QString& field, const QSet<QString>& ids,
                                                     const QString& among = {});

// The rows of Jobs or TASKS whose Job_ID names one of the given work orders.
class WorkOrderRows
{
public:
    explicit WorkOrderRows(QString table);
    // Keeps the rows whose Job_ID names one of `ids`; false when the table cannot be read
    // (a table without rowids, or a view, is named: PickedRows::check).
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
