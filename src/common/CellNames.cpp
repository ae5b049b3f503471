/*
 * Builds the texts that name a place and a cell in messages. Each function appends to what the one
 * before it returned, passing IDs and cells through the shown-text helpers.
 */
#include "common/CellNames.h"

#include "common/Values.h"

QString workOrderPlace(const QString& id)
{
    return QStringLiteral("Work order ") + shownText(id);
}

QString operationPlace(const QString& owner, const QString& taskNum)
{
    return owner + QStringLiteral(", operation ") + shownText(taskNum);
}

QString namedCell(const QString& where, const char* field, const QVariant& cell)
{
    return where + QStringLiteral(", ") + QLatin1String(field) + QStringLiteral(": ") + shownValue(cell);
}

// For example, a why of "is negative" gives "<where>, BatchSize: <shown cell> is negative.".
QString namedCell(const QString& where, const char* field, const QVariant& cell, const char* why)
{
    return namedCell(where, field, cell) + QLatin1Char(' ') + QLatin1String(why) + QLatin1Char('.');
}
