#pragma once
// The resource utilisation chart as functions over the window's copy of the resources:
// per row the resource's ID and utilisation in the label column and per day bucket a
// band scaled by its capacity (grey off, yellow idle, green occupied, blue beyond the
// availability). Pure: fills two drawings and the frame's geometry.
#include "analysis/AnalysisFrame.h"
#include "gui/Drawing.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

struct ProgramState;

// What the chart reads of one resource, taken at load.
struct UtilizationRow
{
    QString ResID;
    float UtilPct = 0.0f;
    float Capacity = 0.0f;
    int TaskCount = 0;
    std::vector<double> DailyAvailHours; // seconds per day bucket, 1 .. DayCount
    std::vector<double> DailyUsedHours;
};

// Resources 1 .. ResourceCount (element 0 unused); only the fields above.
std::vector<UtilizationRow> takeUtilizationRows(const ProgramState& s);

// The frame's values for the resource chart: hours, axis for every time unit.
AnalysisFrameRules utilizationFrameRules();

// The resource index shown at row position p: p, or ResourceUtilOrder(p) when ordered
// by utilisation and the ranking covers the `rowCount` resources; 0 for a position
// outside 1 .. rowCount.
int resourceAtPosition(const ProgramState& s, std::int64_t p, bool byUtilization, int rowCount);
// The row position of resource r: r, or ResourceRankPos(r) when ordered and the ranking
// covers the resources.
int positionOfResource(const ProgramState& s, int r, bool byUtilization, int rowCount);

// "Resource Utilization" with seven blanks, the start-time text, a blank, its weekday,
// " - ", the schedule's end in DateTimeFormat, a blank and the end's weekday.
QString utilizationChartCaption(const ProgramState& s);

// The label column picRes (RGB(230, 255, 255) once rows are loaded) and the drawing
// area (white).
struct UtilizationPictures
{
    Drawing labels{Qt::white};
    Drawing chart{Qt::white};
};

struct UtilizationDrawRequest
{
    const std::vector<UtilizationRow>& rows;
    bool byUtilization = false;
    int locatedPosition = 0; // McIndex_in_Search: the row position to highlight
    double labelWidth = 0.0;
    bool daysLines = true;
};

// One draw: row lines, highlight and labels, the day bands of the rows drawn from the
// first day bucket that ends after InitTime to the right edge, the "Days" lines, the
// axis with the "Resources" header. False at the first fault (a scale that gives no
// view, a drawn resource whose capacity is not above 0, daily figures shorter than
// DayCount, an axis that cannot be drawn); what was drawn stays. The caller remembers
// the view only after a draw that succeeded.
bool drawResourceUtilization(UtilizationPictures& pictures, AnalysisFrame& frame, const ProgramState& s,
                             const UtilizationDrawRequest& request);

// The caption of the resource's schedule table opened from its label: "Schedule for
// resource:  " + ID + "   (" + UtilPct as "##0.00" + " % Util),  Capacity " +
// capacity + ")".
QString utilizationScheduleCaption(const UtilizationRow& row);

// The drawn row (1-based) a click at y in the label column falls on; 0 outside the
// rows drawn.
int labelRowAt(const AnalysisFrame& frame, double y);
