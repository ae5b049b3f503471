#include "model/JobLinks.h"

#include "common/ProgramState.h"

#include <QHash>
#include <algorithm>

namespace {

// The first job of each JobID; an ID of no job gives 0.
class JobsById
{
public:
    explicit JobsById(const ProgramState& s)
    {
        jobs_.reserve(s.JobCount);
        for (int j = s.JobCount; j >= 1; --j)
            jobs_.insert(s.JobRecords[j].JobID, j); // the first job of an ID is inserted last
    }
    int operator()(const QString& id) const { return jobs_.value(id, 0); }

private:
    QHash<QString, int> jobs_;
};

} // namespace

void BuildJobLinks(ProgramState& s)
{
    GridTable& t = s.JobLinkTable;
    if (t.rowCount() == 0 || s.JobCount < 1 || int(s.JobRecords.size()) <= s.JobCount)
        return;
    using Key = GridTable::SortKey;
    using namespace JobLinkColumn;
    // The IDs are trimmed before sorting, so that " A" and "A" end up next to each
    // other and form one group.
    for (int row = 0; row < t.rowCount(); ++row)
        for (int c : {WaitingId, PredecessorId})
            if (t.value(row, c).typeId() == QMetaType::QString)
                t.setValue(row, c, t.text(row, c).trimmed());
    t.sort({Key{WaitingId}, Key{PredecessorId}});
    for (int row = 1; row < t.rowCount();) {
        if (t.text(row, WaitingId) == t.text(row - 1, WaitingId) &&
            t.text(row, PredecessorId) == t.text(row - 1, PredecessorId))
            t.deleteRows(row);
        else
            ++row;
    }

    const JobsById jobWithId(s);
    for (int first = 0; first < t.rowCount();) {
        const QString id = t.text(first, WaitingId).trimmed();
        int last = first;
        while (last < t.rowCount() && t.text(last, WaitingId).trimmed() == id)
            ++last;
        if (const int job = jobWithId(id)) {
            std::vector<int> preds{0};
            for (int row = first; row < last; ++row)
                if (const int pred = jobWithId(t.text(row, PredecessorId).trimmed());
                    pred && std::find(preds.begin() + 1, preds.end(), pred) == preds.end())
                    preds.push_back(pred);
            preds[0] = int(preds.size()) - 1;
            s.JobRecords[job].PredecessorJobs = std::move(preds);
        }
        first = last;
    }

    // Each job's successors are the jobs that list it as a predecessor, in job order; a
    // job listing itself is not its own successor.
    std::vector<std::vector<int>> successors(std::size_t(s.JobCount) + 1, std::vector<int>{0});
    for (int l = 1; l <= s.JobCount; ++l) {
        const std::vector<int>& preds = s.JobRecords[l].PredecessorJobs;
        for (std::size_t p = 1; p < preds.size(); ++p) {
            const int k = preds[p];
            if (k >= 1 && k <= s.JobCount && k != l && successors[k].back() != l)
                successors[k].push_back(l);
        }
    }
    for (int k = 1; k <= s.JobCount; ++k) {
        successors[k][0] = int(successors[k].size()) - 1;
        s.JobRecords[k].SuccessorJobs = std::move(successors[k]);
    }
}
