#pragma once
// JobSummaryTable: one row per listed work order with its start, finish, due date,
// lateness, idle time, lead time, revenue and planned quantity.
#include "common/TableColumns.h"

#include <QString>

struct ProgramState;
struct JobRecord;
struct ListingWindow;
struct ListingTotals;

// A fresh table as the window's load creates it: one empty row.
void CreateJobSummaryTable(ProgramState& s);

// Completion minus due time as the table holds it (single precision seconds).
float JobTardiness(const JobRecord& job);
// "Lt: 1 days 2.50 hours" when tardiness >= 0 (on time counts as late), else
// "Er: 0 days .50 hours".
QString LatenessText(float tardiness);
// The idle seconds the table shows: the waiting time, or with WaitTimeUntilDD the
// waiting time up to the due date (the tardiness when the job is not early).
double JobIdleSeconds(const ProgramState& s, const JobRecord& job);
// "1 days, 1.50 hours".
QString IdleText(double seconds);
// Days from the first operation's setup start to the last operation's finish in
// "######00.000" ("03.250"); empty for a work order without operations.
QString LeadTimeText(const JobRecord& job);
// UnitSize x QtyUnits for a work order planned by demand rate, else QtyOrdered.
double QtyPlanned(const JobRecord& job);

// Refills the table with the work orders the window lists; counts them, the late ones
// and their revenue into totals. False on a bad job record.
bool FillJobSummaryTable(ProgramState& s, const ListingWindow& window, ListingTotals& totals);
