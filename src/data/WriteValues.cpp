/*
 * Converts grid cells into values for input-database fields and builds the SQL statements the
 * writers use. Converters that can refuse a cell return nullopt; the others always give a value,
 * Null standing for an empty field.
 */
#include "data/WriteValues.h"

#include "common/DateTime.h"
#include "common/Truth.h"
#include "common/Values.h"
#include "data/InputDatabase.h"

std::optional<QVariant> numberAsIs(const QVariant& cell)
{
    if (cell.isNull())
        return QVariant();
    switch (cell.typeId()) {
    case QMetaType::Bool:
        // true becomes -1 and false 0.
        return QVariant(cell.toBool() ? -1 : 0);
    case QMetaType::QString: {
        // Text is trimmed first: "  " gives Null, and " 12.5 " gives 12.5 when readsAsNumber takes
        // it.
        const QString t = cell.toString().trimmed();
        if (t.isEmpty())
            return QVariant();
        if (!readsAsNumber(t))
            return std::nullopt;
        return QVariant(t.toDouble());
    }
    // Dates are refused rather than turned into numbers.
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return std::nullopt;
    default:
        if (!cell.canConvert<double>())
            return std::nullopt;
        return QVariant(cell.toDouble());
    }
}

QVariant textOrNull(const QVariant& cell)
{
    return cell.isNull() ? QVariant() : QVariant(cellText(cell));
}

QVariant trimmedOrNull(const QVariant& cell)
{
    const QString t = cellText(cell).trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QVariant truthField(const QVariant& cell)
{
    return QVariant(int(toTruth(cellIsTrue(cell))));
}

std::optional<QVariant> dateField(const QVariant& cell, bool dayFirst)
{
    // Blank text counts as empty only when the cell holds neither a date nor a date and time.
    if (cellText(cell).trimmed().isEmpty() && cell.typeId() != QMetaType::QDateTime &&
        cell.typeId() != QMetaType::QDate)
        return QVariant();
    auto date = cellDate(cell, dayFirst);
    if (!date)
        return std::nullopt;
    return QVariant(isoText(*date));
}

QStringList tableFields(InputDatabase& db, const QString& table)
{
    // LIMIT 0 reads no rows, only the field names. The table name goes in as given.
    auto rs = db.select(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" LIMIT 0"));
    return rs ? rs->fieldNames() : QStringList();
}

QString quotedName(const QString& field)
{
    // a"b becomes "a""b".
    return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString insertStatement(const QString& table, const QStringList& fields, const QList<bool>& textBytes)
{
    QStringList names, marks;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        names << quotedName(fields[i]);
        // value(i) gives false past the end of textBytes, so a shorter list leaves the remaining
        // fields as plain "?".
        marks << (textBytes.value(i) ? QStringLiteral("CAST(? AS TEXT)") : QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

QString updateByRowidStatement(const QString& table, const QStringList& fields)
{
    QStringList sets;
    for (const QString& f : fields)
        sets << quotedName(f) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", ")));
}

double singleField(float v)
{
    // Goes through 7-digit text: 7163.759765625 becomes "7163.76", then the double 7163.76.
    return QString::number(double(v), 'g', 7).toDouble();
}
