#pragma once
// The production plan of the last recorded run as CSV files in the program's folder:
// a pivot layout with a column per day (ProdPlanPivot.csv) and a normal layout with one
// entry of units and date per day with output (ProdPlanNormal.csv). Both read the
// run's per-day ProductionPlanTable and take each run of consecutive rows with equal
// job, operation and resource as one line.
//
// Each writer replaces its file only when the whole file was written: a row that names
// no job, operation or resource, or (pivot) a day outside 1 .. DayCount, fails the
// writer and leaves the previous file as it was. A file that cannot be written gives
// the system's reason in error, when asked (naming the file when it could not be made).
#include <QString>

struct ProgramState;

// ProdPlanPivot.csv; computes DayCount when it is 0. Every line, the header included,
// has 7 + DayCount fields each followed by a comma; a day without output is empty.
bool CreateCSVReportPivot(ProgramState& s, QString* error = nullptr);

// ProdPlanNormal.csv: the seven fixed fields, then an entry "units; date" per row.
bool CreateCSVReportNormalized(ProgramState& s, QString* error = nullptr);

// The Save Production Plan command: "Production plan NOT available" without plan rows,
// otherwise the chosen layout (pivot or normal) and its message, or "Error in saving
// production plan in csv file" when the writer failed, followed by ": " and the
// system's reason when the file could not be written.
void SaveProductionPlan(ProgramState& s, bool pivot);

// ProdPlan.csv from the plan shares, in the day-column layout that
// BuildProductionPlanArray builds first; false, nothing written, when that fails. No
// command calls it.
bool CreateCSVReport_OLD(ProgramState& s);

// The workbook form of the plan was never built: does nothing and returns false.
bool CreateExcelReports(ProgramState& s);
