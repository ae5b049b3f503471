/*
 * Finds the resources whose ID no requirement can reach as that one resource, checks
 * ResourceGroupTable rows against the IDs found, and shows all findings in one message box.
 * findIds builds the set of group IDs first, because the resource pass tests each resource ID
 * against it. That pass also collects the resource IDs, so unresolvedMapping can only run after
 * it. WarnResourceIds puts each non-empty list of findings in a section under its headline, in a
 * fixed order, and joins the sections with a blank line.
 */
#include "model/ResourceIdWarnings.h"

#include "common/ProgramState.h"
#include "common/Values.h"

#include <QHash>
#include <QSet>

namespace {

// The message lines, one list per kind of finding. Each list is in the order in which its records
// or rows were met.
struct IdFindings
{
    QStringList withoutId, repeated, groupIds, mapping;
};

// Mapping rows are resolved on their IDs without outer blanks; one whose resource or
// group is not there adds no member (a resource renamed since leaves its rows behind).
QStringList unresolvedMapping(const ProgramState& s, const QSet<QString>& resources,
                              const QSet<QString>& groups)
{
    QStringList lines;
    const GridTable& m = s.ResourceGroupTable;
    for (int row = 0; row < m.rowCount(); ++row) {
        const QString res = m.text(row, ResourceGroupColumn::ResourceId).trimmed();
        const QString group = m.text(row, ResourceGroupColumn::GroupId).trimmed();
        // The sets hold the IDs exactly as stored in the records. A row therefore matches only a
        // record whose stored ID equals the row's trimmed text.
        const bool noResource = !resources.contains(res);
        const bool noGroup = !groups.contains(group);
        if (!noResource && !noGroup)
            continue;
        // The reason depends on which lookups failed: both, only the resource, or otherwise only
        // the group.
        lines << QStringLiteral("Resource %1, group %2: %3")
                     .arg(shownText(res), shownText(group),
                          noResource && noGroup ? QStringLiteral("no such resource or group")
                          : noResource          ? QStringLiteral("no such resource")
                                                : QStringLiteral("no such group"));
    }
    return lines;
}

IdFindings findIds(const ProgramState& s)
{
    // Sets of the IDs seen: a large shop would otherwise compare every resource with
    // every other one and every group.
    QSet<QString> groups;
    // Records are read from index 1. The size bound stops a GroupCount larger than the vector from
    // reading past its end.
    for (int g = 1; g <= s.GroupCount && g < static_cast<int>(s.GroupRecords.size()); ++g)
        groups.insert(s.GroupRecords[g].GroupID);
    QHash<QString, int> firstRecord;
    QSet<QString> resources;
    IdFindings found;
    for (int r = 1; r <= s.ResourceCount && r < static_cast<int>(s.ResourceRecords.size()); ++r) {
        const ResourceRecord& res = s.ResourceRecords[r];
        // The ID goes into the set before the blank check, so the mapping check sees every stored
        // ID, blank ones included.
        resources.insert(res.ResID);
        // A requirement is read without its outer blanks: an ID of blanks is never named.
        if (res.ResID.trimmed().isEmpty()) {
            const QString row = QString::number(r);
            found.withoutId << (res.ResName.isEmpty()
                                    ? QStringLiteral("Resource in row %1").arg(row)
                                    : QStringLiteral("Resource in row %1 (%2)").arg(row, res.ResName));
            continue;
        }
        // firstRecord keeps the row of the first resource with each ID, so every later copy is
        // reported against that row. For example, IDs A, B, A, A in rows 1 to 4 give "row 3 has
        // the ID of row 1" and "row 4 has the ID of row 1".
        if (const auto first = firstRecord.constFind(res.ResID); first != firstRecord.cend())
            found.repeated << QStringLiteral("Resource %1 (row %2) has the ID of row %3")
                                  .arg(res.ResID, QString::number(r), QString::number(first.value()));
        else
            firstRecord.insert(res.ResID, r);
        // A repeated ID that is also a group ID is reported under both kinds, once for each
        // record.
        if (groups.contains(res.ResID))
            found.groupIds
                << QStringLiteral("Resource %1 (row %2) and group %1").arg(res.ResID, QString::number(r));
    }
    found.mapping = unresolvedMapping(s, resources, groups);
    return found;
}

} // namespace

void WarnResourceIds(ProgramState& s)
{
    const IdFindings found = findIds(s);
    QStringList sections;
    // The four lists paired with their headlines. The array order sets the order of the sections
    // in the message.
    const std::pair<const QStringList*, QString> kinds[] = {
        {&found.withoutId,
         QStringLiteral("Warning: these resources have no ID; no operation can name them:")},
        {&found.repeated, QStringLiteral("Warning: these resources have the ID of an earlier resource; an "
                                         "operation that names the ID takes the earlier one:")},
        {&found.groupIds, QStringLiteral("Warning: these resources have the ID of a group; an operation that "
                                         "names the ID takes the resource alone:")},
        {&found.mapping, QStringLiteral("Warning: these resource-group mapping rows name a resource or group "
                                        "that does not exist; they add no member to any group:")},
    };
    for (const auto& [lines, headline] : kinds)
        if (!lines->isEmpty())
            sections << listMessage(headline, *lines);
    if (!sections.isEmpty())
        s.dialogs().messageBox(sections.join(QStringLiteral("\r\n\r\n")));
}
