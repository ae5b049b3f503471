#pragma once
// New work orders made from a routing template: several copies of one template's
// operations under one Job ID, appended to the input tables the way a committed new
// work order is. No widgets: the dialog converts its texts once and passes the values.
#include "common/DateTime.h"
#include "common/GridTable.h"

#include <QString>
#include <optional>

struct ProgramState;

// What the planner asked for, already checked.
struct NewJobsRequest
{
    QString jobId;
    int priority = 1;
    bool priorityIncrement = true; // copy j gets priority + j - 1
    int qty = 1;
    DateSerial esTime = 0;  // only its date is kept
    DateSerial dueDate = 0; // kept with its time of day
    QString itemNumber;
    QString itemDescription;
    int copies = 1;
};

// The Work Order ID of copy j (from 1) of `copies`: the Job ID alone for a single copy,
// else the Job ID followed by "-" and j.
QString copyWorkOrderId(const QString& jobId, int j, int copies);

// The first loaded work order (in JobTable order of the copies) whose ID a copy would
// get; nullopt when no copy clashes.
std::optional<QString> clashingWorkOrderId(const GridTable& jobs, const QString& jobId, int copies);

// The operations of template `rtNumber` (1-based among TemplateNames): the consecutive
// TemplateOpTable rows led by its name, all columns. nullopt when the number names no
// template of the store.
std::optional<GridTable> LoadTemplateOperations(const ProgramState& s, int rtNumber);

// Appends `request.copies` work orders, each with a copy of `operations`, to JobTable,
// JobLocateTable, JobStartDateTable, OperationTable and JobOpRowEnds. All or nothing:
// the tables are built aside and swapped in; false, with every table as it was, when
// the tables do not agree with each other (the new operations would land elsewhere
// than after the last work order's).
bool AppendNewJobsToTables(ProgramState& s, const NewJobsRequest& request, const GridTable& operations);
