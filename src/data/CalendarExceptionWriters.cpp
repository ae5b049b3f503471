#include "data/CalendarExceptionWriters.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"

namespace {

const QString ShopTable = QStringLiteral("CalExcep_periodsShop");
const QString PatternTable = QStringLiteral("CalExcepWorkers");
const QString ResourceListTable = QStringLiteral("CalExcep_McListWorkers");
const QString PeriodTable = QStringLiteral("CalExcep_periodsWorkers");

QVariant yesNo(bool yes)
{
    return yes ? -1 : 0;
}

// The Resource IDs of a worker pattern: the IDs it keeps beside its indices, so that a
// re-sorted resource table never files it under other resources; the ID now in the
// resource's row only when the pattern holds no IDs of its own.
QStringList patternResourceIds(const ProgramState& s, const ExceptionPatternRecord& p)
{
    const int count = p.resourceCount();
    QStringList ids;
    const bool ownIds = p.PatternResourceIDs.size() == qsizetype(p.PatternResources.size());
    for (int k = 1; k <= count; ++k) {
        if (ownIds) {
            ids << p.PatternResourceIDs[k];
            continue;
        }
        const int row = p.PatternResources[std::size_t(k)] - 1;
        if (row >= 0 && row < s.ResourceTable.rowCount())
            ids << s.ResourceTable.text(row, ResourceColumn::Id);
    }
    return ids;
}

bool insertPeriods(InputDatabase& db, const QString& table, const ExceptionPatternRecord& p,
                   const QString* name)
{
    QStringList fields{QStringLiteral("Start_time"), QStringLiteral("End_time"), QStringLiteral("On_or_off")};
    if (name)
        fields.prepend(QStringLiteral("CalExcep_name"));
    for (int k = 1; k <= p.periodCount(); ++k) {
        const bool on = std::size_t(k) < p.PeriodOnOff.size() && p.PeriodOnOff[std::size_t(k)] == 1;
        const std::size_t at = std::size_t(k);
        QVariantList values{isoText(p.PeriodStart[at]), isoText(p.PeriodEnd[at]), yesNo(on)};
        if (name)
            values.prepend(*name);
        if (!db.insert(table, fields, values))
            return false;
    }
    return true;
}

bool insertPattern(const ProgramState& s, InputDatabase& db, const ExceptionPatternRecord& p)
{
    const QString& name = p.PatternName;
    if (!db.insert(PatternTable, {QStringLiteral("CalExcep_name"), QStringLiteral("Activated")},
                   {name, yesNo(p.Activated == -1)}))
        return false;
    for (const QString& id : patternResourceIds(s, p))
        if (!db.insert(ResourceListTable, {QStringLiteral("CalExcep_name"), QStringLiteral("MC_ID")},
                       {name, id}))
            return false;
    return insertPeriods(db, PeriodTable, p, &name);
}

bool failed(ProgramState& s)
{
    s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Error in saving calendar exceptions to file"),
                                              s.InputDbConnection.get()));
    return false;
}

} // namespace

bool WriteShopPeriodsToDB(const ProgramState& s, InputDatabase& db)
{
    return !s.ExceptionPatterns.empty() && db.exec(QStringLiteral("DELETE FROM ") + ShopTable) &&
           insertPeriods(db, ShopTable, s.ExceptionPatterns[0], nullptr);
}

bool WritePatternRows(const ProgramState& s, InputDatabase& db, int pattern)
{
    if (pattern < 1 || pattern >= int(s.ExceptionPatterns.size()))
        return false;
    const ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
    for (const QString& table : {PatternTable, ResourceListTable, PeriodTable})
        if (!db.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE CalExcep_name = ?"),
                     {p.PatternName}))
            return false;
    return insertPattern(s, db, p);
}

bool WriteAllPatternRows(const ProgramState& s, InputDatabase& db)
{
    for (const QString& table : {PatternTable, ResourceListTable, PeriodTable})
        if (!db.exec(QStringLiteral("DELETE FROM ") + table))
            return false;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i)
        if (!insertPattern(s, db, s.ExceptionPatterns[i]))
            return false;
    return true;
}

bool SaveShopExceptions(ProgramState& s)
{
    if (!s.InputDbConnection || !s.InputDbConnection->isOpen()) {
        s.dialogs().messageBox(QStringLiteral("Error in saving shop calendar exceptions to file"));
        return false;
    }
    if (!WriteInTransaction(s.InputDbConnection.get(),
                            [&s](InputDatabase& db) { return WriteShopPeriodsToDB(s, db); })) {
        failed(s);
        s.dialogs().messageBox(QStringLiteral("Data not saved"));
    }
    return true;
}

bool SavePatternToDB(ProgramState& s, int pattern)
{
    if (!WriteInTransaction(s.InputDbConnection.get(),
                            [&s, pattern](InputDatabase& db) { return WritePatternRows(s, db, pattern); }))
        return failed(s);
    return true;
}

bool SaveAllPatternsToDB(ProgramState& s)
{
    if (!WriteInTransaction(s.InputDbConnection.get(),
                            [&s](InputDatabase& db) { return WriteAllPatternRows(s, db); }))
        return failed(s);
    return true;
}
