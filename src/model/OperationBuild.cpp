/*
 * Builds a job's operation records from its consecutive OperationTable rows. FillJobRoutingRecords
 * sizes Ops and OpList, finds the job's first row through JobOpRowEnds, then fills and resolves
 * each operation in turn. Finally, CompactJobOperations drops the operations with no setup and no
 * cycle time. fillOperation checks every numeric cell for non-number text before converting any of
 * them. It turns table time units into seconds with TimeUnitSeconds and, when UnitSize exceeds 1,
 * scales the setup quantity, the batch size and the per-piece cycle time by it.
 */
#include "model/OperationBuild.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/ModelCells.h"
#include "model/RequirementResolution.h"

#include <QStringBuilder>

namespace {

// Whole seconds or units of a time or quantity: rounded half to even, within the range of
// a Long, else refused naming the cell.
std::int64_t whole(double v, const QVariant& cell, const CellPlace& where, const char* field)
{
    return longCell(v, cell, where, field);
}

// A time the work order's quantity multiplies: when it does not fit, the quantity is
// refused, not the cell (which fitted on its own).
std::int64_t timesQuantity(double v, const QVariant& cell, const QVariant& taskNum, int row,
                           const char* field)
{
    const std::optional<std::int32_t> n = toLong(v);
    // row + 1 makes the operation row 1-based, as the messages count rows.
    if (!n)
        throw QuantityRefusal{operationName(taskNum, row + 1), field, cell};
    return *n;
}

// The fields of TASKS as the messages name them.
constexpr const char* TaskNumField = "Task_Num";
constexpr const char* SetupField = "SetupTime";
constexpr const char* CycleField = "CycleTime";
constexpr const char* SetupQtyField = "QtyForSetup";
constexpr const char* BatchField = "BatchSize";
constexpr const char* BatchTypeField = "BatchType";
constexpr const char* SameResourceField = "SameResource";

// One operation from table row `row`; a cell that does not convert, or an input that is
// refused, throws CellRefusal naming the operation within `workOrder` and the field.
void fillOperation(ProgramState& s, int job, int k, int row, const CellPlace& workOrder,
                   OperationLabels* labels)
{
    const GridTable& t = s.OperationTable;
    JobRecord& jr = s.JobRecords[job];
    OperationRecord& op = jr.Ops[k];
    const double unitSize = jr.UnitSize;
    const double unitSeconds = s.TimeUnitSeconds;
    // Marks operation k as present; CompactJobOperations moves this mark along with its operation.
    jr.OpList[k] = 1;

    const QVariant& taskNumCell = t.value(row, OperationColumn::TaskNum);
    const CellPlace where = workOrder.operation(taskNumCell, row + 1);
    if (isNullCell(taskNumCell))
        refuseCell(where, TaskNumField, taskNumCell);
    const QVariant& setupCell = t.value(row, OperationColumn::SetupTime);
    const QVariant& cycleCell = t.value(row, OperationColumn::CycleTime);
    const QVariant& setupQtyCell = t.value(row, OperationColumn::QtyForSetup);
    const QVariant& batchCell = t.value(row, OperationColumn::BatchSize);
    const QVariant& batchTypeCell = t.value(row, OperationColumn::BatchType);
    // A text that is no number is named as the load and the writers name it.
    requireNumber(taskNumCell, where, TaskNumField);
    requireNumber(setupCell, where, SetupField);
    requireNumber(cycleCell, where, CycleField);
    requireNumber(setupQtyCell, where, SetupQtyField);
    requireNumber(batchCell, where, BatchField);
    requireNumber(batchTypeCell, where, BatchTypeField);
    op.TaskNum = longCell(leadingNumber(taskNumCell), taskNumCell, where, TaskNumField);
    const QVariant& descCell = t.value(row, OperationColumn::TaskDesc);
    if (!isNullCell(descCell))
        op.TaskDescription = cellText(descCell);
    // With a shared OperationLabels, equal number and description pairs reuse one string; without
    // it, each label is built anew.
    op.OpLabel = labels ? labels->label(op.TaskNum, op.TaskDescription)
                        : OperationLabel(op.TaskNum, op.TaskDescription);

    const double setup = leadingNumber(setupCell);
    const double cycle = leadingNumber(cycleCell);
    const double setupQty = leadingNumber(setupQtyCell);
    const double batchSize = leadingNumber(batchCell);
    // BatchType is rounded half to even before the range test below: 1.5 and 2.5 both become 2.
    const double batchType = roundHalfEven(leadingNumber(batchTypeCell));
    // Negative cycle times and setup quantities have no meaning to the engine.
    if (cycle < 0)
        refuseCell(where, CycleField, cycleCell, QStringLiteral("is negative"));
    if (setupQty < 0)
        refuseCell(where, SetupQtyField, setupQtyCell, QStringLiteral("is negative"));

    // A negative setup time is not refused here; it is clamped to 0 when stored.
    const std::int64_t setupTime = whole(setup * unitSeconds, setupCell, where, SetupField);
    std::int64_t cycleTime = whole(cycle * unitSeconds, cycleCell, where, CycleField);
    std::int64_t setupUnits = whole(setupQty, setupQtyCell, where, SetupQtyField);
    // Example: UnitSize 10, QtyForSetup 25, cycle 2 and 60 s per unit. setupUnits becomes 25/10 =
    // 2.5, which rounds to 2. The cycle time becomes 10 × 2 × 60 = 1200 s, unless BatchType is 2,
    // where it stays 120 s.
    if (unitSize > 1) {
        setupUnits = whole(double(setupUnits) / unitSize, setupQtyCell, where, SetupQtyField);
        if (batchType != 2)
            cycleTime =
                timesQuantity(unitSize * cycle * unitSeconds, cycleCell, taskNumCell, row, CycleField);
    }
    // The run time uses the unscaled cycle times QtyUnits: cycle 2, 60 s per unit and QtyUnits 5
    // give 600 s.
    const std::int64_t runTime =
        timesQuantity(cycle * unitSeconds * double(jr.QtyUnits), cycleCell, taskNumCell, row, CycleField);
    op.SetupTime = std::max<std::int64_t>(0, setupTime);
    op.CycleTime = cycleTime;
    op.RunTime = std::max<std::int64_t>(0, runTime);
    op.SetupQtyUnits = std::int32_t(setupUnits);
    op.QtyForSetup = float(setupQty);

    // With no date or an unreadable one, the earliest start stays at 1 s. A date at or before
    // ScheduleStart is also raised to 1.
    op.ESTime = 1;
    const QVariant& esCell = t.value(row, OperationColumn::ESTime);
    if (!isNullCell(esCell))
        if (const std::optional<DateSerial> es = s.readDate(esCell))
            op.ESTime = std::max<std::int64_t>(1, secondsAfter(s.ScheduleStart, *es));
    op.WorkingESTime = op.ESTime;

    const QVariant& sameCell = t.value(row, OperationColumn::SameResource);
    // truthCell gives nullopt for a Null cell too, so an empty SameResource is refused with the
    // same message.
    const std::optional<std::int16_t> same = truthCell(sameCell);
    if (!same)
        refuseCell(where, SameResourceField, sameCell, QStringLiteral("is neither yes nor no"));
    op.SameResource = *same;
    op.OpQty = jr.QtyUnits;

    // Example: BatchSize 50 with UnitSize 10 gives 5, while BatchSize 1 stays 1. A size of 0 or
    // below becomes 1, and a size of 1 forces BatchType 0.
    std::int64_t b = whole(batchSize, batchCell, where, BatchField);
    if (unitSize > 1 && b > 1)
        b = whole(batchSize / unitSize, batchCell, where, BatchField);
    op.BatchSize = b > 0 ? std::int32_t(b) : 1;
    op.BatchType = batchType < 0 || batchType > 2 ? 0 : std::uint8_t(batchType);
    if (op.BatchSize == 1)
        op.BatchType = 0;

    op.ResRqmtsText = t.text(row, OperationColumn::ResRqmt);
    // The requirement lists are cleared; only ResRqmtsText is carried to
    // ResolveResourceRequirement, which FillJobRoutingRecords calls next.
    op.RequiredRes = SharedList<int>();
    op.RequiredQty = SharedList<float>();
}

} // namespace

QString OperationLabel(int taskNum, const QString& description)
{
    return QString::number(taskNum) % QLatin1String(" - ") % description;
}

bool FillJobRoutingRecords(ProgramState& s, int job, const CellPlace& workOrder, int rowIndex, int taskCount,
                           const RequirementLookup* lookup, OperationLabels* labels)
{
    // Job 0 and JobOpRowEnds element 0 are unused, and rowIndex - 1 must index an existing end.
    if (job < 1 || job >= int(s.JobRecords.size()) || taskCount < 0 || rowIndex < 1 ||
        rowIndex >= int(s.JobOpRowEnds.size()))
        return false;
    JobRecord& jr = s.JobRecords[job];
    jr.OpList.assign(std::size_t(taskCount) + 1, 0);
    jr.Ops.assign(std::size_t(taskCount) + 1, OperationRecord{});
    jr.OpList[0] = taskCount;
    jr.OpCount = taskCount;
    // Example: with JobOpRowEnds {0, 4, 7} and rowIndex 3, the job's operations are rows 7 to 7 +
    // taskCount - 1.
    const int firstRow = s.JobOpRowEnds[rowIndex - 1];
    for (int k = 1; k <= taskCount; ++k) {
        const int row = firstRow + k - 1;
        if (row < 0 || row >= s.OperationTable.rowCount())
            throw CellRefusal{
                QStringLiteral("The operation rows of work order %1 are missing").arg(jr.JobID)};
        fillOperation(s, job, k, row, workOrder, labels);
        // A failed resolution returns at once, leaving this job partly filled and not compacted.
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
    // The smallest of the three counts keeps the loop inside both vectors even if OpCount
    // disagrees with them.
    const int count = std::min({jr.OpCount, int(jr.Ops.size()) - 1, int(jr.OpList.size()) - 1});
    int kept = 0;
    for (int k = 1; k <= count; ++k) {
        // Example: operations with (setup, cycle) of (0,0), (5,0) and (0,3) keep the last two as
        // operations 1 and 2.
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
