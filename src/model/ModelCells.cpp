/*
 * Converts input-table cells for the model build and turns cells it cannot take into exceptions
 * that name them. truthCell maps yes/no cells to -1 or 0, requireNumber throws UnusableCell, and
 * refuseCell throws CellRefusal. CellPlace holds only an ID, a row and a pointer to a Task_Num
 * cell, and its text() is built only on these throwing paths.
 */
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
    // A blank or all-space text counts as no, while a Null cell gave nullopt above.
    if (text.isEmpty())
        return std::int16_t(0);
    // Numeric text reads by its leading number: "0.0" gives 0 and "2" gives -1. Only text that is
    // no number is matched against True and False, in any case; anything else, such as "yes",
    // gives nullopt.
    if (readsAsNumber(cell))
        return std::int16_t(leadingNumber(cell) != 0 ? -1 : 0);
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return std::int16_t(-1);
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return std::int16_t(0);
    return std::nullopt;
}

void requireNumber(const QVariant& cell, const CellPlace& where, const char* field)
{
    if (holdsNoNumber(cell))
        throw UnusableCell{namedCell(where.text(), field, cell)};
}

CellPlace CellPlace::operation(const QVariant& taskNum, int operationRow) const
{
    CellPlace place = *this;
    // Only the address of the Task_Num cell is stored, so that cell must outlive the returned
    // place.
    place.taskNum_ = &taskNum;
    place.operationRow_ = operationRow;
    return place;
}

QString CellPlace::text() const
{
    const QString order =
        isBlankText(id_) ? QStringLiteral("Work order row %1").arg(row_) : workOrderPlace(id_);
    // Example: a work order with a blank ID on row 3 and an operation with a blank Task_Num on row
    // 7 give operationPlace("Work order row 3", "row 7").
    return taskNum_ ? operationPlace(order, operationName(*taskNum_, operationRow_)) : order;
}

QString operationName(const QVariant& taskNum, int operationRow)
{
    const QString text = cellText(taskNum);
    return isBlankText(text) ? QStringLiteral("row %1").arg(operationRow) : text;
}

void refuseCell(const CellPlace& where, const char* field, const QVariant& cell, const QString& must)
{
    const QString named = namedCell(where.text(), field, cell);
    throw CellRefusal{(must.isEmpty() ? named : named + QLatin1Char(' ') + must) + QLatin1Char('.')};
}

std::int16_t integerCell(const QVariant& cell, const CellPlace& where, const char* field)
{
    if (isNullCell(cell))
        refuseCell(where, field, cell);
    // The leading number is rounded into the 16-bit range; a fraction rounds rather than failing,
    // and only an out-of-range value is refused.
    const std::optional<std::int16_t> n = toInteger(leadingNumber(cell));
    if (!n)
        refuseCell(where, field, cell, QLatin1String(IntegerRangeText));
    return *n;
}

std::int32_t longCell(double value, const QVariant& cell, const CellPlace& where, const char* field)
{
    const std::optional<std::int32_t> n = toLong(value);
    if (!n)
        refuseCell(where, field, cell,
                   QStringLiteral("gives a whole number beyond -2147483648 to 2147483647"));
    return *n;
}
