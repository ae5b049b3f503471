/*
 * Fills the report workbook's sheets from the result tables in ProgramState. WriteReportSheets
 * adds every sheet first, then fills the Summary sheet, the job blocks, the machine schedules and
 * the worker schedules, and it stops at the first false. Each resource schedule rebuilds
 * ResourceScheduleTable for one ticked resource and at once writes its rows from that table, so
 * the state is changed as a side effect. Sheet rows and columns count from 1, and the column
 * letters name them.
 */
#include "data/ReportSheets.h"

#include "common/ProgramState.h"
#include "data/RecordLookup.h"
#include "data/WorkbookWriter.h"
#include "measures/ResourceSchedule.h"
#include "measures/ScheduleListing.h"

namespace {

// Column letters as numbers.
enum : int { A = 1, B, C, D, E, F, G, H, I, J, K, L };

// A schedule time (seconds after ScheduleStart) in DateTimeFormat.
QString timeText(const ProgramState& s, double seconds)
{
    // Seconds are turned into a fraction of a day and added to ScheduleStart, so half of
    // SecondsPerDay lands half a day later.
    return s.showDateTime(s.ScheduleStart + seconds / double(SecondsPerDay));
}

// The first start of an operation: its setup start when it has a setup (Summary asks
// whether the setup starts after second 0, the work-order blocks whether it has a
// setup time).
std::int64_t setupOrStart(const OperationRecord& op, bool bySetupTime)
{
    // Take an operation with SetupTime 0 and SetupStart 120. By setup time it starts at OpStart;
    // by setup start it starts at 120.
    const bool hasSetup = bySetupTime ? op.SetupTime > 0 : op.SetupStart > 0;
    return hasSetup ? op.SetupStart : op.OpStart;
}

void boldRow(SheetWriter& sheet, int row, const QStringList& texts, CellStyle style = CellStyle::Bold)
{
    // Text c goes to column A + c. An empty text still gets a styled blank cell, so the bold
    // covers the whole header.
    for (int c = 0; c < texts.size(); ++c) {
        if (texts[c].isEmpty())
            sheet.blank(row, A + c, style);
        else
            sheet.text(row, A + c, texts[c], style);
    }
}

// E1 the title, F1 "During", G1 and H1 the window's texts, all bold and blue.
void titleRow(SheetWriter& sheet, const QString& title, const ReportWindow& window)
{
    sheet.text(1, E, title, CellStyle::Title);
    sheet.text(1, F, QStringLiteral("During"), CellStyle::Title);
    sheet.text(1, G, window.startText, CellStyle::Title);
    sheet.text(1, H, window.endText, CellStyle::Title);
}

bool writeSummary(const ProgramState& s, const ReportWindow& window, SheetWriter& sheet)
{
    using namespace DetailScheduleColumn;
    titleRow(sheet, QStringLiteral("Schedule Summary"), window);
    boldRow(sheet, 2,
            {QStringLiteral("Opr #"), QStringLiteral("Job ID"), QStringLiteral("Part #"),
             QStringLiteral("Stage #"), QStringLiteral("Operation Desc."), QStringLiteral("Mc Used"),
             QStringLiteral("Start Time"), QStringLiteral("Finish Time"), QStringLiteral("Duration (Hrs)")});
    const GridTable& t = s.DetailScheduleTable;
    int n = 0;
    for (int k = 0; k < t.rowCount(); ++k) {
        // Operations are numbered within each stretch of rows of one work order.
        n = k == 0 || t.text(k, WorkOrderId) != t.text(k - 1, WorkOrderId) ? 1 : n + 1;
        const int job = indexCell(t, k, Job);
        const OperationRecord* op = operationAt(s, job, n);
        // An operation that cannot be found ends the whole report with false. The cells already
        // written stay in the sheet.
        if (!op)
            return false;
        const std::int64_t start = setupOrStart(*op, false);
        const int row = k + 3;
        sheet.number(row, A, k + 1);
        sheet.value(row, B, t.value(k, WorkOrderId));
        sheet.text(row, C, s.JobRecords[size_t(job)].PartNumber);
        sheet.number(row, D, op->TaskNum);
        sheet.value(row, E, t.value(k, Operation));
        sheet.value(row, F, t.value(k, ResourcesUsed));
        sheet.text(row, G, timeText(s, double(start)));
        sheet.text(row, H, timeText(s, double(op->OpFinish)));
        // Minutes, under the designed caption.
        sheet.text(row, I, formatNumber(double(op->OpFinish - start) / 60.0, QStringLiteral("#####.00")));
    }
    sheet.fitColumns(A, I);
    return true;
}

// One ticked work order from `row` on; false when it cannot be shown.
bool writeJobBlock(const ProgramState& s, const JobRecord& j, SheetWriter& sheet, int& row)
{
    // OpList[0] holds the operation count. A missing list counts as 0, and 0 or a count above
    // opUpper fails the block before anything is written.
    const int ops = j.OpList.empty() ? 0 : j.OpList[0];
    if (ops < 1 || ops > j.opUpper())
        return false;
    sheet.text(++row, A, QStringLiteral("Job: "), CellStyle::Bold);
    sheet.text(row, B, j.JobID, CellStyle::Bold);
    sheet.blank(row, C, CellStyle::Bold);
    // Operations are numbered from 1. The first one starts at its setup only when it has a setup
    // time.
    sheet.text(row, D, ScheduleTimeText(s, double(setupOrStart(j.Ops[1], true))), CellStyle::Bold);
    sheet.text(row, E, ScheduleTimeText(s, j.CompletionTime), CellStyle::Bold);
    // The captions of the work-order details, rows 7 to 10.
    const QString* details[] = {&j.CustomerName, &j.PartNumber, &j.PartDescription, &j.SalesOrder};
    for (int d = 0; d < 4; ++d) {
        // Rows 7 to 10 of JobDetailTable give the captions, matched in order with customer, part,
        // description and sales order.
        sheet.value(++row, A, s.JobDetailTable.value(7 + d, JobDetailColumn::Caption));
        sheet.text(row, B, *details[d]);
    }
    for (int k = 1; k <= ops; ++k) {
        const OperationRecord& op = j.Ops[size_t(k)];
        // A work centre index outside MachineRecords fails the block, since it would name no
        // machine.
        if (op.WorkCentreIndex < 0 || op.WorkCentreIndex >= int(s.MachineRecords.size()))
            return false;
        sheet.text(++row, A, op.OpLabel);
        sheet.text(row, B, s.MachineRecords[size_t(op.WorkCentreIndex)].ResID);
        sheet.text(row, D, ScheduleTimeText(s, double(op.SetupStart)));
        sheet.text(row, E, ScheduleTimeText(s, double(op.OpFinish)));
    }
    // The next block's header is written at ++row, so this leaves exactly one empty row between
    // blocks.
    ++row; // one empty row
    return true;
}

bool writeJobSchedules(const ProgramState& s, SheetWriter& sheet)
{
    // Column C is left empty in every job header, so it is kept narrow.
    sheet.setColumnWidth(C, 2);
    const GridTable& t = s.JobSummaryTable;
    int row = 1;
    for (int k = 0; k < t.rowCount(); ++k) {
        if (!cellIsTrue(t.value(k, JobSummaryColumn::Select)))
            continue;
        // A ticked row whose job index names no record fails the sheet.
        const JobRecord* j = jobAt(s, indexCell(t, k, JobSummaryColumn::Job));
        if (!j || !writeJobBlock(s, *j, sheet, row))
            return false;
    }
    return true;
}

// The machine or worker members of the schedule and utilisation sheets.
struct ResourceSheet
{
    // Titles and captions that differ between machines and workers. list is the ticked selection
    // and also the utilisation rows, and records are indexed from 1 up to count.
    QString scheduleTitle, blockLabel;
    QString utilTitle, idHeader, nameHeader;
    const GridTable& list;
    const std::vector<ResourceRecord>& records;
    int count;

    const ResourceRecord* record(int index) const
    {
        // Gives null for index 0, above count, or past the end of records. With count 5 and four
        // records, index 4 is already refused.
        return index >= 1 && index <= count && index < int(records.size()) ? &records[size_t(index)]
                                                                           : nullptr;
    }
};

// The rows of ResourceScheduleTable as built for one resource, from `row` on.
bool writeTaskRows(const ProgramState& s, SheetWriter& sheet, int& row)
{
    using namespace ResourceScheduleColumn;
    const GridTable& t = s.ResourceScheduleTable;
    for (int r = 0; r < t.rowCount(); ++r) {
        const OperationRecord* op = operationAt(s, indexCell(t, r, Job), indexCell(t, r, Op));
        if (!op)
            return false;
        ++row;
        sheet.number(row, A, op->TaskNum);
        // The columns from WorkOrderId to DueText are copied one to one, starting at B.
        for (int c = WorkOrderId; c <= DueText; ++c)
            sheet.value(row, B + c - WorkOrderId, t.value(r, c));
        // Column L is the sum of setup time and run time divided by 60.
        sheet.text(row, L,
                   formatNumber(double(op->SetupTime + op->RunTime) / 60.0, QStringLiteral("####0.##")));
    }
    return true;
}

bool writeResourceSchedules(ProgramState& s, const ReportWindow& window, const ResourceSheet& member,
                            SheetWriter& sheet)
{
    titleRow(sheet, member.scheduleTitle, window);
    boldRow(sheet, 2,
            {QStringLiteral("Task_Num"), QStringLiteral("Job ID"), QStringLiteral("Customer Name"),
             QStringLiteral("Part #"), QStringLiteral("Operation Desc."), QStringLiteral(" Setup Start "),
             QStringLiteral(" Oper. Start  "), QStringLiteral(" Oper. Finish  "), QStringLiteral("Prev WC"),
             QStringLiteral("Next WC"), QStringLiteral("  Due date "), QStringLiteral("Hours Needed")});
    // Row 2 is the header. Each resource adds 2, so one empty row stands before each resource's
    // label row.
    int row = 2;
    for (int k = 0; k < member.list.rowCount(); ++k) {
        if (!cellIsTrue(member.list.value(k, UtilizationColumn::Select)))
            continue;
        const int res = indexCell(member.list, k, UtilizationColumn::Resource);
        const ResourceRecord* r = member.record(res);
        if (!r)
            return false;
        row += 2;
        sheet.text(row, A, member.blockLabel, CellStyle::Title);
        sheet.text(row, B, r->ResID, CellStyle::Title);
        sheet.text(row, C, QStringLiteral("  ") + r->ResName, CellStyle::Title);
        // The table is emptied before the build, so a build that returns false leaves no rows from
        // the last resource. Such a resource keeps its label row and gets no tasks.
        s.ResourceScheduleTable = GridTable(0, ResourceScheduleColumn::Count);
        if (!BuildResourceScheduleTable(s, res, window.start, window.end, true))
            continue;
        // writeTaskRows reads the table just built, so it must follow the build for the same
        // resource.
        if (!writeTaskRows(s, sheet, row))
            return false;
    }
    sheet.fitColumns(A, L);
    return true;
}

void writeUtilization(const ReportWindow& window, const ResourceSheet& member, SheetWriter& sheet)
{
    using namespace UtilizationColumn;
    // The title goes into B1 as one text, for example "…during " followed by start, " - " and end.
    sheet.text(1, B, member.utilTitle + window.startText + QStringLiteral(" - ") + window.endText);
    // The header row goes out before the rows below it.
    boldRow(sheet, 3,
            {QStringLiteral("  #  "), member.idHeader, QString(), member.nameHeader,
             QStringLiteral("   Used Hrs"), QStringLiteral("     Avail. Hrs"),
             QStringLiteral("      Util %")});
    const GridTable& t = member.list;
    for (int k = 0; k < t.rowCount(); ++k) {
        // Data rows begin at row 4, under the header in row 3.
        const int row = k + 4;
        sheet.number(row, A, k + 1);
        sheet.value(row, B, t.value(k, ResourceId));
        sheet.value(row, D, t.value(k, Name));
        sheet.value(row, E, t.value(k, UsedHours));
        sheet.value(row, F, t.value(k, AvailHours));
        sheet.value(row, G, t.value(k, UtilPct));
    }
    // Set while the rows are written: a list without rows keeps the default widths.
    if (t.rowCount() > 0) {
        // Column C, which is empty, gets width 1 as a spacer between ID and name.
        const double widths[] = {4, 7, 1, 37, 10, 12, 10};
        for (int c = A; c <= G; ++c)
            sheet.setColumnWidth(c, widths[c - A]);
    }
}

} // namespace

bool WriteReportSheets(ProgramState& s, const ReportWindow& window, WorkbookWriter& book)
{
    const ResourceSheet machines{QStringLiteral("Machine schedules"),
                                 QStringLiteral("Machine "),
                                 QStringLiteral("Projected Resource Utilization during "),
                                 QStringLiteral(" Res ID"),
                                 QStringLiteral("Resource Description"),
                                 s.MachineListTable,
                                 s.MachineRecords,
                                 s.MachineCount};
    const ResourceSheet workers{QStringLiteral("Worker schedules"),
                                QStringLiteral("Worker "),
                                QStringLiteral("Projected Worker Utilization during "),
                                QStringLiteral("Worker ID"),
                                QStringLiteral("Worker Description"),
                                s.UtilizationTable,
                                s.ResourceRecords,
                                s.ResourceCount};
    // Without resources the worker schedule sheet is not added at all. The worker utilisation
    // sheet is still added and filled from UtilizationTable.
    const bool withWorkers = s.ResourceCount > 0;
    SheetWriter* summary = book.addSheet(QStringLiteral("Summary"));
    SheetWriter* mcSchedule = book.addSheet(QStringLiteral("Mc_Schedule"));
    SheetWriter* workerSchedule = withWorkers ? book.addSheet(QStringLiteral("Worker_Schedule")) : nullptr;
    SheetWriter* mcUtil = book.addSheet(QStringLiteral("Mc_Util"));
    SheetWriter* workerUtil = book.addSheet(QStringLiteral("Worker_Util"));
    SheetWriter* jobSchedules = book.addSheet(QStringLiteral("Job_Schedules"));
    // A sheet that could not be added stops the write before any cell is filled.
    if (book.failed())
        return false;

    // The sheets are filled in this order, not in the order they were added. Short-circuiting
    // stops at the first failure, so later sheets stay empty.
    if (!writeSummary(s, window, *summary) || !writeJobSchedules(s, *jobSchedules) ||
        !writeResourceSchedules(s, window, machines, *mcSchedule) ||
        (withWorkers && !writeResourceSchedules(s, window, workers, *workerSchedule)))
        return false;
    // Filling utilisation returns nothing. A cell write that fails there shows up only through
    // book.failed() at the end.
    writeUtilization(window, machines, *mcUtil);
    writeUtilization(window, workers, *workerUtil);
    return !book.failed();
}
