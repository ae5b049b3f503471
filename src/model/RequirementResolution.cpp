#include "model/RequirementResolution.h"

#include "common/ProgramState.h"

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

bool ResolveResourceRequirement(ProgramState& s, int job, int operation)
{
    if (job < 1 || job >= int(s.JobRecords.size()) || operation < 1 ||
        operation >= int(s.JobRecords[job].Ops.size())) {
        s.ui().messageBox(QStringLiteral("Error in resource requirements"));
        return false;
    }
    OperationRecord& op = s.JobRecords[job].Ops[operation];
    const QString id = op.ResRqmtsText.trimmed();
    if (id.isEmpty()) {
        setEligible(op, {0});
        return true;
    }
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r)
        if (s.ResourceRecords[r].ResID == id) {
            setEligible(op, {1, r});
            return true;
        }
    const int groups = std::min(s.GroupCount, int(s.GroupRecords.size()) - 1);
    for (int g = 1; g <= groups; ++g)
        if (s.GroupRecords[g].GroupID == id) {
            std::vector<int> members = s.GroupRecords[g].Members;
            if (members.empty())
                members = {0};
            setEligible(op, std::move(members));
            return true;
        }
    setEligible(op, {0});
    return true;
}
