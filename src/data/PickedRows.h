#pragma once
// Rows of one table picked by what this program reads in one of their fields, rather than
// by a cast or comparison of the database, which reads a value otherwise (a number field's
// 1005.0 as the text "1005.0", "007" as the number 7 in a number field, bytes as equal to
// nothing). The rows picked are held in a temporary table of the connection by their
// rowids, so that one statement reaches them all; it is made and dropped inside the
// caller's transaction, so that no way out leaves it.
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class InputDatabase;
class RowSource;

class PickedRows
{
public:
    explicit PickedRows(QString table);

    // Whether the table can hold picked rows: an ordinary table with rowids. A view, or a
    // table made WITHOUT ROWID, is refused in the planner's words ("TASKS is a view; Corvane
    // saves only into tables"), which the save's message then names. Every pick checks it
    // first; a caller that reads the rows' rowids itself checks before it does.
    bool check(InputDatabase& db) const;

    // Keeps the rows of `candidates` (the rows of a query on the table: rowid, then the
    // field) whose field `picks` takes; false when they cannot be held. The whole table need
    // not be among the candidates, but every row that `picks` would take must be. With
    // `wholeTable`, rows that are all the table holds are reached as the whole table
    // (deleteAll empties it at once).
    bool pickFrom(InputDatabase& db, RowSource& candidates, const std::function<bool(const QVariant&)>& picks,
                  bool wholeTable = false);
    // Reads `field` of every row of the table and keeps the rows whose value `picks` takes;
    // false when the table cannot be read (a table without rowids among them).
    bool pick(InputDatabase& db, const QString& field, const std::function<bool(const QVariant&)>& picks);
    // Holds the rows of `rowids`, picked by the caller; `wholeTable` as for pickFrom.
    bool hold(InputDatabase& db, const std::vector<qint64>& rowids, bool wholeTable = false);
    // Holds every row of the table but those of `left`: the whole table when none is left.
    bool holdAllBut(InputDatabase& db, const std::vector<qint64>& left);

    qint64 count() const { return count_; }
    // The condition that selects the rows picked.
    QString where() const;
    // Deletes the rows picked and drops their table. When they were picked as the whole
    // table, the table is emptied at once: the database then frees its pages whole instead
    // of taking the rows out one by one.
    bool deleteAll(InputDatabase& db);

private:
    QString table_;
    qint64 count_ = 0;
    bool all_ = false;
    bool allBut_ = false; // the rowid table holds the rows left, not those picked
    QString rowidTable() const;
    bool holdRowids(InputDatabase& db, const std::vector<qint64>& rowids);
};
