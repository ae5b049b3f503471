/*
 * Renders a ProgramState schedule as golden text. It first maps each (job, operation) to the
 * resource IDs whose task lists book it, then writes one line per operation, one per job
 * completion and three summary lines. Every loop stops at the smaller of the stated count and the
 * record array's size minus one, so a count larger than the data never reads past the arrays.
 * Floating values go through exact(), so a change in any digit shows up in the text.
 */
#include "support/GoldenDump.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace {

// The shortest text that reads back as the same value: a whole number without a
// fraction, anything else with every digit it needs.
template <typename T> QString exact(T value)
{
    // A whole value below 1e15 prints as an integer, so 42.0 gives "42"; 2.5 goes to to_chars,
    // whose shortest round-trip form gives "2.5", and NaN and infinities take that path too.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < T(1e15))
        return QString::number(static_cast<long long>(value));
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, int(end - text));
}

QString span(std::int64_t from, std::int64_t to)
{
    // 601 and 5401 give "601..5401".
    return QString::number(from) + QStringLiteral("..") + QString::number(to);
}

using OperationKey = std::pair<int, int>; // job index, operation index

// The IDs of the resources that booked each operation, setup or processing, in
// resource order, each once.
std::map<OperationKey, QStringList> resourcesUsed(const ProgramState& s)
{
    std::map<OperationKey, QStringList> used;
    // Records start at index 1, so the last usable index is size - 1; the smaller of that and
    // ResourceCount wins.
    const int resources = std::min(s.ResourceCount, int(s.ResourceRecords.size()) - 1);
    for (int r = 1; r <= resources; ++r) {
        const ResourceRecord& res = s.ResourceRecords[std::size_t(r)];
        const int tasks =
            std::min({res.taskCount(), int(res.TaskJob.size()) - 1, int(res.TaskOp.size()) - 1});
        for (int t = 1; t <= tasks; ++t) {
            // operator[] creates the list on first use; an ID already in it is skipped, so a
            // resource holding both the setup and processing tasks of an operation is listed once.
            QStringList& ids = used[{res.TaskJob[std::size_t(t)], res.TaskOp[std::size_t(t)]}];
            if (!ids.contains(res.ResID))
                ids << res.ResID;
        }
    }
    return used;
}

} // namespace

QString dumpSchedule(const ProgramState& s)
{
    QStringList lines{QStringLiteral("start ") + isoText(s.ScheduleStart)};
    const std::map<OperationKey, QStringList> used = resourcesUsed(s);
    const int jobs = std::min(s.JobCount, int(s.JobRecords.size()) - 1);
    for (int j = 1; j <= jobs; ++j) {
        const JobRecord& job = s.JobRecords[std::size_t(j)];
        // Bounded by opUpper as well as OpCount, so a stated OpCount above the routing's last
        // index is cut back.
        for (int o = 1; o <= std::min(job.OpCount, job.opUpper()); ++o) {
            const OperationRecord& op = job.Ops[std::size_t(o)];
            const auto found = used.find({j, o});
            // An operation that no task list books prints "resources=-".
            const QString ids = found == used.end() ? QStringLiteral("-") : found->second.join(u',');
            lines << QStringList{QStringLiteral("op"),
                                 job.JobID,
                                 QString::number(op.TaskNum),
                                 QStringLiteral("resources=") + ids,
                                 QStringLiteral("setup=") + span(op.SetupStart, op.SetupEnd),
                                 QStringLiteral("run=") + span(op.OpStart, op.OpFinish)}
                         .join(u' ');
        }
    }
    for (int j = 1; j <= jobs; ++j) {
        const JobRecord& job = s.JobRecords[std::size_t(j)];
        lines << QStringLiteral("job %1 completion=%2").arg(job.JobID, exact(job.CompletionTime));
    }
    lines << QStringLiteral("makespan ") + QString::number(s.Makespan)
          << QStringLiteral("total flow time ") + exact(s.TotalFlowTime)
          << QStringLiteral("average WIP ") + exact(s.AvePieceInv);
    // Every line ends with a newline, the last included.
    return lines.join(u'\n') + u'\n';
}
