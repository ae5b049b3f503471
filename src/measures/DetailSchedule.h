#pragma once
// DetailScheduleTable: one row per operation of every listed work order, work orders
// in JobRecords order and operations in routing order, and the "Resources Used" text
// of every operation.
#include "common/GridTable.h"

struct ProgramState;
struct ListingWindow;

// Columns of DetailScheduleTable.
namespace DetailCol {
inline constexpr int Job = 0;         // job index into JobRecords (hidden)
inline constexpr int WorkOrderId = 1; // JobID
inline constexpr int Operation = 2;   // "10 - 10 - Drill"
inline constexpr int ResourcesUsed = 3;
inline constexpr int StartText = 4; // setup start, or processing start without a setup
inline constexpr int FinishText = 5;
inline constexpr int Position = 6;      // place in the listing, from 1
inline constexpr int StartSeconds = 7;  // OpStart (hidden)
inline constexpr int FinishSeconds = 8; // OpFinish (hidden)
inline constexpr int StartRank = 9;     // rank by start time, from 1 (hidden)
inline constexpr int DelayHours = 10;
} // namespace DetailCol

// A fresh table as the window's load creates it: one empty row.
void CreateDetailScheduleTable(ProgramState& s);

// Every operation's ResourcesUsed: the IDs of the resources whose task lists hold it,
// in resource order, joined by "," (a resource's consecutive tasks for the same
// operation, its setup and its run, name it once). False, silently, on a task that
// points outside the records; the texts built until then stay.
bool BuildResourcesUsedText(ProgramState& s);

// Refills the table with the operations of the work orders the window lists and ranks
// them by start time. False on a job whose operation list does not match its records.
bool FillDetailScheduleTable(ProgramState& s, const ListingWindow& window);

// Column StartRank := each row's place when ordered by processing start, then finish;
// the rows end in listing order again.
void RankDetailRowsByStart(GridTable& table);
