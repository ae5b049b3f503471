#include "data/ScheduleCsvWriters.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CsvWriter.h"
#include "data/RecordLookup.h"
#include "measures/GroupSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceSchedule.h"

#include <algorithm>

namespace {

const QString HoursPicture = QStringLiteral("###0.00");

// Writes one file line by line; on a failed fill or write the old file stays and the
// writer's message is shown.
template <typename Fill>
bool writeCsvFile(ProgramState& s, const QString& path, const char* failure, Fill fill)
{
    CsvFileWriter out(path);
    if (out.open() && fill(out) && out.commit())
        return true;
    s.dialogs().messageBox(QString::fromLatin1(failure));
    return false;
}

// Progress shown while it changes and hidden on every exit.
class ProgressScope
{
public:
    explicit ProgressScope(Dialogs& dialogs) : dialogs_(dialogs) {}
    ~ProgressScope() { dialogs_.hideProgress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void show(const QString& text, int percent)
    {
        if (percent != shown_)
            dialogs_.showProgress(text, percent);
        shown_ = percent;
    }

private:
    Dialogs& dialogs_;
    int shown_ = -1;
};

QString hoursText(double seconds)
{
    return formatNumber(seconds / 60.0, HoursPicture);
}

// A date-time text of the result tables without its trailing blank and weekday.
QString withoutWeekday(const QString& text)
{
    return text.size() >= 4 ? text.chopped(4) : QString();
}

// "Mar 4 2024 08:00 AM".
QString orderScheduleTime(const ProgramState& s, std::int64_t seconds)
{
    const DateSerial t = s.atSeconds(seconds);
    const QDate d = serialDate(t);
    return monthName(d.month(), true) + u' ' + QString::number(d.day()) + u' ' + QString::number(d.year()) +
           u' ' + formatTimeOfDay(t);
}

// The Qty for Setup of an operation that starts a run (the job's first operation, or
// one whose task number differs from the operation before it) when above 0; else empty.
QString initialDurationText(const JobRecord& j, int op)
{
    const OperationRecord& o = j.Ops[size_t(op)];
    const bool startsRun = op == 1 || o.TaskNum != j.Ops[size_t(op - 1)].TaskNum;
    return startsRun && o.QtyForSetup > 0.0f ? formatNumber(double(o.QtyForSetup), HoursPicture) : QString();
}

// Hours Scheduled, Actual Hours (while the column is on) and Initial Duration of an
// operation, as the order and group schedule files write them.
void appendOperationHours(const ProgramState& s, int job, int op, QStringList& fields)
{
    const JobRecord& j = s.JobRecords[size_t(job)];
    fields << hoursText(double(j.Ops[size_t(op)].RunTime));
    if (isTrue(s.HasActualHoursColumn))
        fields << hoursText(double(OperationActualTime(s, job, op)));
    fields << csvBare(initialDurationText(j, op));
}

bool writeProjectSchedules(const ProgramState& s, CsvFileWriter& out)
{
    out.addLine({isTrue(s.HasActualHoursColumn)
                     ? QStringLiteral("ProjectID, Seq #, Operation, Start Time,Finish Time, Hours Scheduled, "
                                      "Actual Hours, Initial Duration, Resouce Used")
                     : QStringLiteral("ProjectID, Seq #, Operation, Start Time,Finish Time, Hours Scheduled, "
                                      "Initial Duration, Resouce Used")});
    if (s.JobCount >= int(s.JobRecords.size()))
        return false;
    for (int job = 1; job <= s.JobCount; ++job) {
        const JobRecord& j = s.JobRecords[size_t(job)];
        if (j.OpList.empty() || j.OpList[0] > j.opUpper())
            return false;
        for (int op = 1; op <= j.OpList[0]; ++op) {
            const OperationRecord& o = j.Ops[size_t(op)];
            QStringList fields{csvBare(j.JobID), QString::number(o.TaskNum), csvQuoted(o.OpLabel),
                               csvBare(orderScheduleTime(s, o.SetupStart > 0 ? o.SetupStart : o.OpStart)),
                               csvBare(orderScheduleTime(s, o.OpFinish))};
            appendOperationHours(s, job, op, fields);
            fields << csvQuoted(o.ResourcesUsed);
            out.addLine(fields);
        }
    }
    return true;
}

// The lines of the merged schedule the last build left in ResourceScheduleWorkTable.
bool writeResourceRows(const ProgramState& s, const QString& resId, CsvFileWriter& out)
{
    using namespace ResourceScheduleColumn;
    const GridTable& t = s.ResourceScheduleWorkTable;
    for (int row = 0; row < t.rowCount(); ++row) {
        const OperationRecord* o = operationAt(s, indexCell(t, row, Job), indexCell(t, row, Op));
        if (!o)
            return false;
        out.addLine({csvBare(resId), csvBare(t.text(row, WorkOrderId)), csvQuoted(t.text(row, PartNumber)),
                     csvQuoted(t.text(row, Operation)), csvBare(t.text(row, StartText)),
                     csvBare(u' ' + t.text(row, FinishText)), hoursText(double(o->RunTime))});
    }
    return true;
}

bool writeResourceSchedules(ProgramState& s, CsvFileWriter& out)
{
    out.addLine({QStringLiteral(
        "Resource ID, Work Order ID, Proj_Type, Oper. Desc.,Start Time,Finish Time, Min/Hours Scheduled")});
    const std::int64_t end = std::max<std::int64_t>(s.Makespan, 0);
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    // The largest file by far (a line per task): its progress shows resource by resource.
    ProgressScope progress(s.dialogs());
    for (int r = 1; r <= resources; ++r) {
        progress.show(QStringLiteral("ResourceSchedules.csv"), r * 100 / resources);
        if (s.ResourceRecords[size_t(r)].taskCount() == 0 || !BuildResourceScheduleTable(s, r, 0, end, false))
            continue;
        if (!writeResourceRows(s, s.ResourceRecords[size_t(r)].ResID, out))
            return false;
    }
    return true;
}

bool writeGroupSchedules(ProgramState& s, const QString& groupId, CsvFileWriter& out)
{
    if (s.GroupScheduleTable.isEmpty())
        BuildGroupSchedule(s);
    out.addLine(
        {isTrue(s.HasActualHoursColumn)
             ? QStringLiteral("Group ID, Job ID, Operation,  Start Time, Finish Time, Hours Scheduled, "
                              "Actual Hours, Initial Duration, Resources, Due Date")
             : QStringLiteral("Group ID, Job ID, Operation,  Start Time, Finish Time, Hours Scheduled, "
                              "Initial Duration, Resources, Due Date")});
    using namespace GroupScheduleColumn;
    const GridTable& t = s.GroupScheduleTable;
    if (t.columnCount() <= Op)
        return false;
    for (int row = 0; row < t.rowCount(); ++row) {
        // The group schedule names each row's resource as its group.
        if (!groupId.isEmpty() && t.text(row, ResourceId) != groupId)
            continue;
        const int job = indexCell(t, row, Job);
        const int op = indexCell(t, row, Op);
        if (!operationAt(s, job, op))
            return false;
        QStringList fields{
            csvBare(t.text(row, ResourceId)), csvBare(t.text(row, JobId)), csvQuoted(t.text(row, Task)),
            csvBare(s.showDateTime(s.ScheduleStart + t.number(row, StartSeconds) / double(SecondsPerDay))),
            csvBare(s.showDateTime(s.ScheduleStart + t.number(row, FinishSeconds) / double(SecondsPerDay)))};
        appendOperationHours(s, job, op, fields);
        fields << csvQuoted(t.text(row, ResourcesUsed)) << csvBare(t.text(row, DueText));
        out.addLine(fields);
    }
    return true;
}

} // namespace

bool SaveProjectSummary(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving job summary NOT successful", [&s](CsvFileWriter& out) {
        using namespace JobSummaryColumn;
        out.addLine({QStringLiteral(
            "Work Order ID,Proj_Type #,Customer,Start Time,Finish Time,Due Date, Early / Late, Lead Time")});
        const GridTable& t = s.JobSummaryTable;
        if (t.columnCount() <= LeadTimeDays)
            return false;
        for (int row = 0; row < t.rowCount(); ++row)
            out.addLine({csvBare(t.text(row, WorkOrderId)), csvQuoted(t.text(row, PartNumber)),
                         csvQuoted(t.text(row, CustomerName)),
                         csvBare(withoutWeekday(t.text(row, StartText))),
                         csvBare(withoutWeekday(t.text(row, FinishText))),
                         csvBare(withoutWeekday(t.text(row, DueText))), csvBare(t.text(row, Lateness)),
                         csvBare(t.text(row, LeadTimeDays))});
        return true;
    });
}

bool SaveResourceSummary(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving resource summary NOT successful", [&s](CsvFileWriter& out) {
        out.addLine({QStringLiteral("Resource ID, Resource Name,  Sched. Hours, Avail. Hours, Util. %")});
        using namespace UtilizationColumn;
        const GridTable& t = s.UtilizationTable;
        if (t.columnCount() <= UtilPct)
            return false;
        for (int row = 0; row < t.rowCount(); ++row)
            out.addLine({csvBare(t.text(row, ResourceId)), csvQuoted(t.text(row, Name)),
                         csvBare(t.text(row, UsedHours)), csvBare(t.text(row, AvailHours)),
                         csvBare(t.text(row, UtilPct))});
        return true;
    });
}

bool SaveProjectSchedules(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving project schedules NOT successful",
                        [&s](CsvFileWriter& out) { return writeProjectSchedules(s, out); });
}

bool SaveResourceSchedules(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving resource schedules NOT successful",
                        [&s](CsvFileWriter& out) { return writeResourceSchedules(s, out); });
}

bool SaveGroupSchedules(ProgramState& s, const QString& file, const QString& groupId)
{
    return writeCsvFile(s, file, "Saving group schedules NOT successful",
                        [&s, &groupId](CsvFileWriter& out) { return writeGroupSchedules(s, groupId, out); });
}

float OperationActualTime(const ProgramState& s, int job, int op)
{
    const OperationRecord* o = operationAt(s, job, op);
    return o ? float(o->RunTime) : 0.0f;
}

void ComputeHasActualHoursColumn(ProgramState& s)
{
    s.HasActualHoursColumn = TruthFalse;
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r) {
        const ResourceRecord& res = s.ResourceRecords[size_t(r)];
        if (res.taskCount() >= 1 && res.TimeFactor != 1.0f) {
            s.HasActualHoursColumn = TruthTrue;
            return;
        }
    }
}
