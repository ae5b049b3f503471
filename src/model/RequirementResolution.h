#pragma once
// An operation's requirement text resolved into its eligible resources: the whole
// trimmed text as one ID, a resource first, then a group (its members in preference
// order), letter case significant. A text naming neither leaves the operation
// without resources, so it is scheduled as a pure time step.
struct ProgramState;

bool ResolveResourceRequirement(ProgramState& s, int job, int operation);
