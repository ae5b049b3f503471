/*
 * Sets up the demo shop in a throw-away database built from its SQL script, with the fake UI
 * attached to a fresh state and a fixed start time; load then runs the program's own input load.
 * The two free functions turn the held grid tables and the stored table rows into plain text, so
 * that whole tables can be compared with a single string check.
 */
#include "support/DemoShop.h"

#include "commands/OpenInputCommand.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/InputLoad.h"

DemoShop::DemoShop(const QString& encoding) : db(QStringLiteral("demo.db"), true, encoding)
{
    db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
    ui.attachTo(s);
    s.StartTimeText = QStringLiteral(" 01/04/27 06:00 AM ");
}

bool DemoShop::load()
{
    // The && stops at a failed open, so the input load runs only on an opened database.
    return db.openIn(s) && OpenInputFile(s);
}

QString heldAndStoredWorkOrders(ProgramState& s)
{
    QString out;
    // The Jobs grid comes first, then the Operations grid, cell by cell, each cell as its type
    // name and text; the stored Jobs and TASKS rows follow.
    for (const GridTable* t : {&s.JobTable, &s.OperationTable})
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                out += QString::fromLatin1(t->value(r, c).typeName()) + u':' + t->text(r, c) + u'|';
    return out + storedRows(s, QStringLiteral("Jobs")) + storedRows(s, QStringLiteral("TASKS"));
}

QString storedRows(ProgramState& s, const QString& table)
{
    // A marker text is returned instead of failing, so a comparison still shows what went wrong.
    if (!s.InputDbConnection)
        return QStringLiteral("no database");
    const auto rows = s.InputDbConnection->select(QStringLiteral("SELECT * FROM ") + table +
                                                  QStringLiteral(" ORDER BY rowid"));
    if (!rows)
        return QStringLiteral("no table ") + table;
    QString out;
    for (int r = 0; r < rows->rowCount(); ++r) {
        QStringList values;
        for (int c = 0; c < rows->fieldCount(); ++c) {
            const QVariant& v = rows->value(r, c);
            // A null value is written as "Null" without a type, so it stays distinct from an empty
            // text such as "QString:".
            values << (v.isNull() ? QStringLiteral("Null")
                                  : QString::fromLatin1(v.typeName()) + u':' + cellText(v));
        }
        out += values.join(u'|') + u'\n';
    }
    return out;
}
