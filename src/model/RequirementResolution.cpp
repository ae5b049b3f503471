#include "model/RequirementResolution.h"

#include "common/ProgramState.h"

#include <algorithm>

namespace {

// The eligible list, and the required list that the schedule export reads: the same
// resources, each needed once (a quantity of 0 reads as one).
void setEligible(OperationRecord& op, std::vector<int> eligible)
{
    op.RequiredRes = eligible;
    op.RequiredQty.assign(eligible.size(), 0.0f);
    op.EligibleRes = std::move(eligible);
}

} // namespace

RequirementLookup BuildRequirementLookup(const ProgramState& s)
{
    RequirementLookup lookup;
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    lookup.resources.reserve(std::max(resources, 0));
    // Equal IDs resolve to the first record of that ID.
    for (int r = 1; r <= resources; ++r)
        if (!lookup.resources.contains(s.ResourceRecords[r].ResID))
            lookup.resources.insert(s.ResourceRecords[r].ResID, r);
    const int groups = std::min(s.GroupCount, int(s.GroupRecords.size()) - 1);
    lookup.groups.reserve(std::max(groups, 0));
    for (int g = 1; g <= groups; ++g)
        if (!lookup.groups.contains(s.GroupRecords[g].GroupID))
            lookup.groups.insert(s.GroupRecords[g].GroupID, g);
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
    if (id.isEmpty()) {
        setEligible(op, {0});
        return true;
    }
    RequirementLookup own;
    if (!lookup) {
        own = BuildRequirementLookup(s);
        lookup = &own;
    }
    if (const auto r = lookup->resources.constFind(id); r != lookup->resources.cend()) {
        setEligible(op, {1, r.value()});
        return true;
    }
    if (const auto g = lookup->groups.constFind(id); g != lookup->groups.cend()) {
        std::vector<int> members = s.GroupRecords[g.value()].Members;
        if (members.empty())
            members = {0};
        setEligible(op, std::move(members));
        return true;
    }
    setEligible(op, {0});
    return true;
}
