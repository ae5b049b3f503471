#include "data/KeptColumns.h"

#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/WorkOrderIdTable.h"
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

// A key's value as the load compares it.
KeptKeyPart keyPart(const QVariant& v)
{
    KeptKeyPart part;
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

// Whether a Job_ID is one of `ids`, as the work-order ID table compares it (by its text):
// nullopt for a value whose text the database might write otherwise (a real, a blob).
std::optional<bool> listed(const QSet<QString>& ids, const QVariant& id)
{
    switch (id.typeId()) {
    case QMetaType::QString:
        return ids.contains(*static_cast<const QString*>(id.constData()));
    case QMetaType::LongLong:
    case QMetaType::Int:
        return ids.contains(QString::number(id.toLongLong()));
    default:
        if (id.isNull())
            return false;
        return std::nullopt;
    }
}

} // namespace

size_t qHash(const KeptKey& key, size_t seed)
{
    return size_t(mixed(partHash(key.parts[0]) * 31 + partHash(key.parts[1])) ^ seed);
}

bool KeptColumns::read(InputDatabase& db, const QString& table, const QStringList& written,
                       const QStringList& keyFields, const QString& where, const QVariantList& values)
{
    return readRows(db, table, written, keyFields, where, values, nullptr) == Outcome::Read;
}

bool KeptColumns::readListed(InputDatabase& db, const QString& table, const QStringList& written,
                             const QStringList& keyFields, const QSet<QString>& ids)
{
    const Outcome outcome = readRows(db, table, written, keyFields, InWorkOrderIdTable(), {}, &ids);
    // A Job_ID this side cannot compare as the database does leaves the picking to it.
    if (outcome == Outcome::IdNotComparable)
        return readRows(db, table, written, keyFields, InWorkOrderIdTable(), {}, nullptr) == Outcome::Read;
    return outcome == Outcome::Read;
}

KeptColumns::Outcome KeptColumns::readRows(InputDatabase& db, const QString& table,
                                           const QStringList& written, const QStringList& keyFields,
                                           const QString& where, const QVariantList& values,
                                           const QSet<QString>* ids)
{
    *this = KeptColumns();
    if (keyFields.size() > qsizetype(std::size(KeptKey{}.parts)))
        return Outcome::Failed;
    const std::optional<OtherColumns> others = otherColumns(db, table, written);
    if (!others)
        return Outcome::Failed;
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
        return Outcome::Failed;
    replacedRows_ = held->value(0, 0).toLongLong();
    for (int i = 0; i < others->names.size(); ++i)
        if (others->defaulted[std::size_t(i)] || held->value(0, i + 1).toLongLong() > 0)
            fields_ << others->names[i];
    if (fields_.isEmpty())
        return Outcome::Read;
    QStringList names;
    for (const QString& f : keyFields + fields_)
        names << quotedName(f);
    // The rows of listed work orders are picked out here, in one pass over the table, since
    // the database would look every row's ID up in the list again.
    const QString select = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
                           QStringLiteral(" FROM ") + table +
                           (ids ? QString() : QStringLiteral(" WHERE ") + where);
    // The stored order; a table without rowids hands its rows out in its own order.
    auto rows = db.selectRows(select + QStringLiteral(" ORDER BY rowid"), values);
    if (!rows)
        rows = db.selectRows(select, values);
    if (!rows)
        return Outcome::Failed;
    const int keys = int(keyFields.size()), kept = int(fields_.size());
    keys_.reserve(std::size_t(replacedRows_));
    values_.reserve(std::size_t(replacedRows_) * std::size_t(kept));
    while (rows->next()) {
        if (ids) {
            const std::optional<bool> in = listed(*ids, rows->value(0));
            if (!in)
                return Outcome::IdNotComparable;
            if (!*in)
                continue;
        }
        KeptKey key;
        for (int i = 0; i < keys; ++i)
            key.parts[i] = keyPart(rows->value(i));
        keys_.push_back(std::move(key));
        for (int i = 0; i < kept; ++i)
            values_.push_back(rows->value(keys + i));
    }
    taken_.assign(keys_.size(), false);
    return Outcome::Read;
}

void KeptColumns::linkRowsOfEachKey()
{
    following_.assign(keys_.size(), -1);
    chains_.reserve(qsizetype(keys_.size()));
    for (int row = 0; row < int(keys_.size()); ++row) {
        auto chain = chains_.find(keys_[std::size_t(row)]);
        if (chain == chains_.end()) {
            chains_.insert(keys_[std::size_t(row)], Chain{row, row});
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
    if (next_ < keys_.size() && keys_[next_] == key)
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

std::optional<QVariantList> KeptColumns::take(const QVariantList& key)
{
    if (keys_.empty() || key.size() > qsizetype(std::size(KeptKey{}.parts)))
        return std::nullopt;
    KeptKey k;
    for (qsizetype i = 0; i < key.size(); ++i)
        k.parts[i] = keyPart(key[i]);
    const int row = takeRow(k);
    if (row < 0)
        return std::nullopt;
    taken_[std::size_t(row)] = true;
    const qsizetype kept = fields_.size();
    QVariantList out;
    out.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i)
        out << values_[std::size_t(row) * std::size_t(kept) + std::size_t(i)];
    return out;
}
