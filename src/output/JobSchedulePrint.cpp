/*
 * Prints one work order's schedule, line by line through PrintDocument, from a table built by
 * FillJobScheduleTable. The operation count and the detail-row count are worked out again here and
 * checked against the table's shape before anything prints. Sequence numbers come from JobRecords,
 * and every other printed field comes from the table.
 */
#include "output/JobSchedulePrint.h"

#include "common/PrintDocument.h"
#include "common/ProgramState.h"
#include "output/JobScheduleTable.h"

#include <algorithm>

namespace {
constexpr int RuleDashes = 274;
}

bool PrintJobSchedule(const ProgramState& s, LinePrinter& printer, int job, const GridTable& table)
{
    using namespace JobScheduleColumn;
    if (job < 1 || job > s.JobCount || job >= int(s.JobRecords.size()))
        return false;
    const JobRecord& j = s.JobRecords[std::size_t(job)];
    if (j.OpList.empty())
        return false;
    // The count from OpList[0] is held within 0 .. opUpper, so a negative count prints no
    // operation lines.
    const int n = std::max(std::min(j.OpList[0], j.opUpper()), 0);
    const int header = JobScheduleHeaderRow(s);
    // A table left from another work order would print that one's lines under this title.
    if (table.rowCount() != header + 1 + n || table.columnCount() < Count)
        return false;

    printer.setOrientation(Landscape);
    printer.setFont(QStringLiteral("Arial"), 8);
    PrintDocument doc(printer);
    doc.line().line();
    doc.line(PrintLine().tab(80).text(QStringLiteral("Schedule Details for WO  ") + j.JobID));
    doc.line();
    for (int r = 0; r < header; ++r)
        doc.line(columnsLine({{20, table.text(r, Operation)}, {40, table.text(r, Resources)}}));
    doc.line();
    doc.line(columnsLine({{5, QStringLiteral("#")},
                          {10, QStringLiteral("Seq #")},
                          {20, QStringLiteral("Operation Description")},
                          {63, QStringLiteral("Resources Used")},
                          {128, QStringLiteral("Start Date")},
                          {158, QStringLiteral("Finish Date")}}));
    doc.line(ruleLine(RuleDashes));
    for (int k = 1; k <= n; ++k) {
        // With 4 detail rows the header row is 4 and operation k is read from table row 4 + k.
        const int row = header + k;
        // The description is fitted to a width of 40 before tab 63, where Resources start.
        doc.row(k,
                columnsLine({{5, QString::number(k)},
                             {10, QString::number(j.Ops[std::size_t(k)].TaskNum)},
                             {20, fitField(table.text(row, Operation), 40)},
                             {63, table.text(row, Resources)},
                             {128, table.text(row, StartText)},
                             {158, table.text(row, FinishText)}}),
                RuleDashes);
    }
    return doc.end(true);
}
