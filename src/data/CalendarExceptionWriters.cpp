#include "data/CalendarExceptionWriters.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CalendarExceptionLoader.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/ReplacedRows.h"

#include <QSet>
#include <functional>
#include <map>
#include <optional>

namespace {

const QString ShopTable = QStringLiteral("CalExcep_periodsShop");
const QString PatternTable = QStringLiteral("CalExcepWorkers");
const QString ResourceListTable = QStringLiteral("CalExcep_McListWorkers");
const QString PeriodTable = QStringLiteral("CalExcep_periodsWorkers");

const QString NameField = QStringLiteral("CalExcep_name");
const QStringList PeriodFields{QStringLiteral("Start_time"), QStringLiteral("End_time"),
                               QStringLiteral("On_or_off")};
const QStringList PatternFields{NameField, QStringLiteral("Activated")};
const QStringList ResourceFields{NameField, QStringLiteral("MC_ID")};
// The load reads the periods of a pattern, and the shop's, in start order: the period
// written k-th takes the other columns (a planner's own) of the period it read k-th.
const QString PeriodOrder = QStringLiteral("Start_time");
// The load reads a pattern's resources and periods by this condition on its name.
const QString OfPattern = QStringLiteral("CalExcep_name = ?");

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

// Adds the periods of the pattern, each after the name when it has one.
bool insertPeriods(InputDatabase& db, KeptRowWriter& rows, ReplacedRows& replaced,
                   const ExceptionPatternRecord& p, const QString* name)
{
    for (int k = 1; k <= p.periodCount(); ++k) {
        const bool on = std::size_t(k) < p.PeriodOnOff.size() && p.PeriodOnOff[std::size_t(k)] == 1;
        const std::size_t at = std::size_t(k);
        QVariantList values{isoText(p.PeriodStart[at]), isoText(p.PeriodEnd[at]), yesNo(on)};
        if (name)
            values.prepend(*name);
        replaced.wrote(values);
        if (!rows.insert(db, {}, values))
            return false;
    }
    return true;
}

// The stored rows of one table that a save replaces; what the load reads there depends on
// the other tables, so every row written is noted.
ReplacedRows replacedRows(const ProgramState& s, const QString& table, const QStringList& fields)
{
    return ReplacedRows(table, fields, s.SavedUnreadRows.value(table), ReplacedRows::Noting::EveryRow);
}

// The rowids of the rows of `table` (a resource or period table) that the load reads as
// rows of the patterns `names`: by its condition on the name.
std::optional<QSet<qint64>> rowsOfPatterns(InputDatabase& db, const QString& table, const QStringList& names)
{
    QSet<qint64> rows;
    for (const QString& name : names) {
        const auto rs = db.select(
            QStringLiteral("SELECT rowid FROM ") + table + QStringLiteral(" WHERE ") + OfPattern, {name});
        if (!rs)
            return std::nullopt;
        for (int r = 0; r < rs->rowCount(); ++r)
            rows.insert(rs->value(r, 0).toLongLong());
    }
    return rows;
}

// The stored rows of the three worker tables that a save replaces: those the load read (the
// rows of the patterns it read, of their resources those that name a resource) and those
// the window's saves wrote; of one pattern, by its name as the load reads it, or of all
// patterns.
struct WorkerRows
{
    explicit WorkerRows(const ProgramState& s)
        : patterns(replacedRows(s, PatternTable, PatternFields)),
          resources(replacedRows(s, ResourceListTable, ResourceFields)),
          periods(replacedRows(s, PeriodTable, QStringList{NameField} + PeriodFields))
    {
    }
    ReplacedRows patterns, resources, periods;

    // Picks the rows of the pattern `name`, or of all patterns without one.
    bool pick(const ProgramState& s, InputDatabase& db, const QString* name)
    {
        QStringList read = s.LoadedPatternNames;
        if (name)
            read = read.contains(*name) ? QStringList{*name} : QStringList{};
        const std::optional<QSet<qint64>> resourceRows = rowsOfPatterns(db, ResourceListTable, read);
        const std::optional<QSet<qint64>> periodRows = rowsOfPatterns(db, PeriodTable, read);
        if (!resourceRows || !periodRows)
            return false;
        // A pattern's resources as the load finds them: by the text of the Resource ID.
        QSet<QString> ids;
        for (int r = 0; r < s.ResourceTable.rowCount(); ++r)
            ids.insert(s.ResourceTable.text(r, ResourceColumn::Id));
        const QSet<QString> names(read.cbegin(), read.cend());
        const bool whole = !name;
        const QString where = whole ? QStringLiteral("1") : OfPattern;
        const QVariantList values = whole ? QVariantList{} : QVariantList{*name};
        // A pattern's row by the text of its name, as the load names the pattern.
        const ReplacedRows::Reading ofPattern = [name](qint64, const QVariantList& v) {
            return cellText(v[0]) == *name;
        };
        return patterns.pick(
                   db, [&](qint64, const QVariantList& v) { return names.contains(cellText(v[0])); }, whole,
                   whole ? ReplacedRows::Reading() : ofPattern) &&
               resources.pick(
                   db,
                   [&](qint64 rowid, const QVariantList& v) {
                       return resourceRows->contains(rowid) && ids.contains(cellText(v[1]));
                   },
                   whole, {}, where, values) &&
               periods.pick(
                   db, [&](qint64 rowid, const QVariantList&) { return periodRows->contains(rowid); }, whole,
                   {}, where, values);
    }
    bool deleteAll(InputDatabase& db)
    {
        return patterns.deleteAll(db) && resources.deleteAll(db) && periods.deleteAll(db);
    }
    bool noteWritten(InputDatabase& db)
    {
        return patterns.noteWritten(db) && resources.noteWritten(db) && periods.noteWritten(db);
    }
    void savedAfter(SavedRowsOfTables& after) const
    {
        after.insert(PatternTable, patterns.savedAfter());
        after.insert(ResourceListTable, resources.savedAfter());
        after.insert(PeriodTable, periods.savedAfter());
    }
};

// The resource and period rows of one worker pattern, each with the columns the writers
// do not write as the stored row it replaces held them.
struct PatternRows
{
    KeptRowWriter resources{ResourceListTable, ResourceFields};
    KeptRowWriter periods{PeriodTable, QStringList{NameField} + PeriodFields};

    // Reads the other columns of the pattern's stored resources (by their IDs) and periods
    // (in start order) among the rows replaced.
    bool readKept(InputDatabase& db, const QString& name, const WorkerRows& replaced)
    {
        const QString of = OfPattern + QStringLiteral(" AND ");
        return resources.readKept(db, {{QStringLiteral("MC_ID"), KeyReading::Text}},
                                  of + replaced.resources.where(), {name}) &&
               periods.readKept(db, {}, of + replaced.periods.where(), {name}, PeriodOrder);
    }
    bool insert(const ProgramState& s, InputDatabase& db, const ExceptionPatternRecord& p,
                WorkerRows& replaced)
    {
        for (const QString& id : patternResourceIds(s, p)) {
            const QVariantList values{p.PatternName, id};
            replaced.resources.wrote(values);
            if (!resources.insert(db, {id}, values))
                return false;
        }
        return insertPeriods(db, periods, replaced.periods, p, &p.PatternName);
    }
};

// Adds the row of the pattern itself.
bool insertPattern(InputDatabase& db, KeptRowWriter& rows, WorkerRows& replaced,
                   const ExceptionPatternRecord& p, const QVariantList& key)
{
    const QVariantList values{p.PatternName, yesNo(p.Activated == -1)};
    replaced.patterns.wrote(values);
    return rows.insert(db, key, values);
}

bool failed(ProgramState& s)
{
    s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Error in saving calendar exceptions to file"),
                                              s.InputDbConnection.get()));
    return false;
}

} // namespace

bool WriteShopPeriodsToDB(const ProgramState& s, InputDatabase& db, SavedRowsOfTables& after)
{
    // The load reads the shop's periods all or, when one is no period, none.
    const std::optional<bool> read = ShopExceptionPeriodsRead(db);
    ReplacedRows replaced = replacedRows(s, ShopTable, PeriodFields);
    // The first column, the period's number, is the database's to give.
    KeptRowWriter rows(ShopTable, PeriodFields, {QStringLiteral("Period_ID")});
    if (s.ExceptionPatterns.empty() || !read ||
        !replaced.pick(db, [&](qint64, const QVariantList&) { return *read; }) ||
        !rows.readKept(db, {}, replaced.where(), {}, PeriodOrder) || !replaced.deleteAll(db) ||
        !insertPeriods(db, rows, replaced, s.ExceptionPatterns[0], nullptr) || !replaced.noteWritten(db))
        return false;
    after.insert(ShopTable, replaced.savedAfter());
    return true;
}

bool WritePatternRows(const ProgramState& s, InputDatabase& db, int pattern, SavedRowsOfTables& after)
{
    if (pattern < 1 || pattern >= int(s.ExceptionPatterns.size()))
        return false;
    const ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
    WorkerRows replaced(s);
    KeptRowWriter patternRow(PatternTable, PatternFields);
    PatternRows rows;
    if (!replaced.pick(s, db, &p.PatternName) || !patternRow.readKept(db, {}, replaced.patterns.where()) ||
        !rows.readKept(db, p.PatternName, replaced) || !replaced.deleteAll(db) ||
        !insertPattern(db, patternRow, replaced, p, {}) || !rows.insert(s, db, p, replaced) ||
        !replaced.noteWritten(db))
        return false;
    replaced.savedAfter(after);
    return true;
}

bool WriteAllPatternRows(const ProgramState& s, InputDatabase& db, SavedRowsOfTables& after)
{
    WorkerRows replaced(s);
    KeptRowWriter patternRows(PatternTable, PatternFields);
    if (!replaced.pick(s, db, nullptr) ||
        !patternRows.readKept(db, {{NameField, KeyReading::Text}}, replaced.patterns.where()))
        return false;
    // Two patterns of one name read the same rows: the first takes their columns.
    std::map<QString, PatternRows> rows;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const QString& name = s.ExceptionPatterns[i].PatternName;
        if (const auto [named, added] = rows.try_emplace(name);
            added && !named->second.readKept(db, name, replaced))
            return false;
    }
    if (!replaced.deleteAll(db))
        return false;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (!insertPattern(db, patternRows, replaced, p, {p.PatternName}) ||
            !rows.at(p.PatternName).insert(s, db, p, replaced))
            return false;
    }
    if (!replaced.noteWritten(db))
        return false;
    replaced.savedAfter(after);
    return true;
}

namespace {

// Runs `write` in one transaction; once it is committed, the tables' saved rows are those
// it leaves.
bool writeAndNote(ProgramState& s, const std::function<bool(InputDatabase&, SavedRowsOfTables&)>& write)
{
    SavedRowsOfTables after;
    if (!WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) { return write(db, after); }))
        return false;
    s.SavedUnreadRows.insert(after);
    return true;
}

} // namespace

bool SaveShopExceptions(ProgramState& s)
{
    if (!s.InputDbConnection || !s.InputDbConnection->isOpen()) {
        s.dialogs().messageBox(QStringLiteral("Error in saving shop calendar exceptions to file"));
        return false;
    }
    if (!writeAndNote(s, [&s](InputDatabase& db, SavedRowsOfTables& after) {
            return WriteShopPeriodsToDB(s, db, after);
        })) {
        failed(s);
        s.dialogs().messageBox(QStringLiteral("Data not saved"));
    }
    return true;
}

bool SavePatternToDB(ProgramState& s, int pattern)
{
    if (!writeAndNote(s, [&s, pattern](InputDatabase& db, SavedRowsOfTables& after) {
            return WritePatternRows(s, db, pattern, after);
        }))
        return failed(s);
    return true;
}

bool SaveAllPatternsToDB(ProgramState& s)
{
    if (!writeAndNote(s, [&s](InputDatabase& db, SavedRowsOfTables& after) {
            return WriteAllPatternRows(s, db, after);
        }))
        return failed(s);
    return true;
}
