#pragma once
// The stored rows of one table that a window's save replaces: every row but those the load
// passes over for what they hold themselves (a group without a Group_ID, a setup time
// without a time above 0), which stay as they are stored. A row of the window's own that the
// load would pass over so is left out of the save: stored, it would stay beside the rows of
// every later save. What a save replaces thus depends only on what the stored rows hold,
// never on what an earlier save wrote or where the database keeps it.
#include "data/PickedRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class InputDatabase;

class ReplacedRows
{
public:
    // Whether the load passes over a row, by the row's values of the fields the save writes.
    using Reading = std::function<bool(const QVariantList& values)>;

    // The table (one of the program's own constants), the fields the save writes, the
    // reading, and a condition of the program's own that selects every row the reading
    // passes over, and perhaps others, which the reading then decides on: every other row
    // is one the load reads, so the table need not be read whole.
    ReplacedRows(QString table, QStringList fields, Reading passedOver, QString mayBePassedOver);

    // Picks every row of the table but those the load passes over; false when the table
    // cannot be read.
    bool pick(InputDatabase& db);
    // The condition that selects the rows picked.
    QString where() const { return rows_.where(); }
    // Deletes the rows picked: the whole table at once when they are all it holds.
    bool deleteAll(InputDatabase& db) { return rows_.deleteAll(db); }

    // Whether the load would pass over a row the save writes with these values, as the
    // database stores them (a text that is null as Null): such a row is left out.
    bool passesOver(const QVariantList& values) const;

private:
    QString table_;
    QStringList fields_;
    Reading passedOver_;
    QString mayBePassedOver_;
    PickedRows rows_;
};
