#pragma once
// The sheets of the report workbook of the last schedule: the listed operations
// ("Summary"), the schedules of the chosen machines and workers within a time window
// ("Mc_Schedule", "Worker_Schedule"), their utilisation ("Mc_Util", "Worker_Util") and
// the schedules of the ticked work orders ("Job_Schedules"). They read the result
// tables as the schedule output window last filled them.
#include <QString>
#include <cstdint>

struct ProgramState;
class WorkbookWriter;

// The report's time window: the texts the schedule output window shows for it (they
// go into the titles as they stand) and the same window in seconds after
// ScheduleStart (both 0 unless both texts are dates).
struct ReportWindow
{
    QString startText;
    QString endText;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// Adds the sheets in this order: "Summary", "Mc_Schedule", "Worker_Schedule" (only
// when there are resources), "Mc_Util", "Worker_Util", "Job_Schedules", and fills
// them. False at the first failure: a row that names no record, a ticked work order
// without operations, a sheet or cell that could not be written. Rebuilds
// ResourceScheduleTable for every listed resource.
bool WriteReportSheets(ProgramState& s, const ReportWindow& window, WorkbookWriter& book);
