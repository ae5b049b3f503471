#pragma once
// The CSV files of a finished schedule: the order summary, the resource summary, the
// order schedules, the resource schedules and the group schedule. Every file has one
// header line, then one line per record, lines ended by CR LF, in UTF-8. Text fields
// are quoted, doubling an inner quote, and any other field that holds a comma, a quote
// or a line break is quoted too, so that every line reads back field for field.
//
// Each writer takes the path of its file, replaces the file only when the whole file
// was written, and on a failure shows its own message, with the system's reason when
// there is one, and returns false, leaving the previous file as it was. The Write...
// forms write the file whole beside its name without replacing the old one yet (see
// ScheduleCsvFile), so that the Save command can replace its files together.
#include "data/ScheduleCsvFile.h"

#include <QString>

struct ProgramState;

// One line per row of JobSummaryTable, as the schedule output window last listed it.
// "Saving job summary NOT successful".
bool SaveProjectSummary(ProgramState& s, const QString& file);

// One line per row of UtilizationTable, in its current order.
// "Saving resource summary NOT successful".
bool SaveResourceSummary(ProgramState& s, const QString& file);

// One line per operation of every job, jobs in record order and operations in routing
// order. "Saving project schedules NOT successful".
bool SaveProjectSchedules(ProgramState& s, const QString& file);

// The merged schedule of every resource with tasks over the whole schedule, built with
// BuildResourceScheduleTable (a resource whose build fails is left out).
// "Saving resource schedules NOT successful".
bool SaveResourceSchedules(ProgramState& s, const QString& file);

// The rows of GroupScheduleTable (built first when it has none); only those of groupId
// when it is not empty. "Saving group schedules NOT successful".
bool SaveGroupSchedules(ProgramState& s, const QString& file, const QString& groupId);

ScheduleCsvFile WriteProjectSummary(ProgramState& s, const QString& file);
ScheduleCsvFile WriteResourceSummary(ProgramState& s, const QString& file);
ScheduleCsvFile WriteProjectSchedules(ProgramState& s, const QString& file);
ScheduleCsvFile WriteResourceSchedules(ProgramState& s, const QString& file);
ScheduleCsvFile WriteGroupSchedules(ProgramState& s, const QString& file, const QString& groupId);

// The operation's RunTime in seconds as a single-precision number; 0 when the job or
// the operation does not exist.
float OperationActualTime(const ProgramState& s, int job, int op);

// HasActualHoursColumn := -1 when a resource with at least one task has a TimeFactor
// other than 1.0, else 0.
void ComputeHasActualHoursColumn(ProgramState& s);
