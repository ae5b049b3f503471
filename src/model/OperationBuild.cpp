#include "model/OperationBuild.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/ModelCells.h"
#include "model/RequirementResolution.h"

namespace {

// Whole seconds or units: rounded half to even, within the range of a Long.
std::optional<std::int64_t> whole(double v)
{
    const std::optional<std::int32_t> n = toLong(v);
    if (!n)
        return std::nullopt;
    return *n;
}

// Names the operation row that cannot be taken; false, so that the build stops.
bool refuse(ProgramState& s, int job, int row, const QString& what, const QString& problem)
{
    s.dialogs().messageBox(QStringLiteral("%1 of operation row %2 of work order %3 %4")
                               .arg(what)
                               .arg(row + 1)
                               .arg(s.JobRecords[job].JobID, problem));
    return false;
}

const QString TooLarge = QStringLiteral("is too large");

// One operation from table row `row`; false on a cell that does not convert or an
// input that is refused.
bool fillOperation(ProgramState& s, int job, int k, int row)
{
    const GridTable& t = s.OperationTable;
    JobRecord& jr = s.JobRecords[job];
    OperationRecord& op = jr.Ops[k];
    const double unitSize = jr.UnitSize;
    const double unitSeconds = s.TimeUnitSeconds;
    jr.OpList[k] = 1;

    const QVariant& taskNumCell = t.value(row, OperationColumn::TaskNum);
    const QString taskNumName = QStringLiteral("The Task Num");
    if (isNullCell(taskNumCell))
        return refuse(s, job, row, taskNumName, QStringLiteral("is empty"));
    const std::optional<std::int32_t> taskNum = toLong(leadingNumber(taskNumCell));
    if (!taskNum)
        return refuse(s, job, row, taskNumName, TooLarge);
    op.TaskNum = *taskNum;
    op.OpLabel = QString::number(op.TaskNum) + QStringLiteral(" - ");
    const QVariant& descCell = t.value(row, OperationColumn::TaskDesc);
    if (!isNullCell(descCell)) {
        op.TaskDescription = cellText(descCell);
        op.OpLabel += op.TaskDescription;
    }

    const double setup = t.number(row, OperationColumn::SetupTime);
    const double cycle = t.number(row, OperationColumn::CycleTime);
    const double setupQty = t.number(row, OperationColumn::QtyForSetup);
    const double batchSize = t.number(row, OperationColumn::BatchSize);
    const double batchType = roundHalfEven(t.number(row, OperationColumn::BatchType));
    // Negative cycle times and setup quantities have no meaning to the engine.
    const QString cycleName = QStringLiteral("The Cycle Time");
    const QString setupQtyName = QStringLiteral("The Qty for Setup");
    if (cycle < 0 || setupQty < 0)
        return refuse(s, job, row, cycle < 0 ? cycleName : setupQtyName, QStringLiteral("is negative"));

    auto setupTime = whole(setup * unitSeconds);
    auto cycleTime = whole(cycle * unitSeconds);
    auto setupUnits = whole(setupQty);
    if (!setupTime)
        return refuse(s, job, row, QStringLiteral("The Setup Time"), TooLarge);
    if (!cycleTime)
        return refuse(s, job, row, cycleName, TooLarge);
    if (!setupUnits)
        return refuse(s, job, row, setupQtyName, TooLarge);
    if (unitSize > 1) {
        setupUnits = whole(double(*setupUnits) / unitSize);
        if (batchType != 2)
            cycleTime = whole(unitSize * cycle * unitSeconds);
        if (!setupUnits || !cycleTime)
            return refuse(s, job, row, cycleName, TooLarge);
    }
    const auto runTime = whole(cycle * unitSeconds * double(jr.QtyUnits));
    if (!runTime)
        return refuse(s, job, row, cycleName, QStringLiteral("is too large for the work order's Qty"));
    op.SetupTime = std::max<std::int64_t>(0, *setupTime);
    op.CycleTime = *cycleTime;
    op.RunTime = std::max<std::int64_t>(0, *runTime);
    op.SetupQtyUnits = std::int32_t(*setupUnits);
    op.QtyForSetup = float(setupQty);

    op.ESTime = 1;
    const QVariant& esCell = t.value(row, OperationColumn::ESTime);
    if (!isNullCell(esCell))
        if (const std::optional<DateSerial> es = s.readDate(esCell))
            op.ESTime = std::max<std::int64_t>(1, secondsAfter(s.ScheduleStart, *es));
    op.WorkingESTime = op.ESTime;

    const std::optional<std::int16_t> same = truthCell(t.value(row, OperationColumn::SameResource));
    if (!same)
        return refuse(s, job, row, QStringLiteral("The Same Resource"), QStringLiteral("is not -1 or 0"));
    op.SameResource = *same;
    op.OpQty = jr.QtyUnits;

    auto b = whole(batchSize);
    if (b && unitSize > 1 && *b > 1)
        b = whole(batchSize / unitSize);
    if (!b)
        return refuse(s, job, row, QStringLiteral("The Batch Size"), TooLarge);
    op.BatchSize = *b > 0 ? std::int32_t(*b) : 1;
    op.BatchType = batchType < 0 || batchType > 2 ? 0 : std::uint8_t(batchType);
    if (op.BatchSize == 1)
        op.BatchType = 0;

    op.ResRqmtsText = t.text(row, OperationColumn::ResRqmt);
    op.RequiredRes.assign(1, 0);
    op.RequiredQty.assign(1, 0.0f);
    return true;
}

} // namespace

bool FillJobRoutingRecords(ProgramState& s, int job, int rowIndex, int taskCount,
                           const RequirementLookup* lookup)
{
    if (job < 1 || job >= int(s.JobRecords.size()) || taskCount < 0 || rowIndex < 1 ||
        rowIndex >= int(s.JobOpRowEnds.size()))
        return false;
    JobRecord& jr = s.JobRecords[job];
    jr.OpList.assign(std::size_t(taskCount) + 1, 0);
    jr.Ops.assign(std::size_t(taskCount) + 1, OperationRecord{});
    jr.OpList[0] = taskCount;
    jr.OpCount = taskCount;
    const int firstRow = s.JobOpRowEnds[rowIndex - 1];
    for (int k = 1; k <= taskCount; ++k) {
        const int row = firstRow + k - 1;
        if (row < 0 || row >= s.OperationTable.rowCount()) {
            s.dialogs().messageBox(
                QStringLiteral("The operation rows of work order %1 are missing").arg(jr.JobID));
            return false;
        }
        if (!fillOperation(s, job, k, row))
            return false;
        if (!ResolveResourceRequirement(s, job, k, lookup))
            return false;
    }
    CompactJobOperations(s, job);
    return true;
}

bool CompactJobOperations(ProgramState& s, int job)
{
    if (job < 1 || job >= int(s.JobRecords.size()))
        return false;
    JobRecord& jr = s.JobRecords[job];
    const int count = std::min({jr.OpCount, int(jr.Ops.size()) - 1, int(jr.OpList.size()) - 1});
    int kept = 0;
    for (int k = 1; k <= count; ++k) {
        if (jr.Ops[k].SetupTime == 0 && jr.Ops[k].CycleTime == 0)
            continue;
        ++kept;
        if (kept != k) {
            jr.Ops[kept] = std::move(jr.Ops[k]);
            jr.OpList[kept] = jr.OpList[k];
        }
    }
    jr.Ops.resize(std::size_t(kept) + 1);
    jr.OpList.resize(std::size_t(kept) + 1);
    jr.OpCount = kept;
    jr.OpList[0] = kept;
    return true;
}
