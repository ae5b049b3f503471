/*
 * Writes the two text reports of the last run from JobRecords. Each report appends its lines to
 * one QString through a helper that returns false to end the report early, then saves the text
 * with saveTextFileNamingFailure. jobLimit and resourceLimit clamp the stated counts to the record
 * vectors, whose entries are read from index 1.
 */
#include "data/TextScheduleReports.h"

#include "common/ProgramState.h"
#include "data/CsvWriter.h"

#include <algorithm>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A schedule time (seconds after ScheduleStart) in DateTimeFormat.
QString timeText(const ProgramState& s, double seconds)
{
    // ScheduleStart is a day serial, so seconds become a fraction of a day: half a day's worth of
    // seconds adds 0.5 to the serial.
    return s.showDateTime(s.ScheduleStart + seconds / double(SecondsPerDay));
}

int resourceLimit(const ProgramState& s)
{
    // Records are read from index 1, so the highest usable index is size - 1; for example, a
    // ResourceCount of 5 with a vector of size 4 gives 3.
    return std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
}

// The line of one job, or false when the report stops before it.
bool testOutLine(const ProgramState& s, const JobRecord& job, QString& text)
{
    // The report reads a routing as a flow line: operation j ran on resource j.
    if (job.OpCount > resourceLimit(s) || job.OpCount > job.opUpper())
        return false;
    text += u'P' + job.JobID + QStringLiteral(":  ");
    for (int j = 1; j <= job.OpCount; ++j) {
        const OperationRecord& op = job.Ops[size_t(j)];
        // The start and finish are the raw OpStart and OpFinish numbers, not date-times.
        text += s.ResourceRecords[size_t(j)].ResID + QStringLiteral("-(") + QString::number(op.OpStart) +
                u',' + QString::number(op.OpFinish) + QStringLiteral(")  ");
    }
    text += LineEnd;
    return true;
}

// The lines of one job; false when the report stops inside them (the lines before
// the stop are in text).
bool scheduleOutJob(const ProgramState& s, const JobRecord& job, QString& text)
{
    // OpList[0] holds the operation count, and entries 1 to that count hold each operation's task
    // type, so OpList must be longer than the count.
    const int ops = job.OpList.empty() ? 0 : job.OpList[0];
    if (ops < 1 || ops > job.opUpper() || int(job.OpList.size()) <= ops)
        return false;
    const OperationRecord& first = job.Ops[1];
    // A first operation with setup time starts the job at its setup start rather than its
    // operation start.
    const std::int64_t firstStart = first.SetupTime > 0 ? first.SetupStart : first.OpStart;
    text += QStringLiteral("Job: ") + job.JobID + QStringLiteral("  ") + timeText(s, double(firstStart)) +
            QStringLiteral(" -- ") + timeText(s, job.CompletionTime) + LineEnd + LineEnd;
    for (int j = 1; j <= ops; ++j) {
        const OperationRecord& op = job.Ops[size_t(j)];
        const int type = job.OpList[size_t(j)];
        // Both indexes are checked before use; a bad one ends the report, with this job's earlier
        // lines already in text.
        if (op.WorkCentreIndex < 0 || op.WorkCentreIndex >= int(s.MachineRecords.size()) || type < 0 ||
            type >= s.TaskTypes.size())
            return false;
        text += s.MachineRecords[size_t(op.WorkCentreIndex)].ResID + QStringLiteral("   ") +
                s.TaskTypes[type] + QStringLiteral("  :    ") + timeText(s, double(op.SetupStart)) +
                QStringLiteral("  --  ") + timeText(s, double(op.OpStart)) + QStringLiteral("  --  ") +
                timeText(s, double(op.OpFinish)) + LineEnd;
    }
    text += LineEnd;
    return true;
}

int jobLimit(const ProgramState& s)
{
    // Same clamp as resourceLimit, here for the job records.
    return std::min(s.JobCount, int(s.JobRecords.size()) - 1);
}

} // namespace

bool WriteTestOutFile(const ProgramState& s, QString* error)
{
    QString text;
    for (int i = 1; i <= jobLimit(s); ++i)
        if (!testOutLine(s, s.JobRecords[size_t(i)], text))
            break;
    return saveTextFileNamingFailure(s.programFile(QStringLiteral("test.out")), text, error);
}

bool WriteScheduleOutFile(const ProgramState& s, QString* error)
{
    QString text;
    bool complete = true;
    // p is a display position read from JobDisplayOrder from index 1; a position past its end
    // yields 0, which fails the job check and stops the report.
    for (int p = 1; p <= s.JobCount && complete; ++p) {
        const int job = p < int(s.JobDisplayOrder.size()) ? s.JobDisplayOrder[size_t(p)] : 0;
        complete = job >= 1 && job <= jobLimit(s) && scheduleOutJob(s, s.JobRecords[size_t(job)], text);
    }
    // The closing empty line is written only when every job was written.
    if (complete)
        text += LineEnd;
    return saveTextFileNamingFailure(s.programFile(QStringLiteral("Schedule.out")), text, error);
}
