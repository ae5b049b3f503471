/*
 * Carries the columns a writer does not write from the rows it replaces to the rows it writes.
 * KeptColumns::read reads these columns in one pass into flat per-row arrays (key parts, kept
 * values, and written texts beyond ASCII), in the order the load reads rows. It then reads, in a
 * second pass by rowid, the stored bytes of those texts, and only after that reorders the rows of
 * each key when the load sorts them itself. take and takeInto then hand the rows out by key and
 * mark them in taken_. The next stored row is tried first, and per-key chains are built only when
 * a row is asked for out of that order. read must run before any take, and restoreTexts relies on
 * the forms_ that read fills.
 */
#include "data/KeptColumns.h"

#include "common/DateTime.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WriteValues.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// Whether a text may read as a number: its first character that is no blank begins one
// (a quick answer for the IDs, which mostly do not).
bool mayReadAsNumber(const QString& text)
{
    // Spaces, tabs, carriage returns and line feeds are skipped, and the first other character
    // decides: "  -3" passes on '-', "A100" fails on 'A'.
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    // An empty or all-blank text never reads as a number.
    return false;
}

// A key's value as the field's reading compares it. Stored bytes count as their text.
KeptKeyPart keyPart(const QVariant& stored, KeyReading reading)
{
    // The Date case passes the value as stored to cellDate, not `v`, and falls back to the text of
    // `v` only when no date is read.
    const QVariant v = blobAsText(stored);
    KeptKeyPart part;
    if (reading == KeyReading::Text) {
        part.text = cellText(v);
        return part;
    }
    if (reading == KeyReading::TrimmedText) {
        part.text = cellText(v).trimmed();
        return part;
    }
    if (reading == KeyReading::Date) {
        if (const std::optional<DateSerial> date = cellDate(stored, false)) {
            part.isNumber = true;
            // The whole seconds after serial 0 become the number compared, so two texts naming the
            // same second give equal parts.
            part.number = double(secondsAfter(0, *date));
        } else {
            part.text = cellText(v);
        }
        return part;
    }
    // Number reading: integers and doubles compare by value (20 and 20.0 are one part), and a text
    // does only when it reads as a number.
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        part.isNumber = true;
        part.number = v.toDouble();
        return part;
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        // The cheap first-character test runs before readsAsNumber, so most IDs never reach the
        // full parse.
        if (mayReadAsNumber(s) && readsAsNumber(s)) {
            part.isNumber = true;
            part.number = leadingNumber(s);
        } else {
            part.text = s;
        }
        return part;
    }
    default:
        // A Null is never read as a number and falls to its cellText.
        if (!v.isNull() && readsAsNumber(v)) {
            part.isNumber = true;
            part.number = leadingNumber(v);
        } else {
            part.text = cellText(v);
        }
        return part;
    }
}

// Each xor-shift folds high bits into low ones, and each multiply spreads low bits upward, so
// doubles such as 10, 20 and 30, whose bit patterns differ in few places, hash far apart.
std::uint64_t mixed(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

std::uint64_t partHash(const KeptKeyPart& p)
{
    // A number part and a text part are never equal by operator==, so their hashes need not
    // differ.
    if (!p.isNumber)
        return qHash(p.text);
    // -0 and 0 are equal as doubles but differ in bits; folding -0 to 0 keeps equal parts hashing
    // equal.
    const double n = p.number == 0 ? 0.0 : p.number; // -0 as 0
    return mixed(std::bit_cast<std::uint64_t>(n));
}

// The columns of `table` (ordinary ones: no generated column takes a value) other than
// `written`, and for each whether it has a default; and the written ones the table has.
struct OtherColumns
{
    QStringList names;
    std::vector<bool> defaulted;
    QStringList written;
};

std::optional<OtherColumns> otherColumns(InputDatabase& db, const QString& table, const QStringList& written)
{
    const auto info = db.select(QStringLiteral("PRAGMA table_info(") + table + u')');
    if (!info || info->isEmpty())
        return std::nullopt;
    OtherColumns out;
    for (int r = 0; r < info->rowCount(); ++r) {
        const QString name = info->value(r, QStringLiteral("name")).toString();
        // Matching ignores letter case, but `written` collects the table's own spelling of each
        // name.
        if (written.contains(name, Qt::CaseInsensitive)) {
            out.written << name;
            continue;
        }
        out.names << name;
        out.defaulted.push_back(!info->value(r, QStringLiteral("dflt_value")).isNull());
    }
    return out;
}

// Whether a value read back as a text may not be its stored bytes. A text whose bytes are
// no UTF-8 reads as Windows-1252 (textOfStoredBytes), as the same letters typed in UTF-8
// do. Only a text of plain ASCII characters is its bytes for certain; for any other the
// stored bytes tell.
bool mayNotBeItsBytes(const QVariant& v)
{
    return v.typeId() == QMetaType::QString && !isPlainAscii(*static_cast<const QString*>(v.constData()));
}

// The stored bytes of the texts of each field of `rowsOfField` in its rows of `table`, by
// field and rowid (a row that holds no text there has none); nullopt when the table cannot
// be read. A few hundred rows a statement.
using StoredTexts = QHash<QString, QHash<qint64, QByteArray>>;
std::optional<StoredTexts> storedTextBytes(InputDatabase& db, const QString& table,
                                           const QHash<QString, QList<qint64>>& rowsOfField)
{
    // Binding rowids in batches bounds the placeholders per statement: 1200 rowids go as 500, 500
    // and 200.
    constexpr qsizetype Batch = 500;
    StoredTexts out;
    for (auto field = rowsOfField.cbegin(); field != rowsOfField.cend(); ++field) {
        const QString name = quotedName(field.key());
        const QList<qint64>& rowids = field.value();
        QHash<qint64, QByteArray>& bytesOf = out[field.key()];
        for (qsizetype at = 0; at < rowids.size(); at += Batch) {
            QVariantList values;
            for (qsizetype i = at; i < rowids.size() && i < at + Batch; ++i)
                values << rowids[i];
            const QStringList marks(values.size(), QStringLiteral("?"));
            // CAST to BLOB returns a text's stored bytes unconverted; the typeof filter drops rows
            // holding a number, blob or Null there, so those rows get no entry.
            const auto bytes = db.select(
                QStringLiteral(
                    "SELECT rowid, CAST(%1 AS BLOB) FROM %2 WHERE typeof(%1) = 'text' AND rowid IN (%3)")
                    .arg(name, table, marks.join(QStringLiteral(", "))),
                values);
            if (!bytes)
                return std::nullopt;
            for (int r = 0; r < bytes->rowCount(); ++r)
                bytesOf.insert(bytes->value(r, 0).toLongLong(), bytes->value(r, 1).toByteArray());
        }
    }
    return out;
}

// The stored bytes of a text read as `read`, where they are not its stored form in the
// database's encoding (its UTF-8 in a UTF-8 database; in a UTF-16 one, whose texts read as
// they are stored, they always are).
std::optional<QByteArray> bytesUnlikeText(const QHash<qint64, QByteArray>& stored, qint64 rowid,
                                          const QString& read, TextEncoding encoding)
{
    const auto bytes = stored.constFind(rowid);
    // Bytes equal to the text's own stored form add nothing; only bytes that differ are returned.
    if (bytes == stored.cend() || *bytes == storedBytesOf(read, encoding))
        return std::nullopt;
    return *bytes;
}

} // namespace

size_t qHash(const KeptKey& key, size_t seed)
{
    // Parts a key does not use stay default (not a number, empty text), so they hash alike in
    // every key of one KeptColumns.
    return size_t(
        mixed((partHash(key.parts[0]) * 31 + partHash(key.parts[1])) * 31 + partHash(key.parts[2])) ^ seed);
}

bool textLeftAsRead(const QVariant& stored, const QVariant& written)
{
    // The written value must be a text exactly equal to the stored one, and the stored one must be
    // beyond plain ASCII.
    return mayNotBeItsBytes(stored) && written.typeId() == QMetaType::QString &&
           *static_cast<const QString*>(written.constData()) ==
               *static_cast<const QString*>(stored.constData());
}

qsizetype KeptColumns::checkedField(const QString& field) const
{
    // The match ignores letter case; it returns -1 for a field not in checked_.
    for (qsizetype i = 0; i < checked_.size(); ++i)
        if (checked_[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void KeptColumns::restoreTexts(const KeptRow* row, const QStringList& fields, QVariantList& values,
                               QList<bool>& textBytes) const
{
    // With no written field checked, forms_ is empty and there is nothing to restore.
    if (checked_.isEmpty())
        return;
    for (qsizetype at = 0; at < fields.size() && at < values.size(); ++at) {
        if (!mayNotBeItsBytes(values[at]))
            continue;
        const qsizetype field = checkedField(fields[at]);
        if (field < 0)
            continue;
        const QString& text = *static_cast<const QString*>(values[at].constData());
        const KeptRow::StoredText* own = nullptr;
        // A text of the stored row counts only when both the field (letter case aside) and the
        // text read match.
        for (qsizetype t = 0; row && t < row->texts.size() && !own; ++t)
            if (row->texts[t].read == text &&
                row->texts[t].field.compare(fields[at], Qt::CaseInsensitive) == 0)
                own = &row->texts[t];
        std::optional<QByteArray> bytes;
        // A matching text held by the row as its UTF-8 has no bytes; it then stays a text, and
        // forms_ is not consulted.
        if (own)
            bytes = own->bytes;
        else if (const auto form = forms_[field].constFind(text); form != forms_[field].cend())
            bytes = *form;
        if (!bytes)
            continue;
        values[at] = *bytes;
        // Growing `textBytes` with false lets an empty list become one flag per field before this
        // one is set.
        textBytes.resize(std::max(textBytes.size(), fields.size()), false);
        textBytes[at] = true;
    }
}

void KeptColumns::addStoredForms(const QString& field, const KeptColumns& other, const QString& otherField)
{
    // Both fields must be checked ones in their own tables, or nothing is added.
    const qsizetype mine = checkedField(field), theirs = other.checkedField(otherField);
    if (mine < 0 || theirs < 0)
        return;
    const QHash<QString, QByteArray>& forms = other.forms_[theirs];
    QHash<QString, QByteArray>& own = forms_[mine];
    // This table's own forms win: a text it already holds keeps its bytes.
    for (auto it = forms.cbegin(); it != forms.cend(); ++it)
        if (!own.contains(it.key()))
            own.insert(it.key(), it.value());
}

QStringList FieldsHoldingTextsAsRead(const GridTable& t, const QList<QPair<int, QString>>& columns)
{
    QStringList fields;
    // A field is listed at most once; the first cell found in its column ends the scan.
    for (const auto& [column, field] : columns)
        for (int r = 0; r < t.rowCount(); ++r)
            if (mayNotBeItsBytes(t.value(r, column))) {
                fields << field;
                break;
            }
    return fields;
}

bool KeptColumns::read(InputDatabase& db, const QString& table, const QStringList& written,
                       const QList<KeyField>& keys, const QString& where, const QVariantList& values,
                       const LoadOrder& order, const QStringList& textsAsRead)
{
    *this = KeptColumns();
    // More key fields than the three parts of KeptKey cannot be compared.
    if (keys.size() > qsizetype(std::size(KeptKey{}.parts)))
        return false;
    for (const KeyField& k : keys)
        readings_ << k.reading;
    const std::optional<OtherColumns> others = otherColumns(db, table, written);
    if (!others) {
        // The list of a missing table's columns is only empty: reading the table gives the
        // database's reason, which the save then names.
        db.select(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 0"));
        return false;
    }
    // A column that holds nothing in any row replaced, and has no default, is Null in the
    // rows written without being written: only the others are read (a shop's work orders
    // leave the project layout's fields of TASKS empty).
    QStringList counts{QStringLiteral("count(*)")};
    for (const QString& f : others->names)
        counts << QStringLiteral("count(") + quotedName(f) + u')';
    // count(column) counts non-Null cells. With 12 rows replaced and 0 in Notes with no default,
    // Notes is not kept.
    const auto held = db.select(QStringLiteral("SELECT ") + counts.join(QStringLiteral(", ")) +
                                    QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + where,
                                values);
    if (!held || held->rowCount() != 1)
        return false;
    replacedRows_ = held->value(0, 0).toLongLong();
    for (int i = 0; i < others->names.size(); ++i)
        if (others->defaulted[std::size_t(i)] || held->value(0, i + 1).toLongLong() > 0)
            fields_ << others->names[i];
    // Only written fields that the table has and that `textsAsRead` names get their bytes checked.
    for (const QString& f : others->written)
        if (textsAsRead.contains(f, Qt::CaseInsensitive))
            checked_ << f;
    forms_.resize(checked_.size());
    // Nothing to carry: read succeeds with taken_ empty, so every take returns nullopt.
    if (fields_.isEmpty() && checked_.isEmpty())
        return true;
    QStringList names;
    for (const KeyField& k : keys)
        names << quotedName(k.name);
    // Order fields are selected, after the kept and checked ones, only when a sort by `before`
    // follows.
    const QStringList orderFields = order.before ? order.fields : QStringList();
    for (const QString& f : fields_ + checked_ + orderFields)
        names << quotedName(f);
    // The load's order, then the stored order; a table without rowids hands its rows out in
    // its own order.
    const QString select = QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + where;
    const QString fieldList = names.join(QStringLiteral(", "));
    const QString loadOrder = order.sql.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.sql;
    // rowid is appended to the ORDER BY so that rows the load order ties stay in stored order.
    auto rows = db.selectRows(
        QStringLiteral("SELECT rowid, ") + fieldList + select +
            (order.sql.isEmpty() ? QStringLiteral(" ORDER BY rowid") : loadOrder + QStringLiteral(", rowid")),
        values);
    // When the rowid query fails (a table without rowids), the retry starts values at column 0.
    // Without rowids no bytes are read back, so `first` gates every byte record below.
    const int first = rows ? 1 : 0;
    if (!rows)
        rows = db.selectRows(QStringLiteral("SELECT ") + fieldList + select + loadOrder, values);
    if (!rows)
        return false;
    const int keyCount = int(keys.size()), kept = int(fields_.size()), checked = int(checked_.size());
    keyParts_.reserve(std::size_t(replacedRows_) * std::size_t(keyCount));
    values_.reserve(std::size_t(replacedRows_) * std::size_t(kept));
    std::vector<qint64> rowids;
    std::vector<QVariantList> orderValues;
    QList<qsizetype> lostBytes;
    int row = 0;
    // Each row's columns run: rowid (when read), key fields, kept fields, checked fields, order
    // fields; `at` walks them in that order.
    const bool read = forEachRow(*rows, [&] {
        int at = first;
        for (int i = 0; i < keyCount; ++i)
            keyParts_.push_back(keyPart(rows->value(at++), readings_[i]));
        if (first)
            rowids.push_back(rows->value(0).toLongLong());
        for (int i = 0; i < kept; ++i) {
            values_.push_back(rows->value(at++));
            if (first && mayNotBeItsBytes(values_.back()))
                lostBytes << qsizetype(values_.size() - 1);
        }
        for (int i = 0; i < checked; ++i) {
            const QVariant v = rows->value(at++);
            if (first && mayNotBeItsBytes(v))
                texts_[row].append({checked_[i], v.toString(), {}});
        }
        if (order.before) {
            QVariantList o;
            for (int i = 0; i < orderFields.size(); ++i)
                o << rows->value(at++);
            orderValues.push_back(std::move(o));
        }
        ++row;
    });
    if (!read)
        return false;
    // One flag per row read; its size is the row count that take, the chains and the reorder use
    // from here on.
    taken_.assign(std::size_t(row), false);
    // Bytes are read before any reorder, because rowids stay in read order and are indexed by the
    // row as read.
    if (!(lostBytes.isEmpty() || readTextBytes(db, table, rowids, lostBytes)) ||
        !readWrittenTextBytes(db, table, rowids))
        return false;
    if (order.before)
        orderRowsOfEachKey(order.before, orderValues);
    return true;
}

bool KeptColumns::readTextBytes(InputDatabase& db, const QString& table, const std::vector<qint64>& rowids,
                                const QList<qsizetype>& places)
{
    const qsizetype kept = fields_.size();
    QHash<QString, QList<qint64>> rowsOfField;
    for (qsizetype place : places)
        rowsOfField[fields_[place % kept]] << rowids[std::size_t(place / kept)];
    const std::optional<StoredTexts> stored = storedTextBytes(db, table, rowsOfField);
    if (!stored)
        return false;
    for (qsizetype place : places) {
        QVariant& value = values_[std::size_t(place)];
        if (const auto bytes =
                bytesUnlikeText((*stored)[fields_[place % kept]], rowids[std::size_t(place / kept)],
                                value.toString(), db.textEncoding())) {
            // The value becomes the raw bytes, and textBytes_ marks its place so that take reports
            // the flag.
            value = *bytes;
            textBytes_.insert(place);
        }
    }
    return true;
}

bool KeptColumns::readWrittenTextBytes(InputDatabase& db, const QString& table,
                                       const std::vector<qint64>& rowids)
{
    QHash<QString, QList<qint64>> rowsOfField;
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it)
        for (const KeptRow::StoredText& t : it.value())
            rowsOfField[t.field] << rowids[std::size_t(it.key())];
    const std::optional<StoredTexts> stored = storedTextBytes(db, table, rowsOfField);
    if (!stored)
        return false;
    // Only a text that is not its stored bytes keeps them apart; the first row read that
    // holds it so gives the form a row written without a stored row of its own takes.
    QList<int> rows = texts_.keys();
    // QHash keys come in no fixed order; sorting them makes the first row read that holds a text
    // supply its form in forms_.
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        for (KeptRow::StoredText& t : texts_[row]) {
            t.bytes =
                bytesUnlikeText((*stored)[t.field], rowids[std::size_t(row)], t.read, db.textEncoding());
            // t.field was taken from checked_, so checkedField finds it.
            QHash<QString, QByteArray>& forms = forms_[checkedField(t.field)];
            if (t.bytes && !forms.contains(t.read))
                forms.insert(t.read, *t.bytes);
        }
    return true;
}

void KeptColumns::orderRowsOfEachKey(const LoadOrder::Before& before,
                                     const std::vector<QVariantList>& orderValues)
{
    const int rows = int(taken_.size());
    QHash<KeptKey, QList<int>> rowsOfKey;
    for (int r = 0; r < rows; ++r)
        rowsOfKey[keyOfRow(std::size_t(r))].append(r);
    // Row r takes the values of stored row from[r]: the rows of one key change places among
    // themselves.
    std::vector<int> from(std::size_t(rows), 0);
    std::iota(from.begin(), from.end(), 0);
    bool moved = false;
    for (const QList<int>& places : std::as_const(rowsOfKey)) {
        // A key with one row has nothing to reorder.
        if (places.size() < 2)
            continue;
        QList<int> ordered = places;
        // A stable sort keeps, in stored order, the rows that `before` does not tell apart.
        std::stable_sort(ordered.begin(), ordered.end(), [&](int a, int b) {
            return before(orderValues[std::size_t(a)], orderValues[std::size_t(b)]);
        });
        for (qsizetype i = 0; i < places.size(); ++i) {
            // `places` ascend, so the i-th row of the key takes the i-th in sorted order. For rows
            // 2, 5 and 9 sorted as 9, 2, 5: from[2]=9, from[5]=2, from[9]=5.
            from[std::size_t(places[i])] = ordered[i];
            moved = moved || places[i] != ordered[i];
        }
    }
    if (!moved)
        return;
    const std::size_t keyCount = std::size_t(readings_.size()), kept = std::size_t(fields_.size());
    std::vector<KeptKeyPart> keyParts(keyParts_.size());
    std::vector<QVariant> values(values_.size());
    QSet<qsizetype> textBytes;
    QHash<int, QList<KeptRow::StoredText>> texts;
    // Key parts, values, byte flags and texts move together, so each row's data stays aligned
    // under its new index.
    for (std::size_t r = 0; r < std::size_t(rows); ++r) {
        const std::size_t old = std::size_t(from[r]);
        for (std::size_t i = 0; i < keyCount; ++i)
            keyParts[r * keyCount + i] = keyParts_[old * keyCount + i];
        for (std::size_t i = 0; i < kept; ++i) {
            values[r * kept + i] = values_[old * kept + i];
            if (textBytes_.contains(qsizetype(old * kept + i)))
                textBytes.insert(qsizetype(r * kept + i));
        }
        if (const auto t = texts_.constFind(int(old)); t != texts_.cend())
            texts.insert(int(r), *t);
    }
    keyParts_ = std::move(keyParts);
    values_ = std::move(values);
    textBytes_ = std::move(textBytes);
    texts_ = std::move(texts);
}

KeptKey KeptColumns::keyOf(const QVariantList& values) const
{
    KeptKey key;
    for (qsizetype i = 0; i < values.size() && i < readings_.size(); ++i)
        key.parts[i] = keyPart(values[i], readings_[i]);
    return key;
}

KeptKey KeptColumns::keyOfRow(std::size_t row) const
{
    const std::size_t count = std::size_t(readings_.size());
    KeptKey key;
    for (std::size_t i = 0; i < count; ++i)
        key.parts[i] = keyParts_[row * count + i];
    return key;
}

bool KeptColumns::rowHasKey(std::size_t row, const KeptKey& key) const
{
    const std::size_t count = std::size_t(readings_.size());
    for (std::size_t i = 0; i < count; ++i)
        if (!(keyParts_[row * count + i] == key.parts[i]))
            return false;
    return true;
}

void KeptColumns::linkRowsOfEachKey()
{
    // following_ links each row to the next row of its key; a chain keeps the first and last rows
    // so that appending takes constant time.
    following_.assign(taken_.size(), -1);
    chains_.reserve(qsizetype(taken_.size()));
    for (int row = 0; row < int(taken_.size()); ++row) {
        const KeptKey key = keyOfRow(std::size_t(row));
        auto chain = chains_.find(key);
        if (chain == chains_.end()) {
            chains_.insert(key, Chain{row, row});
        } else {
            following_[std::size_t(chain->last)] = row;
            chain->last = row;
        }
    }
    linked_ = true;
}

int KeptColumns::takeRow(const KeptKey& key)
{
    // Rows before `next_` are all taken: the row there, when it has the key, is the first
    // of its key not taken.
    while (next_ < taken_.size() && taken_[next_])
        ++next_;
    // Rows written in stored order are found here, and the chains are never built.
    if (next_ < taken_.size() && rowHasKey(next_, key))
        return int(next_++);
    if (!linked_)
        linkRowsOfEachKey();
    auto chain = chains_.find(key);
    if (chain == chains_.end())
        return -1;
    // Rows taken through the fast path stay in their chains; they are skipped here and dropped
    // from its head.
    while (chain->first >= 0 && taken_[std::size_t(chain->first)])
        chain->first = following_[std::size_t(chain->first)];
    const int row = chain->first;
    // Only the chain's head moves past the row; take marks it in taken_.
    if (row >= 0)
        chain->first = following_[std::size_t(row)];
    return row;
}

void KeptColumns::takeInto(const QVariantList& key, QStringList& fields, QVariantList& values,
                           QList<bool>& textBytes)
{
    const std::optional<KeptRow> row = take(key);
    // Padding to the writer's own fields keeps its flags aligned before the kept flags are
    // appended.
    textBytes.resize(fields.size(), false);
    // Texts are restored over the writer's own fields only, before the kept fields are appended,
    // and even when no stored row is left.
    restoreTexts(row ? &*row : nullptr, fields, values, textBytes);
    if (!row)
        return;
    textBytes << row->textBytes;
    fields << fields_;
    values << row->values;
}

std::optional<KeptRow> KeptColumns::take(const QVariantList& key)
{
    // The key must have one value per key field; with no key fields, an empty key names the one
    // key all rows share.
    if (taken_.empty() || key.size() != readings_.size())
        return std::nullopt;
    const int row = takeRow(keyOf(key));
    if (row < 0)
        return std::nullopt;
    taken_[std::size_t(row)] = true;
    const qsizetype kept = fields_.size();
    KeptRow out;
    out.values.reserve(kept);
    out.textBytes.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i) {
        // The same flat index as in read: row times kept count plus field.
        const qsizetype place = qsizetype(row) * kept + i;
        out.values << values_[std::size_t(place)];
        out.textBytes << textBytes_.contains(place);
    }
    // A row without texts beyond ASCII gets an empty list.
    out.texts = texts_.value(row);
    return out;
}
