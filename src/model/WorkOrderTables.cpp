/*
 * Builds and fills the plain tables behind the work-order editor from ProgramState. A header table
 * made by jobHeaderTable is later refilled from a JobTable row by fillJobHeader or with new-order
 * values by applyNewJobDefaults; both write only the Value column and need every JobHeaderRow
 * present. Routings are copied out of OperationTable through the row offsets in JobOpRowEnds. The
 * locate list is rebuilt from JobTable, reordered by one of three sorts and searched by scans
 * whose row numbers depend on the sort last applied.
 */
#include "model/WorkOrderTables.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <cmath>

namespace {

// Captions of the rows before JobHeaderRow::Demand, in row order; jobHeaderTable indexes this
// array by row.
const char* const FixedCaptions[] = {"Work Order Name", "Work Order ID", "Select",   "Priority",
                                     "Penalty",         "Release date",  "Due Date", "Qty"};
const char* const OptionalCaptions[] = {"Demand",           "Customer Name", "Part Number",
                                        "Part Description", "Sales Order",   "Revenue"};

// Where each header row takes its value from in JobTable.
constexpr int HeaderSource[JobHeaderRow::Count] = {
    JobColumn::Name,       JobColumn::Id,          JobColumn::Select,     JobColumn::Priority,
    JobColumn::Penalty,    JobColumn::ReleaseDate, JobColumn::DueDate,    JobColumn::Qty,
    JobColumn::DemandRate, JobColumn::Customer,    JobColumn::PartNumber, JobColumn::PartDescription,
    JobColumn::SalesOrder, JobColumn::Revenue};

// A null value or empty text passes through, so a blank Select stays blank instead of becoming 0;
// otherwise the sign is dropped and -1 becomes 1.
QVariant absoluteValue(const QVariant& v)
{
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return v;
    return QVariant(std::abs(leadingNumber(v)));
}

} // namespace

GridTable jobHeaderTable(const ProgramState& s)
{
    GridTable header(JobHeaderRow::Count, JobHeaderColumn::Count);
    for (int r = 0; r < JobHeaderRow::Demand; ++r)
        header.setValue(r, JobHeaderColumn::Caption, QString::fromLatin1(FixedCaptions[r]));
    // Optional names are looked up 1-based: header row Demand + k - 1 takes OptionalJobColumnNames
    // entry k, and an empty name falls back to OptionalCaptions[k - 1].
    for (int k = 1; k <= JobHeaderRow::Count - JobHeaderRow::Demand; ++k) {
        QString caption = s.OptionalJobColumnNames.value(k);
        if (caption.isEmpty())
            caption = QString::fromLatin1(OptionalCaptions[k - 1]);
        header.setValue(JobHeaderRow::Demand + k - 1, JobHeaderColumn::Caption, caption);
    }
    return header;
}

bool fillJobHeader(GridTable& header, const GridTable& jobs, int row)
{
    // The header must reach JobHeaderRow::Count rows because every row is written below; the
    // Caption column is left as it is.
    if (row < 0 || row >= jobs.rowCount() || header.rowCount() < JobHeaderRow::Count)
        return false;
    for (int r = 0; r < JobHeaderRow::Count; ++r) {
        const QVariant& v = jobs.value(row, HeaderSource[r]);
        header.setValue(r, JobHeaderColumn::Value, r == JobHeaderRow::Select ? absoluteValue(v) : v);
    }
    return true;
}

void applyNewJobDefaults(GridTable& header, DateSerial today)
{
    if (header.rowCount() < JobHeaderRow::Count)
        return;
    using namespace JobHeaderRow;
    auto set = [&](int row, const QVariant& v) { header.setValue(row, JobHeaderColumn::Value, v); };
    // std::floor drops any fraction of the day serial, so 45000.75 becomes 45000 and both dates
    // fall on a whole day.
    const QVariant day(fromSerial(std::floor(today)));
    set(Id, QString());
    set(Select, 1);
    set(Priority, 1);
    set(Penalty, 0);
    set(ReleaseDate, day);
    set(DueDate, day);
    set(Qty, 0);
    set(Demand, 0);
    for (int r : {Customer, PartNumber, PartDescription, SalesOrder})
        set(r, QString());
    set(Revenue, 0);
}

GridTable blankRouting()
{
    GridTable routing(15, OperationColumn::Count);
    for (int i = 0; i < routing.rowCount(); ++i) {
        routing.setValue(i, OperationColumn::TaskNum, 10 * (i + 1));
        routing.setValue(i, OperationColumn::BatchSize, 1);
        routing.setValue(i, OperationColumn::BatchType, 0);
    }
    return routing;
}

bool readRouting(const ProgramState& s, int jobNum, int jobRow, GridTable& routing)
{
    const std::vector<int>& ends = s.JobOpRowEnds;
    const int last = int(ends.size()) - 1;
    if (jobRow < 0 || jobRow >= s.JobTable.rowCount())
        return false;
    const double firstNum = leadingNumber(s.JobTable.value(jobRow, JobColumn::RowIndex));
    // Both numbers must be whole and within 1 .. size - 1, because each one also reads the
    // JobOpRowEnds entry before it.
    if (jobNum < 1 || jobNum > last || firstNum < 1 || firstNum > last || firstNum != std::floor(firstNum))
        return false;
    // The count comes from jobNum but the first row from jobRow's Row Index: with JobOpRowEnds {0,
    // 3, 7, 12}, both being 2 gives count 7 - 3 = 4 and first 3, so OperationTable rows 3 to 6 are
    // copied.
    const int count = ends[std::size_t(jobNum)] - ends[std::size_t(jobNum) - 1];
    const int first = ends[std::size_t(firstNum) - 1];
    if (count < 0 || first < 0 || first + count > s.OperationTable.rowCount())
        return false;
    GridTable out(count, OperationColumn::Count);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < OperationColumn::Count && c < s.OperationTable.columnCount(); ++c)
            out.setValue(r, c, s.OperationTable.value(first + r, c));
    // A null description becomes an empty string, so the cell always holds text.
    for (int r = 0; r < count; ++r)
        if (out.value(r, OperationColumn::TaskDesc).isNull())
            out.setValue(r, OperationColumn::TaskDesc, QString());
    routing = std::move(out);
    return true;
}

int jobRowOfNumber(const GridTable& jobs, int jobNum)
{
    for (int r = 0; r < jobs.rowCount(); ++r) {
        const QVariant& v = jobs.value(r, JobColumn::RowIndex);
        // Null cells are skipped, and the leading number must equal jobNum exactly, so a Row Index
        // of 2.5 matches no work order.
        if (!v.isNull() && leadingNumber(v) == jobNum)
            return r;
    }
    return -1;
}

int batchSizeFromText(const QString& text)
{
    // Halves round to even, so 2.5 gives 2 and 3.5 gives 4; anything above 32767 is held at 32767.
    const double n = roundHalfEven(leadingNumber(text));
    if (n <= 0)
        return 1;
    return n > 32767 ? 32767 : int(n);
}

void applyTransferBatch(GridTable& operations, int n)
{
    for (int r = 0; r < operations.rowCount(); ++r) {
        if (leadingNumber(operations.value(r, OperationColumn::BatchType)) > 1)
            continue;
        operations.setValue(r, OperationColumn::BatchSize, n);
        operations.setValue(r, OperationColumn::BatchType, 1);
    }
}

void fillJobLocateTable(ProgramState& s)
{
    const GridTable& jobs = s.JobTable;
    // Built apart and moved in once sorted, so JobLocateTable is replaced in one step, already in
    // ID order, with one row for each JobTable row.
    GridTable locate(jobs.rowCount(), JobLocateColumn::Count);
    for (int r = 0; r < jobs.rowCount(); ++r) {
        locate.setValue(r, JobLocateColumn::RowIndex, jobs.value(r, JobColumn::RowIndex));
        locate.setValue(r, JobLocateColumn::WorkOrderId, jobs.value(r, JobColumn::Id));
        locate.setValue(r, JobLocateColumn::Select, jobs.value(r, JobColumn::Select));
    }
    sortLocateById(locate);
    s.JobLocateTable = std::move(locate);
}

void sortLocateById(GridTable& locate)
{
    locate.sort({{JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});
}

void sortLocateBySelect(GridTable& locate)
{
    // Select compares as a number and ID as text; the ID only orders rows whose select values are
    // equal.
    locate.sort({{JobLocateColumn::Select, GridTable::Order::Ascending, GridTable::Compare::Number},
                 {JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});
}

void sortLocateByNumber(GridTable& locate)
{
    locate.sort({{JobLocateColumn::RowIndex, GridTable::Order::Ascending, GridTable::Compare::Number}});
}

int findLocateId(const GridTable& locate, const QString& id)
{
    // A linear scan from the top; the row returned is a position in the list's current order, so
    // it changes with the last sort applied.
    for (int r = 0; r < locate.rowCount(); ++r)
        if (locate.text(r, JobLocateColumn::WorkOrderId) == id)
            return r;
    return -1;
}

int findLocatePrefix(const GridTable& locate, const QString& prefix)
{
    for (int r = 0; r < locate.rowCount(); ++r)
        if (locate.text(r, JobLocateColumn::WorkOrderId).startsWith(prefix, Qt::CaseSensitive))
            return r;
    return -1;
}

int findLocateNumber(const GridTable& locate, int jobNum)
{
    for (int r = 0; r < locate.rowCount(); ++r) {
        const QVariant& v = locate.value(r, JobLocateColumn::RowIndex);
        if (!v.isNull() && leadingNumber(v) == jobNum)
            return r;
    }
    return -1;
}
