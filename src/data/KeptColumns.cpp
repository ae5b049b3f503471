#include "data/KeptColumns.h"

#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WriteValues.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Whether a text may read as a number: its first character that is no blank begins one
// (a quick answer for the IDs, which mostly do not).
bool mayReadAsNumber(const QString& text)
{
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    return false;
}

// A key's value as the field's reading compares it. Stored bytes count as their text.
KeptKeyPart keyPart(const QVariant& stored, KeyReading reading)
{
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
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        part.isNumber = true;
        part.number = v.toDouble();
        return part;
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        if (mayReadAsNumber(s) && readsAsNumber(s)) {
            part.isNumber = true;
            part.number = leadingNumber(s);
        } else {
            part.text = s;
        }
        return part;
    }
    default:
        if (!v.isNull() && readsAsNumber(v)) {
            part.isNumber = true;
            part.number = leadingNumber(v);
        } else {
            part.text = cellText(v);
        }
        return part;
    }
}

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
    if (!p.isNumber)
        return qHash(p.text);
    const double n = p.number == 0 ? 0.0 : p.number; // -0 as 0
    return mixed(std::bit_cast<std::uint64_t>(n));
}

// The columns of `table` (ordinary ones: no generated column takes a value) other than
// `written`, and for each whether it has a default.
struct OtherColumns
{
    QStringList names;
    std::vector<bool> defaulted;
};

std::optional<OtherColumns> otherColumns(InputDatabase& db, const QString& table, const QStringList& written)
{
    const auto info = db.select(QStringLiteral("PRAGMA table_info(") + table + u')');
    if (!info || info->isEmpty())
        return std::nullopt;
    OtherColumns out;
    for (int r = 0; r < info->rowCount(); ++r) {
        const QString name = info->value(r, QStringLiteral("name")).toString();
        if (written.contains(name, Qt::CaseInsensitive))
            continue;
        out.names << name;
        out.defaulted.push_back(!info->value(r, QStringLiteral("dflt_value")).isNull());
    }
    return out;
}

// Whether a value read back as a text may have lost bytes: a stored text that is no
// UTF-8 comes back with replacement characters in their place.
bool mayHaveLostBytes(const QVariant& v)
{
    return v.typeId() == QMetaType::QString &&
           static_cast<const QString*>(v.constData())->contains(QChar::ReplacementCharacter);
}

} // namespace

size_t qHash(const KeptKey& key, size_t seed)
{
    return size_t(
        mixed((partHash(key.parts[0]) * 31 + partHash(key.parts[1])) * 31 + partHash(key.parts[2])) ^ seed);
}

bool KeptColumns::read(InputDatabase& db, const QString& table, const QStringList& written,
                       const QList<KeyField>& keys, const QString& where, const QVariantList& values,
                       const QString& order)
{
    *this = KeptColumns();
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
    const auto held = db.select(QStringLiteral("SELECT ") + counts.join(QStringLiteral(", ")) +
                                    QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + where,
                                values);
    if (!held || held->rowCount() != 1)
        return false;
    replacedRows_ = held->value(0, 0).toLongLong();
    for (int i = 0; i < others->names.size(); ++i)
        if (others->defaulted[std::size_t(i)] || held->value(0, i + 1).toLongLong() > 0)
            fields_ << others->names[i];
    if (fields_.isEmpty())
        return true;
    QStringList names;
    for (const KeyField& k : keys)
        names << quotedName(k.name);
    for (const QString& f : fields_)
        names << quotedName(f);
    // The load's order, then the stored order; a table without rowids hands its rows out in
    // its own order.
    const QString select = QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + where;
    const QString fieldList = names.join(QStringLiteral(", "));
    const QString loadOrder = order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order;
    auto rows = db.selectRows(
        QStringLiteral("SELECT rowid, ") + fieldList + select +
            (order.isEmpty() ? QStringLiteral(" ORDER BY rowid") : loadOrder + QStringLiteral(", rowid")),
        values);
    const int first = rows ? 1 : 0;
    if (!rows)
        rows = db.selectRows(QStringLiteral("SELECT ") + fieldList + select + loadOrder, values);
    if (!rows)
        return false;
    const int keyCount = int(keys.size()), kept = int(fields_.size());
    keyParts_.reserve(std::size_t(replacedRows_) * std::size_t(keyCount));
    values_.reserve(std::size_t(replacedRows_) * std::size_t(kept));
    std::vector<qint64> rowids;
    QList<qsizetype> lostBytes;
    while (rows->next()) {
        for (int i = 0; i < keyCount; ++i)
            keyParts_.push_back(keyPart(rows->value(first + i), readings_[i]));
        if (first)
            rowids.push_back(rows->value(0).toLongLong());
        for (int i = 0; i < kept; ++i) {
            values_.push_back(rows->value(first + keyCount + i));
            if (first && mayHaveLostBytes(values_.back()))
                lostBytes << qsizetype(values_.size() - 1);
        }
    }
    taken_.assign(values_.size() / std::size_t(kept), false);
    return lostBytes.isEmpty() || readTextBytes(db, table, rowids, lostBytes);
}

bool KeptColumns::readTextBytes(InputDatabase& db, const QString& table, const std::vector<qint64>& rowids,
                                const QList<qsizetype>& places)
{
    const qsizetype kept = fields_.size();
    for (qsizetype place : places) {
        const QString field = quotedName(fields_[place % kept]);
        const auto bytes = db.select(QStringLiteral("SELECT CAST(%1 AS BLOB) FROM %2 WHERE rowid = ? AND "
                                                    "typeof(%1) = 'text'")
                                         .arg(field, table),
                                     {rowids[std::size_t(place / kept)]});
        if (!bytes)
            return false;
        if (bytes->rowCount() != 1)
            continue;
        values_[std::size_t(place)] = bytes->value(0, 0);
        textBytes_.insert(place);
    }
    return true;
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
    if (next_ < taken_.size() && rowHasKey(next_, key))
        return int(next_++);
    if (!linked_)
        linkRowsOfEachKey();
    auto chain = chains_.find(key);
    if (chain == chains_.end())
        return -1;
    while (chain->first >= 0 && taken_[std::size_t(chain->first)])
        chain->first = following_[std::size_t(chain->first)];
    const int row = chain->first;
    if (row >= 0)
        chain->first = following_[std::size_t(row)];
    return row;
}

void KeptColumns::takeInto(const QVariantList& key, QStringList& fields, QVariantList& values,
                           QList<bool>& textBytes)
{
    const std::optional<KeptRow> row = take(key);
    if (!row)
        return;
    textBytes.resize(fields.size(), false);
    textBytes << row->textBytes;
    fields << fields_;
    values << row->values;
}

std::optional<KeptRow> KeptColumns::take(const QVariantList& key)
{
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
        const qsizetype place = qsizetype(row) * kept + i;
        out.values << values_[std::size_t(place)];
        out.textBytes << textBytes_.contains(place);
    }
    return out;
}
