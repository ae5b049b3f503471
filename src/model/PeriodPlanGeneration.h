#pragma once
// Work orders from the plan by periods: one work order of quantity 1 for every planned
// unit, named part_period_unit, released at its period's start and due at its end, with
// the operations of the part's routing template. The work orders go period by period,
// within a period in the plan's row-number order (reversed while the plan is sorted
// descending). The new tables are built aside and take the place of the old ones only
// when the whole generation succeeded.
#include "common/DateTime.h"
#include "common/GridTable.h"

#include <QString>
#include <QVariant>

struct ProgramState;
struct PeriodPlan;
struct TemplateRows;

struct PeriodGenerationInput
{
    bool replace = true;  // "Replace" the work orders, else "Add" to them
    QString startText;    // the Data Input window's start time
    DateSerial now = 0.0; // the work orders' start date when the start text is no date
};

// Generates the work orders of the plan's period cells, with the periods generation
// uses (the plan's period copies). False, with every table as it was, when a quantity is
// negative, a row names no template, a template's rows do not match its operation count
// or the tables would grow beyond their limits. After a generation the last schedule no
// longer matches the work orders: JobInfoReady and ScheduleAvailable are cleared and the
// windows drawn from the run are closed.
bool GenerateJobsFromPeriodPlan(ProgramState& s, const PeriodPlan& plan, const PeriodGenerationInput& in);

// Copies the operation rows of routing template t (named `part`) into `operations` from
// `firstRow` on, column 0 the work order's ID. False when a row to copy is not the
// template's or falls outside either table.
bool CopyTemplateOperations(const ProgramState& s, const TemplateRows& templates, int t, const QString& part,
                            const QVariant& workOrderId, GridTable& operations, int firstRow);
