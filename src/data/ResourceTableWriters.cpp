#include "data/ResourceTableWriters.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Truth.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/WriteValues.h"

#include <optional>

namespace {

// One row's values, or nullopt when a value cannot be stored.
using RowValues = std::function<std::optional<QVariantList>(int row)>;

// Empties the table through its delete query and adds one record per row, all inside
// one transaction (a savepoint when the caller has one open).
bool rewriteTable(ProgramState& s, const QString& deleteQuery, const QString& table,
                  const QStringList& fields, int rows, const RowValues& rowValues)
{
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        if (!db.runDeleteQuery(deleteQuery))
            return false;
        const QString sql = insertStatement(table, fields);
        for (int r = 0; r < rows; ++r) {
            const std::optional<QVariantList> values = rowValues(r);
            if (!values || !db.exec(sql, *values))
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
    const QStringList fields{QStringLiteral("Resource_ID"), QStringLiteral("Group_ID"),
                             QStringLiteral("Preference")};
    return rewriteTable(s, QStringLiteral("qDELETE_MAPPING"), QStringLiteral("Resource_Group"), fields,
                        t.rowCount(), [&](int r) -> std::optional<QVariantList> {
                            return QVariantList{textOrNull(t.value(r, ResourceGroupColumn::ResourceId)),
                                                textOrNull(t.value(r, ResourceGroupColumn::GroupId)),
                                                preference(t.value(r, ResourceGroupColumn::Pref))};
                        });
}

bool SaveGroupsToDB(ProgramState& s)
{
    GridTable& t = s.GroupTable;
    const bool withBottleneck = isTrue(s.GroupsHaveBottleneck);
    QStringList fields{QStringLiteral("Group_Description"), QStringLiteral("Group_ID")};
    if (withBottleneck)
        fields << QStringLiteral("Bottleneck");
    return rewriteTable(s, QStringLiteral("qDELETE_GROUPS"), QStringLiteral("Groups"), fields, t.rowCount(),
                        [&](int r) -> std::optional<QVariantList> {
                            QVariantList v{textOrNull(t.value(r, GroupColumn::Description)),
                                           textOrNull(t.value(r, GroupColumn::Id))};
                            const QVariant bottleneck = bottleneckCell(t, r, GroupColumn::Bottleneck);
                            if (withBottleneck)
                                v << bottleneck;
                            return v;
                        });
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
    QStringList fields{QStringLiteral("Resource_Name"), QStringLiteral("Resource_ID")};
    if (withSelect)
        fields << QStringLiteral("Select");
    fields << QStringLiteral("Avail_Date") << QStringLiteral("Calendar") << QStringLiteral("Capacity")
           << QStringLiteral("Seq_Num");
    if (withBottleneck)
        fields << QStringLiteral("Bottleneck");
    return rewriteTable(
        s, QStringLiteral("qDELETE_RESOURCES"), QStringLiteral("Resources"), fields, t.rowCount(),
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
        });
}
