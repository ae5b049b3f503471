/*
 * Prints three fixed-column text reports through PrintDocument. Each report writes a title, a
 * column header and then one row per table row with doc.row(number, line, width), and finishes
 * with doc.end. The resource schedule first checks the resource and rebuilds ResourceScheduleTable
 * for the date window, and it returns before setting anything on the printer if either step fails.
 * The utilization report prints the table it is given and leaves orientation and font as they are,
 * while the job summary reads JobSummaryTable as it stands.
 */
#include "measures/PrintedReports.h"

#include "common/PrintDocument.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "measures/ResourceSchedule.h"
#include "measures/ScheduleListing.h"

#include <algorithm>

namespace {

// Seconds from ScheduleStart to the date, to the nearest second and at least 0.
std::int64_t secondsFrom(const ProgramState& s, DateSerial date)
{
    // Days are converted to seconds and rounded half to even. ScheduleStart + 0.5 gives 43200, and
    // any date before ScheduleStart gives 0.
    return std::max<std::int64_t>(
        0, std::int64_t(roundHalfEven((date - s.ScheduleStart) * double(SecondsPerDay))));
}

} // namespace

bool PrintResourceSchedule(ProgramState& s, LinePrinter& printer, int resource, DateSerial fromDate,
                           DateSerial toDate)
{
    using namespace ResourceScheduleColumn;
    if (resource < 1 || resource > s.ResourceCount || resource >= int(s.ResourceRecords.size()))
        return false;
    // Both bounds are converted to seconds from ScheduleStart before the table is rebuilt.
    if (!BuildResourceScheduleTable(s, resource, secondsFrom(s, fromDate), secondsFrom(s, toDate), false))
        return false;
    // Orientation and font are set before the document is created on this printer.
    printer.setOrientation(Landscape);
    printer.setFont(QStringLiteral("Arial"), 8);
    PrintDocument doc(printer);
    // Two empty lines, then the title; the title shows the dates as passed in, not the clamped
    // seconds.
    doc.line().line().line(PrintLine().text(QStringLiteral("   Schedule for worker ") +
                                            s.ResourceRecords[size_t(resource)].ResID +
                                            QStringLiteral(" during ") + s.showDateTime(fromDate) +
                                            QStringLiteral(" - ") + s.showDateTime(toDate)));
    doc.line();
    // Each pair is a starting character column and its text; the row lines below use the same
    // columns, so headers and values line up.
    doc.line(columnsLine({{1, QStringLiteral("       #")},
                          {11, QStringLiteral("Job ID")},
                          {24, QStringLiteral("Customer Name")},
                          {51, QStringLiteral("Part #")},
                          {73, QStringLiteral("  ") + QStringLiteral("Operation Desc.")},
                          {95, QStringLiteral("     Setup Start")},
                          {117, QStringLiteral(" Oper. Start")},
                          {139, QStringLiteral(" Oper. Finish")},
                          {161, QStringLiteral("   Due date")}}));
    // The rule is 282 characters, the same width that each row passes to doc.row.
    doc.line(ruleLine(282));
    const GridTable& t = s.ResourceScheduleTable;
    for (int r = 0; r < t.rowCount(); ++r) {
        const int n = r + 1;
        // Each fitField width is smaller than the gap to the next column: the customer gets 25 of
        // the 27 characters between columns 24 and 51.
        doc.row(n,
                columnsLine({{1, QStringLiteral("    ") + QString::number(n)},
                             {11, t.text(r, WorkOrderId)},
                             {24, fitField(t.text(r, Customer), 25)},
                             {51, fitField(t.text(r, PartNumber), 18)},
                             {73, QStringLiteral("  ") + fitField(t.text(r, Operation), 20)},
                             {95, t.text(r, Setup)},
                             {117, t.text(r, StartText)},
                             {139, t.text(r, FinishText)},
                             {161, t.text(r, DueText)}}),
                282);
    }
    // The document's result is returned; this report ends with true, while the utilization report
    // ends with false.
    return doc.end(true);
}

QString PrintResourceUtilization(LinePrinter& printer, const GridTable& table, const QString& startText,
                                 const QString& endText)
{
    using namespace UtilizationColumn;
    // No orientation or font is set, so the printer keeps whatever the previous report left.
    PrintDocument doc(printer);
    doc.line(PrintLine().text(QStringLiteral("           Resource utilization levels during ") + startText +
                              QStringLiteral(" - ") + endText));
    doc.line();
    doc.line(columnsLine({{1, QStringLiteral(" #")},
                          {6, QStringLiteral("Res. ID")},
                          {21, QStringLiteral("Res.Description; ")},
                          {65, QStringLiteral("Used Hrs")},
                          {77, QStringLiteral("Avail. Hrs")},
                          {90, QStringLiteral("Util. %")}}));
    doc.line();
    for (int r = 0; r < table.rowCount(); ++r) {
        const int n = r + 1;
        doc.row(n,
                columnsLine({{1, QString::number(n)},
                             {6, table.text(r, ResourceId)},
                             {21, QStringLiteral("  ") + fitField(table.text(r, Name), 40)},
                             {65, table.text(r, UsedHours)},
                             {77, table.text(r, AvailHours)},
                             {90, table.text(r, UtilPct)}}),
                135);
    }
    // The result of end is discarded and the empty text is returned in every case.
    doc.end(false);
    return QString();
}

bool PrintJobSummary(ProgramState& s, LinePrinter& printer)
{
    using namespace JobSummaryColumn;
    printer.setOrientation(Landscape);
    PrintDocument doc(printer);
    // The title starts at character 81, the Start Time column. It shows the time at zero seconds
    // after ScheduleStart, the schedule's own start.
    doc.line(
        PrintLine().tab(81).text(QStringLiteral("Job Schedule Summary  -  ") + ScheduleTimeText(s, 0.0)));
    doc.line();
    doc.line(columnsLine({{1, QStringLiteral(" #")},
                          {6, QStringLiteral("Job ID")},
                          {31, QStringLiteral("Part Number; ")},
                          {51, QStringLiteral("Customer")},
                          {81, QStringLiteral("Start Time")},
                          {111, QStringLiteral("Finish Time")},
                          {141, QStringLiteral("Due date")},
                          {171, QStringLiteral("Early / Late")}}));
    doc.line();
    const GridTable& t = s.JobSummaryTable;
    for (int r = 0; r < t.rowCount(); ++r) {
        const int n = r + 1;
        // Rows are 254 characters wide in this report.
        doc.row(n,
                columnsLine({{1, QString::number(n)},
                             {6, t.text(r, WorkOrderId)},
                             {31, t.text(r, PartNumber)},
                             {51, t.text(r, CustomerName)},
                             {81, t.text(r, StartText)},
                             {111, t.text(r, FinishText)},
                             {141, t.text(r, DueText)},
                             {171, t.text(r, Lateness)}}),
                254);
    }
    return doc.end(true);
}
