/*
 * Turns the schedule output window's start and end texts into second offsets from ScheduleStart
 * and saves the report workbook over that span.
 */
#include "output/ExcelOutput.h"

#include "common/ProgramState.h"
#include "data/ReportSheets.h"
#include "data/ReportWorkbook.h"
#include "gui/WindowRegistry.h"
#include "output/frmSimOutput.h"

bool CreateExcelOutput(ProgramState& s, WindowRegistry& registry)
{
    frmSimOutput& output = registry.get<frmSimOutput>();
    ReportWindow window;
    window.startText = output.txtSt();
    window.endText = output.txtFn();
    const auto start = s.readDate(QVariant(window.startText));
    const auto end = s.readDate(QVariant(window.endText));
    // Both texts must read as dates; otherwise the window keeps its default span.
    if (start && end) {
        window.start = secondsAfter(s.ScheduleStart, *start);
        window.end = secondsAfter(s.ScheduleStart, *end);
    }
    return SaveReportWorkbook(s, window);
}
