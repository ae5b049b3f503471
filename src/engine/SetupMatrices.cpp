/*
 * Builds one sequence-dependent setup-time matrix per setup task name from SeqDepSetupTable. It
 * first resolves each row's task, part and preceding part to 1-based positions and writes them
 * back into index columns, using m + 1 or n + 1 for names not found. It then fills the matrices
 * with times converted to seconds. When at least one row was usable, it marks each job operation
 * whose task description names a setup task with that matrix. Any failure shows a message and
 * leaves only element 0.
 */
#include "engine/SetupMatrices.h"

#include "engine/PartCollections.h"

#include "common/ProgramState.h"

#include <QHash>

namespace {

// Positions 1..n of the names, the first one for each name; n + 1 for a name not there.
template <typename NameAt> QHash<QString, int> firstPositions(int n, NameAt nameAt)
{
    QHash<QString, int> positions;
    positions.reserve(n);
    for (int i = 1; i <= n; ++i)
        positions.insert(nameAt(i), std::min(positions.value(nameAt(i), i), i));
    return positions;
}

bool matricesFailed(ProgramState& s)
{
    s.SetupMatricesReady = TruthFalse;
    s.SetupMatrices.assign(1, SetupMatrixRecord{});
    s.dialogs().messageBox(QStringLiteral("Error in opening setup dependent data"));
    return false;
}

} // namespace

bool BuildSetupTimeMatrices(ProgramState& s)
{
    s.SetupMatricesReady = TruthFalse;
    s.SetupMatrices.assign(1, SetupMatrixRecord{});
    // Both vectors are 1-based with element 0 unused, so an empty vector gives -1 and the build
    // fails.
    const int m = int(s.SetupTaskNames.size()) - 1;
    const int n = int(s.PartCollections.size()) - 1;
    if (m < 0 || n < 0)
        return matricesFailed(s);

    const QHash<QString, int> taskAt = firstPositions(m, [&](int i) { return s.SetupTaskNames[i]; });
    const QHash<QString, int> partAt =
        firstPositions(n, [&](int i) { return s.PartCollections[i].PartNumber; });

    GridTable& t = s.SeqDepSetupTable;
    // A table too narrow to hold the time column is widened before the index columns are written.
    if (t.columnCount() <= SeqDepSetupColumn::Time)
        t.redim(t.rowCount(), SeqDepSetupColumn::Count);
    for (int row = 0; row < t.rowCount(); ++row) {
        t.setValue(row, SeqDepSetupColumn::TaskIndex,
                   taskAt.value(t.text(row, SeqDepSetupColumn::Task), m + 1));
        t.setValue(row, SeqDepSetupColumn::PartIndex,
                   partAt.value(t.text(row, SeqDepSetupColumn::Part), n + 1));
        t.setValue(row, SeqDepSetupColumn::PrecedingIndex,
                   partAt.value(t.text(row, SeqDepSetupColumn::PrecedingPart), n + 1));
    }

    std::vector<SetupMatrixRecord> matrices(std::size_t(m) + 1);
    matrices[0].TimeMatrix = SetupTimeMatrix(n, 1.0);
    for (int j = 1; j <= m; ++j) {
        matrices[j].TaskDescription = s.SetupTaskNames[j];
        matrices[j].TimeMatrix = SetupTimeMatrix(n, SetupTimeMatrix::NoEntry);
    }

    bool usable = false;
    for (int row = 0; row < t.rowCount(); ++row) {
        const int part = int(t.number(row, SeqDepSetupColumn::PartIndex));
        const int preceding = int(t.number(row, SeqDepSetupColumn::PrecedingIndex));
        // Rows naming an unknown part or preceding part are skipped silently, but an unknown task
        // aborts the whole build.
        if (part > n || preceding > n)
            continue;
        const int task = int(t.number(row, SeqDepSetupColumn::TaskIndex));
        // A usable row whose task has no matrix cannot be placed.
        if (task < 1 || task > m || part < 1 || preceding < 1)
            return matricesFailed(s);
        usable = true;
        // Matrix rows are the preceding collection and columns the following one; a time of 2 with
        // TimeUnitSeconds 60 is stored as 120 seconds.
        matrices[task].TimeMatrix.set(preceding, part,
                                      t.number(row, SeqDepSetupColumn::Time) * double(s.TimeUnitSeconds));
    }
    s.SetupMatrices = std::move(matrices);
    // Without a usable row the matrices stay in place, but the ready flag stays false and no
    // operation is marked.
    if (!usable)
        return true;
    s.SetupMatricesReady = TruthTrue;

    for (int job = 1; s.validJob(job); ++job) {
        JobRecord& jr = s.JobRecords[job];
        for (int k = 1; k <= jr.OpCount && k < int(jr.Ops.size()); ++k) {
            // An operation whose task description is not a setup task name keeps its existing
            // SetupMatrixIndex.
            const int task = taskAt.value(jr.Ops[k].TaskDescription, 0);
            if (task >= 1 && task <= m)
                jr.Ops[k].SetupMatrixIndex = task;
        }
    }
    return true;
}

void BuildCollectionsAndSetupMatrices(ProgramState& s)
{
    // The matrices are indexed by the collections, so they cannot be built when the collections
    // fail; the ready flag is then left unchanged.
    if (!BuildPartNumberCollections(s))
        return;
    if (s.SeqDepSetupTable.rowCount() > 0 && s.SetupTaskNames.size() > 1)
        BuildSetupTimeMatrices(s);
    else
        s.SetupMatricesReady = TruthFalse;
}
