#pragma once
// Small aids of the tests of the window saves on the demo shop.
#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "data/InputDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>

// Runs `write` in one transaction on the state's input database.
inline bool inTransaction(ProgramState& s, const std::function<bool(InputDatabase&)>& write)
{
    return WriteInTransaction(s.InputDbConnection.get(), write);
}

// The first row of `t` whose `column` shows `text`; -1 when none does.
inline int rowWith(const GridTable& t, int column, const QString& text)
{
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.text(r, column) == text)
            return r;
    return -1;
}

// The index of the worker pattern named `name`; -1 when none is.
inline int patternNamed(const ProgramState& s, const QString& name)
{
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i)
        if (s.ExceptionPatterns[i].PatternName == name)
            return int(i);
    return -1;
}

// The names of the columns of `table`, in their order.
inline QStringList columnsOf(InputDatabase& db, const QString& table)
{
    QStringList names;
    const auto info = db.select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (int r = 0; info && r < info->rowCount(); ++r)
        names << info->value(r, QStringLiteral("name")).toString();
    return names;
}
