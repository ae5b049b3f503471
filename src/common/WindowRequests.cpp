/*
 * Maps each Window value to its name through a constant table indexed by the value's position. The
 * table must list the names in the enumeration's order, with WindowCount entries in all.
 */
#include "common/WindowRequests.h"

namespace {

// In the order of the enumeration.
constexpr const char* Names[WindowCount] = {
    "mdifrmMain",
    "frmFileInput",
    "frmSimOutput",
    "frmJobsChart",
    "frmMachineChart",
    "frmResSchedule",
    "frmResUtilization",
    "frmEditJob",
    "frmCalExceptionsWrkr",
    "frmGroupSchedule",
    "frmSaveOptions",
    "frmWaitingTimes",
    "frmSetupTimes",
    "frmRevenue",
    "frmRoutings",
    "frmResources",
    "frmDesignResCalendar",
    "frmPlan",
    "frmPlanByQty",
    "frmCompareDeliveryTimes",
    "frmOptions",
    "frmReadme",
    "frmAbout",
    "frmLocateJob",
    "frmPartImage",
    "frmJobResChanges",
    "frmCalendar",
    "frmJobSchedule",
    "frmMcSchedule",
    "frmErrorReport",
    "frmTreeView",
    "frmCurrentOps",
    "frmOperationDelays",
    "frmCreateNewJobs",
    "frmSplash",
    "frmRoutingName",
    "frmWcMcSelection",
    "frmSplashReduceWIP",
    "frmResourceYield",
    "frmPlanBlockChanges",
    "frmStages",
};

} // namespace

// The window's position in the enumeration selects its name, which is stored as Latin-1 text.
QString windowName(Window window)
{
    return QString::fromLatin1(Names[int(window)]);
}
