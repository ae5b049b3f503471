#include "data/SqlRowOrder.h"

#include "common/Values.h"
#include "data/InputDatabase.h"

namespace {

enum class Kind { Null, Integer, Real, Text, Other };

Kind kindOf(const QVariant& v)
{
    if (v.isNull())
        return Kind::Null;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return Kind::Integer;
    case QMetaType::Double:
        return Kind::Real;
    case QMetaType::QString:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

// The rank of a kind in ORDER BY: Null, numbers, texts, blobs.
int rankOf(Kind k)
{
    switch (k) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
    case Kind::Real:
        return 1;
    case Kind::Text:
        return 2;
    default:
        return 3;
    }
}

template <typename T> SqlOrder ordered(const T& a, const T& b)
{
    return a < b ? SqlOrder::Before : b < a ? SqlOrder::After : SqlOrder::Same;
}

// Texts of plain ASCII characters order alike as characters and as stored bytes, in
// UTF-8 and in either UTF-16; and a plain ASCII text as read was stored as just those
// bytes (the database never reads other bytes as ASCII characters).
SqlOrder textOrder(const QString& a, const QString& b)
{
    if (!isPlainAscii(a) || !isPlainAscii(b))
        return SqlOrder::Unknown;
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? SqlOrder::Before : c > 0 ? SqlOrder::After : SqlOrder::Same;
}

} // namespace

SqlOrder sqlOrder(const QVariant& a, const QVariant& b)
{
    const Kind ka = kindOf(a), kb = kindOf(b);
    if (ka == Kind::Other || kb == Kind::Other)
        return SqlOrder::Unknown;
    if (rankOf(ka) != rankOf(kb))
        return ordered(rankOf(ka), rankOf(kb));
    if (ka != kb)
        return SqlOrder::Unknown; // an integer against a real
    switch (ka) {
    case Kind::Integer:
        return ordered(a.toLongLong(), b.toLongLong());
    case Kind::Real:
        return ordered(a.toDouble(), b.toDouble());
    case Kind::Text:
        return textOrder(*static_cast<const QString*>(a.constData()),
                         *static_cast<const QString*>(b.constData()));
    default:
        return SqlOrder::Same; // both Null
    }
}

bool RisingKeys::follow(std::initializer_list<QVariant> keys)
{
    const bool first = last_.empty();
    firstKeyRepeated_ = false;
    if (!first) {
        if (last_.size() != keys.size())
            return false;
        SqlOrder order = SqlOrder::Same;
        for (std::size_t i = 0; i < keys.size() && order == SqlOrder::Same; ++i) {
            order = sqlOrder(last_[i], keys.begin()[i]);
            if (i == 0)
                firstKeyRepeated_ = order == SqlOrder::Same;
        }
        if (order != SqlOrder::Before)
            return false;
    }
    last_.assign(keys.begin(), keys.end());
    return true;
}

bool OrdersByStoredValues(InputDatabase& db, const QString& table)
{
    const auto rs = db.select(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE type IN ('table', "
                                             "'view') AND name = ? COLLATE NOCASE"),
                              {table});
    if (!rs || rs->rowCount() != 1)
        return false;
    const QString type = rs->value(0, 0).toString();
    const QString sql = rs->value(0, 1).toString();
    // A declared collation, or a virtual table's module, may order its fields otherwise.
    return type == QLatin1String("table") && !sql.contains(QLatin1String("COLLATE"), Qt::CaseInsensitive) &&
           !sql.contains(QLatin1String("VIRTUAL"), Qt::CaseInsensitive);
}

bool DeclaredColumns::comparesTextAsIs(const QString& field) const
{
    for (int i = 0; i < names.size() && i < types.size(); ++i) {
        if (names[i].compare(field, Qt::CaseInsensitive) != 0)
            continue;
        // The database's rules for a declared type's affinity, in their order.
        const QString type = types[i].toUpper();
        if (type.contains(QLatin1String("INT")))
            return false;
        if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
            type.contains(QLatin1String("TEXT")))
            return true;
        return type.isEmpty() || type.contains(QLatin1String("BLOB"));
    }
    return false;
}

std::optional<DeclaredColumns> DeclaredColumnsOf(InputDatabase& db, const QString& table)
{
    const auto rs = db.select(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    if (!rs || rs->isEmpty())
        return std::nullopt;
    DeclaredColumns columns;
    for (int r = 0; r < rs->rowCount(); ++r) {
        columns.names << rs->value(r, 0).toString();
        columns.types << rs->value(r, 1).toString();
    }
    return columns;
}
