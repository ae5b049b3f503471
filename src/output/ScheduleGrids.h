#pragma once
// The designed columns of the schedule output window's grids: captions, widths,
// hidden and read-only columns, row shading and per-cell styles.
#include "gui/GridModel.h"

class GridView;
struct ProgramState;

// Every grid of the window shades its even rows white (the grid's "EvenRow" style).
inline const QColor EvenRowWhite{255, 255, 255};
// Lateness text of a late work order.
inline const QColor LateRed{255, 0, 0};
// ID and name of a resource without work.
inline const QColor IdleResourceGrey{150, 150, 150};

// A schedule time as the tables write it (the date-time and its weekday): what the
// time columns are made wide enough for.
QString typicalScheduleTime(const ProgramState& s);

// TDBGridDetailSchedule over DetailScheduleTable.
void SetupDetailGrid(GridView& grid, ProgramState& s);
// TDBGridSummary over JobSummaryTable; the lateness cells of late work orders red and bold.
void SetupSummaryGrid(GridView& grid, ProgramState& s);
// TDBGResourceList over UtilizationTable; resources without work grey.
void SetupResourceList(GridView& grid, ProgramState& s);
// TDBGridResSchedule over one resource's summarised schedule (eleven columns).
void SetupWorkerScheduleGrid(GridView& grid, GridTable& table, const ProgramState& s);

// The styles, by table cell; cells outside the tables or rows naming no record get the
// plain style.
CellStyle SummaryCellStyle(const ProgramState& s, int row, int column);
CellStyle ResourceListCellStyle(const ProgramState& s, int row, int column);
