#include "data/ResourceTableWriters.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Truth.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/ReplacedRows.h"
#include "data/ResourceReader.h"
#include "data/WriteValues.h"

#include <optional>

namespace {

// One row's values, or nullopt when a value cannot be stored.
using RowValues = std::function<std::optional<QVariantList>(int row)>;
// The key of a row as the load read it, one value per key field.
using RowKey = std::function<QVariantList(int row)>;

// A table as its writer rewrites it: the stored rows are deleted (through the delete query
// where the load reads every row), then one record is added per row; the columns it does not
// write (a planner's own) stay with the row of each key. A row the load passes over for what
// it holds stays as it is, and a row of the window's own that the load would pass over is
// left out.
struct RewrittenTable
{
    // Empties the table where the load reads every row.
    QString deleteQuery;
    QString table;
    QStringList fields;
    QList<KeyField> keys;
    // Whether the load passes over a stored row, by the values of `fields`; none when it
    // reads every row.
    ReplacedRows::Reading passedOver;
    // The rows among which are all those `passedOver` takes.
    QString mayBePassedOver;
    // The order the load reads the rows of one key in; their stored order when none is given.
    LoadOrder order = {};
    // The written fields that may hold a text as the load read it from bytes that are no
    // UTF-8 (FieldsHoldingTextsAsRead): such a text left as read keeps its stored bytes.
    QStringList texts = {};
};

// Deletes the rows replaced and adds one record per row, each with the kept columns of the
// stored row of its key, all inside one transaction (a savepoint when the caller has one
// open).
bool rewriteTable(ProgramState& s, const RewrittenTable& t, int rows, const RowValues& rowValues,
                  const RowKey& keyOf)
{
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        KeptRowWriter writer(t.table, t.fields);
        std::optional<ReplacedRows> replaced;
        if (t.passedOver) {
            replaced.emplace(t.table, t.fields, t.passedOver, t.mayBePassedOver);
            if (!replaced->pick(db) ||
                !writer.readKept(db, t.keys, replaced->where(), {}, t.order, t.texts) ||
                !replaced->deleteAll(db))
                return false;
        } else if (!writer.readKept(db, t.keys, QStringLiteral("1"), {}, t.order, t.texts) ||
                   !db.runDeleteQuery(t.deleteQuery)) {
            return false;
        }
        for (int r = 0; r < rows; ++r) {
            std::optional<QVariantList> values = rowValues(r);
            if (!values)
                return false;
            if (replaced && replaced->passesOver(*values))
                continue;
            if (!writer.insert(db, keyOf(r), std::move(*values)))
                return false;
        }
        return true;
    });
}

// An unset "Bottleneck" cell becomes False before the row is written.
QVariant bottleneckCell(GridTable& t, int row, int column)
{
    if (t.value(row, column).isNull())
        t.setValue(row, column, QVariant(TruthFalse));
    return truthField(t.value(row, column));
}

QVariant preference(const QVariant& cell)
{
    return cell.isNull() ? QVariant() : QVariant(leadingNumber(cell));
}

} // namespace

bool SaveMappingToDB(ProgramState& s)
{
    const GridTable& t = s.ResourceGroupTable;
    const RewrittenTable table{
        QString(),
        QStringLiteral("Resource_Group"),
        {QStringLiteral("Resource_ID"), QStringLiteral("Group_ID"), QStringLiteral("Preference")},
        // The load resolves the mapping with its IDs trimmed.
        {{QStringLiteral("Resource_ID"), KeyReading::TrimmedText},
         {QStringLiteral("Group_ID"), KeyReading::TrimmedText}},
        [](const QVariantList& v) { return !MappingRowIsRead(v[0], v[1]); },
        QStringLiteral("Resource_ID IS NULL OR Group_ID IS NULL"),
        // Two rows of one resource and group take back their own columns.
        {QString::fromLatin1(MappingReadOrder),
         {QStringLiteral("Resource_ID"), QStringLiteral("Preference")},
         MappingRowReadBefore},
        FieldsHoldingTextsAsRead(t, {{ResourceGroupColumn::ResourceId, QStringLiteral("Resource_ID")},
                                     {ResourceGroupColumn::GroupId, QStringLiteral("Group_ID")}})};
    return rewriteTable(
        s, table, t.rowCount(),
        [&](int r) -> std::optional<QVariantList> {
            return QVariantList{textOrNull(t.value(r, ResourceGroupColumn::ResourceId)),
                                textOrNull(t.value(r, ResourceGroupColumn::GroupId)),
                                preference(t.value(r, ResourceGroupColumn::Pref))};
        },
        [&](int r) {
            return QVariantList{t.value(r, ResourceGroupColumn::ResourceId),
                                t.value(r, ResourceGroupColumn::GroupId)};
        });
}

bool SaveGroupsToDB(ProgramState& s)
{
    GridTable& t = s.GroupTable;
    const bool withBottleneck = isTrue(s.GroupsHaveBottleneck);
    RewrittenTable table{
        QString(),
        QStringLiteral("Groups"),
        {QStringLiteral("Group_Description"), QStringLiteral("Group_ID")},
        {{QStringLiteral("Group_ID"), KeyReading::Text}},
        [](const QVariantList& v) { return !GroupRowIsRead(v[1]); },
        QStringLiteral("Group_ID IS NULL"),
        {},
        FieldsHoldingTextsAsRead(t, {{GroupColumn::Description, QStringLiteral("Group_Description")},
                                     {GroupColumn::Id, QStringLiteral("Group_ID")}})};
    if (withBottleneck)
        table.fields << QStringLiteral("Bottleneck");
    return rewriteTable(
        s, table, t.rowCount(),
        [&](int r) -> std::optional<QVariantList> {
            QVariantList v{textOrNull(t.value(r, GroupColumn::Description)),
                           textOrNull(t.value(r, GroupColumn::Id))};
            const QVariant bottleneck = bottleneckCell(t, r, GroupColumn::Bottleneck);
            if (withBottleneck)
                v << bottleneck;
            return v;
        },
        [&](int r) { return QVariantList{t.value(r, GroupColumn::Id)}; });
}

bool SaveResourcesToDB(ProgramState& s)
{
    GridTable& t = s.ResourceTable;
    InputDatabase* db = s.InputDbConnection.get();
    if (!db || !db->isOpen())
        return false;
    // Every resource is stored as selected, where the table keeps that field.
    const bool withSelect =
        tableFields(*db, QStringLiteral("Resources")).contains(QStringLiteral("Select"), Qt::CaseInsensitive);
    const bool withBottleneck = isTrue(s.ResourcesHaveBottleneck);
    RewrittenTable table{QStringLiteral("qDELETE_RESOURCES"),
                         QStringLiteral("Resources"),
                         {QStringLiteral("Resource_Name"), QStringLiteral("Resource_ID")},
                         {{QStringLiteral("Resource_ID"), KeyReading::Text}},
                         {},
                         {},
                         {},
                         FieldsHoldingTextsAsRead(t, {{ResourceColumn::Name, QStringLiteral("Resource_Name")},
                                                      {ResourceColumn::Id, QStringLiteral("Resource_ID")}})};
    if (withSelect)
        table.fields << QStringLiteral("Select");
    table.fields << QStringLiteral("Avail_Date") << QStringLiteral("Calendar") << QStringLiteral("Capacity")
                 << QStringLiteral("Seq_Num");
    if (withBottleneck)
        table.fields << QStringLiteral("Bottleneck");
    return rewriteTable(
        s, table, t.rowCount(),
        [&](int r) -> std::optional<QVariantList> {
            QVariantList v{textOrNull(t.value(r, ResourceColumn::Name)),
                           textOrNull(t.value(r, ResourceColumn::Id))};
            if (withSelect)
                v << QVariant(TruthTrue);
            // A cell that holds no date leaves the field empty.
            v << dateField(t.value(r, ResourceColumn::AvailDate), s.DayFirstDates).value_or(QVariant());
            for (int column : {ResourceColumn::CalNum, ResourceColumn::Capacity, ResourceColumn::SeqNum}) {
                const std::optional<QVariant> number = numberAsIs(t.value(r, column));
                if (!number)
                    return std::nullopt;
                v << *number;
            }
            const QVariant bottleneck = bottleneckCell(t, r, ResourceColumn::Bottleneck);
            if (withBottleneck)
                v << bottleneck;
            return v;
        },
        [&](int r) { return QVariantList{t.value(r, ResourceColumn::Id)}; });
}
