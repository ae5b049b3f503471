#include "data/ResourceScheduleCsv.h"

#include "common/ProgramState.h"
#include "data/CsvFileWriter.h"
#include "measures/ResourceSchedule.h"

ResourceScheduleCsv::ResourceScheduleCsv(const ProgramState& s, std::int64_t end, CsvFileWriter& out)
    : s_(s), end_(end), out_(out), texts_(s.DayFirstDates)
{
}

void ResourceScheduleCsv::writeResource(int resource)
{
    if (!ListResourceTasks(s_, resource, 0, end_, listed_))
        return;
    const ResourceRecord& r = s_.ResourceRecords[size_t(resource)];
    const auto setup = [&r](int task) { return r.TaskKind[size_t(task)] == TaskKindSetup; };
    size_t first = 0;
    for (size_t row = 0; row < listed_.size(); ++row) {
        fetchAhead(r, row);
        const size_t next = row + 1;
        if (next == listed_.size() || BeginsMergedRow(false, setup(listed_[next]), setup(listed_[row]))) {
            writeLine(r, listed_[first], listed_[row]);
            first = next;
        }
    }
}

void ResourceScheduleCsv::fetchAhead(const ResourceRecord& r, size_t row) const
{
    // A large shop's records do not fit in the cache, and a resource's tasks visit them
    // in no order: the memory of the rows ahead is asked for while this one is written,
    // in steps, each reading only what the step before fetched: the job, then its
    // texts and the operation, then the operation's text.
    constexpr size_t JobsAhead = 12, OperationsAhead = 8, LabelsAhead = 4;
    const auto jobAt = [&](size_t ahead) -> const JobRecord& {
        return s_.JobRecords[size_t(r.TaskJob[size_t(listed_[ahead])])];
    };
    const auto operationAt = [&](size_t ahead) -> const OperationRecord& {
        return jobAt(ahead).Ops[size_t(r.TaskOp[size_t(listed_[ahead])])];
    };
    if (row + JobsAhead < listed_.size()) {
        const JobRecord& j = jobAt(row + JobsAhead);
        __builtin_prefetch(&j.JobID);
        __builtin_prefetch(&j.PartNumber);
        __builtin_prefetch(&j.Ops);
    }
    if (row + OperationsAhead < listed_.size()) {
        const JobRecord& j = jobAt(row + OperationsAhead);
        __builtin_prefetch(j.JobID.constData());
        __builtin_prefetch(j.PartNumber.constData());
        const OperationRecord& o = operationAt(row + OperationsAhead);
        __builtin_prefetch(&o.OpLabel);
        __builtin_prefetch(&o.RunTime);
    }
    if (row + LabelsAhead < listed_.size())
        __builtin_prefetch(operationAt(row + LabelsAhead).OpLabel.constData());
}

void ResourceScheduleCsv::writeLine(const ResourceRecord& r, int first, int last)
{
    const JobRecord& j = s_.JobRecords[size_t(r.TaskJob[size_t(first)])];
    const OperationRecord& o = j.Ops[size_t(r.TaskOp[size_t(first)])];
    out_.bare(r.ResID);
    out_.bare(j.JobID);
    out_.quoted(j.PartNumber);
    out_.quoted(o.OpLabel);
    out_.bare(texts_.dateTime(s_.atSeconds(r.TaskStart[size_t(first)])));
    // The finish follows a blank of its own.
    finish_ = u' ';
    finish_ += texts_.dateTime(s_.atSeconds(r.TaskFinish[size_t(last)]));
    out_.bare(finish_);
    out_.formatted(texts_.hours(double(o.RunTime)));
    out_.endLine();
}
