/*
 * Builds the five schedule CSV files from ProgramState: each private writer puts a header, then
 * one line per row of a result table or per job operation, and returns false when the state's
 * tables or records do not fit the indexes it reads. The public Write forms wrap a writer in
 * writeCsvFile, which writes the file beside its name through a ScheduleCsvFile; the Save forms
 * then replace the old file at once. The order and group schedule lines share writeOperationHours,
 * and each of those writers keeps one ScheduleCsvTexts for its date and time texts.
 */
#include "data/ScheduleCsvWriters.h"

#include "common/ProgramState.h"
#include "data/CsvFileWriter.h"
#include "data/RecordLookup.h"
#include "data/ResourceScheduleCsv.h"
#include "data/ScheduleCsvTexts.h"
#include "measures/GroupSchedule.h"
#include "measures/JobSummary.h"

#include <algorithm>
#include <functional>

namespace {

// Writes one file line by line beside its name; on a failed fill or write the writer's
// message is shown.
ScheduleCsvFile writeCsvFile(ProgramState& s, const QString& path, const char* failure,
                             const std::function<bool(CsvFileWriter&)>& fill)
{
    ScheduleCsvFile file(path, failure);
    // The returned bool is not needed here: a failure has shown its message, and callers read
    // written() on the returned file.
    file.write(s, fill);
    return file;
}

// Progress shown while it changes and hidden on every exit.
class ProgressScope
{
public:
    explicit ProgressScope(Dialogs& dialogs) : dialogs_(dialogs) {}
    // Hides the progress on every exit from the scope, including an early return.
    ~ProgressScope() { dialogs_.hideProgress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void show(const QString& text, int percent)
    {
        // shown_ starts at -1, so the first call always shows; later calls repeat showProgress
        // only when the percent changes.
        if (percent != shown_)
            dialogs_.showProgress(text, percent);
        shown_ = percent;
    }

private:
    Dialogs& dialogs_;
    int shown_ = -1;
};

void writeHeader(CsvFileWriter& out, QStringView header)
{
    out.formatted(header);
    out.endLine();
}

// The run time of an operation and, while the column is on, its actual time in hours,
// then its initial duration: the Qty for Setup of an operation that starts a run (the
// job's first operation, or one whose task number differs from the operation before
// it) when above 0, else empty; as the order and group schedule files write them.
void writeOperationHours(const ProgramState& s, int job, int op, ScheduleCsvTexts& texts, CsvFileWriter& out)
{
    const JobRecord& j = s.JobRecords[size_t(job)];
    const OperationRecord& o = j.Ops[size_t(op)];
    // RunTime is whole seconds, and hours() divides it by 60 with two decimals: 5400 becomes
    // "90.00".
    out.formatted(texts.hours(double(o.RunTime)));
    if (isTrue(s.HasActualHoursColumn))
        out.formatted(texts.hours(double(OperationActualTime(s, job, op))));
    // Operations count from 1, so op 1 always starts a run and Ops[0] is never compared; later
    // operations compare with the one before.
    const bool startsRun = op == 1 || o.TaskNum != j.Ops[size_t(op - 1)].TaskNum;
    // A continuing task or a quantity of 0 still passes an empty text to bare(), as this column is
    // always present.
    out.bare(startsRun && o.QtyForSetup > 0.0f ? texts.twoDecimals(double(o.QtyForSetup)) : QStringView());
}

bool writeProjectSchedules(const ProgramState& s, CsvFileWriter& out)
{
    writeHeader(out,
                isTrue(s.HasActualHoursColumn)
                    ? QStringLiteral("ProjectID, Seq #, Operation, Start Time,Finish Time, Hours Scheduled, "
                                     "Actual Hours, Initial Duration, Resouce Used")
                    : QStringLiteral("ProjectID, Seq #, Operation, Start Time,Finish Time, Hours Scheduled, "
                                     "Initial Duration, Resouce Used"));
    // JobRecords is read at indexes 1 to JobCount, so it needs more than JobCount entries;
    // otherwise the file fails after its header and the old one stays.
    if (s.JobCount >= int(s.JobRecords.size()))
        return false;
    ScheduleCsvTexts texts(s.DayFirstDates);
    for (int job = 1; job <= s.JobCount; ++job) {
        const JobRecord& j = s.JobRecords[size_t(job)];
        // OpList[0] is the number of operations to write; an empty list or a count beyond
        // opUpper() fails the whole file.
        if (j.OpList.empty() || j.OpList[0] > j.opUpper())
            return false;
        for (int op = 1; op <= j.OpList[0]; ++op) {
            const OperationRecord& o = j.Ops[size_t(op)];
            out.bare(j.JobID);
            out.wholeNumber(o.TaskNum);
            out.quoted(o.OpLabel);
            // A SetupStart of 0 counts as no setup, so OpStart is shown instead.
            out.bare(texts.monthDayTime(s.atSeconds(o.SetupStart > 0 ? o.SetupStart : o.OpStart)));
            out.bare(texts.monthDayTime(s.atSeconds(o.OpFinish)));
            writeOperationHours(s, job, op, texts, out);
            out.quoted(o.ResourcesUsed);
            out.endLine();
        }
    }
    return true;
}

bool writeResourceSchedules(ProgramState& s, CsvFileWriter& out)
{
    writeHeader(
        out,
        u"Resource ID, Work Order ID, Proj_Type, Oper. Desc.,Start Time,Finish Time, Min/Hours Scheduled");
    const std::int64_t end = std::max<std::int64_t>(s.Makespan, 0);
    // Records start at index 1, so the count is capped at size - 1; otherwise a ResourceCount
    // larger than the records would read past them.
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    ResourceScheduleCsv lines(s, end, out);
    // The largest file by far (a line per task): its progress shows resource by resource.
    ProgressScope progress(s.dialogs());
    for (int r = 1; r <= resources; ++r) {
        // Whole percent by integer division: with 250 resources, r = 1 gives 0 and r = 3 gives 1;
        // with no resources the loop, and its division, never run.
        progress.show(QStringLiteral("ResourceSchedules.csv"), r * 100 / resources);
        lines.writeResource(r);
    }
    return true;
}

// A time in seconds of the group schedule as a date-time.
QStringView groupTime(const ProgramState& s, ScheduleCsvTexts& texts, double seconds)
{
    // ScheduleStart counts in days, so seconds become a fraction of a day: 43200 seconds add half
    // a day.
    return texts.dateTime(s.ScheduleStart + seconds / double(SecondsPerDay));
}

// Whether a resource is marked for the group schedule: without one it has no rows.
bool anyInGroupSchedule(const ProgramState& s)
{
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r)
        if (isTrue(s.ResourceRecords[size_t(r)].InGroupSchedule))
            return true;
    return false;
}

bool writeGroupSchedules(ProgramState& s, const QString& groupId, CsvFileWriter& out)
{
    // Built when it has no rows; not for nothing, though: the build sizes its table for
    // every operation of the shop.
    if (s.GroupScheduleTable.isEmpty() && anyInGroupSchedule(s))
        BuildGroupSchedule(s);
    writeHeader(
        out, isTrue(s.HasActualHoursColumn)
                 ? QStringLiteral("Group ID, Job ID, Operation,  Start Time, Finish Time, Hours Scheduled, "
                                  "Actual Hours, Initial Duration, Resources, Due Date")
                 : QStringLiteral("Group ID, Job ID, Operation,  Start Time, Finish Time, Hours Scheduled, "
                                  "Initial Duration, Resources, Due Date"));
    using namespace GroupScheduleColumn;
    const GridTable& t = s.GroupScheduleTable;
    // A table with too few columns fails the file after its header.
    if (t.columnCount() <= Op)
        return false;
    ScheduleCsvTexts texts(s.DayFirstDates);
    for (int row = 0; row < t.rowCount(); ++row) {
        // The group schedule names each row's resource as its group.
        if (!groupId.isEmpty() && t.text(row, ResourceId) != groupId)
            continue;
        const int job = indexCell(t, row, Job);
        const int op = indexCell(t, row, Op);
        // The job and op read from the row must name an existing operation; one row that does not
        // fails the whole file.
        if (!operationAt(s, job, op))
            return false;
        out.bare(t.text(row, ResourceId));
        out.bare(t.text(row, JobId));
        out.quoted(t.text(row, Task));
        out.bare(groupTime(s, texts, t.number(row, StartSeconds)));
        out.bare(groupTime(s, texts, t.number(row, FinishSeconds)));
        writeOperationHours(s, job, op, texts, out);
        out.quoted(t.text(row, ResourcesUsed));
        out.bare(t.text(row, DueText));
        out.endLine();
    }
    return true;
}

// A date-time text of the result tables without its trailing blank and weekday.
QStringView withoutWeekday(const QString& text)
{
    // Drops the last four characters; a text shorter than four gives an empty field.
    return text.size() >= 4 ? QStringView(text).chopped(4) : QStringView();
}

bool writeProjectSummary(const ProgramState& s, CsvFileWriter& out)
{
    using namespace JobSummaryColumn;
    writeHeader(
        out, u"Work Order ID,Proj_Type #,Customer,Start Time,Finish Time,Due Date, Early / Late, Lead Time");
    const GridTable& t = s.JobSummaryTable;
    // A table with fewer columns than LeadTimeDays needs fails the file after its header.
    if (t.columnCount() <= LeadTimeDays)
        return false;
    for (int row = 0; row < t.rowCount(); ++row) {
        out.bare(t.text(row, WorkOrderId));
        out.quoted(t.text(row, PartNumber));
        out.quoted(t.text(row, CustomerName));
        // Only the three date-time columns lose their weekday; Lateness and LeadTimeDays are
        // written as the table shows them.
        for (int column : {StartText, FinishText, DueText})
            out.bare(withoutWeekday(t.text(row, column)));
        out.bare(t.text(row, Lateness));
        out.bare(t.text(row, LeadTimeDays));
        out.endLine();
    }
    return true;
}

bool writeResourceSummary(const ProgramState& s, CsvFileWriter& out)
{
    using namespace UtilizationColumn;
    writeHeader(out, u"Resource ID, Resource Name,  Sched. Hours, Avail. Hours, Util. %");
    const GridTable& t = s.UtilizationTable;
    if (t.columnCount() <= UtilPct)
        return false;
    for (int row = 0; row < t.rowCount(); ++row) {
        out.bare(t.text(row, ResourceId));
        out.quoted(t.text(row, Name));
        for (int column : {UsedHours, AvailHours, UtilPct})
            out.bare(t.text(row, column));
        out.endLine();
    }
    return true;
}

} // namespace

ScheduleCsvFile WriteProjectSummary(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving job summary NOT successful",
                        [&s](CsvFileWriter& out) { return writeProjectSummary(s, out); });
}

ScheduleCsvFile WriteResourceSummary(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving resource summary NOT successful",
                        [&s](CsvFileWriter& out) { return writeResourceSummary(s, out); });
}

ScheduleCsvFile WriteProjectSchedules(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving project schedules NOT successful",
                        [&s](CsvFileWriter& out) { return writeProjectSchedules(s, out); });
}

ScheduleCsvFile WriteResourceSchedules(ProgramState& s, const QString& file)
{
    return writeCsvFile(s, file, "Saving resource schedules NOT successful",
                        [&s](CsvFileWriter& out) { return writeResourceSchedules(s, out); });
}

ScheduleCsvFile WriteGroupSchedules(ProgramState& s, const QString& file, const QString& groupId)
{
    return writeCsvFile(s, file, "Saving group schedules NOT successful",
                        [&s, &groupId](CsvFileWriter& out) { return writeGroupSchedules(s, groupId, out); });
}

bool SaveProjectSummary(ProgramState& s, const QString& file)
{
    // Writes beside the name and replaces at once; a failed write has already shown its message,
    // and replace then returns false without another.
    return WriteProjectSummary(s, file).replace(s);
}

bool SaveResourceSummary(ProgramState& s, const QString& file)
{
    return WriteResourceSummary(s, file).replace(s);
}

bool SaveProjectSchedules(ProgramState& s, const QString& file)
{
    return WriteProjectSchedules(s, file).replace(s);
}

bool SaveResourceSchedules(ProgramState& s, const QString& file)
{
    return WriteResourceSchedules(s, file).replace(s);
}

bool SaveGroupSchedules(ProgramState& s, const QString& file, const QString& groupId)
{
    return WriteGroupSchedules(s, file, groupId).replace(s);
}

float OperationActualTime(const ProgramState& s, int job, int op)
{
    const OperationRecord* o = operationAt(s, job, op);
    // A null from operationAt, for a job or operation out of range, gives 0.
    return o ? float(o->RunTime) : 0.0f;
}

void ComputeHasActualHoursColumn(ProgramState& s)
{
    // Cleared first, so a state whose resources all keep TimeFactor 1.0, or have no tasks, ends at
    // false.
    s.HasActualHoursColumn = TruthFalse;
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r) {
        const ResourceRecord& res = s.ResourceRecords[size_t(r)];
        // The first resource with a task and a factor other than 1.0 sets the flag and stops the
        // scan; a resource without tasks never counts.
        if (res.taskCount() >= 1 && res.TimeFactor != 1.0f) {
            s.HasActualHoursColumn = TruthTrue;
            return;
        }
    }
}
