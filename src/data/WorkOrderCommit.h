#pragma once
// Committing the work order shown in the work-order editor into the input tables:
// the checks of its header and routing, then the copy into JobTable, OperationTable,
// JobOpRowEnds, JobLocateTable and JobStartDateTable. Nothing is written to the
// database here.
#include "common/GridTable.h"

#include <QString>
#include <optional>

struct ProgramState;

// The editor's working state for one work order. The header has one row per attribute
// (JobHeaderRow), its value in column 1; the routing the columns of OperationTable.
struct WorkOrderEdit
{
    WorkOrderEdit(GridTable& header, GridTable& routing) : header(header), routing(routing) {}

    GridTable& header;
    GridTable& routing;
    int currentJobNum = 0; // the shown work order's number; 0 for one never committed
    QString currentJobId;  // its ID as last shown or committed
    bool newJob = false;   // the commit appends instead of replacing
    // The ID the locate box takes when a renamed work order is to become a new one.
    std::optional<QString> locateText;
};

// Trims the ID (unless it is the shown work order's own, left as it was), refuses an empty one, one that
// clashes with a loaded work order and a release or due date that is neither blank nor a date; asks "Save as
// new job?" for a committed work order whose ID changed. Sets newJob when the commit must append.
bool ValidateJobHeader(ProgramState& s, WorkOrderEdit& edit);

// Copies the checked work order into the input tables: in place of the shown one, or
// appended as a new one (newJob). All or nothing: the tables are built aside and
// swapped in, so a work order whose number or operation rows cannot be found leaves
// every table as it was and returns false.
bool CommitJobToTables(ProgramState& s, WorkOrderEdit& edit);

// The header check, the routing check (ValidateRoutingTable; it names the number cells of
// the header and the routing that hold a text which is no number: "Error: these cells
// hold no number; nothing was saved:", and a batch field beyond the 16-bit field unless the
// tables hold it so for that operation), the ID into every routing row, then the commit. On success the edit
// names the committed work order (number and ID) and newJob is clear; on failure newJob is clear and the
// input tables are as they were.
bool ValidateAndCommitJob(ProgramState& s, WorkOrderEdit& edit);
