/*
 * Turns an operation's requirement text into shared eligible-resource lists.
 * BuildRequirementLookup indexes the resource and group IDs once and builds one list pair per
 * resource, one per group and one for no resource. ResolveResourceRequirement points the
 * operation's EligibleRes, RequiredRes and RequiredQty at the matching pair, so every operation
 * that asks for the same ID shares one list. A caller resolving many operations can build the
 * lookup once and pass it in.
 */
#include "model/RequirementResolution.h"

#include "common/ProgramState.h"

#include <algorithm>
#include <optional>

namespace {

// The eligible list, and the required list that the schedule export reads: the same
// resources, each needed once (a quantity of 0 reads as one).
RequirementLookup::Lists listsOf(std::vector<int> eligible)
{
    RequirementLookup::Lists lists;
    // Element 0 of an eligible list is its member count, as in {1, r} for one resource or {0} for
    // none, so the quantity list gets a slot for it too.
    lists.quantities = SharedList<float>(std::vector<float>(eligible.size(), 0.0f));
    lists.eligible = SharedList<int>(std::move(eligible));
    return lists;
}

void setEligible(OperationRecord& op, const RequirementLookup::Lists& lists)
{
    op.EligibleRes = lists.eligible;
    op.RequiredRes = lists.eligible;
    op.RequiredQty = lists.quantities;
}

} // namespace

RequirementLookup BuildRequirementLookup(const ProgramState& s)
{
    RequirementLookup lookup;
    // Bounded by both the count and the record vector, whose element 0 is unused, so a count above
    // the records never indexes past them.
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    lookup.resources.reserve(std::max(resources, 0));
    // Equal IDs resolve to the first record of that ID.
    lookup.resourceLists.resize(std::size_t(std::max(resources, 0)) + 1);
    for (int r = 1; r <= resources; ++r) {
        if (!lookup.resources.contains(s.ResourceRecords[r].ResID))
            lookup.resources.insert(s.ResourceRecords[r].ResID, r);
        lookup.resourceLists[std::size_t(r)] = listsOf({1, r});
    }
    const int groups = std::min(s.GroupCount, int(s.GroupRecords.size()) - 1);
    lookup.groups.reserve(std::max(groups, 0));
    lookup.groupLists.resize(std::size_t(std::max(groups, 0)) + 1);
    for (int g = 1; g <= groups; ++g) {
        if (!lookup.groups.contains(s.GroupRecords[g].GroupID))
            lookup.groups.insert(s.GroupRecords[g].GroupID, g);
        std::vector<int> members = s.GroupRecords[g].Members;
        // A group with an empty Members vector gets {0}, a count of zero and so no resources.
        if (members.empty())
            members = {0};
        lookup.groupLists[std::size_t(g)] = listsOf(std::move(members));
    }
    lookup.none = listsOf({0});
    return lookup;
}

bool ResolveResourceRequirement(ProgramState& s, int job, int operation, const RequirementLookup* lookup)
{
    if (job < 1 || job >= int(s.JobRecords.size()) || operation < 1 ||
        operation >= int(s.JobRecords[job].Ops.size())) {
        s.dialogs().messageBox(QStringLiteral("Error in resource requirements"));
        return false;
    }
    OperationRecord& op = s.JobRecords[job].Ops[operation];
    const QString id = op.ResRqmtsText.trimmed();
    std::optional<RequirementLookup> own;
    // The optional holds the lookup built here until the call returns.
    if (!lookup)
        lookup = &own.emplace(BuildRequirementLookup(s));
    if (id.isEmpty()) {
        setEligible(op, lookup->none);
        return true;
    }
    if (const auto r = lookup->resources.constFind(id); r != lookup->resources.cend()) {
        setEligible(op, lookup->resourceLists[std::size_t(r.value())]);
        return true;
    }
    if (const auto g = lookup->groups.constFind(id); g != lookup->groups.cend()) {
        setEligible(op, lookup->groupLists[std::size_t(g.value())]);
        return true;
    }
    // An ID that matches neither a resource nor a group is not an error: the operation gets the
    // empty list and the call still succeeds.
    setEligible(op, lookup->none);
    return true;
}
