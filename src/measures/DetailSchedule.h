#pragma once
// DetailScheduleTable: one row per operation of every listed work order, work orders
// in JobRecords order and operations in routing order, and the "Resources Used" text
// of every operation.
#include "common/GridTable.h"
#include "common/TableColumns.h"

struct ProgramState;
struct ListingWindow;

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
