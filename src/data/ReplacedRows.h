#pragma once
// The stored rows of one table that a window's save replaces: those the load reads, picked
// by the load's own reading of their values, and those that the window's saves wrote since
// the input was loaded (the window has held them since, whether a load reads them or not).
// Every other row, one that the load passes over and no save wrote, stays as it is stored.
// The rows a save writes that a load may pass over are noted, and once the save has been
// committed they join the table's saved rows (SavedUnreadRows), for its next save to
// replace in turn.
#include "data/PickedRows.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class InputDatabase;

// The rows saves wrote into one table, by rowid, each with the fields its save wrote as the
// database gave them back.
using SavedRows = QHash<qint64, QVariantList>;

class ReplacedRows
{
public:
    // Whether a stored row counts: its rowid, and its values of the fields the save writes,
    // as the load reads them.
    using Reading = std::function<bool(qint64 rowid, const QVariantList& values)>;

    // Which of the rows a save writes are noted: those its reading passes over (it depends
    // on their values alone), or every one (what the load reads depends on other tables or
    // on the whole table, which the save itself may change).
    enum class Noting { RowsPassedOver, EveryRow };

    // The table (one of the program's own constants), the fields the save writes, and the
    // rows saves wrote into it since the input was loaded.
    ReplacedRows(QString table, QStringList fields, SavedRows saved, Noting noting = Noting::RowsPassedOver);

    // Picks, among the rows that `where` (with its bound `values`) selects and `inScope`
    // (when given) takes, those that `loadReads` reads and those saved that still hold the
    // values they were saved with. With `wholeTable`, rows that are all the table holds are
    // deleted at once. False when the table cannot be read.
    bool pick(InputDatabase& db, const Reading& loadReads, bool wholeTable = true,
              const Reading& inScope = {}, const QString& where = QStringLiteral("1"),
              const QVariantList& values = {});
    // The same for the whole table, when the database can hand over the rows the load may
    // pass over: `mayBePassedOver` (a condition of the program's own) selects every row that
    // `loadReads` passes over, and perhaps others, which the reading then decides on. Every
    // other row is one the load reads: the table need not be read whole.
    bool pickAllBut(InputDatabase& db, const Reading& loadReads, const QString& mayBePassedOver);
    // The condition that selects the rows picked.
    QString where() const { return rows_.where(); }
    // Deletes the rows picked. The rows added after it are told apart by their rowids.
    bool deleteAll(InputDatabase& db);

    // A row the save has written with these values.
    void wrote(const QVariantList& values);
    // After the last row is written: reads back the written rows that are to be noted.
    bool noteWritten(InputDatabase& db);
    // The table's saved rows once the save is committed: those it did not reach, and the
    // rows it wrote that are noted.
    SavedRows savedAfter() const;

private:
    QString table_;
    QStringList fields_;
    SavedRows saved_;
    Noting noting_;
    Reading loadReads_;
    PickedRows rows_;
    bool wholeScope_ = true;
    QSet<qint64> reached_; // the saved rows among those the save picked from
    qint64 lastKept_ = 0;  // the largest rowid after the delete: later rows were written
    int toNote_ = 0;
    SavedRows noted_;

    QString fieldList() const;
    // Reads the rows `where` selects that `inScope` takes, and sorts them into those picked
    // and those left.
    bool sortRows(InputDatabase& db, const Reading& inScope, const QString& where, const QVariantList& values,
                  std::vector<qint64>& picked, std::vector<qint64>& left);
};
