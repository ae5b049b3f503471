#pragma once
// The group schedule: the scheduled operations of the resources marked for it
// (InGroupSchedule), one row per operation and marked resource, each resource's rows in
// start order. Readers build it when they find it without rows.
struct ProgramState;

// Rebuilds GroupScheduleTable and GroupScheduleOrder from the job and resource records.
// The resources' own task lists are never touched. True when built (also with no
// rows); false, with the table and order unchanged, when no schedule exists or a
// record is bad.
bool BuildGroupSchedule(ProgramState& s);

// The readers' protocol: builds the table when it has no rows; true when it holds rows.
bool EnsureGroupSchedule(ProgramState& s);
