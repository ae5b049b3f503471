#pragma once
// What the pointer over the resource chart's label column points at: the resource of a
// row for a click and the utilisation tool tip, both checked against the resources, so
// that a row below the last resource points at nothing.
#include <QString>
#include <optional>

struct ProgramState;

// The rows of the label column as the drawing on screen laid them out.
struct LabelRows
{
    double rowsTop = 500.0;
    double rowHeight = 300.0;
    int rowsVisible = 0;
    int firstRow = 1;      // the resource drawn in row 1
    int resourceCount = 0; // resources 1 .. resourceCount
};

// The label rows of the normal view (from InitMc, RowsVisible rows) or of the full view
// (every resource, row r showing resource r).
LabelRows normalViewLabelRows(double rowsTop, double rowHeight, int rowsVisible, int initMc,
                              int resourceCount);
LabelRows fullViewLabelRows(double rowsTop, double rowHeight, int resourceCount);

// The resource whose row holds y (twips) for a click: only y inside the rows drawn
// counts; nullopt elsewhere.
std::optional<int> resourceAtClick(double y, const LabelRows& rows);

// The resource the tool tip names at y: Int((y - RowsTop) / RowHeight) + the first row,
// nullopt below 1 or past the last resource.
std::optional<int> resourceAtPointer(double y, const LabelRows& rows);

// The tool tip of a resource: its UtilPct as "##0.00" and " %"; empty for an index
// outside the records.
QString utilisationToolTip(const ProgramState& s, int resource);
