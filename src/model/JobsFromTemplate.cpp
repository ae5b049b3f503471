/*
 * Adds work orders built from a stored operation template to the job tables.
 * LoadTemplateOperations copies one template's operation rows out of TemplateOpTable.
 * clashingWorkOrderId reports whether an ID the copies would take is already in use.
 * AppendNewJobsToTables then appends the copies together with their operations. All four tables
 * are built on local copies and replace ProgramState's only after everything is filled, so a
 * refused request leaves every table as it was.
 */
#include "model/JobsFromTemplate.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"

#include <cmath>

QString copyWorkOrderId(const QString& jobId, int j, int copies)
{
    // One copy keeps the given ID; more copies are numbered from 1, so "A" with 3 copies gives
    // A-1, A-2 and A-3.
    return copies == 1 ? jobId : jobId + u'-' + QString::number(j);
}

std::optional<QString> clashingWorkOrderId(const GridTable& jobs, const QString& jobId, int copies)
{
    // Returns the first existing ID that equals any copy's ID, trying the copies in order; gives
    // nullopt when nothing clashes.
    for (int j = 1; j <= copies; ++j) {
        const QString id = copyWorkOrderId(jobId, j, copies);
        for (int r = 0; r < jobs.rowCount(); ++r)
            if (jobs.text(r, JobColumn::Id) == id)
                return jobs.text(r, JobColumn::Id);
    }
    return std::nullopt;
}

std::optional<GridTable> LoadTemplateOperations(const ProgramState& s, int rtNumber)
{
    // Index 0 of TemplateNames names no template, so only indices 1 to size - 1 can be loaded.
    if (rtNumber < 1 || rtNumber >= s.TemplateNames.size())
        return std::nullopt;
    const QString& name = s.TemplateNames[rtNumber];
    const GridTable& store = s.TemplateOpTable;
    // The template's rows stand together: copy from its first row to the first row of
    // another template.
    int first = 0;
    // Only the first run of rows carrying the name is copied. A name found nowhere yields an empty
    // table with the store's columns.
    while (first < store.rowCount() && store.text(first, TemplateOpColumn::TemplateName) != name)
        ++first;
    int end = first;
    while (end < store.rowCount() && store.text(end, TemplateOpColumn::TemplateName) == name)
        ++end;
    GridTable ops(end - first, store.columnCount());
    for (int r = first; r < end; ++r)
        for (int c = 0; c < store.columnCount(); ++c)
            ops.setValue(r - first, c, store.value(r, c));
    return ops;
}

namespace {

void writeJobRow(const ProgramState& s, GridTable& jobs, int row, const QString& id, int priority,
                 const NewJobsRequest& r)
{
    using namespace JobColumn;
    jobs.setValue(row, RowIndex, row + 1);
    jobs.setValue(row, Id, id);
    // -1 is the Select mark that the job build's row selection requires.
    jobs.setValue(row, Select, -1);
    jobs.setValue(row, Priority, priority);
    jobs.setValue(row, Penalty, 1);
    // The release date is floored to the start of its day, while the due date keeps its time of
    // day.
    jobs.setValue(row, ReleaseDate, s.showDate(std::floor(r.esTime)));
    jobs.setValue(row, DueDate, s.showDateTime(r.dueDate));
    jobs.setValue(row, Qty, r.qty);
    jobs.setValue(row, PartNumber, r.itemNumber);
    jobs.setValue(row, PartDescription, r.itemDescription);
}

} // namespace

bool AppendNewJobsToTables(ProgramState& s, const NewJobsRequest& request, const GridTable& operations)
{
    const int copies = request.copies;
    const int n = operations.rowCount();
    const int firstRow = s.JobTable.rowCount();
    // JobOpRowEnds holds a leading entry, then for each work order the operation row just past its
    // last one. The request is refused unless this matches JobTable one-for-one and ends at the
    // last operation row, so new operations can simply be appended.
    std::vector<int> ends = s.JobOpRowEnds;
    // The new work orders follow the last one, and so do their operations.
    if (copies < 1 || ends.empty() || int(ends.size()) != firstRow + 1 ||
        ends.back() != s.OperationTable.rowCount() || operations.columnCount() < OperationColumn::Count)
        return false;

    GridTable jobs = s.JobTable;
    GridTable locate = s.JobLocateTable;
    GridTable starts = s.JobStartDateTable;
    GridTable ops = s.OperationTable;
    jobs.appendRows(copies);
    ops.appendRows(n * copies);
    const QVariant start = fromSerial(s.ScheduleStart);
    for (int j = 1; j <= copies; ++j) {
        const int row = firstRow + j - 1;
        const QString id = copyWorkOrderId(request.jobId, j, copies);
        // With priorityIncrement, copy j takes the base priority plus j - 1: priority 5 over 3
        // copies gives 5, 6 and 7.
        const int priority = request.priority + (request.priorityIncrement ? j - 1 : 0);
        writeJobRow(s, jobs, row, id, priority, request);

        locate.appendRows(1);
        locate.setValue(locate.upperRow(), JobLocateColumn::RowIndex, row + 1);
        locate.setValue(locate.upperRow(), JobLocateColumn::WorkOrderId, id);
        locate.setValue(locate.upperRow(), JobLocateColumn::Select, -1);
        starts.appendRows(1);
        starts.setValue(starts.upperRow(), JobStartDateColumn::RowIndex, row + 1);
        starts.setValue(starts.upperRow(), JobStartDateColumn::StartDate, start);

        // Each copy's operations begin where the previous ones end. With the last end at 40 and 4
        // template rows, copy 1 fills rows 40 to 43 and pushes 44.
        const int first = ends.back();
        for (int k = 0; k < n; ++k) {
            ops.setValue(first + k, OperationColumn::JobId, id);
            // Every column from TaskNum onward comes from the template row, and the work-order
            // column takes the copy's ID.
            for (int c = OperationColumn::TaskNum; c < OperationColumn::Count; ++c)
                ops.setValue(first + k, c, operations.value(k, c));
        }
        ends.push_back(first + n);
    }
    s.JobTable = std::move(jobs);
    s.JobLocateTable = std::move(locate);
    s.JobStartDateTable = std::move(starts);
    s.OperationTable = std::move(ops);
    s.JobOpRowEnds = std::move(ends);
    return true;
}
