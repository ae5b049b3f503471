#include "charts/SequencePriorities.h"

#include "charts/GanttRows.h"
#include "common/TableColumns.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

struct SequencedJob
{
    QString id;
    int position = 0;
};

} // namespace

bool writeSequencePriorities(GridTable& jobTable, const ModelState& model)
{
    if (jobTable.columnCount() <= JobColumn::Priority || model.JobCount >= int(model.JobSequence.size()))
        return false;
    std::vector<SequencedJob> jobs;
    jobs.reserve(std::size_t(std::max(model.JobCount, 0)));
    for (int i = 1; i <= model.JobCount; ++i) {
        const int job = model.JobSequence[std::size_t(i)];
        if (!isScheduledJob(model, job))
            return false;
        jobs.push_back({model.JobRecords[std::size_t(job)].JobID, i});
    }
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const SequencedJob& a, const SequencedJob& b) { return a.id < b.id; });

    // The table's rows in Work Order ID order, as a permutation: the table itself
    // keeps its order.
    std::vector<QString> ids(std::size_t(jobTable.rowCount()));
    for (int r = 0; r < jobTable.rowCount(); ++r)
        ids[std::size_t(r)] = jobTable.text(r, JobColumn::Id);
    std::vector<int> byId(ids.size());
    std::iota(byId.begin(), byId.end(), 0);
    std::stable_sort(byId.begin(), byId.end(), [&ids](int a, int b) { return ids[a] < ids[b]; });

    // Both lists ascend by ID: each job takes the next row with its ID, and a job whose
    // ID no row holds leaves the cursor where it was.
    std::size_t c = 0;
    for (const SequencedJob& job : jobs) {
        std::size_t k = c;
        while (k < byId.size() && ids[std::size_t(byId[k])] < job.id)
            ++k;
        if (k == byId.size() || ids[std::size_t(byId[k])] != job.id)
            continue;
        jobTable.setValue(byId[k], JobColumn::Priority, job.position);
        c = k + 1;
    }
    return true;
}
