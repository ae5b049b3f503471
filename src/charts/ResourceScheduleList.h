#pragma once
// The schedule list of one resource, opened from the charts: the resource schedule
// tables filled for a time window and the "Resource Schedule" window shown modally with
// its title, the resource and the window's two date-time texts.
#include "common/DateTime.h"

#include <QString>
#include <optional>

struct ProgramState;
class WindowRegistry;

// What the list window is handed: its Resid, the grid's caption and the txtSt and txtFn
// texts.
struct ResourceScheduleListing
{
    int Resid = 0;
    QString caption;
    QString txtSt;
    QString txtFn;
};

// "Schedule of Res:  " + ID + "   (" + UtilPct as "##0.00" + " % Util, Capacity " +
// Capacity as a plain number + ")"; empty for an index outside the records.
QString resourceScheduleCaption(const ProgramState& s, int resource);

// For a resource without tasks shows "No schedule on Resource:  " and its ID and lists
// nothing. Otherwise fills the tables with the resource's tasks from `from` to `to` and
// shows the list window modally. nullopt when nothing was listed: no such resource, no
// tasks, or a failed fill (which reports by itself).
std::optional<ResourceScheduleListing> showResourceScheduleList(ProgramState& s, WindowRegistry& registry,
                                                                int resource, DateSerial from, DateSerial to);
