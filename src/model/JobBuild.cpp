#include "model/JobBuild.h"

#include "common/JobOrders.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/JobLinks.h"
#include "model/ModelCells.h"
#include "model/OperationBuild.h"
#include "model/RequirementResolution.h"

#include <algorithm>

namespace {

bool selected(const ProgramState& s, int row)
{
    const GridTable& t = s.JobTable;
    const QVariant& select = t.value(row, JobColumn::Select);
    if (isNullCell(select) || leadingNumber(select) != -1)
        return false;
    const int column = isTrue(s.ProductionLevelingOn) ? JobColumn::DemandRate : JobColumn::Qty;
    const QVariant& qty = t.value(row, column);
    // A quantity that is Null or no number on a selected row is taken, so that the
    // build names the work order instead of leaving it out without a word.
    return !hasLeadingNumber(qty) || leadingNumber(qty) > 0;
}

QString textUnlessNull(const QVariant& cell)
{
    return isNullCell(cell) ? QString() : cellText(cell);
}

void keepPreviousCompletions(ProgramState& s)
{
    for (std::size_t j = 1; j < s.JobRecords.size(); ++j) {
        const JobRecord& old = s.JobRecords[j];
        const int row = old.RowIndex - 1;
        if (old.RowIndex > 0 && row < s.JobStartDateTable.rowCount())
            s.JobStartDateTable.setValue(
                row, JobStartDateColumn::StartDate,
                fromSerial(s.ScheduleStart + old.CompletionTime / double(SecondsPerDay)));
    }
}

QString tooFar(const JobRecord& job)
{
    return QStringLiteral("The release or due date of work order %1 lies too far from the schedule start")
        .arg(job.JobID);
}

// A selected work order that cannot become a job is named before the run stops.
bool refuse(ProgramState& s, const QString& what, const QString& workOrder, const QString& problem)
{
    s.dialogs().messageBox(QStringLiteral("The %1 of %2 %3").arg(what, workOrder, problem));
    return false;
}

const QString NotANumber = QStringLiteral("is not a number");
const QString Empty = QStringLiteral("is empty");
const QString NotAnInteger = QStringLiteral("is not a whole number from -32768 to 32767");

// Job `k` from JobTable row `row`; false when a cell does not convert or the row is
// refused.
bool fillJob(ProgramState& s, int k, int row, const RequirementLookup& lookup)
{
    const GridTable& t = s.JobTable;
    JobRecord& job = s.JobRecords[k];

    const QString rowName = QStringLiteral("work order in row %1").arg(row + 1);
    const QVariant& rowIndexCell = t.value(row, JobColumn::RowIndex);
    const QVariant& idCell = t.value(row, JobColumn::Id);
    if (isNullCell(idCell))
        return refuse(s, QStringLiteral("Work Order ID"), rowName, Empty);
    const QString workOrder = QStringLiteral("work order ") + cellText(idCell);
    const std::optional<std::int16_t> rowIndex =
        isNullCell(rowIndexCell) ? std::nullopt : toInteger(leadingNumber(rowIndexCell));
    if (!rowIndex || *rowIndex < 1 || *rowIndex >= int(s.JobOpRowEnds.size()))
        return refuse(s, QStringLiteral("Row Index"), workOrder, QStringLiteral("names no operations"));
    job.RowIndex = *rowIndex;
    job.JobID = cellText(idCell);

    const QVariant& qtyCell = t.value(row, JobColumn::Qty);
    const QVariant& rateCell = t.value(row, JobColumn::DemandRate);
    if (!isNullCell(qtyCell)) {
        if (!hasLeadingNumber(qtyCell))
            return refuse(s, QStringLiteral("Qty"), workOrder, NotANumber);
        job.Qty = float(leadingNumber(qtyCell));
    } else if (!isTrue(s.ProductionLevelingOn)) {
        return refuse(s, QStringLiteral("Qty"), workOrder, Empty);
    }
    if (isNullCell(rateCell) && isTrue(s.ProductionLevelingOn))
        return refuse(s, QStringLiteral("Demand Rate /Hr"), workOrder, Empty);
    job.DemandRate =
        !isNullCell(rateCell) && leadingNumber(rateCell) > 0 ? float(leadingNumber(rateCell)) : 0.0f;

    if (job.DemandRate != 0) {
        job.Qty = std::max(job.Qty, 0.0f);
    } else {
        if (!(job.Qty > 0))
            job.Qty = 1.0f;
        job.QtyOrdered = job.Qty;
        // At least one unit: a fraction of an item is still an item to make.
        job.Qty = std::max(job.Qty, 1.0f);
    }
    job.UnitSize = 1.0f;
    if (job.QtyOrdered > MaxJobUnits) {
        job.UnitSize = float(double(job.QtyOrdered) / MaxJobUnits);
        job.Qty = float(MaxJobUnits);
    }
    const std::optional<std::int32_t> units = toLong(job.Qty);
    if (!units)
        return refuse(s, QStringLiteral("Qty"), workOrder, QStringLiteral("is too large"));
    job.QtyUnits = *units;

    job.CustomerName = textUnlessNull(t.value(row, JobColumn::Customer));
    job.PartNumber = textUnlessNull(t.value(row, JobColumn::PartNumber));
    job.PartDescription = textUnlessNull(t.value(row, JobColumn::PartDescription));
    job.SalesOrder = textUnlessNull(t.value(row, JobColumn::SalesOrder));
    const QVariant& revenueCell = t.value(row, JobColumn::Revenue);
    job.Revenue =
        !isNullCell(revenueCell) && leadingNumber(revenueCell) > 0 ? float(leadingNumber(revenueCell)) : 0.0f;

    const QVariant& priorityCell = t.value(row, JobColumn::Priority);
    const QVariant& penaltyCell = t.value(row, JobColumn::Penalty);
    if (isNullCell(priorityCell))
        return refuse(s, QStringLiteral("Priority"), workOrder, Empty);
    if (isNullCell(penaltyCell))
        return refuse(s, QStringLiteral("Penalty"), workOrder, Empty);
    const std::optional<std::int16_t> priority = toInteger(leadingNumber(priorityCell));
    const std::optional<std::int16_t> penalty = toInteger(leadingNumber(penaltyCell));
    if (!priority)
        return refuse(s, QStringLiteral("Priority"), workOrder, NotAnInteger);
    if (!penalty)
        return refuse(s, QStringLiteral("Penalty"), workOrder, NotAnInteger);
    job.Priority = *priority;
    job.Penalty = *penalty;

    const std::optional<DateSerial> release = s.readDate(t.value(row, JobColumn::ReleaseDate));
    const std::optional<DateSerial> due = s.readDate(t.value(row, JobColumn::DueDate));
    const double releaseSeconds = release ? (*release - s.ScheduleStart) * double(SecondsPerDay) : 0.0;
    job.DueTime = due ? (*due - s.ScheduleStart) * double(SecondsPerDay) : 0.0;
    if (std::abs(releaseSeconds) > MaxJobSeconds || std::abs(job.DueTime) > MaxJobSeconds) {
        s.dialogs().messageBox(tooFar(job));
        return false;
    }
    job.ReleaseInput = release ? secondsAfter(s.ScheduleStart, *release) : 0;
    job.ReleaseTime = job.ReleaseInput > 0 ? job.ReleaseInput : 1;
    if (due) {
        const double earliest =
            roundHalfEven(job.DueTime - double(s.StartBeforeDueDays) * double(SecondsPerDay));
        if (earliest > MaxJobSeconds) {
            s.dialogs().messageBox(tooFar(job));
            return false;
        }
        job.ReleaseTime = std::max(job.ReleaseTime, std::int64_t(std::max(earliest, -MaxJobSeconds)));
    }

    const int taskCount = s.JobOpRowEnds[job.RowIndex] - s.JobOpRowEnds[job.RowIndex - 1];
    if (!FillJobRoutingRecords(s, k, job.RowIndex, taskCount, &lookup))
        return false;
    job.PredecessorJobs.assign(1, 0);
    job.SuccessorJobs.assign(1, 0);
    return true;
}

void buildJobIdLocateTable(ProgramState& s)
{
    GridTable& t = s.JobIdLocateTable;
    t = GridTable(s.JobCount, JobIdLocateColumn::Count);
    for (int j = 0; j < s.JobCount; ++j) {
        t.setValue(j, JobIdLocateColumn::Job, j + 1);
        t.setValue(j, JobIdLocateColumn::JobId, s.JobRecords[j + 1].JobID);
    }
    t.sort({GridTable::SortKey{JobIdLocateColumn::JobId}});
}

} // namespace

bool InitMachineArray(ProgramState& s)
{
    ResourceRecord machine;
    machine.ResID = QStringLiteral("Dummy Mc");
    machine.Capacity = 500000.0f;
    machine.CalIndex = 0;
    s.MachineRecords.assign(1, ResourceRecord{});
    s.MachineRecords.push_back(std::move(machine));
    s.MachineCount = 1;
    return true;
}

bool FillJobStructures(ProgramState& s)
{
    std::vector<int> rows;
    for (int row = 0; row < s.JobTable.rowCount(); ++row)
        if (selected(s, row))
            rows.push_back(row);
    s.BaseJobCount = int(rows.size());
    s.PrevAvePieceInv = s.AvePieceInv;
    keepPreviousCompletions(s);

    s.JobCount = s.BaseJobCount;
    s.JobRecords.assign(std::size_t(s.JobCount) + 1, JobRecord{});
    s.BaseJobOrder.assign(std::size_t(s.JobCount) + 1, 0);
    const RequirementLookup lookup = BuildRequirementLookup(s);
    for (int k = 1; k <= s.JobCount; ++k) {
        if (!fillJob(s, k, rows[std::size_t(k) - 1], lookup)) {
            s.dialogs().messageBox(QStringLiteral("Error in filling job structures"));
            return false;
        }
    }
    s.windows().refreshJobGrid();
    buildJobIdLocateTable(s);
    BuildJobLinks(s);
    return true;
}

void OrderJobsByDueDate(ProgramState& s)
{
    const int jobs = std::min(s.JobCount, int(s.JobRecords.size()) - 1);
    std::vector<int> order = IdentityOrder(jobs);
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](int a, int b) { return s.JobRecords[a].DueTime < s.JobRecords[b].DueTime; });
    s.JobsByDueDate = std::move(order);
}

bool CountOperations(ProgramState& s)
{
    s.TotalOpCount = 0;
    for (int j = 1; j <= s.JobCount; ++j) {
        if (j >= int(s.JobRecords.size()) || s.JobRecords[j].OpList.empty())
            return false;
        JobRecord& job = s.JobRecords[j];
        job.OpCount = job.OpList[0];
        s.TotalOpCount += job.OpCount;
    }
    return true;
}
