#include "model/JobBuild.h"

#include "common/CellNames.h"
#include "common/JobOrders.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "model/JobLinks.h"
#include "model/ModelCells.h"
#include "model/OperationBuild.h"
#include "model/RequirementResolution.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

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
    return holdsNoNumber(qty) || !hasLeadingNumber(qty) || leadingNumber(qty) > 0;
}

QString textUnlessNull(const QVariant& cell)
{
    return isNullCell(cell) ? QString() : cellText(cell);
}

// A completion counts from the start its run was built at; a job without one (never
// scheduled) gives the start of the run now building.
DateSerial previousCompletion(const ProgramState& s, const JobRecord& old)
{
    if (!(old.CompletionTime > 0))
        return s.ScheduleStart;
    return s.JobRecordsStart + old.CompletionTime / double(SecondsPerDay);
}

void keepPreviousCompletions(ProgramState& s)
{
    // A date-time costs a time-zone look-up to make: jobs that completed at the same
    // moment (every job before the first run) share one.
    std::optional<double> madeFor;
    QDateTime made;
    // A leveling run leaves the copied jobs of its cycles behind the base jobs: a row
    // takes the completion of its first job, its own.
    std::vector<bool> written(std::size_t(s.JobStartDateTable.rowCount()), false);
    for (std::size_t j = 1; j < s.JobRecords.size(); ++j) {
        const JobRecord& old = s.JobRecords[j];
        const int row = old.RowIndex - 1;
        if (old.RowIndex <= 0 || row >= s.JobStartDateTable.rowCount() || written[std::size_t(row)])
            continue;
        written[std::size_t(row)] = true;
        const double completion = previousCompletion(s, old);
        if (!madeFor || *madeFor != completion) {
            made = fromSerial(completion);
            madeFor = completion;
        }
        s.JobStartDateTable.setValue(row, JobStartDateColumn::StartDate, made);
    }
}

// The fields of Jobs as the messages name them; the Row Index is the grid's own column.
constexpr const char* QtyField = "Qty";
constexpr const char* DemandField = "Demand";
constexpr const char* PriorityField = "Priority";
constexpr const char* PenaltyField = "Penalty";
constexpr const char* RowIndexField = "Row Index";

QString tooFar(const JobRecord& job)
{
    return QStringLiteral("The release or due date of work order %1 lies too far from the schedule start")
        .arg(job.JobID);
}

// Job `k` from JobTable row `row`; a cell that does not convert, or a row that is
// refused, throws CellRefusal naming the work order and the field; a number cell that
// holds a text which is no number throws UnusableCell.
void fillJob(ProgramState& s, int k, int row, const RequirementLookup& lookup, OperationLabels& labels)
{
    const GridTable& t = s.JobTable;
    JobRecord& job = s.JobRecords[k];

    const QVariant& rowIndexCell = t.value(row, JobColumn::RowIndex);
    const QVariant& idCell = t.value(row, JobColumn::Id);
    if (isNullCell(idCell))
        refuseCell(CellPlace(QString(), row + 1), "Job_ID", idCell);
    job.JobID = cellText(idCell);
    const CellPlace where(job.JobID, row + 1);
    // The Row Index is an Integer: a shop of more work orders cannot be built.
    if (!isNullCell(rowIndexCell) && roundHalfEven(leadingNumber(rowIndexCell)) > 32767.0)
        refuseCell(where, RowIndexField, rowIndexCell,
                   QStringLiteral("is beyond 32767: a schedule holds at most 32767 work orders"));
    const std::int16_t rowIndex = integerCell(rowIndexCell, where, RowIndexField);
    if (rowIndex < 1 || rowIndex >= int(s.JobOpRowEnds.size()))
        refuseCell(where, RowIndexField, rowIndexCell,
                   QStringLiteral("names no work order of the operation table (1 to %1)")
                       .arg(int(s.JobOpRowEnds.size()) - 1));
    job.RowIndex = rowIndex;

    const QVariant& qtyCell = t.value(row, JobColumn::Qty);
    const QVariant& rateCell = t.value(row, JobColumn::DemandRate);
    const QVariant& priorityCell = t.value(row, JobColumn::Priority);
    const QVariant& penaltyCell = t.value(row, JobColumn::Penalty);
    // A text that is no number is named as the load and the writers name it.
    requireNumber(qtyCell, where, QtyField);
    requireNumber(rateCell, where, DemandField);
    requireNumber(priorityCell, where, PriorityField);
    requireNumber(penaltyCell, where, PenaltyField);
    if (!isNullCell(qtyCell)) {
        if (!hasLeadingNumber(qtyCell))
            refuseCell(where, QtyField, qtyCell, QStringLiteral("is not a number"));
        job.Qty = float(leadingNumber(qtyCell));
    } else if (!isTrue(s.ProductionLevelingOn)) {
        refuseCell(where, QtyField, qtyCell);
    }
    if (isNullCell(rateCell) && isTrue(s.ProductionLevelingOn))
        refuseCell(where, DemandField, rateCell);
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
    job.QtyUnits = longCell(job.Qty, qtyCell, where, QtyField);

    job.CustomerName = textUnlessNull(t.value(row, JobColumn::Customer));
    job.PartNumber = textUnlessNull(t.value(row, JobColumn::PartNumber));
    job.PartDescription = textUnlessNull(t.value(row, JobColumn::PartDescription));
    job.SalesOrder = textUnlessNull(t.value(row, JobColumn::SalesOrder));
    const QVariant& revenueCell = t.value(row, JobColumn::Revenue);
    job.Revenue =
        !isNullCell(revenueCell) && leadingNumber(revenueCell) > 0 ? float(leadingNumber(revenueCell)) : 0.0f;

    job.Priority = integerCell(priorityCell, where, PriorityField);
    job.Penalty = integerCell(penaltyCell, where, PenaltyField);

    const std::optional<DateSerial> release = s.readDate(t.value(row, JobColumn::ReleaseDate));
    const std::optional<DateSerial> due = s.readDate(t.value(row, JobColumn::DueDate));
    const double releaseSeconds = release ? (*release - s.ScheduleStart) * double(SecondsPerDay) : 0.0;
    job.DueTime = due ? (*due - s.ScheduleStart) * double(SecondsPerDay) : 0.0;
    if (std::abs(releaseSeconds) > MaxJobSeconds || std::abs(job.DueTime) > MaxJobSeconds)
        throw CellRefusal{tooFar(job)};
    job.ReleaseInput = release ? secondsAfter(s.ScheduleStart, *release) : 0;
    job.ReleaseTime = job.ReleaseInput > 0 ? job.ReleaseInput : 1;
    if (due) {
        const double earliest =
            roundHalfEven(job.DueTime - double(s.StartBeforeDueDays) * double(SecondsPerDay));
        if (earliest > MaxJobSeconds)
            throw CellRefusal{tooFar(job)};
        job.ReleaseTime = std::max(job.ReleaseTime, std::int64_t(std::max(earliest, -MaxJobSeconds)));
    }

    const int taskCount = s.JobOpRowEnds[job.RowIndex] - s.JobOpRowEnds[job.RowIndex - 1];
    try {
        if (!FillJobRoutingRecords(s, k, where, job.RowIndex, taskCount, &lookup, &labels))
            throw CellRefusal{}; // the resolution has shown its own message
    } catch (const QuantityRefusal& r) {
        refuseCell(where, QtyField, qtyCell,
                   QStringLiteral("is too large for operation %1: its %2 %3 times the quantity goes "
                                  "beyond 2147483647 seconds")
                       .arg(shownText(r.operation), QLatin1String(r.field), shownValue(r.cell)));
    }
    job.PredecessorJobs.assign(1, 0);
    job.SuccessorJobs.assign(1, 0);
}

// The build keeps its first `count` jobs: the selected rows it could not take are left out
// of the run as rows with nothing to make are.
void keepJobs(ProgramState& s, int count)
{
    s.JobCount = count;
    s.BaseJobCount = count;
    s.JobRecords.resize(std::size_t(count) + 1);
    s.BaseJobOrder.resize(std::size_t(count) + 1);
}

// Selected rows with nothing to make are not scheduled, as designed; the planner is told
// which, since a typing slip there drops an order without a trace.
void warnUnscheduledSelections(ProgramState& s)
{
    const GridTable& t = s.JobTable;
    const bool leveling = isTrue(s.ProductionLevelingOn);
    const int column = leveling ? JobColumn::DemandRate : JobColumn::Qty;
    QStringList lines;
    for (int row = 0; row < t.rowCount(); ++row) {
        const QVariant& select = t.value(row, JobColumn::Select);
        if (isNullCell(select) || leadingNumber(select) != -1 || selected(s, row))
            continue;
        lines << namedCell(CellPlace(cellText(t.value(row, JobColumn::Id)), row + 1).text(),
                           leveling ? DemandField : QtyField, t.value(row, column), "is not above 0");
    }
    if (!lines.isEmpty())
        s.dialogs().messageBox(
            listMessage(QStringLiteral("Warning: these selected work orders have nothing to make and are not "
                                       "scheduled:"),
                        lines));
}

// A requirement that names no resource and no group (or a group without members) leaves
// its operation a time step without a resource, as designed; the planner is told which.
void warnUnresolvedRequirements(ProgramState& s, const RequirementLookup& lookup)
{
    QStringList lines;
    for (int j = 1; j <= s.JobCount; ++j) {
        const JobRecord& job = s.JobRecords[j];
        for (int k = 1; k <= std::min(job.OpCount, job.opUpper()); ++k) {
            const OperationRecord& op = job.Ops[k];
            const QString id = op.ResRqmtsText.trimmed();
            if (id.isEmpty() || op.eligibleCount() > 0)
                continue;
            const QString why = lookup.groups.contains(id)
                                    ? QStringLiteral("group %1 has no members")
                                    : QStringLiteral("%1 names no resource and no group");
            lines << QStringLiteral("Work order %1, operation %2: %3")
                         .arg(shownText(job.JobID), shownText(op.OpLabel), why.arg(shownValue(id)));
        }
    }
    if (!lines.isEmpty())
        s.dialogs().messageBox(listMessage(
            QStringLiteral("Warning: these operations name no resource and are scheduled as time steps:"),
            lines));
}

// The jobs by JobID (exact text order, equal IDs in job order), as a text sort of the
// table would leave them; sorted before the table is filled, so no cell is moved.
void buildJobIdLocateTable(ProgramState& s)
{
    std::vector<int> jobs(std::size_t(std::max(s.JobCount, 0)));
    std::iota(jobs.begin(), jobs.end(), 1);
    std::stable_sort(jobs.begin(), jobs.end(), [&](int a, int b) {
        return QString::compare(s.JobRecords[a].JobID, s.JobRecords[b].JobID, Qt::CaseSensitive) < 0;
    });
    GridTable& t = s.JobIdLocateTable;
    t = GridTable(s.JobCount, JobIdLocateColumn::Count);
    for (int row = 0; row < s.JobCount; ++row) {
        const int j = jobs[std::size_t(row)];
        t.setValue(row, JobIdLocateColumn::Job, j);
        t.setValue(row, JobIdLocateColumn::JobId, s.JobRecords[j].JobID);
    }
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
    warnUnscheduledSelections(s);
    s.BaseJobCount = int(rows.size());
    s.PrevAvePieceInv = s.AvePieceInv;
    keepPreviousCompletions(s);
    s.JobRecordsStart = s.ScheduleStart;

    s.JobCount = s.BaseJobCount;
    s.JobRecords.assign(std::size_t(s.JobCount) + 1, JobRecord{});
    s.BaseJobOrder.assign(std::size_t(s.JobCount) + 1, 0);
    const RequirementLookup lookup = BuildRequirementLookup(s);
    OperationLabels labels;
    // Work orders holding a text that is no number are left out as the loop meets them:
    // their jobs' places go to the work orders after them.
    QStringList unusable;
    try {
        int k = 0;
        for (const int row : rows) {
            ++k;
            try {
                fillJob(s, k, row, lookup, labels);
            } catch (const UnusableCell& cell) {
                unusable << cell.text;
                s.JobRecords[std::size_t(k)] = JobRecord{};
                --k;
            }
        }
        if (!unusable.isEmpty())
            keepJobs(s, k);
    } catch (const CellRefusal& refusal) {
        const QString text = QStringLiteral("Error in filling job structures");
        s.dialogs().messageBox(refusal.text.isEmpty() ? text : text + QStringLiteral("\r\n") + refusal.text);
        return false;
    }
    if (!unusable.isEmpty())
        s.dialogs().messageBox(
            listMessage(QStringLiteral("Warning: these selected work orders hold values that "
                                       "are no numbers and are not scheduled:"),
                        unusable));
    warnUnresolvedRequirements(s, lookup);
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
