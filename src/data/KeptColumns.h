#pragma once
// The columns a writer does not write (a planner's own columns, the project layout's fields
// of TASKS), carried from the rows it replaces to the rows it writes in their place: read
// before the rows are deleted, handed out row by row as the new rows are written. A row
// written takes the values of the stored row of its key (a work order's Job_ID; an
// operation's Job_ID and Task_Num; a resource's Resource_ID): the first row written under a
// key those of the first stored row, the second those of the second, the stored rows taken
// in the order the load reads rows of one key in (the order they are stored, unless the
// load orders them). Rows without a key of their own (a calendar's shifts) are read with no
// key field at all: all rows then have one key. Values come back byte for byte, a stored
// text whose bytes are no UTF-8 included; so does such a text in a field the writer writes
// (one it names), where the row written holds it as it was read (the planner left it so),
// in a row added too (as the table stores it elsewhere).
#include "common/GridTable.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class InputDatabase;

// How the values of a key field are compared.
enum class KeyReading {
    // A number by its value, anything else by its text: 20, 20.0, "20" and the bytes of
    // "20" are one operation number, as the load reads them.
    Number,
    // By its text, exactly: "7" and "007", "1005" and "1005 " are two work orders, as the
    // load names them (a number field's 1005.0 is "1005").
    Text,
    // By its text without blanks around it, exactly: "Drill " and "Drill" are one setup
    // task, as the load of the setup times reads them.
    TrimmedText,
    // A text that reads as a date by the date-time it reads as (to the whole second, as the
    // writers store it), anything else by its text: "2027-01-05 06:00" and
    // "2027-01-05 06:00:00" are one period's start, as the load of the calendar exceptions
    // reads it (which reads no number and no bytes as a date).
    Date,
};

struct KeyField
{
    KeyField(QString name, KeyReading reading = KeyReading::Number) : name(std::move(name)), reading(reading)
    {
    }
    KeyField(const char* name, KeyReading reading = KeyReading::Number)
        : KeyField(QString::fromLatin1(name), reading)
    {
    }
    QString name;
    KeyReading reading;
};

// One value of a key as it is compared: a number by its value, a text as it is.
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

// A key of up to three values (a setup time's task, part and preceding part).
struct KeptKey
{
    KeptKeyPart parts[3];
    friend bool operator==(const KeptKey& a, const KeptKey& b)
    {
        return a.parts[0] == b.parts[0] && a.parts[1] == b.parts[1] && a.parts[2] == b.parts[2];
    }
};
// Operation numbers are whole numbers in steps of ten, which the plain hash of a number
// spreads badly: the bits are mixed.
size_t qHash(const KeptKey& key, size_t seed = 0);

// Whether a value written into a text field is the stored text as it was read, where that
// text may not be its stored bytes (any text beyond plain ASCII: bytes that are no UTF-8 are
// read as Windows-1252): the planner left it as the load read it, and the field keeps
// its bytes.
bool textLeftAsRead(const QVariant& stored, const QVariant& written);
// The fields among `columns` (a column of `t` and the field a save writes it to) in which a
// cell holds a text that may be such a stored text as read: the only fields whose stored
// bytes a save need read (KeptColumns::read).
QStringList FieldsHoldingTextsAsRead(const GridTable& t, const QList<QPair<int, QString>>& columns);

// The order the load reads the stored rows of one key in, where it is not the order they are
// stored in: the database's ORDER BY `sql` (rows it does not tell apart in stored order);
// then, where the load sorts the rows itself, a stable sort of the rows of each key by
// `before`, on their stored values of `fields` (true when the first row goes first).
struct LoadOrder
{
    using Before = std::function<bool(const QVariantList& first, const QVariantList& second)>;
    LoadOrder(QString sql = {}) : sql(std::move(sql)) {}
    LoadOrder(QString sql, QStringList fields, Before before)
        : sql(std::move(sql)), fields(std::move(fields)), before(std::move(before))
    {
    }
    QString sql;
    QStringList fields;
    Before before;
};

// The kept values of one row written, in the order of KeptColumns::fields().
struct KeptRow
{
    QVariantList values;
    // Per value: the bytes of a stored text that is no UTF-8 (written as read, it would be
    // stored as other bytes), to be written as a text of exactly those bytes.
    QList<bool> textBytes;
    bool hasTextBytes() const { return textBytes.contains(true); }

    // A text beyond plain ASCII in a field the writer writes: as it was read, and its bytes
    // where they are not its UTF-8 (nullopt where they are).
    struct StoredText
    {
        QString field;
        QString read;
        std::optional<QByteArray> bytes;
    };
    QList<StoredText> texts;
};

class KeptColumns
{
public:
    // Reads the columns of `table` other than `written` (letter case aside) of the rows that
    // the condition `where` selects (with its bound `values`), by the fields `keys` (none to
    // three), the rows of one key in the order the load reads them in (`order`), in the order
    // they are stored when it is empty; and the stored bytes of the texts of `textsAsRead`
    // (written fields) that are no UTF-8. `table`, `where` and `order` come from the program's
    // own constants. False when the table cannot be read.
    bool read(InputDatabase& db, const QString& table, const QStringList& written,
              const QList<KeyField>& keys, const QString& where, const QVariantList& values = {},
              const LoadOrder& order = {}, const QStringList& textsAsRead = {});

    // The kept columns, to be written after the writer's own: those that hold a value in
    // a row replaced or have a default (the others are Null in every row written anyway).
    const QStringList& fields() const { return fields_; }
    // The number of rows `where` selected.
    qint64 replacedRows() const { return replacedRows_; }

    // The values of the kept columns for the next row written under `key` (one value per
    // key field, read as that field is): those of the next stored row of that key; nullopt
    // when none is left, and the row takes the table's defaults.
    std::optional<KeptRow> take(const QVariantList& key);
    // The same for a row whose fields a writer lists as it goes: the kept fields and values
    // follow its own, a written text left as it was read takes its stored bytes again
    // (restoreTexts), and `textBytes` (empty, or one flag per field) gets the flags that
    // insertStatement takes. Only the texts change when no stored row of the key is left.
    void takeInto(const QVariantList& key, QStringList& fields, QVariantList& values, QList<bool>& textBytes);

    // Puts stored bytes in place of each written text of `values` (one per field of
    // `fields`) that reads as a stored text of its field whose bytes are no UTF-8, and sets
    // its flag in `textBytes` (one per field): the bytes of `row`, the stored row the
    // written one replaces, where that row held the text; else the bytes the text is stored
    // as in the first row read that holds it (a row added, or given a text another row
    // holds, takes the form the table keeps it in). A text its stored row held as its
    // UTF-8 stays so.
    void restoreTexts(const KeptRow* row, const QStringList& fields, QVariantList& values,
                      QList<bool>& textBytes) const;
    // Adds the stored forms of the texts `other` read in its field `otherField` to those of
    // `field`, behind this table's own: a name kept in another table (a pattern's, stored
    // with the pattern) for the rows of it that this table does not hold yet.
    void addStoredForms(const QString& field, const KeptColumns& other, const QString& otherField);

private:
    struct Chain
    {
        int first, last; // the stored rows of one key, linked through following_
    };
    QList<KeyReading> readings_;
    QStringList fields_;
    QStringList checked_; // the written fields that may hold texts whose bytes are no UTF-8
    qint64 replacedRows_ = 0;
    // The key of each stored row, readings_.size() parts a row, in the order handed out.
    std::vector<KeptKeyPart> keyParts_;
    std::vector<QVariant> values_;                 // fields_.size() values per stored row
    QSet<qsizetype> textBytes_;                    // the places in values_ that hold the bytes of a text
    QHash<int, QList<KeptRow::StoredText>> texts_; // by stored row: written texts beyond ASCII
    // Per field of checked_: the bytes of each text read that are not its UTF-8, from the
    // first row read that holds it.
    QList<QHash<QString, QByteArray>> forms_;
    std::vector<bool> taken_;
    // Rows are mostly written in the order they are stored: the next stored row is tried
    // first, and the rows are linked by key only when a row is written out of that order.
    std::size_t next_ = 0;
    bool linked_ = false;
    std::vector<int> following_; // the next stored row of the same key, -1 at the end
    QHash<KeptKey, Chain> chains_;

    KeptKey keyOf(const QVariantList& values) const;
    KeptKey keyOfRow(std::size_t row) const;
    bool rowHasKey(std::size_t row, const KeptKey& key) const;
    // Reads the stored bytes of the texts read beyond plain ASCII, and keeps those that are
    // not the UTF-8 of the text read.
    bool readTextBytes(InputDatabase& db, const QString& table, const std::vector<qint64>& rowids,
                       const QList<qsizetype>& places);
    bool readWrittenTextBytes(InputDatabase& db, const QString& table, const std::vector<qint64>& rowids);
    qsizetype checkedField(const QString& field) const;
    // Puts the rows of each key in the order `before` gives their `orderValues`.
    void orderRowsOfEachKey(const LoadOrder::Before& before, const std::vector<QVariantList>& orderValues);
    void linkRowsOfEachKey();
    // The first stored row of the key not taken yet; -1 when none is left.
    int takeRow(const KeptKey& key);
};
