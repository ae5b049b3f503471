#pragma once
// A plan workbook: sheet "PERIODS" (row 1 a header, then one period a row: name, start
// date, end date in columns A to C) and sheet "PLAN" (row 1 a header, then one part
// number a row in column A with the quantity of period p in column 1 + p). Both sheets
// are read into new tables; the plan changes only when both were read.
#include "common/GridTable.h"

#include <QString>
#include <QStringList>
#include <optional>

struct PeriodPlan;
struct ProgramState;
class Worksheet;

inline constexpr char PlanPeriodsSheetName[] = "PERIODS";
inline constexpr char PlanQuantitiesSheetName[] = "PLAN";

// The period table of sheet "PERIODS", rows numbered 1..; nullopt when it holds no
// period or a start or end is no date.
std::optional<GridTable> ReadPeriodsSheet(const Worksheet& sheet, bool dayFirst);

// The plan table of sheet "PLAN" for P periods: one row per routing template, the
// quantities of the rows whose column A equals a template name exactly, each read from
// the cell's text as a number and rounded to a whole number (halves to even). nullopt
// when a quantity is beyond a Long.
std::optional<GridTable> ReadPlanSheet(const Worksheet& sheet, const QStringList& templateNames, int P);

// Reads the workbook at `path` into the plan: its periods, period columns and copies,
// quantities, every Total and the operation count follow the sheets. On failure shows
// "Error in accessing Excel file", "Error in planning periods" or "Error in planning
// data" and leaves the plan as it was.
bool ImportPlanWorkbook(ProgramState& s, PeriodPlan& plan, const QString& path);
