#pragma once
// The new-orders workbook: sheet "jobs" of NewOrders.xlsx in the program's folder
// replaces the plan by quantity (PlanQtyTable). Row 1 is a header; from row 2 on,
// columns A..I hold template, Work Order ID, part number, quantity, release date, due
// date, count, priority and selection. Rows whose column A is blank are skipped.
#include "common/DateTime.h"
#include "common/GridTable.h"

#include <QString>
#include <optional>

struct ProgramState;
class Workbook;
class Worksheet;

inline constexpr char NewOrdersWorkbookName[] = "NewOrders.xlsx";
inline constexpr char NewOrdersSheetName[] = "jobs";

// The full path of the workbook in the program's folder.
QString newOrdersWorkbookPath(const ProgramState& s);

// Opens the workbook into `book`; when it is missing or no workbook, shows
// "File: " + path + CR LF + "not available" and returns false.
bool OpenNewOrdersWorkbook(ProgramState& s, Workbook& book);

// The plan rows of the sheet, numbered 1.. in sheet order. A release or due date that
// is no date becomes `today`. nullopt when a cell cannot be converted (a quantity
// beyond a Long, a count or priority beyond a Single).
std::optional<GridTable> newOrdersPlan(const Worksheet& sheet, bool dayFirst, DateSerial today);

// Replaces PlanQtyTable by the rows of the sheet. On failure shows "Failed to open
// Excel file" (after the file message) or "Failed to read Excel data" and leaves the
// plan as it was. True when the plan was replaced.
bool ReadNewOrdersSheet(ProgramState& s);
