#include "model/ModelCells.h"

#include "common/CellNames.h"
#include "common/Values.h"

std::optional<std::int16_t> truthCell(const QVariant& cell)
{
    if (isNullCell(cell))
        return std::nullopt;
    if (cell.typeId() == QMetaType::Bool)
        return std::int16_t(cell.toBool() ? -1 : 0);
    // Whole numbers (as the database and the grids give them) always have a text that
    // reads as themselves: no text needs making.
    if (cell.typeId() == QMetaType::Int || cell.typeId() == QMetaType::LongLong)
        return std::int16_t(cell.toLongLong() != 0 ? -1 : 0);
    const QString text = cellText(cell).trimmed();
    if (text.isEmpty())
        return std::int16_t(0);
    if (readsAsNumber(cell))
        return std::int16_t(leadingNumber(cell) != 0 ? -1 : 0);
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return std::int16_t(-1);
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return std::int16_t(0);
    return std::nullopt;
}

void requireNumber(const QVariant& cell, const QString& jobId, const QVariant* taskNum, const char* field)
{
    if (!holdsNoNumber(cell))
        return;
    const QString order = workOrderPlace(jobId);
    throw UnusableCell{namedCell(taskNum ? operationPlace(order, cellText(*taskNum)) : order, field, cell)};
}

void refuseCell(const CellPlace& where, const QString& field, const QVariant& cell, const QString& must)
{
    const QString what = must.isEmpty() ? shownValue(cell) : shownValue(cell) + QLatin1Char(' ') + must;
    throw CellRefusal{where.text() + QStringLiteral(", ") + field + QStringLiteral(": ") + what +
                      QLatin1Char('.')};
}

std::int16_t integerCell(const QVariant& cell, const CellPlace& where, const QString& field)
{
    if (isNullCell(cell))
        refuseCell(where, field, cell);
    const std::optional<std::int16_t> n = toInteger(leadingNumber(cell));
    if (!n)
        refuseCell(where, field, cell, QStringLiteral("is not a whole number from -32768 to 32767"));
    return *n;
}

std::int32_t longCell(double value, const QVariant& cell, const CellPlace& where, const QString& field)
{
    const std::optional<std::int32_t> n = toLong(value);
    if (!n)
        refuseCell(where, field, cell,
                   QStringLiteral("gives a whole number beyond -2147483648 to 2147483647"));
    return *n;
}
