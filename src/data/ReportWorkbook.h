#pragma once
// Saving the report workbook of the last schedule where the planner chooses.
#include <QString>

struct ProgramState;
struct ReportWindow;

// The name a chosen path is saved under: workbooks are .xlsx files, so a name ending
// in ".xls" (any letter case) becomes ".xlsx" with the same base name, one ending in
// ".xlsx" is kept and any other name gets ".xlsx" appended.
QString ReportWorkbookPath(const QString& chosen);

// Builds the report's sheets (busy pointer), asks for the file (the "XLS" save
// dialog) and saves the workbook there: "File saved successfully" once the whole file
// is in place, "Output not saved" when the dialog was cancelled. The workbook is
// written under a temporary name first, so a failure never leaves a broken file
// under the chosen name. A failure to build or save the workbook shows nothing. True
// when the file was saved.
bool SaveReportWorkbook(ProgramState& s, const ReportWindow& window);
