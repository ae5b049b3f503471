#pragma once
// An operation's requirement text resolved into its eligible resources: the whole
// trimmed text as one ID, a resource first, then a group (its members in preference
// order), letter case significant. A text naming neither leaves the operation
// without resources, so it is scheduled as a pure time step.
#include "common/records/SharedList.h"

#include <QHash>
#include <QString>
#include <vector>

struct ProgramState;

// Each resource ID and each group ID to the index of its first record, so that a shop
// of many operations finds every requirement without searching the lists; and the
// eligible list of each resource and group, with its list of quantities, that every
// operation asking for it shares.
struct RequirementLookup
{
    struct Lists
    {
        SharedList<int> eligible;
        SharedList<float> quantities;
    };
    QHash<QString, int> resources;
    QHash<QString, int> groups;
    std::vector<Lists> resourceLists; // by resource index
    std::vector<Lists> groupLists;    // by group index
    Lists none;
};

RequirementLookup BuildRequirementLookup(const ProgramState& s);

// Without a lookup one is built for the call.
bool ResolveResourceRequirement(ProgramState& s, int job, int operation,
                                const RequirementLookup* lookup = nullptr);
