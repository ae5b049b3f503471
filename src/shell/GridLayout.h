#pragma once
// Saved grid layouts: new captions, widths and visibility for chosen columns, by
// position. A layout never shows, renames or resizes a column the window hides.
#include "gui/GridColumns.h"

#include <QString>
#include <vector>

class GridView;
struct ProgramState;

struct GridLayoutEntry
{
    int column = 0;        // grid column, counted from 0
    QString caption;       // empty keeps the caption
    double widthTwips = 0; // 0 keeps the width
    bool visible = false;
};

// Applies the entries in order to the column settings.
void applyGridLayout(std::vector<GridColumn>& columns, const std::vector<GridLayoutEntry>& entries);
// The same on a grid, which then shows the result.
void applyGridLayout(GridView& grid, const std::vector<GridLayoutEntry>& entries);

// The saved layout `layout` (1 to 5) as read with the general options; empty when
// there is none.
std::vector<GridLayoutEntry> gridLayoutEntries(const ProgramState& state, int layout);
