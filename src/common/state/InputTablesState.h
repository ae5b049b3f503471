#pragma once
// The input tables as edited in the Data Input window, filled by the input readers,
// and the connection to the input database they come from.
#include "common/GridTable.h"
#include "common/Truth.h"

#include <QStringList>
#include <memory>
#include <vector>

class InputDatabase;

struct InputTablesState
{
    GridTable JobTable{0, 20};
    GridTable OperationTable{0, 14};
    // Cumulative operation row counts: work order k owns OperationTable rows
    // JobOpRowEnds[k-1] .. JobOpRowEnds[k]-1; element 0 is 0.
    std::vector<int> JobOpRowEnds{0};
    // Column 0 the work order's row number (from 1), 1 its ID; sorted by ID.
    GridTable JobLocateTable{0, 3};
    GridTable ResourceTable{0, 13};
    GridTable GroupTable{0, 4};
    GridTable ResourceGroupTable{0, 6};
    GridTable ResourceLocateTable{0, 3};
    // Column 0 the record number, 1 the Resource ID, 2 the name, in reading order.
    GridTable WorkerLocateTable{0, 3};
    // Links between work orders: column 0 the ID of a job that waits, 1 the ID it waits for.
    GridTable JobLinkTable{0, 2};
    // Row r-1 for work order r: column 0 its number, column 1 a start date.
    GridTable JobStartDateTable{0, 2};
    // Work Order ID, release date, due date.
    GridTable JobDateOverrideTable{0, 3};
    // Completion of every job before the plan by quantity generated new work orders:
    // column 1 the Job ID, 2 the completion date-time, 3 that date-time as text.
    GridTable PrevPlanCompletionTable{0, 4};
    // Sequence-dependent setup rows (9 columns) and the distinct setup task names
    // (element 0 holds no name).
    GridTable SeqDepSetupTable{0, 9};
    QStringList SetupTaskNames{QString()};

    // Routing templates: names and operation counts 1 .. t (element 0 holds no
    // template; count 0), and their operations, template name in column 0.
    QStringList TemplateNames{QString()};
    std::vector<int> TemplateOpCounts{0};
    GridTable TemplateOpTable{0, 14};
    // The plan by quantity (11 columns).
    GridTable PlanQtyTable{0, 11};

    // Captions of one work order's details (column 0) and the values shown (column 1).
    GridTable JobDetailTable{0, 2};
    // 1 .. OptionalJobColumnCount: captions of the optional work-order columns.
    QStringList OptionalJobColumnNames{QString()};

    Truth HasRevenueColumn = TruthFalse;
    Truth HasSalesOrderColumn = TruthFalse;
    Truth ResourcesHaveBottleneck = TruthFalse;
    Truth GroupsHaveBottleneck = TruthFalse;

    // The one connection to the input database while the program runs, and its path
    // (empty until a database is chosen).
    std::shared_ptr<InputDatabase> InputDbConnection;
    QString AccessInputPath;
};
