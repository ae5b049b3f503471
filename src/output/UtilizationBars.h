#pragma once
// The utilisation bars beside the resource list: a pale band beside the list's header,
// then for each row of UtilizationTable in its current order a green bar as long as the
// row's percent (100 % fills the picture) and a yellow rest; a resource without tasks
// gets no bar. Only rows inside the picture are computed.
#include "gui/Drawing.h"

struct ProgramState;

struct UtilizationBarsFrame
{
    double width = 0;          // the picture's width in twips
    double height = 0;         // the picture's height in twips
    double headerHeight = 720; // the band beside the list's header
    double rowHeight = 0;      // the list's row height in twips
    int firstRow = 0;          // the table row that stands beside the first bar position
};

// The bars as boxes in twips. Rows whose column 0 names no resource (1 .. ResourceCount)
// get no bar but keep their place.
Drawing DrawUtilizationBars(const ProgramState& s, const UtilizationBarsFrame& frame);
