#pragma once
// Deleting work orders by ID: from the input database's Jobs and TASKS tables in one
// transaction, and from the input tables, which are then put back into their sorted,
// numbered form with the tables that index them rebuilt. IDs match exactly.
#include "common/DateTime.h"
#include "common/GridTable.h"

#include <QStringList>
#include <optional>
#include <vector>

struct ProgramState;

// The input tables without the deleted work orders, built aside: work orders sorted by
// ID with Row Index and Seq renumbered from 1, their operations sorted by ID then Task
// Num, and the list, the row ends and the start dates rebuilt.
struct InputTablesAfterDeletion
{
    GridTable jobs;
    GridTable operations;
    GridTable locate;
    GridTable starts;
    std::vector<int> rowEnds;
};

// One pass over each table. Operations whose ID names no remaining work order go too;
// a remaining work order without operations gets an empty range. `startDate` is every
// work order's start date.
InputTablesAfterDeletion tablesWithoutJobs(const ProgramState& s, const QStringList& ids,
                                           DateSerial startDate);

// Deletes the Jobs and TASKS rows that the load reads as the work orders of the IDs
// (WorkOrderRows) in one transaction, one statement per table
// whatever the number of IDs, and says "Project(s) deleted from Access file"; after a
// failure, rolled back, "Failed to delete from file" and "Operation cancelled", and false.
bool DeleteJobsFromAccess(ProgramState& s, const QStringList& ids);

// Puts the tables in place; JobRecords is re-created with only each RowIndex set. The
// last schedule no longer matches the records: ScheduleAvailable is cleared and the
// windows drawn from it close.
void replaceInputTables(ProgramState& s, InputTablesAfterDeletion&& tables);

// The start date of the remaining work orders: the schedule start text when it is a
// date, else `now`.
DateSerial deletionStartDate(const ProgramState& s, DateSerial now);
