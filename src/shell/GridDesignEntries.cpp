/*
 * Turns saved grid design `layout` into layout entries, one for each column from 1 to ColumnCount.
 * Index 0 of the design's lists is unused. Layout 0, a negative layout, or one beyond GridDesigns
 * gives no entries. If ColumnCount is 5 but ColumnName holds only indices 0 to 3, only columns 1
 * to 3 produce entries.
 */
#include "common/ProgramState.h"
#include "shell/GridLayout.h"

std::vector<GridLayoutEntry> gridLayoutEntries(const ProgramState& state, int layout)
{
    std::vector<GridLayoutEntry> entries;
    if (layout < 1 || layout >= int(state.GridDesigns.size()))
        return entries;
    const GridDesignRecord& design = state.GridDesigns[layout];
    for (int i = 1; i <= design.ColumnCount; ++i) {
        // The lists run from 1 to ColumnCount; a short list ends the layout.
        if (i >= int(design.ColumnNum.size()) || i >= design.ColumnName.size() ||
            i >= int(design.ColumnWidth.size()) || i >= int(design.Visibility.size()))
            break;
        // Any nonzero Visibility value makes the column visible.
        entries.push_back(
            {design.ColumnNum[i], design.ColumnName[i], design.ColumnWidth[i], bool(design.Visibility[i])});
    }
    return entries;
}
