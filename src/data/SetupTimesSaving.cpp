#include "data/SetupTimesSaving.h"

#include "common/Dialogs.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/ReplacedRows.h"
#include "data/SetupTimesReader.h"
#include "data/Workbook.h"
#include "data/WriteValues.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

namespace Col = SeqDepSetupColumn;

const QString SetupTimesTable = QStringLiteral("SeqDepTimes");
// The rows among which are all those the load passes over: a field without a value, or a
// time that is no number or a number too small to be above 0 in single precision.
const QString MayBePassedOver = QStringLiteral(
    "Task_Description IS NULL OR Prj_Type IS NULL OR Predecessor IS NULL OR Duration IS NULL OR "
    "typeof(Duration) NOT IN ('integer', 'real') OR Duration <= 1e-44");
const QStringList SetupTimeFields{QStringLiteral("Task_Description"), QStringLiteral("Prj_Type"),
                                  QStringLiteral("Predecessor"), QStringLiteral("Duration")};

QVariant textUnlessEmpty(const QVariant& cell)
{
    const QString text = cellText(cell);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

std::optional<QVariantList> setupTimeRecord(const GridTable& t, int r)
{
    const std::optional<QVariant> duration = numberAsIs(t.value(r, Col::Time));
    if (!duration)
        return std::nullopt; // a text the number field cannot take
    return QVariantList{textUnlessEmpty(t.value(r, Col::Task)), textUnlessEmpty(t.value(r, Col::Part)),
                        textUnlessEmpty(t.value(r, Col::PrecedingPart)), *duration};
}

bool writeSetupTimes(const GridTable& t, InputDatabase& db)
{
    // Every row but those the load passes over for what they hold is replaced.
    ReplacedRows replaced(
        SetupTimesTable, SetupTimeFields,
        [](const QVariantList& v) { return !SetupTimeRowIsRead(v[0], v[1], v[2], v[3]); }, MayBePassedOver);
    // A setup time written takes the other columns (a planner's own) of the stored row of
    // its task, part and preceding part, each read as the load reads it (without blanks
    // around it).
    KeptRowWriter rows(SetupTimesTable, SetupTimeFields);
    const QList<KeyField> key{{QStringLiteral("Task_Description"), KeyReading::TrimmedText},
                              {QStringLiteral("Prj_Type"), KeyReading::TrimmedText},
                              {QStringLiteral("Predecessor"), KeyReading::TrimmedText}};
    const QStringList texts =
        FieldsHoldingTextsAsRead(t, {{Col::Task, QStringLiteral("Task_Description")},
                                     {Col::Part, QStringLiteral("Prj_Type")},
                                     {Col::PrecedingPart, QStringLiteral("Predecessor")}});
    if (!replaced.pick(db) || !rows.readKept(db, key, replaced.where(), {}, {}, texts) ||
        !replaced.deleteAll(db))
        return false;
    for (int r = 0; r < t.rowCount(); ++r) {
        std::optional<QVariantList> record = setupTimeRecord(t, r);
        if (!record)
            return false;
        // A row without a field or a time above 0 is not read back: stored, it would stay
        // beside the rows of every later save.
        if (replaced.passesOver(*record))
            continue;
        if (!rows.insert(db, {t.value(r, Col::Task), t.value(r, Col::Part), t.value(r, Col::PrecedingPart)},
                         std::move(*record)))
            return false;
    }
    return true;
}

void sortByTaskAndParts(GridTable& t)
{
    const auto text = GridTable::Compare::Text;
    t.sort({{Col::Task, GridTable::Order::Ascending, text},
            {Col::Part, GridTable::Order::Ascending, text},
            {Col::PrecedingPart, GridTable::Order::Ascending, text}});
}

bool sameAsRowBefore(const GridTable& t, int r)
{
    return r > 0 && t.text(r, Col::Task) == t.text(r - 1, Col::Task) &&
           t.text(r, Col::Part) == t.text(r - 1, Col::Part) &&
           t.text(r, Col::PrecedingPart) == t.text(r - 1, Col::PrecedingPart);
}

// The sorted table without the rows equal to the row before them.
GridTable withoutRepeatedRows(const GridTable& t)
{
    std::vector<int> kept;
    for (int r = 0; r < t.rowCount(); ++r)
        if (!sameAsRowBefore(t, r))
            kept.push_back(r);
    GridTable result(int(kept.size()), Col::Count);
    for (int k = 0; k < int(kept.size()); ++k)
        for (int c = 0; c < Col::Count; ++c)
            result.setValue(k, c, t.value(kept[std::size_t(k)], c));
    return result;
}

} // namespace

bool SaveSetupTimes(ProgramState& s)
{
    BusyScope busy(s.dialogs());
    const GridTable& t = s.SeqDepSetupTable;
    const bool saved = WriteInTransaction(s.InputDbConnection.get(),
                                          [&t](InputDatabase& db) { return writeSetupTimes(t, db); });
    s.dialogs().messageBox(saved
                               ? QStringLiteral("Sequence-dependent times saved to Access file successfully")
                               : withDatabaseReason(QStringLiteral("Failed to save sequence-dependent times"),
                                                    s.InputDbConnection.get()));
    return saved;
}

bool ReadSetupTimesFromWorkbook(ProgramState& s, const QString& path, const QString& sheetName)
{
    Workbook book;
    if (!book.open(path))
        return false;
    const std::optional<Worksheet> sheet = book.sheet(sheetName);
    if (!sheet)
        return false;
    // Row 1 is the header; every later row that holds a cell is one setup time.
    const std::vector<int> rows = sheet->rowsWithCells(2);
    GridTable t(int(rows.size()), Col::Count);
    for (int r = 0; r < int(rows.size()); ++r) {
        const int i = rows[std::size_t(r)];
        t.setValue(r, Col::Row, r + 1);
        t.setValue(r, Col::Task, sheet->text(i, 1));
        t.setValue(r, Col::TaskIndex, -100);
        t.setValue(r, Col::Part, sheet->text(i, 2));
        t.setValue(r, Col::PartIndex, -100);
        t.setValue(r, Col::PrecedingPart, sheet->text(i, 3));
        t.setValue(r, Col::PrecedingIndex, -100);
        t.setValue(r, Col::Time, double(float(leadingNumber(sheet->text(i, 4)))));
    }
    // One row of each group of identical task and part numbers stays.
    sortByTaskAndParts(t);
    s.SeqDepSetupTable = withoutRepeatedRows(t);
    return true;
}
