#pragma once
// Resource IDs that a requirement cannot reach as that one resource: a requirement
// takes the first resource of an ID, and a resource before a group of the same ID, so
// a resource without an ID, one repeating an earlier resource's ID and one bearing a
// group's ID are named to the planner before work is planned on them. So are the mapping
// rows whose resource or group is not there: they add no member to a group.
struct ProgramState;

// Shows one warning listing every such resource of ResourceRecords and every such row of
// ResourceGroupTable, by kind; shows nothing when every ID names one resource alone and
// every mapping row its resource and group.
void WarnResourceIds(ProgramState& s);
