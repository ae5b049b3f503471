#include "data/ResourceReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CalendarExceptionLoader.h"
#include "data/CalendarNumberWarnings.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"
#include "model/ResourceBuild.h"
#include "model/ResourceIdWarnings.h"

namespace {

// The Pref. cell of a stored Preference: none for Null, else its number, at least 0.
QVariant preferenceCell(const QVariant& pref)
{
    return pref.isNull() ? QVariant() : QVariant(std::max(0.0, leadingNumber(pref)));
}

InputDatabase& database(ProgramState& s)
{
    if (!s.InputDbConnection)
        throw DataReadError("no input database");
    return *s.InputDbConnection;
}

QVariant numberOr(const QVariant& v, int whenNull)
{
    return v.isNull() ? QVariant(whenNull) : QVariant(leadingNumber(v));
}

void readGroups(ProgramState& s)
{
    RecordSet rs = database(s).selectOrThrow(
        QStringLiteral("SELECT Group_Description, Group_ID FROM Groups ORDER BY Group_ID"));
    int row = 0;
    GridTable& t = s.GroupTable;
    t.redim(rs.rowCount(), GroupColumn::Count, false);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QVariant& id = rs.value(r, QStringLiteral("Group_ID"));
        if (!GroupRowIsRead(id))
            continue;
        t.setValue(row, GroupColumn::Row, row + 1);
        t.setValue(row, GroupColumn::Description,
                   storedOr(rs.value(r, QStringLiteral("Group_Description")), QString()));
        t.setValue(row, GroupColumn::Id, id);
        t.setValue(row, GroupColumn::Bottleneck, 0);
        ++row;
    }
    t.redim(row, GroupColumn::Count, true);
}

void fillResourceRow(ProgramState& s, const RecordSet& rs, int r)
{
    auto field = [&](const char* name) -> const QVariant& { return rs.value(r, QString::fromLatin1(name)); };
    GridTable& t = s.ResourceTable;
    const QVariant name = storedOr(field("Resource_Name"), QString());
    const QVariant id = storedOr(field("Resource_ID"), QString());
    t.setValue(r, ResourceColumn::Row, r + 1);
    t.setValue(r, ResourceColumn::Name, name);
    t.setValue(r, ResourceColumn::Id, id);
    t.setValue(r, ResourceColumn::Type, 1);
    t.setValue(r, ResourceColumn::Select, -1);
    t.setValue(r, ResourceColumn::AvailDate, storedDate(field("Avail_Date")));
    t.setValue(r, ResourceColumn::CalNum, numberOr(field("Calendar"), 0));
    t.setValue(r, ResourceColumn::Capacity, numberOr(field("Capacity"), 1));
    t.setValue(r, ResourceColumn::SeqNum, numberOr(field("Seq_Num"), 1));
    if (isTrue(s.ResourcesHaveBottleneck))
        t.setValue(r, ResourceColumn::Bottleneck, storedTruth(field("Bottleneck")));

    s.WorkerLocateTable.setValue(r, WorkerLocateColumn::Row, r + 1);
    s.WorkerLocateTable.setValue(r, WorkerLocateColumn::ResourceId, id);
    s.WorkerLocateTable.setValue(r, WorkerLocateColumn::Name, name);
}

// The tables and columns the read needs: without one of them every operation on a
// group would silently run without resources.
void requireResourceTables(InputDatabase& db)
{
    RequireColumns(db, QStringLiteral("Resources"),
                   {QStringLiteral("Resource_Name"), QStringLiteral("Resource_ID"),
                    QStringLiteral("Avail_Date"), QStringLiteral("Calendar"), QStringLiteral("Capacity"),
                    QStringLiteral("Seq_Num")});
    RequireColumns(db, QStringLiteral("Groups"),
                   {QStringLiteral("Group_Description"), QStringLiteral("Group_ID")});
    RequireColumns(db, QStringLiteral("Resource_Group"),
                   {QStringLiteral("Resource_ID"), QStringLiteral("Group_ID"), QStringLiteral("Preference")});
}

} // namespace

bool ReadResourcesAndGroups(ProgramState& s, std::optional<DateSerial> start)
{
    s.GroupTable.redim(0, GroupColumn::Count, false);
    s.ResourceTable.redim(0, ResourceColumn::Count, false);
    s.ResourceGroupTable.redim(0, ResourceGroupColumn::Count, false);
    s.WorkerLocateTable.redim(0, WorkerLocateColumn::Count, false);
    // The calendar numbers as stored: the table keeps only the numbers they are read as.
    std::vector<QVariant> storedCalendars;
    try {
        requireResourceTables(database(s));
        RecordSet rs = database(s).selectOrThrow(
            QStringLiteral("SELECT * FROM Resources ORDER BY Seq_Num, Resource_ID"));
        if (rs.isEmpty()) {
            s.dialogs().messageBox(QStringLiteral("Error: Resource information not available"));
            return false;
        }
        s.ResourcesHaveBottleneck = toTruth(rs.hasField(QStringLiteral("Bottleneck")));
        readGroups(s);
        s.ResourceTable.redim(rs.rowCount(), ResourceColumn::Count, false);
        s.WorkerLocateTable.redim(rs.rowCount(), WorkerLocateColumn::Count, false);
        storedCalendars.reserve(std::size_t(rs.rowCount()));
        for (int r = 0; r < rs.rowCount(); ++r) {
            fillResourceRow(s, rs, r);
            storedCalendars.push_back(rs.value(r, QStringLiteral("Calendar")));
        }
        // Equal sequence numbers keep the IDs in descending order.
        s.ResourceTable.sort(
            {{ResourceColumn::SeqNum, GridTable::Order::Ascending, GridTable::Compare::Number},
             {ResourceColumn::Id, GridTable::Order::Descending, GridTable::Compare::Text}});
    } catch (const NamedReadError& e) {
        s.dialogs().messageBox(QStringLiteral("Failed to take input") + QStringLiteral("\r\n") + e.text());
        return false;
    } catch (const DataReadError&) {
        // A damaged file is named by the load, in the database's words.
        if (!metDamage(s.InputDbConnection.get()))
            s.dialogs().messageBox(QStringLiteral("Failed to take input"));
        return false;
    }
    // A mapping that cannot be read is passed over, but not one of a damaged file (its
    // operations would be booked as time steps): the load ends there.
    ReadResourceGroupMapping(s);
    if (metDamage(s.InputDbConnection.get()))
        return false;
    // A failed build leaves no resources; the load must not go on as if it had them.
    if (!BuildResourceAndGroupRecords(s, start))
        return false;
    s.ResourceCount = s.ResourceRowCount;
    WarnCalendarNumbers(s, storedCalendars);
    WarnResourceIds(s);
    LoadCalendarExceptions(s);
    return true;
}

bool ReadResourceGroupMapping(ProgramState& s)
{
    try {
        // Rows of one group and preference in their stored order (a table without rowids in its
        // own), the order in which a save hands a planner's columns back.
        const QString select =
            QStringLiteral("SELECT * FROM Resource_Group ORDER BY ") + QLatin1String(MappingReadOrder);
        std::optional<RecordSet> read = database(s).select(select + QStringLiteral(", rowid"));
        RecordSet rs = read ? std::move(*read) : database(s).selectOrThrow(select);
        if (rs.isEmpty()) {
            s.ResourceGroupTable.redim(0, ResourceGroupColumn::Count, false);
            s.dialogs().messageBox(QStringLiteral("Warning: Resource mapping not available"));
            return false;
        }
        using namespace ResourceGroupColumn;
        GridTable& t = s.ResourceGroupTable;
        t.redim(rs.rowCount(), Count, false);
        int row = 0;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QVariant& res = rs.value(r, QStringLiteral("Resource_ID"));
            const QVariant& group = rs.value(r, QStringLiteral("Group_ID"));
            const QVariant& pref = rs.value(r, QStringLiteral("Preference"));
            if (!MappingRowIsRead(res, group))
                continue;
            t.setValue(row, Row, row + 1);
            t.setValue(row, ResourceId, res);
            t.setValue(row, GroupId, group);
            t.setValue(row, Pref, preferenceCell(pref));
            t.setValue(row, ResIndex, 0);
            t.setValue(row, GroupIndex, 0);
            ++row;
        }
        t.redim(row, Count, true);
        t.sort({{GroupIndex, GridTable::Order::Ascending, GridTable::Compare::Number},
                {Pref, GridTable::Order::Descending, GridTable::Compare::Text}});
    } catch (const DataReadError&) {
        s.ResourceGroupTable.redim(0, ResourceGroupColumn::Count, false);
        return false;
    }
    return true;
}

bool GroupRowIsRead(const QVariant& groupId)
{
    return !groupId.isNull();
}

bool MappingRowIsRead(const QVariant& resourceId, const QVariant& groupId)
{
    return !resourceId.isNull() && !groupId.isNull();
}

bool MappingRowReadBefore(const QVariantList& first, const QVariantList& second)
{
    // The last sort of the mapping, by preference (an empty one made 1); rows it does not
    // tell apart stand as the sort by the Resource_ID before it, then the sort of the read
    // by the preference's text, left them.
    const QVariant a = preferenceCell(first.value(1)), b = preferenceCell(second.value(1));
    const double numberA = a.isNull() ? 1 : a.toDouble(), numberB = b.isNull() ? 1 : b.toDouble();
    if (numberA != numberB)
        return numberA > numberB;
    const int byId = cellText(first.value(0)).compare(cellText(second.value(0)));
    if (byId != 0)
        return byId < 0;
    return cellText(a).compare(cellText(b)) > 0;
}
