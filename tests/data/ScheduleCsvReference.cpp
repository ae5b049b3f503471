/*
 * Builds, from a scheduled ProgramState, the expected bytes of the five schedule CSV files by
 * formatting each row field by field with CsvWriter and the plain number and date helpers. The two
 * summary files copy the listed JobSummaryTable and UtilizationTable rows. The order file walks
 * every job's operations, and the resource file rebuilds ResourceScheduleWorkTable once per
 * resource. The group file reads GroupScheduleTable and builds it first when it is empty. The
 * order and group files take their hours fields from operationHours and choose their header from
 * the same HasActualHoursColumn flag, so the header and the rows agree on the Actual Hours column.
 */
#include "ScheduleCsvReference.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CsvWriter.h"
#include "measures/GroupSchedule.h"
#include "measures/ResourceSchedule.h"

namespace {

// Divides by 60 and keeps two decimals: a run time of 90 gives 1.50 and 3600 gives 60.00, as the
// order and resource files expect.
QString hours(double seconds)
{
    return formatNumber(seconds / 60.0, QStringLiteral("###0.00"));
}

// Drops the last four characters of a listed date text; a text shorter than four characters
// becomes an empty field instead of failing.
QString withoutWeekday(const QString& text)
{
    return text.size() >= 4 ? text.chopped(4) : QString();
}

// Seconds from the schedule start become month name, unpadded day, year and time of day; with a
// start of 2024-03-04 08:00, 3001 gives Mar 4 2024 08:50 AM, the seconds not shown.
QString monthDayTime(const ProgramState& s, std::int64_t seconds)
{
    const DateSerial t = s.atSeconds(seconds);
    const QDate d = serialDate(t);
    return monthName(d.month(), true) + u' ' + QString::number(d.day()) + u' ' + QString::number(d.year()) +
           u' ' + formatTimeOfDay(t);
}

// Returns the hours fields of operation op of job, both 1-based indexes into the records,
// unescaped; callers pass each through csvBare.
QStringList operationHours(const ProgramState& s, int job, int op)
{
    const JobRecord& j = s.JobRecords[size_t(job)];
    const OperationRecord& o = j.Ops[size_t(op)];
    QStringList fields{hours(double(o.RunTime))};
    if (isTrue(s.HasActualHoursColumn))
        fields << hours(double(float(o.RunTime)));
    // An operation starts a run when it is the first or its task number differs from the one
    // before; op 1 is tested first, so Ops[0] is never read for it. A repeated task number, as
    // with WO-1's second Drill in the tests, leaves the setup quantity empty.
    const bool startsRun = op == 1 || o.TaskNum != j.Ops[size_t(op - 1)].TaskNum;
    // The setup quantity shows only at the start of a run and only when above zero, so a quantity
    // of 0 gives an empty field, not 0.00.
    fields << (startsRun && o.QtyForSetup > 0.0f
                   ? formatNumber(double(o.QtyForSetup), QStringLiteral("###0.00"))
                   : QString());
    return fields;
}

QByteArray orderSummary(const ProgramState& s)
{
    using namespace JobSummaryColumn;
    CsvWriter w;
    // Each header is one preformatted string whose commas and spacing go out exactly as the file
    // must carry them.
    w.addLine(
        {"Work Order ID,Proj_Type #,Customer,Start Time,Finish Time,Due Date, Early / Late, Lead Time"});
    const GridTable& t = s.JobSummaryTable;
    // Table rows are 0-based, unlike the 1-based job and resource records walked in the other
    // functions.
    for (int r = 0; r < t.rowCount(); ++r)
        w.addLine({csvBare(t.text(r, WorkOrderId)), csvQuoted(t.text(r, PartNumber)),
                   csvQuoted(t.text(r, CustomerName)), csvBare(withoutWeekday(t.text(r, StartText))),
                   csvBare(withoutWeekday(t.text(r, FinishText))),
                   csvBare(withoutWeekday(t.text(r, DueText))), csvBare(t.text(r, Lateness)),
                   csvBare(t.text(r, LeadTimeDays))});
    return w.text().toUtf8();
}

QByteArray resourceSummary(const ProgramState& s)
{
    using namespace UtilizationColumn;
    CsvWriter w;
    w.addLine({"Resource ID, Resource Name,  Sched. Hours, Avail. Hours, Util. %"});
    const GridTable& t = s.UtilizationTable;
    for (int r = 0; r < t.rowCount(); ++r)
        w.addLine({csvBare(t.text(r, ResourceId)), csvQuoted(t.text(r, Name)), csvBare(t.text(r, UsedHours)),
                   csvBare(t.text(r, AvailHours)), csvBare(t.text(r, UtilPct))});
    return w.text().toUtf8();
}

QByteArray orderSchedules(const ProgramState& s)
{
    CsvWriter w;
    w.addLine({isTrue(s.HasActualHoursColumn) ? "ProjectID, Seq #, Operation, Start Time,Finish Time, Hours "
                                                "Scheduled, Actual Hours, Initial Duration, Resouce Used"
                                              : "ProjectID, Seq #, Operation, Start Time,Finish Time, Hours "
                                                "Scheduled, Initial Duration, Resouce Used"});
    // Jobs and operations are both 1-based, with OpList[0] as the operation count; rows follow job
    // order, then operation order, not time.
    for (int job = 1; job <= s.JobCount; ++job) {
        const JobRecord& j = s.JobRecords[size_t(job)];
        for (int op = 1; op <= j.OpList[0]; ++op) {
            const OperationRecord& o = j.Ops[size_t(op)];
            // The start is the setup start when one is recorded (above zero), otherwise the
            // processing start.
            QStringList fields{csvBare(j.JobID), QString::number(o.TaskNum), csvQuoted(o.OpLabel),
                               csvBare(monthDayTime(s, o.SetupStart > 0 ? o.SetupStart : o.OpStart)),
                               csvBare(monthDayTime(s, o.OpFinish))};
            for (const QString& h : operationHours(s, job, op))
                fields << csvBare(h);
            fields << csvQuoted(o.ResourcesUsed);
            w.addLine(fields);
        }
    }
    return w.text().toUtf8();
}

QByteArray resourceSchedules(ProgramState& s)
{
    using namespace ResourceScheduleColumn;
    CsvWriter w;
    w.addLine(
        {"Resource ID, Work Order ID, Proj_Type, Oper. Desc.,Start Time,Finish Time, Min/Hours Scheduled"});
    // A resource with no tasks, or whose table fails to build, adds no lines; the header and the
    // other resources are still written.
    for (int r = 1; r <= s.ResourceCount; ++r) {
        if (s.ResourceRecords[size_t(r)].taskCount() == 0 ||
            !BuildResourceScheduleTable(s, r, 0, s.Makespan, false))
            continue;
        // BuildResourceScheduleTable leaves its rows in ResourceScheduleWorkTable, overwritten for
        // each resource, which is why s is not const here.
        const GridTable& t = s.ResourceScheduleWorkTable;
        for (int row = 0; row < t.rowCount(); ++row) {
            // Each row names its job and operation by index, so the last column comes from that
            // operation's RunTime and not from a table cell.
            const OperationRecord& o =
                s.JobRecords[size_t(t.number(row, Job))].Ops[size_t(t.number(row, Op))];
            // The finish text gets one extra leading space, and the last field is added without
            // csvBare.
            w.addLine({csvBare(s.ResourceRecords[size_t(r)].ResID), csvBare(t.text(row, WorkOrderId)),
                       csvQuoted(t.text(row, PartNumber)), csvQuoted(t.text(row, Operation)),
                       csvBare(t.text(row, StartText)), csvBare(u' ' + t.text(row, FinishText)),
                       hours(double(o.RunTime))});
        }
    }
    return w.text().toUtf8();
}

QByteArray groupSchedules(ProgramState& s)
{
    using namespace GroupScheduleColumn;
    // An empty table is built first, which changes s; a filled table is used as it stands.
    if (s.GroupScheduleTable.isEmpty())
        BuildGroupSchedule(s);
    CsvWriter w;
    w.addLine({isTrue(s.HasActualHoursColumn)
                   ? "Group ID, Job ID, Operation,  Start Time, Finish Time, Hours "
                     "Scheduled, Actual Hours, Initial Duration, Resources, Due Date"
                   : "Group ID, Job ID, Operation,  Start Time, Finish Time, Hours "
                     "Scheduled, Initial Duration, Resources, Due Date"});
    const GridTable& t = s.GroupScheduleTable;
    for (int row = 0; row < t.rowCount(); ++row) {
        // Table start and finish are seconds, turned into a date serial by dividing by
        // SecondsPerDay and adding ScheduleStart.
        QStringList fields{
            csvBare(t.text(row, ResourceId)), csvBare(t.text(row, JobId)), csvQuoted(t.text(row, Task)),
            csvBare(s.showDateTime(s.ScheduleStart + t.number(row, StartSeconds) / double(SecondsPerDay))),
            csvBare(s.showDateTime(s.ScheduleStart + t.number(row, FinishSeconds) / double(SecondsPerDay)))};
        for (const QString& h : operationHours(s, int(t.number(row, Job)), int(t.number(row, Op))))
            fields << csvBare(h);
        fields << csvQuoted(t.text(row, ResourcesUsed)) << csvBare(t.text(row, DueText));
        w.addLine(fields);
    }
    return w.text().toUtf8();
}

} // namespace

std::map<QString, QByteArray> referenceScheduleCsv(ProgramState& s)
{
    // A braced list evaluates its elements left to right, so groupSchedules, which may build the
    // group table, runs last; the map then orders the files by name.
    return {{QStringLiteral("OrderScheduleSummary.csv"), orderSummary(s)},
            {QStringLiteral("ResourceSummary.csv"), resourceSummary(s)},
            {QStringLiteral("OrderSchedules.csv"), orderSchedules(s)},
            {QStringLiteral("ResourceSchedules.csv"), resourceSchedules(s)},
            {QStringLiteral("GroupSchedules.csv"), groupSchedules(s)}};
}
