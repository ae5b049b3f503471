#pragma once
// One scheduled job's key facts in JobDetailTable (caption and value per row) and the
// window that shows them; ShowGanttChart brings the Gantt chart up to date.
#include <QString>
#include <cstdint>

struct ProgramState;

// "2 days 5.50 hours" for 2 days and 5.5 hours, "0 days .25 hours" for 15 minutes:
// the whole days at or below the seconds, then the rest in hours.
QString DelayDaysText(std::int64_t seconds);

// Writes job's facts into column 1 of JobDetailTable and "Early by" or "Delay" into
// the caption of row 4; the "Demand" row keeps its value. False, with nothing
// written, for a job index outside 1 .. JobCount or a table without its twelve rows.
bool fillJobDetails(ProgramState& s, int job);

// Fills the details and opens them: in the work-order schedule window, or with
// JobDetailInScheduleWindow 0 in the Locate list (kind 5). A bad job index does nothing.
void ShowJobDelayDetails(ProgramState& s, int job);

// Shows the Gantt chart, has it draw the current schedule and brings it to the front.
void ShowGanttChart(ProgramState& s);
