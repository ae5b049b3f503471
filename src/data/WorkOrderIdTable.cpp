/*
 * Builds the connection's temporary ID table that InWorkOrderIdTable's condition reads: one row
 * per ID, inserted through execForRows.
 */
#include "data/WorkOrderIdTable.h"

#include "data/InputDatabase.h"

#include <optional>

QString InWorkOrderIdTable()
{
    return QStringLiteral("CAST(Job_ID AS TEXT) IN (SELECT Job_ID FROM temp.corvane_work_order_ids)");
}

bool MakeWorkOrderIdTable(InputDatabase& db, const QStringList& ids)
{
    // Dropping first lets CREATE succeed even when a table is left over on the connection.
    return db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.corvane_work_order_ids")) &&
           db.exec(QStringLiteral("CREATE TEMP TABLE corvane_work_order_ids (Job_ID)")) &&
           db.execForRows(QStringLiteral("INSERT INTO temp.corvane_work_order_ids VALUES (?)"),
                          int(ids.size()), [&](int r) { return std::optional<QVariantList>({ids[r]}); });
}

bool DropWorkOrderIdTable(InputDatabase& db)
{
    return db.exec(QStringLiteral("DROP TABLE temp.corvane_work_order_ids"));
}
