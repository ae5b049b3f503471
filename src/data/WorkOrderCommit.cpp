#include "data/WorkOrderCommit.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CellsWithoutNumbers.h"
#include "data/RoutingValidation.h"

#include <cmath>

namespace {

bool isBlank(const QVariant& cell)
{
    return cellText(cell).trimmed().isEmpty();
}

bool isLoadedId(const ProgramState& s, const QString& id)
{
    const GridTable& locate = s.JobLocateTable;
    for (int r = 0; r < locate.rowCount(); ++r)
        if (locate.text(r, JobLocateColumn::WorkOrderId) == id)
            return true;
    return false;
}

// The first row of a table whose number column holds `number`, -1 when none.
int rowOfNumber(const GridTable& table, int column, int number)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        const QVariant& v = table.value(r, column);
        if (!v.isNull() && leadingNumber(v) == number)
            return r;
    }
    return -1;
}

// The Select value committed: minus the header's number (1 gives -1).
QVariant committedSelect(const GridTable& header)
{
    const double v = -leadingNumber(header.value(JobHeaderRow::Select, JobHeaderColumn::Value));
    return v == std::floor(v) && std::abs(v) < 1e9 ? QVariant(int(v)) : QVariant(v);
}

// Where each header row goes in JobTable.
constexpr int HeaderTarget[JobHeaderRow::Count] = {
    JobColumn::Name,       JobColumn::Id,          JobColumn::Select,     JobColumn::Priority,
    JobColumn::Penalty,    JobColumn::ReleaseDate, JobColumn::DueDate,    JobColumn::Qty,
    JobColumn::DemandRate, JobColumn::Customer,    JobColumn::PartNumber, JobColumn::PartDescription,
    JobColumn::SalesOrder, JobColumn::Revenue};

void writeHeader(const ProgramState& s, const GridTable& header, GridTable& jobs, int row)
{
    for (int r = 0; r < JobHeaderRow::Count; ++r) {
        const QVariant& v = header.value(r, JobHeaderColumn::Value);
        QVariant out = v;
        if (r == JobHeaderRow::Select)
            out = committedSelect(header);
        else if (r == JobHeaderRow::ReleaseDate || r == JobHeaderRow::DueDate) {
            // A date typed as text is kept as the date the checks read, so that every
            // later reader sees the same day.
            if (auto d = s.readDate(v))
                out = fromSerial(*d);
        }
        jobs.setValue(row, HeaderTarget[r], out);
    }
}

void copyRouting(const GridTable& routing, GridTable& operations, int first)
{
    for (int i = 0; i < routing.rowCount(); ++i) {
        for (int c = 0; c < OperationColumn::Count; ++c)
            operations.setValue(first + i, c, routing.value(i, c));
        // An unticked Same Resource that was never touched (a new operation) is stored
        // as "no", as the readers store a missing one; the model build refuses an empty
        // cell.
        if (isBlank(routing.value(i, OperationColumn::SameResource)))
            operations.setValue(first + i, OperationColumn::SameResource, 0);
    }
}

// Whether a batch cell of the routing holds what the tables hold for the operation of that
// Opr # of work order `number` (as the load took it, or as committed since): a batch field
// beyond the 16-bit field is then stored as read.
TakenByLoad takenByLoad(const ProgramState& s, int number)
{
    return [&s, number](const QVariant& opr, int column, const QVariant& cell) {
        const std::vector<int>& ends = s.JobOpRowEnds;
        if (number < 1 || std::size_t(number) >= ends.size())
            return false;
        const GridTable& t = s.OperationTable;
        for (int r = ends[std::size_t(number) - 1]; r < ends[std::size_t(number)] && r < t.rowCount(); ++r)
            if (leadingNumber(t.value(r, OperationColumn::TaskNum)) == leadingNumber(opr) &&
                leadingNumber(t.value(r, column)) == leadingNumber(cell))
                return true;
        return false;
    };
}

} // namespace

bool ValidateJobHeader(ProgramState& s, WorkOrderEdit& e)
{
    Dialogs& ui = s.dialogs();
    try {
        if (e.header.rowCount() < JobHeaderRow::Count || e.header.columnCount() < JobHeaderColumn::Count)
            return false;
        // An ID left as shown is the work order's own, blanks and all: the load keeps
        // "WO-1003 " apart from "WO-1003". An ID typed anew is trimmed.
        const QString typed = e.header.text(JobHeaderRow::Id, JobHeaderColumn::Value);
        const QString id = e.currentJobNum > 0 && typed == e.currentJobId ? typed : typed.trimmed();
        e.header.setValue(JobHeaderRow::Id, JobHeaderColumn::Value, id);
        if (id.isEmpty()) {
            ui.messageBox(QStringLiteral("No Job ID:  Failed to Save"));
            return false;
        }
        if (e.currentJobNum > 0 && id != e.currentJobId) {
            if (isLoadedId(s, id)) {
                ui.messageBox(QStringLiteral("Coincided with another job:  Failed to Save"));
                return false;
            }
            if (!ui.askYesNo(QStringLiteral("Save as new job?")))
                return false;
            e.locateText = id;
            e.newJob = true;
        } else if (e.currentJobNum <= 0) {
            if (isLoadedId(s, id)) {
                ui.messageBox(QStringLiteral("Coincided with existing job:  Failed to Save"));
                return false;
            }
            e.newJob = true;
        }
        const QVariant& release = e.header.value(JobHeaderRow::ReleaseDate, JobHeaderColumn::Value);
        if (!isBlank(release) && !s.readDate(release)) {
            ui.messageBox(QStringLiteral("Invalid project release date"));
            return false;
        }
        const QVariant& due = e.header.value(JobHeaderRow::DueDate, JobHeaderColumn::Value);
        if (!isBlank(due) && !s.readDate(due)) {
            ui.messageBox(QStringLiteral("Invalid project due date"));
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool CommitJobToTables(ProgramState& s, WorkOrderEdit& e)
{
    const int n = e.routing.rowCount();
    if (n < 1 || e.routing.columnCount() < OperationColumn::Count ||
        e.header.rowCount() < JobHeaderRow::Count)
        return false;
    // The new tables are built aside (copies share their cells until written) and take
    // the place of the old ones only once every step succeeded.
    GridTable jobs = s.JobTable;
    GridTable operations = s.OperationTable;
    GridTable locate = s.JobLocateTable;
    std::vector<int> ends = s.JobOpRowEnds;
    std::optional<GridTable> starts;
    int number = e.currentJobNum;
    int row = -1;
    int first = 0;
    if (e.newJob) {
        row = jobs.rowCount();
        number = row + 1;
        // The new work order's operations follow every other work order's.
        if (int(ends.size()) != number || ends.back() != operations.rowCount())
            return false;
        first = ends.back();
        jobs.appendRows(1);
        jobs.setValue(row, JobColumn::RowIndex, number);
        operations.appendRows(n);
        ends.push_back(first + n);
        locate.appendRows(1);
        const int l = locate.upperRow();
        locate.setValue(l, JobLocateColumn::RowIndex, number);
        locate.setValue(l, JobLocateColumn::WorkOrderId,
                        e.header.value(JobHeaderRow::Id, JobHeaderColumn::Value));
        locate.setValue(l, JobLocateColumn::Select, committedSelect(e.header));
        starts = s.JobStartDateTable;
        starts->appendRows(1);
        starts->setValue(starts->upperRow(), JobStartDateColumn::RowIndex, number);
        starts->setValue(starts->upperRow(), JobStartDateColumn::StartDate, fromSerial(s.ScheduleStart));
    } else {
        row = rowOfNumber(jobs, JobColumn::RowIndex, number);
        const int l = rowOfNumber(locate, JobLocateColumn::RowIndex, number);
        if (row < 0 || l < 0 || number < 1 || number >= int(ends.size()))
            return false;
        first = ends[std::size_t(number) - 1];
        const int old = ends[std::size_t(number)] - first;
        if (first < 0 || old < 0 || first + old > operations.rowCount())
            return false;
        operations.deleteRows(first, old);
        operations.insertRows(first, n);
        for (std::size_t k = std::size_t(number); k < ends.size(); ++k)
            ends[k] += n - old;
        locate.setValue(l, JobLocateColumn::Select, committedSelect(e.header));
    }
    writeHeader(s, e.header, jobs, row);
    copyRouting(e.routing, operations, first);

    s.JobTable = std::move(jobs);
    s.OperationTable = std::move(operations);
    s.JobLocateTable = std::move(locate);
    s.JobOpRowEnds = std::move(ends);
    if (starts)
        s.JobStartDateTable = std::move(*starts);
    e.currentJobNum = number;
    e.newJob = false;
    return true;
}

bool ValidateAndCommitJob(ProgramState& s, WorkOrderEdit& e)
{
    e.newJob = false;
    try {
        if (!ValidateJobHeader(s, e)) {
            e.newJob = false;
            return false;
        }
        // The ID as the header check has trimmed it.
        const QString owner = QStringLiteral("Work order ") +
                              shownText(e.header.text(JobHeaderRow::Id, JobHeaderColumn::Value));
        // A number cell of the header or the routing that holds a text which is no number
        // comes from a stored table (the routing takes typing too): committed and written
        // by its leading number, "1,000" would become 1. The routing check names it with
        // those of the header, and nothing is committed.
        CellsWithoutNumbers header;
        header.addEditorHeader(e.header);
        if (!ValidateRoutingTable(e.routing, s.dialogs(), s.DayFirstDates, owner, header,
                                  takenByLoad(s, e.currentJobNum))) {
            e.newJob = false;
            return false;
        }
        const QVariant id = e.header.value(JobHeaderRow::Id, JobHeaderColumn::Value);
        for (int r = 0; r < e.routing.rowCount(); ++r)
            e.routing.setValue(r, OperationColumn::JobId, id);
        if (!CommitJobToTables(s, e)) {
            e.newJob = false;
            return false;
        }
        e.currentJobId = id.toString();
        e.newJob = false;
        return true;
    } catch (...) {
        e.newJob = false;
        return false;
    }
}
