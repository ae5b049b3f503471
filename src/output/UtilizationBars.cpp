/*
 * Draws the utilisation bars as boxes into a white Drawing. It first fills a band across the full
 * width for the header. It then gives each table row a slot of rowHeight, starting at firstRow and
 * going down until the slot would begin below the picture's height. In a row that names a resource
 * with tasks, a green box runs from 0 to the row's percent times width/100 and a yellow box fills
 * the rest, both covering the middle half of the slot.
 */
#include "output/UtilizationBars.h"

#include "common/ProgramState.h"
#include "common/Values.h"

namespace {
const QColor HeaderBand{215, 255, 255};
const QColor UsedGreen{0, 255, 0};
const QColor FreeYellow{255, 255, 0};

// The resource a row names, 0 when its column 0 is no resource index.
int resourceOfRow(const ProgramState& s, int row)
{
    const double cell = s.UtilizationTable.number(row, UtilizationColumn::Resource);
    const int r = int(cell);
    // Rejects cells that are not whole numbers, indices outside 1..ResourceCount, and indices past
    // ResourceRecords, so the lookup in DrawUtilizationBars stays in bounds.
    if (cell != r || r < 1 || r > s.ResourceCount || r >= int(s.ResourceRecords.size()))
        return 0;
    return r;
}
} // namespace

Drawing DrawUtilizationBars(const ProgramState& s, const UtilizationBarsFrame& frame)
{
    Drawing d(Qt::white);
    const double w = frame.width;
    d.box(0, 0, w, frame.headerHeight, HeaderBand);
    // With no positive row height, y would never advance, so only the band is drawn.
    if (frame.rowHeight <= 0)
        return d;
    // For example, a width of 2400 twips gives a scale of 24, so a row at 50 % puts x at 1200.
    const double scale = w / 100.0;
    double y = frame.headerHeight;
    const GridTable& t = s.UtilizationTable;
    for (int row = std::max(frame.firstRow, 0); row < t.rowCount() && y < frame.height; ++row) {
        const int r = resourceOfRow(s, row);
        if (r && s.ResourceRecords[std::size_t(r)].taskCount() > 0) {
            const double x = t.number(row, UtilizationColumn::UtilPct) * scale;
            // With a rowHeight of 240, the bar spans y+60 to y+180.
            const double top = y + frame.rowHeight / 4, bottom = y + 3 * frame.rowHeight / 4;
            d.box(0, top, x, bottom, UsedGreen);
            d.box(x, top, w, bottom, FreeYellow);
        }
        // The slot advances even when a row gets no bar, so the rows below stay level with the
        // list.
        y += frame.rowHeight;
    }
    return d;
}
