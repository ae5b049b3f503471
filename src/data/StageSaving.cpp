/*
 * Saves the stage grid into ProdStages in one transaction, then mirrors it into the program state.
 * stageRecord turns each grid row into a (number, name) record. writeStages reads the stored rows'
 * other columns through KeptRowWriter, then deletes and reinserts every row. StageCount and the
 * Stages list are rebuilt only after the transaction has succeeded, so a failed write leaves them
 * as they were.
 */
#include "data/StageSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/WriteValues.h"

namespace {

const QString StagesTable = QStringLiteral("ProdStages");

std::optional<QVariantList> stageRecord(const GridTable& t, int r)
{
    // A stage number is a 16-bit whole number; anything else fails the write.
    const std::optional<QVariant> number = numberAsIs(t.value(r, StageColumn::Number));
    if (!number)
        return std::nullopt;
    if (number->isNull())
        return QVariantList{QVariant(), textOrNull(t.value(r, StageColumn::Id))};
    const std::optional<std::int16_t> whole = toInteger(number->toDouble());
    if (!whole)
        return std::nullopt;
    return QVariantList{int(*whole), textOrNull(t.value(r, StageColumn::Id))};
}

bool writeStages(const GridTable& t, InputDatabase& db)
{
    // A stage written takes the other columns (a planner's own) of the stored row of its
    // number.
    KeptRowWriter rows(StagesTable, {QStringLiteral("Stage_Num"), QStringLiteral("Stage_Name")});
    const QStringList texts = FieldsHoldingTextsAsRead(t, {{StageColumn::Id, QStringLiteral("Stage_Name")}});
    // The kept columns must be read before the DELETE empties the table, since the inserts copy
    // them back from what was read. Either step failing returns false at once.
    if (!rows.readKept(db, {{QStringLiteral("Stage_Num"), KeyReading::Number}}, QStringLiteral("1"), {}, {},
                       texts) ||
        !db.exec(QStringLiteral("DELETE FROM ") + StagesTable))
        return false;
    for (int r = 0; r < t.rowCount(); ++r) {
        const std::optional<QVariantList> record = stageRecord(t, r);
        // Each record is keyed by its stage number, the record's first element, which picks the
        // kept row whose columns it takes.
        if (!record || !rows.insert(db, {record->first()}, *record))
            return false;
    }
    return true;
}

} // namespace

bool SaveStagesToAccess(ProgramState& s, const GridTable& stages)
{
    if (!WriteInTransaction(s.InputDbConnection.get(),
                            [&stages](InputDatabase& db) { return writeStages(stages, db); }))
        return false;
    s.StageCount = std::int16_t(stages.rowCount());
    // Slot 0 stays an empty record, so grid row r sits at index r + 1; three grid rows give four
    // slots, with 1 to 3 filled.
    s.Stages.assign(std::size_t(s.StageCount) + 1, StageRecord{});
    for (int r = 0; r < stages.rowCount(); ++r) {
        StageRecord& stage = s.Stages[std::size_t(r) + 1];
        // Where toInteger gives no value, the stage number held in memory is 0.
        stage.StageNum = toInteger(stages.number(r, StageColumn::Number)).value_or(0);
        stage.StageName = stages.text(r, StageColumn::Id);
    }
    return true;
}
