#include "data/CalendarExceptionWriters.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/PickedRows.h"
#include "data/ReplacedRows.h"

#include <map>

namespace {

const QString ShopTable = QStringLiteral("CalExcep_periodsShop");
const QString PatternTable = QStringLiteral("CalExcepWorkers");
const QString ResourceListTable = QStringLiteral("CalExcep_McListWorkers");
const QString PeriodTable = QStringLiteral("CalExcep_periodsWorkers");

const QString NameField = QStringLiteral("CalExcep_name");
const QStringList PeriodFields{QStringLiteral("Start_time"), QStringLiteral("End_time"),
                               QStringLiteral("On_or_off")};
const QStringList PatternFields{NameField, QStringLiteral("Activated")};
// A period written takes the other columns (a planner's own) of the stored period of its
// start and end as the load reads them, whatever form of a date they are stored in; of two
// periods of one start and end, the first written those of the first the load reads (in
// start order).
const QList<KeyField> PeriodKey{{QStringLiteral("Start_time"), KeyReading::Date},
                                {QStringLiteral("End_time"), KeyReading::Date}};
const QString PeriodOrder = QStringLiteral("Start_time");
// The load reads a pattern's resources and periods by this condition on its name.
const QString OfPattern = QStringLiteral("CalExcep_name = ?");

// The load asks for a pattern's resources and periods by the text of its name, which a Null
// name or bytes never equal: a row of either table whose name is stored so is read as no
// pattern's, whatever the other tables hold.
bool namesNoPattern(const QVariant& name)
{
    return name.isNull() || name.typeId() == QMetaType::QByteArray;
}
const QString MayNameNoPattern = QStringLiteral("CalExcep_name IS NULL OR typeof(CalExcep_name) = 'blob'");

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

// Reads the other columns of the stored periods `where` selects, by period.
bool readKeptPeriods(InputDatabase& db, KeptRowWriter& rows, const QString& where, const QVariantList& values)
{
    return rows.readKept(db, PeriodKey, where, values, PeriodOrder);
}

// Adds the periods of the pattern, each after the name when it has one.
bool insertPeriods(InputDatabase& db, KeptRowWriter& rows, const ExceptionPatternRecord& p,
                   const QString* name)
{
    for (int k = 1; k <= p.periodCount(); ++k) {
        const bool on = std::size_t(k) < p.PeriodOnOff.size() && p.PeriodOnOff[std::size_t(k)] == 1;
        const std::size_t at = std::size_t(k);
        const QString start = isoText(p.PeriodStart[at]), end = isoText(p.PeriodEnd[at]);
        QVariantList values{start, end, yesNo(on)};
        if (name)
            values.prepend(*name);
        if (!rows.insert(db, {start, end}, values))
            return false;
    }
    return true;
}

// The resource and period rows of one worker pattern, each with the columns the writers
// do not write as the stored row it replaces held them.
struct PatternRows
{
    KeptRowWriter resources{ResourceListTable, {NameField, QStringLiteral("MC_ID")}};
    KeptRowWriter periods{PeriodTable, QStringList{NameField} + PeriodFields};

    // Reads the other columns of the pattern's stored resources (by their IDs) and periods,
    // picked as the load picks them.
    bool readKept(InputDatabase& db, const QString& name)
    {
        return resources.readKept(db, {{QStringLiteral("MC_ID"), KeyReading::Text}}, OfPattern, {name}) &&
               readKeptPeriods(db, periods, OfPattern, {name});
    }
    bool insert(const ProgramState& s, InputDatabase& db, const ExceptionPatternRecord& p)
    {
        // A pattern loaded from a row without a name: its resources and periods would be
        // stored under no name, where the load never reads them and every later save would
        // leave them beside its own.
        if (p.PatternName.isNull())
            return true;
        for (const QString& id : patternResourceIds(s, p))
            if (!resources.insert(db, {id}, {p.PatternName, id}))
                return false;
        return insertPeriods(db, periods, p, &p.PatternName);
    }
};

// The rows of CalExcepWorkers that the load reads as the pattern `name`: those whose
// name reads as its text.
bool pickPatternRows(InputDatabase& db, const QString& name, PickedRows& rows)
{
    return rows.pick(db, NameField, [&name](const QVariant& stored) { return cellText(stored) == name; });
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
    // The first column, the period's number, is the database's to give.
    KeptRowWriter rows(ShopTable, PeriodFields, {QStringLiteral("Period_ID")});
    return !s.ExceptionPatterns.empty() && readKeptPeriods(db, rows, QStringLiteral("1"), {}) &&
           db.exec(QStringLiteral("DELETE FROM ") + ShopTable) &&
           insertPeriods(db, rows, s.ExceptionPatterns[0], nullptr);
}

bool WritePatternRows(const ProgramState& s, InputDatabase& db, int pattern)
{
    if (pattern < 1 || pattern >= int(s.ExceptionPatterns.size()))
        return false;
    const ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
    PickedRows stored(PatternTable);
    KeptRowWriter patternRow(PatternTable, PatternFields);
    PatternRows rows;
    if (!pickPatternRows(db, p.PatternName, stored) || !patternRow.readKept(db, {}, stored.where()) ||
        !rows.readKept(db, p.PatternName) || !stored.deleteAll(db))
        return false;
    for (const QString& table : {ResourceListTable, PeriodTable})
        if (!db.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + OfPattern,
                     {p.PatternName}))
            return false;
    return patternRow.insert(db, {}, {p.PatternName, yesNo(p.Activated == -1)}) && rows.insert(s, db, p);
}

bool WriteAllPatternRows(const ProgramState& s, InputDatabase& db)
{
    KeptRowWriter patternRows(PatternTable, PatternFields);
    if (!patternRows.readKept(db, {{NameField, KeyReading::Text}}, QStringLiteral("1")))
        return false;
    // Two patterns of one name read the same rows: the first takes their columns.
    std::map<QString, PatternRows> rows;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const QString& name = s.ExceptionPatterns[i].PatternName;
        if (const auto [named, added] = rows.try_emplace(name); added && !named->second.readKept(db, name))
            return false;
    }
    if (!db.exec(QStringLiteral("DELETE FROM ") + PatternTable))
        return false;
    // Of the resources and periods, the rows stored under no pattern's name stay.
    for (const QString& table : {ResourceListTable, PeriodTable}) {
        ReplacedRows replaced(
            table, {NameField}, [](const QVariantList& v) { return namesNoPattern(v[0]); }, MayNameNoPattern);
        if (!replaced.pick(db) || !replaced.deleteAll(db))
            return false;
    }
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (!patternRows.insert(db, {p.PatternName}, {p.PatternName, yesNo(p.Activated == -1)}) ||
            !rows.at(p.PatternName).insert(s, db, p))
            return false;
    }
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
