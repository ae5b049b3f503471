#include "model/ModelCells.h"

#include "common/Values.h"

std::optional<std::int16_t> truthCell(const QVariant& cell)
{
    if (isNullCell(cell))
        return std::nullopt;
    if (cell.typeId() == QMetaType::Bool)
        return std::int16_t(cell.toBool() ? -1 : 0);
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
