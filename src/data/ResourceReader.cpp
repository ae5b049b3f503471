#include "data/ResourceReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CalendarExceptionLoader.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"
#include "model/ResourceBuild.h"

namespace {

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
    s.GroupTable.redim(rs.rowCount(), 4, false);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QVariant& id = rs.value(r, QStringLiteral("Group_ID"));
        if (id.isNull())
            continue;
        s.GroupTable.setValue(row, 0, row + 1);
        s.GroupTable.setValue(row, 1, storedOr(rs.value(r, QStringLiteral("Group_Description")), QString()));
        s.GroupTable.setValue(row, 2, id);
        s.GroupTable.setValue(row, 3, 0);
        ++row;
    }
    s.GroupTable.redim(row, 4, true);
}

void fillResourceRow(ProgramState& s, const RecordSet& rs, int r)
{
    auto field = [&](const char* name) -> const QVariant& { return rs.value(r, QString::fromLatin1(name)); };
    GridTable& t = s.ResourceTable;
    const QVariant name = storedOr(field("Resource_Name"), QString());
    const QVariant id = storedOr(field("Resource_ID"), QString());
    t.setValue(r, 0, r + 1);
    t.setValue(r, 1, name);
    t.setValue(r, 2, id);
    t.setValue(r, 3, 1);
    t.setValue(r, 4, -1);
    t.setValue(r, 5, storedDate(field("Avail_Date")));
    t.setValue(r, 6, numberOr(field("Calendar"), 0));
    t.setValue(r, 7, numberOr(field("Capacity"), 1));
    t.setValue(r, 9, numberOr(field("Seq_Num"), 1));
    if (isTrue(s.ResourcesHaveBottleneck))
        t.setValue(r, 12, storedTruth(field("Bottleneck")));

    s.WorkerLocateTable.setValue(r, 0, r + 1);
    s.WorkerLocateTable.setValue(r, 1, id);
    s.WorkerLocateTable.setValue(r, 2, name);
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

// A requirement naming an ID that is both a resource's and a group's takes the resource
// alone, as designed; the planner is told which IDs do so.
void warnResourcesNamedLikeGroups(ProgramState& s)
{
    QStringList lines;
    for (int r = 1; r <= s.ResourceCount && r < static_cast<int>(s.ResourceRecords.size()); ++r)
        for (int g = 1; g <= s.GroupCount && g < static_cast<int>(s.GroupRecords.size()); ++g)
            if (s.ResourceRecords[r].ResID == s.GroupRecords[g].GroupID) {
                lines << QStringLiteral("Resource %1 (row %2) and group %1")
                             .arg(s.ResourceRecords[r].ResID)
                             .arg(r);
                break;
            }
    if (!lines.isEmpty())
        s.dialogs().messageBox(
            listMessage(QStringLiteral("Warning: these resources have the ID of a group; an "
                                       "operation that names the ID takes the resource alone:"),
                        lines));
}

} // namespace

bool ReadResourcesAndGroups(ProgramState& s, std::optional<DateSerial> start)
{
    s.GroupTable.redim(0, 4, false);
    s.ResourceTable.redim(0, 13, false);
    s.ResourceGroupTable.redim(0, 6, false);
    s.WorkerLocateTable.redim(0, 3, false);
    try {
        requireResourceTables(database(s));
        RecordSet rs = database(s).selectOrThrow(
            QStringLiteral("SELECT * FROM Resources ORDER BY Seq_Num, Resource_ID"));
        if (rs.isEmpty()) {
            s.dialogs().messageBox(QStringLiteral("Error: Resource information not available"));
            return false;
        }
        s.ResourcesHaveBottleneck = toTruth(rs.hasFieldExact(QStringLiteral("Bottleneck")));
        readGroups(s);
        s.ResourceTable.redim(rs.rowCount(), 13, false);
        s.WorkerLocateTable.redim(rs.rowCount(), 3, false);
        for (int r = 0; r < rs.rowCount(); ++r)
            fillResourceRow(s, rs, r);
        // Equal sequence numbers keep the IDs in descending order.
        s.ResourceTable.sort({{9, GridTable::Order::Ascending, GridTable::Compare::Number},
                              {2, GridTable::Order::Descending, GridTable::Compare::Text}});
    } catch (const NamedReadError& e) {
        s.dialogs().messageBox(QStringLiteral("Failed to take input") + QStringLiteral("\r\n") + e.text());
        return false;
    } catch (const DataReadError&) {
        s.dialogs().messageBox(QStringLiteral("Failed to take input"));
        return false;
    }
    ReadResourceGroupMapping(s);
    // A failed build leaves no resources; the load must not go on as if it had them.
    if (!BuildResourceAndGroupRecords(s, start))
        return false;
    s.ResourceCount = s.ResourceRowCount;
    warnResourcesNamedLikeGroups(s);
    LoadCalendarExceptions(s);
    return true;
}

bool ReadResourceGroupMapping(ProgramState& s)
{
    try {
        RecordSet rs = database(s).selectOrThrow(
            QStringLiteral("SELECT * FROM Resource_Group ORDER BY Group_ID, Preference DESC"));
        if (rs.isEmpty()) {
            s.ResourceGroupTable.redim(0, 6, false);
            s.dialogs().messageBox(QStringLiteral("Warning: Resource mapping not available"));
            return false;
        }
        GridTable& t = s.ResourceGroupTable;
        t.redim(rs.rowCount(), 6, false);
        int row = 0;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QVariant& res = rs.value(r, QStringLiteral("Resource_ID"));
            const QVariant& group = rs.value(r, QStringLiteral("Group_ID"));
            const QVariant& pref = rs.value(r, QStringLiteral("Preference"));
            if (res.isNull() || group.isNull())
                continue;
            t.setValue(row, 0, row + 1);
            t.setValue(row, 1, res);
            t.setValue(row, 2, group);
            t.setValue(row, 3, pref.isNull() ? QVariant() : QVariant(std::max(0.0, leadingNumber(pref))));
            t.setValue(row, 4, 0);
            t.setValue(row, 5, 0);
            ++row;
        }
        t.redim(row, 6, true);
        t.sort({{5, GridTable::Order::Ascending, GridTable::Compare::Number},
                {3, GridTable::Order::Descending, GridTable::Compare::Text}});
    } catch (const DataReadError&) {
        s.ResourceGroupTable.redim(0, 6, false);
        return false;
    }
    return true;
}
