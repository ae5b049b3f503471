#include "data/CalendarExceptionWriters.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/ExceptionPatternNames.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/PickedRows.h"
#include "data/ReplacedRows.h"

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
// The load reads a pattern from the first of its rows in name order (the others named two
// forms of one name, or the same name twice): that row's own columns stay with the row
// written.
const QString PatternOrder = NameField;

// Rows of a pattern's resources or periods stored under a Null name or bytes are read as no
// pattern's (patternNameOf); this condition selects them among others.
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

// The written fields that may hold a name or ID as the load read it from bytes that are no
// UTF-8: those that hold a text beyond plain ASCII. Only their stored bytes are read.
QStringList textsAsRead(const ProgramState& s, std::size_t first, std::size_t last)
{
    QStringList fields;
    for (std::size_t i = first; i <= last && i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (!isPlainAscii(p.PatternName) && !fields.contains(NameField))
            fields << NameField;
        for (const QString& id : patternResourceIds(s, p))
            if (!isPlainAscii(id) && !fields.contains(QStringLiteral("MC_ID")))
                fields << QStringLiteral("MC_ID");
    }
    return fields;
}

// Reads the other columns of the stored periods `where` selects, by period (after the
// pattern's name where `byName`).
bool readKeptPeriods(InputDatabase& db, KeptRowWriter& rows, const QString& where, bool byName,
                     const QStringList& texts = {})
{
    QList<KeyField> key = PeriodKey;
    if (byName)
        key.prepend({NameField, KeyReading::Text});
    return rows.readKept(db, key, where, {}, PeriodOrder, texts);
}

// Adds the periods of the pattern, each after the name when it has one (and known by it too
// where `byName`).
bool insertPeriods(InputDatabase& db, KeptRowWriter& rows, const ExceptionPatternRecord& p,
                   const QString* name, bool byName = false)
{
    for (int k = 1; k <= p.periodCount(); ++k) {
        const bool on = std::size_t(k) < p.PeriodOnOff.size() && p.PeriodOnOff[std::size_t(k)] == 1;
        const std::size_t at = std::size_t(k);
        const QString start = isoText(p.PeriodStart[at]), end = isoText(p.PeriodEnd[at]);
        QVariantList values{start, end, yesNo(on)};
        QVariantList key{start, end};
        if (name)
            values.prepend(*name);
        if (name && byName)
            key.prepend(*name);
        if (!rows.insert(db, key, values))
            return false;
    }
    return true;
}

// The resource and period rows of worker patterns, each with the columns the writers do not
// write as the stored row it replaces held them, and a name or ID left as the load read it
// in the bytes it is stored as.
struct PatternRows
{
    KeptRowWriter resources{ResourceListTable, {NameField, QStringLiteral("MC_ID")}};
    KeptRowWriter periods{PeriodTable, QStringList{NameField} + PeriodFields};
    // Whether a row is known by its pattern's name too: the rows of every pattern at once.
    bool byName = false;

    // Reads the other columns of the rows that `resourceRows` and `periodRows` select.
    bool readKept(InputDatabase& db, const QString& resourceRows, const QString& periodRows,
                  const QStringList& texts)
    {
        QList<KeyField> resourceKey{{QStringLiteral("MC_ID"), KeyReading::Text}};
        if (byName)
            resourceKey.prepend({NameField, KeyReading::Text});
        return resources.readKept(db, resourceKey, resourceRows, {}, {}, texts) &&
               readKeptPeriods(db, periods, periodRows, byName, texts);
    }
    // A name kept in the patterns' own table gives its form to the rows of the pattern that
    // these tables do not hold yet.
    void takeNameFormsFrom(const KeptRowWriter& patterns)
    {
        resources.addStoredForms(NameField, patterns, NameField);
        periods.addStoredForms(NameField, patterns, NameField);
    }
    bool insert(const ProgramState& s, InputDatabase& db, const ExceptionPatternRecord& p)
    {
        // A pattern loaded from a row without a name: its resources and periods would be
        // stored under no name, where the load never reads them and every later save would
        // leave them beside its own.
        if (p.PatternName.isNull())
            return true;
        for (const QString& id : patternResourceIds(s, p)) {
            QVariantList key{id};
            if (byName)
                key.prepend(p.PatternName);
            if (!resources.insert(db, key, {p.PatternName, id}))
                return false;
        }
        return insertPeriods(db, periods, p, &p.PatternName, byName);
    }
};

// The rows of CalExcepWorkers that the load reads as the pattern `name`: those whose
// name reads as its text.
bool pickPatternRows(InputDatabase& db, const QString& name, PickedRows& rows)
{
    return rows.pick(db, NameField, [&name](const QVariant& stored) { return cellText(stored) == name; });
}

// The rows of a pattern's resources or periods that the load reads as the pattern `name`.
bool pickRowsOfPattern(InputDatabase& db, const QString& name, PickedRows& rows)
{
    return rows.pick(db, NameField, [&name](const QVariant& stored) {
        const std::optional<QString> named = patternNameOf(stored);
        return !name.isNull() && named && *named == name;
    });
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
    return !s.ExceptionPatterns.empty() && readKeptPeriods(db, rows, QStringLiteral("1"), false) &&
           db.exec(QStringLiteral("DELETE FROM ") + ShopTable) &&
           insertPeriods(db, rows, s.ExceptionPatterns[0], nullptr);
}

bool WritePatternRows(const ProgramState& s, InputDatabase& db, int pattern)
{
    if (pattern < 1 || pattern >= int(s.ExceptionPatterns.size()))
        return false;
    const ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
    const QStringList texts = textsAsRead(s, std::size_t(pattern), std::size_t(pattern));
    PickedRows stored(PatternTable), resources(ResourceListTable), periods(PeriodTable);
    KeptRowWriter patternRow(PatternTable, PatternFields);
    PatternRows rows;
    if (!pickPatternRows(db, p.PatternName, stored) ||
        !patternRow.readKept(db, {}, stored.where(), {}, PatternOrder, texts) || !stored.deleteAll(db) ||
        !pickRowsOfPattern(db, p.PatternName, resources) || !pickRowsOfPattern(db, p.PatternName, periods) ||
        !rows.readKept(db, resources.where(), periods.where(), texts) || !resources.deleteAll(db) ||
        !periods.deleteAll(db))
        return false;
    rows.takeNameFormsFrom(patternRow);
    return patternRow.insert(db, {}, {p.PatternName, yesNo(p.Activated == -1)}) && rows.insert(s, db, p);
}

bool WriteAllPatternRows(const ProgramState& s, InputDatabase& db)
{
    const QStringList texts = textsAsRead(s, 1, s.ExceptionPatterns.size());
    KeptRowWriter patternRows(PatternTable, PatternFields);
    if (!patternRows.readKept(db, {{NameField, KeyReading::Text}}, QStringLiteral("1"), {}, PatternOrder,
                              texts) ||
        !db.exec(QStringLiteral("DELETE FROM ") + PatternTable))
        return false;
    // Of the resources and periods, the rows stored under no pattern's name stay. Two
    // patterns of one name read the same rows: the first written takes their columns.
    const auto namesNoPattern = [](const QVariantList& v) { return !patternNameOf(v[0]); };
    ReplacedRows resources(ResourceListTable, {NameField}, namesNoPattern, MayNameNoPattern);
    ReplacedRows periods(PeriodTable, {NameField}, namesNoPattern, MayNameNoPattern);
    PatternRows rows;
    rows.byName = true;
    if (!resources.pick(db) || !periods.pick(db) ||
        !rows.readKept(db, resources.where(), periods.where(), texts) || !resources.deleteAll(db) ||
        !periods.deleteAll(db))
        return false;
    rows.takeNameFormsFrom(patternRows);
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (!patternRows.insert(db, {p.PatternName}, {p.PatternName, yesNo(p.Activated == -1)}) ||
            !rows.insert(s, db, p))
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
