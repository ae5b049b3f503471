#include "charts/ResourceScheduleList.h"

#include "charts/ResourceChartRecords.h"
#include "common/Values.h"
#include "gui/WindowRegistry.h"
#include "measures/ResourceSchedule.h"

QString resourceScheduleCaption(const ProgramState& s, int resource)
{
    const ResourceRecord* res = chartResource(s, resource);
    if (!res)
        return QString();
    return QStringLiteral("Schedule of Res:  ") + res->ResID + QStringLiteral("   (") +
           formatNumber(res->UtilPct, QStringLiteral("##0.00")) + QStringLiteral(" % Util, Capacity ") +
           singleText(res->Capacity) + QLatin1Char(')');
}

std::optional<ResourceScheduleListing> showResourceScheduleList(ProgramState& s, WindowRegistry& registry,
                                                                int resource, DateSerial from, DateSerial to)
{
    const ResourceRecord* res = resource <= s.ResourceCount ? chartResource(s, resource) : nullptr;
    if (!res)
        return std::nullopt;
    if (res->taskCount() < 1) {
        s.dialogs().messageBox(QStringLiteral("No schedule on Resource:  ") + res->ResID);
        return std::nullopt;
    }
    if (!ListResourceSchedule(s, resource, from, to, false))
        return std::nullopt;
    ResourceScheduleListing listing{resource, resourceScheduleCaption(s, resource), s.showDateTime(from),
                                    s.showDateTime(to)};
    // The list window is reached by its name; it shows the tables just filled, and the
    // caller keeps the listing's title, resource and time window for it.
    registry.show(Window::frmMcSchedule);
    return listing;
}
