#pragma once
// The input tables as edited in the Data Input window, filled by the input readers,
// and the connection to the input database they come from.
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "common/Truth.h"
#include "common/records/StageRecord.h"

#include <QSet>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class InputDatabase;

struct InputTablesState
{
    GridTable JobTable{0, JobColumn::Count};
    GridTable OperationTable{0, OperationColumn::Count};
    // Cumulative operation row counts: work order k owns OperationTable rows
    // JobOpRowEnds[k-1] .. JobOpRowEnds[k]-1; element 0 is 0.
    std::vector<int> JobOpRowEnds{0};
    // The work orders' Row Index and ID, sorted by ID.
    GridTable JobLocateTable{0, JobLocateColumn::Count};
    GridTable ResourceTable{0, ResourceColumn::Count};
    GridTable GroupTable{0, GroupColumn::Count};
    GridTable ResourceGroupTable{0, ResourceGroupColumn::Count};
    GridTable ResourceLocateTable{0, ResourceLocateColumn::Count};
    // The resources' record number, ID and name, in reading order.
    GridTable WorkerLocateTable{0, WorkerLocateColumn::Count};
    // Links between work orders: a job that waits and the job it waits for.
    GridTable JobLinkTable{0, JobLinkColumn::Count};
    // Row r-1 for work order r: its number and a start date.
    GridTable JobStartDateTable{0, JobStartDateColumn::Count};
    // Work Order ID, release date, due date.
    GridTable JobDateOverrideTable{0, JobDateOverrideColumn::Count};
    // Completion of every job before the plan by quantity generated new work orders.
    GridTable PrevPlanCompletionTable{0, PrevPlanCompletionColumn::Count};
    // Sequence-dependent setup rows and the distinct setup task names
    // (element 0 holds no name).
    GridTable SeqDepSetupTable{0, SeqDepSetupColumn::Count};
    // The production stages, 1 .. StageCount (element 0 unused), as last saved from the
    // stage window; emptied by every input load.
    std::vector<StageRecord> Stages{StageRecord{}};
    std::int16_t StageCount = 0;
    QStringList SetupTaskNames{QString()};

    // Routing templates: names and operation counts 1 .. t (element 0 holds no
    // template; count 0), and their operations, each row led by its template name.
    QStringList TemplateNames{QString()};
    std::vector<int> TemplateOpCounts{0};
    GridTable TemplateOpTable{0, TemplateOpColumn::Count};
    // The plan by quantity.
    GridTable PlanQtyTable{0, PlanQtyColumn::Count};

    // Captions of one work order's details and the values shown.
    GridTable JobDetailTable{0, JobDetailColumn::Count};
    // 1 .. OptionalJobColumnCount: captions of the optional work-order columns.
    QStringList OptionalJobColumnNames{QString()};

    // The Job_IDs whose Jobs and TASKS rows stand for work orders of the input tables: those
    // the last load took from the database (after a load from the CSV files, those a load
    // from the database would have read, which the files' work orders take the place of)
    // and those a save has written since. Saving all work orders replaces the rows of these
    // IDs and of the work orders in the tables, and keeps every other row of both tables.
    QSet<QString> StoredWorkOrderIds;

    Truth HasRevenueColumn = TruthFalse;
    Truth HasSalesOrderColumn = TruthFalse;
    Truth ResourcesHaveBottleneck = TruthFalse;
    Truth GroupsHaveBottleneck = TruthFalse;

    // The one connection to the input database while the program runs, and its path
    // (empty until a database is chosen).
    std::shared_ptr<InputDatabase> InputDbConnection;
    QString AccessInputPath;
};
