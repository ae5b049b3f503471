/*
 * Builds the schedule caption for one chart resource and opens its schedule list.
 * showResourceScheduleList checks the resource and fills the schedule tables through
 * ListResourceSchedule for the given time window. It then resets the registered list window, gives
 * it the listing's fields and shows it.
 */
#include "charts/ResourceScheduleList.h"

#include "charts/ResourceChartRecords.h"
#include "common/Values.h"
#include "gui/WindowRegistry.h"
#include "measures/ResourceSchedule.h"
#include "output/frmMcSchedule.h"

QString resourceScheduleCaption(const ProgramState& s, int resource)
{
    const ResourceRecord* res = chartResource(s, resource);
    if (!res)
        return QString();
    // For example, ID R1, UtilPct 87.5 and Capacity 2 give "Schedule of Res:  R1   (87.50 % Util,
    // Capacity 2)".
    return QStringLiteral("Schedule of Res:  ") + res->ResID + QStringLiteral("   (") +
           formatNumber(res->UtilPct, QStringLiteral("##0.00")) + QStringLiteral(" % Util, Capacity ") +
           singleText(res->Capacity) + QLatin1Char(')');
}

std::optional<ResourceScheduleListing> showResourceScheduleList(ProgramState& s, WindowRegistry& registry,
                                                                int resource, DateSerial from, DateSerial to)
{
    // Indices above ResourceCount are refused before chartResource is asked.
    const ResourceRecord* res = resource <= s.ResourceCount ? chartResource(s, resource) : nullptr;
    if (!res)
        return std::nullopt;
    if (res->taskCount() < 1) {
        s.dialogs().messageBox(QStringLiteral("No schedule on Resource:  ") + res->ResID);
        return std::nullopt;
    }
    // The caption and date texts are built only after a successful fill, so a failed fill leaves
    // the list window untouched.
    if (!ListResourceSchedule(s, resource, from, to, false))
        return std::nullopt;
    ResourceScheduleListing listing{resource, resourceScheduleCaption(s, resource), s.showDateTime(from),
                                    s.showDateTime(to)};
    // The list window opens afresh on the tables just filled, with the listing's
    // resource, title and time window.
    if (auto* list = registry.tryGet<frmMcSchedule>()) {
        // The window is unloaded before its fields are set, so the values set here are the ones it
        // shows with.
        list->unload();
        list->Resid = listing.Resid;
        list->gridCaption = listing.caption;
        list->txtSt = listing.txtSt;
        list->txtFn = listing.txtFn;
    }
    // The window is shown even when the registry held no window to set fields on.
    registry.show(Window::frmMcSchedule);
    return listing;
}
