#pragma once
// The columns a writer of work orders does not write (a planner's own columns, the project
// layout's fields of TASKS), carried from the rows it replaces to the rows it writes in
// their place: read before the rows are deleted, handed out row by row as the new rows are
// written. A row written takes the values of the stored row of its key (a work order's
// Job_ID; an operation's Job_ID and Task_Num): the first row written under a key those of
// the first stored row, the second those of the second, the stored rows taken in the order
// they are stored, which is the order the load reads rows of one key in.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class InputDatabase;

// One value of a key as the load compares it: a number by its value, a text as it is.
struct KeptKeyPart
{
    bool isNumber = false;
    double number = 0;
    QString text;
    friend bool operator==(const KeptKeyPart& a, const KeptKeyPart& b)
    {
        return a.isNumber == b.isNumber && (a.isNumber ? a.number == b.number : a.text == b.text);
    }
};

// A key of one or two values.
struct KeptKey
{
    KeptKeyPart parts[2];
    friend bool operator==(const KeptKey& a, const KeptKey& b)
    {
        return a.parts[0] == b.parts[0] && a.parts[1] == b.parts[1];
    }
};
// Operation numbers are whole numbers in steps of ten, which the plain hash of a number
// spreads badly: the bits are mixed.
size_t qHash(const KeptKey& key, size_t seed = 0);

class KeptColumns
{
public:
    // Reads the columns of `table` other than `written` (letter case aside) of the rows that
    // the condition `where` selects (with its bound `values`), by the fields `keyFields`
    // (one or two).
    // `table` and `where` come from the program's own constants. False when the table
    // cannot be read.
    bool read(InputDatabase& db, const QString& table, const QStringList& written,
              const QStringList& keyFields, const QString& where, const QVariantList& values = {});
    // The same for the rows of the work orders `ids`, which the work-order ID table
    // (MakeWorkOrderIdTable) lists; the first key field is Job_ID. For a large share of a
    // table: one pass over it.
    bool readListed(InputDatabase& db, const QString& table, const QStringList& written,
                    const QStringList& keyFields, const QSet<QString>& ids);

    // The kept columns, to be written after the writer's own: those that hold a value in
    // a row replaced or have a default (the others are Null in every row written anyway).
    const QStringList& fields() const { return fields_; }
    // The number of rows `where` selected.
    qint64 replacedRows() const { return replacedRows_; }

    // The values of the kept columns for the next row written under `key` (one value per
    // key field, compared as the load compares them: numbers by value, texts as they
    // are): those of the next stored row of that key; nullopt when none is left, and the
    // row takes the table's defaults.
    std::optional<QVariantList> take(const QVariantList& key);

private:
    struct Chain
    {
        int first, last; // the stored rows of one key, linked through following_
    };
    QStringList fields_;
    qint64 replacedRows_ = 0;
    std::vector<KeptKey> keys_;    // of each stored row, in stored order
    std::vector<QVariant> values_; // fields_.size() values per stored row
    std::vector<bool> taken_;
    // Rows are mostly written in the order they are stored: the next stored row is tried
    // first, and the rows are linked by key only when a row is written out of that order.
    std::size_t next_ = 0;
    bool linked_ = false;
    std::vector<int> following_; // the next stored row of the same key, -1 at the end
    QHash<KeptKey, Chain> chains_;

    enum class Outcome { Read, Failed, IdNotComparable };
    // The rows `where` selects; with `ids`, the rows of the table whose Job_ID (the first
    // key field) is among them, picked out here.
    Outcome readRows(InputDatabase& db, const QString& table, const QStringList& written,
                     const QStringList& keyFields, const QString& where, const QVariantList& values,
                     const QSet<QString>* ids);
    void linkRowsOfEachKey();
    // The first stored row of the key not taken yet; -1 when none is left.
    int takeRow(const KeptKey& key);
};
