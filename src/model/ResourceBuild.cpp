/*
 * Builds ResourceRecords and GroupRecords from the Resource, Group and Resource-Group tables; both
 * are 1-based, with element 0 unused. BuildResourceAndGroupRecords loads the calendars before it
 * reads any resource row. It then resolves the mapping table's IDs to row indices and appends each
 * group's members in preference order. Every failure ends in buildFailed, which empties the
 * records and the resource table after any message of its own.
 */
#include "model/ResourceBuild.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/CalendarExpansion.h"
#include "model/WeeklyCalendars.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

using Key = GridTable::SortKey;
using Order = GridTable::Order;
using Compare = GridTable::Compare;

// Writes into column `indexColumn` the 1-based row of `table` whose column `tableIdColumn`
// equals the row's ID in `idColumn` exactly (the first such row), 0 when none.
void resolveIds(GridTable& mapping, int idColumn, int indexColumn, const GridTable& table, int tableIdColumn)
{
    QHash<QString, int> rows;
    rows.reserve(table.rowCount());
    // Filled from the last row to the first, so for a repeated ID the earlier row overwrites the
    // later one: an ID on rows 2 and 5 maps to 2.
    for (int t = table.rowCount() - 1; t >= 0; --t)
        rows.insert(table.text(t, tableIdColumn), t + 1); // the first row of an ID is inserted last
    for (int row = 0; row < mapping.rowCount(); ++row)
        mapping.setValue(row, indexColumn, rows.value(mapping.text(row, idColumn), 0));
}

// A calendar number of a resource row is one of the calendars built: 0 .. N+1.
bool knownCalendar(const ProgramState& s, int cal)
{
    return cal >= 0 && cal <= s.NeverAvailableCalendar;
}

// Calendars are numbered by their place among the Cal_Num values, not by the values
// themselves: a table numbered 10, 20, 30 gives calendars 1, 2, 3.
QString calendarRefusal(const ProgramState& s, const QString& caption, double cal, int row,
                        const QString& resId)
{
    // n is the number of Cal_Num calendars, one below the never-available number. With
    // NeverAvailableCalendar 4, the message reads 1 to 3, with 4 never available.
    const int n = s.NeverAvailableCalendar - 1;
    return QStringLiteral("%1 %2 of resource %3 (row %4) names no calendar: calendars are numbered by their "
                          "place among the Cal_Num values of the Calendar table, 1 to %5 here (0 is always "
                          "available, %6 never available).")
        .arg(caption, QString::number(roundHalfEven(cal), 'f', 0), resId)
        .arg(row + 1)
        .arg(n)
        .arg(n + 1);
}

QString numberRefusal(const QString& field, const QVariant& cell, int row, const QString& resId,
                      const QString& must)
{
    return QStringLiteral("Resource %1 (row %2), %3: %4 %5.")
        .arg(shownText(resId))
        .arg(row + 1)
        .arg(field, shownValue(cell), must);
}

// A calendar number of a resource row, checked before it becomes an Integer.
std::optional<int> calendarOf(ProgramState& s, const QVariant& cell, const QString& caption, int row,
                              const QString& resId)
{
    const double number = leadingNumber(cell);
    // A number that does not fit toInteger's 16-bit result is refused with the same message as an
    // unknown calendar.
    const std::optional<std::int16_t> cal = toInteger(number);
    if (!cal || !knownCalendar(s, *cal)) {
        s.dialogs().messageBox(calendarRefusal(s, caption, number, row, resId));
        return std::nullopt;
    }
    return *cal;
}

// One resource record from row `row`, or nullopt after a message naming the row.
std::optional<ResourceRecord> resourceFromRow(ProgramState& s, int row, DateSerial start)
{
    const GridTable& t = s.ResourceTable;
    ResourceRecord r;
    r.ResName = t.text(row, ResourceColumn::Name);
    r.ResID = t.text(row, ResourceColumn::Id);

    r.AvailTime = 0;
    // An unreadable date leaves AvailTime at 0. A date before start clamps to 0 seconds, so the
    // resource is free from the schedule start.
    if (const std::optional<DateSerial> avail = s.readDate(t.value(row, ResourceColumn::AvailDate)))
        r.AvailTime = std::max<std::int64_t>(0, secondsAfter(start, *avail));

    r.CalIndex = 0;
    const QVariant& calCell = t.value(row, ResourceColumn::CalNum);
    // Only a positive number is checked. An empty, non-numeric, zero or negative Cal # leaves
    // calendar 0.
    if (readsAsNumber(calCell) && leadingNumber(calCell) > 0) {
        const std::optional<int> cal = calendarOf(s, calCell, QStringLiteral("Cal #"), row, r.ResID);
        if (!cal)
            return std::nullopt;
        r.CalIndex = *cal;
    }

    // Capacities are Singles: a number beyond one is refused before it is converted.
    double c = 1.0;
    r.Capacity = 1.0f;
    const QVariant& capCell = t.value(row, ResourceColumn::Capacity);
    const QVariant& trialCapCell = t.value(row, ResourceColumn::TrialCap);
    for (const auto& [cell, field] : {std::pair{&capCell, QStringLiteral("Capacity")},
                                      std::pair{&trialCapCell, QStringLiteral("Trial Cap.")}}) {
        // Both cells are checked before either is used, so an oversized Trial Cap. refuses the row
        // even when Capacity is fine. The negated comparison also refuses a NaN.
        if (!(std::fabs(leadingNumber(*cell)) <= double(std::numeric_limits<float>::max()))) {
            s.dialogs().messageBox(
                numberRefusal(field, *cell, row, r.ResID, QStringLiteral("is too large for a capacity")));
            return std::nullopt;
        }
    }
    // An empty Capacity keeps c at 1. A non-positive one keeps Capacity at 1, but c still holds
    // that number for the Trial Cap. test below.
    if (!cellText(capCell).isEmpty()) {
        c = leadingNumber(capCell);
        if (c > 0)
            r.Capacity = float(c);
    }
    // Taken before Trial Cap. can raise Capacity, so it keeps the normal value.
    r.NormalCapacity = r.Capacity;
    r.TimeFactor = 1.0f;

    r.SeqNum = 1;
    const double seq = t.number(row, ResourceColumn::SeqNum);
    // A Seq # that is not above 0 keeps 1. A positive one beyond 32767 is refused.
    if (seq > 0) {
        const std::optional<std::int16_t> n = toInteger(seq);
        if (!n) {
            s.dialogs().messageBox(numberRefusal(QStringLiteral("Seq #"),
                                                 t.value(row, ResourceColumn::SeqNum), row, r.ResID,
                                                 QStringLiteral("is not a whole number from 1 to 32767")));
            return std::nullopt;
        }
        r.SeqNum = *n;
    }

    // Compared with c rather than Capacity. A Capacity of -3 gives Capacity 1 and c = -3, so a
    // Trial Cap. of 0.5 then sets Capacity to 0.5.
    const double trialCap = leadingNumber(trialCapCell);
    if (trialCap > c)
        r.Capacity = float(trialCap);

    // Taken before Trial Cal. can replace CalIndex. A Trial Cal. of 0 does override, giving
    // calendar 0; a negative or blank one leaves the Cal # calendar.
    r.NormalCalIndex = r.CalIndex;
    const QVariant& trialCell = t.value(row, ResourceColumn::TrialCal);
    if (!cellText(trialCell).trimmed().isEmpty() && leadingNumber(trialCell) >= 0) {
        const std::optional<int> cal = calendarOf(s, trialCell, QStringLiteral("Trial Cal."), row, r.ResID);
        if (!cal)
            return std::nullopt;
        r.CalIndex = *cal;
    }
    return r;
}

bool buildFailed(ProgramState& s)
{
    // Leaves only the unused element 0 of each record vector, and the resource table with its
    // columns but no rows, so later steps see no resources and no groups.
    s.ResourceRecords.assign(1, ResourceRecord{});
    s.ResourceCount = 0;
    s.GroupRecords.assign(1, GroupRecord{});
    s.GroupCount = 0;
    s.ResourceTable.redim(0, s.ResourceTable.columnCount(), false);
    s.dialogs().messageBox(QStringLiteral("Error in resource info"));
    return false;
}

} // namespace

bool ResolveResourceGroupMapping(ProgramState& s)
{
    GridTable& m = s.ResourceGroupTable;
    // With no resources or no groups, the mapping is left untouched and counts as resolved.
    if (s.ResourceTable.rowCount() == 0 || s.GroupTable.rowCount() == 0)
        return true;
    if (m.columnCount() < ResourceGroupColumn::Count)
        m.redim(m.rowCount(), ResourceGroupColumn::Count);

    m.sort({Key{ResourceGroupColumn::ResourceId, Order::Ascending, Compare::Text}});
    // IDs are trimmed in place before the lookup, so " R1 " matches resource R1; the resource and
    // group tables' own IDs are compared untrimmed.
    for (int row = 0; row < m.rowCount(); ++row) {
        m.setValue(row, ResourceGroupColumn::ResourceId,
                   m.text(row, ResourceGroupColumn::ResourceId).trimmed());
        m.setValue(row, ResourceGroupColumn::GroupId, m.text(row, ResourceGroupColumn::GroupId).trimmed());
    }
    resolveIds(m, ResourceGroupColumn::ResourceId, ResourceGroupColumn::ResIndex, s.ResourceTable,
               ResourceColumn::Id);

    m.sort({Key{ResourceGroupColumn::GroupId, Order::Ascending, Compare::Text}});
    resolveIds(m, ResourceGroupColumn::GroupId, ResourceGroupColumn::GroupIndex, s.GroupTable,
               GroupColumn::Id);
    // Row numbers follow the Group ID order. An empty Pref becomes 1, so the row counts as a
    // member below, where a Pref of 0 or less is skipped.
    for (int row = 0; row < m.rowCount(); ++row) {
        m.setValue(row, ResourceGroupColumn::Row, row + 1);
        if (m.text(row, ResourceGroupColumn::Pref).isEmpty())
            m.setValue(row, ResourceGroupColumn::Pref, 1);
    }

    // Rows end up by group, highest preference first, with ties broken by resource index; members
    // are appended in this order. For one group, rows R3 at Pref 1, R2 at Pref 5 and R1 at Pref 5
    // give R1, R2, R3. Unresolved rows, with index 0, sort to the front and are skipped later.
    m.sort({Key{ResourceGroupColumn::GroupIndex, Order::Ascending, Compare::Number},
            Key{ResourceGroupColumn::Pref, Order::Descending, Compare::Number},
            Key{ResourceGroupColumn::ResIndex, Order::Ascending, Compare::Number}});
    return true;
}

bool BuildResourceAndGroupRecords(ProgramState& s, DateSerial start)
{
    if (!LoadResourceCalendars(s, start))
        return buildFailed(s);

    const int count = s.ResourceTable.rowCount();
    std::vector<ResourceRecord> resources;
    resources.reserve(std::size_t(count) + 1);
    // The default element 0 makes record k the resource of table row k-1.
    resources.emplace_back();
    for (int row = 0; row < count; ++row) {
        std::optional<ResourceRecord> r = resourceFromRow(s, row, start);
        if (!r)
            return buildFailed(s);
        resources.push_back(std::move(*r));
    }
    // ResourceCount is set only after every row has been accepted. A refused row returns before
    // this point, and buildFailed resets the records.
    s.ResourceRecords = std::move(resources);
    s.ResourceCount = count;
    s.ResourceRowCount = count;

    if (!ResolveResourceGroupMapping(s)) {
        s.dialogs().messageBox(QStringLiteral("Error in Resource-Group mapping."));
        return buildFailed(s);
    }

    const int groups = s.GroupTable.rowCount();
    std::vector<GroupRecord> records(std::size_t(groups) + 1);
    for (int g = 0; g < groups; ++g) {
        records[g + 1].GroupDesc = s.GroupTable.text(g, GroupColumn::Description);
        records[g + 1].GroupID = s.GroupTable.text(g, GroupColumn::Id);
        records[g + 1].Members.reserve(std::size_t(count) + 1);
    }
    const GridTable& m = s.ResourceGroupTable;
    for (int row = 0; row < m.rowCount(); ++row) {
        const double pref = m.number(row, ResourceGroupColumn::Pref);
        const int res = int(m.number(row, ResourceGroupColumn::ResIndex));
        const int group = int(m.number(row, ResourceGroupColumn::GroupIndex));
        // Rows with a preference of 0 or less, or whose resource or group did not resolve, are
        // left out.
        if (pref <= 0 || res < 1 || res > count || group < 1 || group > groups)
            continue;
        std::vector<int>& members = records[group].Members;
        // A resource listed twice in one group is a member once, at its highest preference.
        if (std::find(members.begin() + 1, members.end(), res) != members.end())
            continue;
        members.push_back(res);
        // Element 0 of Members rises once per member appended: a group with resources 3 and 1 ends
        // as {2, 3, 1}.
        members[0] += 1;
    }
    for (GroupRecord& g : records)
        g.Members.shrink_to_fit();
    s.GroupRecords = std::move(records);
    s.GroupCount = groups;
    return true;
}

// Without a readable start, the build fails the same way as a refused row, clearing the records
// and showing the same message.
bool BuildResourceAndGroupRecords(ProgramState& s, std::optional<DateSerial> start)
{
    if (!start)
        return buildFailed(s);
    return BuildResourceAndGroupRecords(s, *start);
}
