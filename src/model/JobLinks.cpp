#include "model/JobLinks.h"

#include "common/ProgramState.h"

#include <algorithm>

namespace {

// The first job whose JobID equals `id` exactly, 0 when none.
int jobWithId(const ProgramState& s, const QString& id)
{
    for (int j = 1; j <= s.JobCount; ++j)
        if (s.JobRecords[j].JobID == id)
            return j;
    return 0;
}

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

    for (int first = 0; first < t.rowCount();) {
        const QString id = t.text(first, WaitingId).trimmed();
        int last = first;
        while (last < t.rowCount() && t.text(last, WaitingId).trimmed() == id)
            ++last;
        if (const int job = jobWithId(s, id)) {
            std::vector<int> preds{0};
            for (int row = first; row < last; ++row)
                if (const int pred = jobWithId(s, t.text(row, PredecessorId).trimmed());
                    pred && std::find(preds.begin() + 1, preds.end(), pred) == preds.end())
                    preds.push_back(pred);
            preds[0] = int(preds.size()) - 1;
            s.JobRecords[job].PredecessorJobs = std::move(preds);
        }
        first = last;
    }

    for (int k = 1; k <= s.JobCount; ++k) {
        std::vector<int> succ{0};
        for (int l = 1; l <= s.JobCount; ++l) {
            if (l == k)
                continue;
            const std::vector<int>& preds = s.JobRecords[l].PredecessorJobs;
            if (preds.size() > 1 && std::find(preds.begin() + 1, preds.end(), k) != preds.end())
                succ.push_back(l);
        }
        succ[0] = int(succ.size()) - 1;
        s.JobRecords[k].SuccessorJobs = std::move(succ);
    }
}
