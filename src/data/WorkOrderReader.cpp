#include "data/WorkOrderReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/BlankFieldCondition.h"
#include "data/CellsWithoutNumbers.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"
#include "data/PairedWorkOrderRows.h"
#include "data/ReadFailure.h"
#include "data/RepeatedCells.h"
#include "data/RowSource.h"
#include "data/SqlRowOrder.h"
#include "data/WorkOrderRows.h"
#include "data/WriteValues.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// Operations left out for want of their work order, counted by the work order each names,
// in the order met.
struct OperationsById
{
    QStringList ids;
    QHash<QString, int> count;
    int total = 0;

    void add(const QString& id)
    {
        if (count[id]++ == 0)
            ids << id;
        ++total;
    }
};

// What a read names for the planner without failing, shown in one message at its end.
struct ReadNotes
{
    QStringList leftOut;  // rows without a Job_ID, not loaded
    QStringList bytesIds; // rows whose Job_ID is bytes, which name no work order: not loaded
    // Operations whose Job_ID names a work order that Jobs does not hold, and work orders
    // without operations: the tables pair by the text of the ID, so that "WO-1005 " and
    // "wo-1005" are work orders of their own, which a planner may not see at a glance.
    OperationsById withoutWorkOrder;
    QStringList withoutOperations;
    // Number cells that are no numbers (their work orders are not scheduled): of the work
    // orders, then of the operations, so that every read lists them in the same order.
    QStringList noNumbers, noNumbersOfOperations;
    // Revenues that are no numbers: kept as they stand, and read by their leading number
    // (a revenue moves no schedule).
    QStringList revenues;
    QStringList belowZero; // setup times below 0, taken as 0
    QStringList noDates;   // date cells that are no dates, read as none
    // For a work-order ID read twice, the lines that name its stored forms where they are
    // different bytes read alike; none where the read cannot tell.
    std::function<QString(const QString& id)> formsReadAlike;
};

const char* const LeftOutHeadline = "Warning: these rows have no Job_ID and are not loaded:";
const char* const BytesIdHeadline =
    "Warning: these rows have a Job_ID of bytes, not text, and are not loaded:";

// The end of a read that fails because work orders and operations do not pair up: the
// rows left out for want of a Job_ID are named with the error, as they may be what left
// the others without their partner.
void reportUnpaired(ProgramState& s, const QString& error, const ReadNotes& notes)
{
    QString text = error;
    if (!notes.leftOut.isEmpty())
        text += QStringLiteral("\r\n\r\n") + listMessage(QString::fromLatin1(LeftOutHeadline), notes.leftOut);
    if (!notes.bytesIds.isEmpty())
        text +=
            QStringLiteral("\r\n\r\n") + listMessage(QString::fromLatin1(BytesIdHeadline), notes.bytesIds);
    s.dialogs().messageBox(text);
}

// Whether a field holds nothing: Null, or a text of blanks (an empty cell of the CSV
// files is Null). A Job_ID that holds nothing names no work order; a number field that
// holds nothing takes its default.
bool isEmptyField(const QVariant& v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && isBlankText(cellText(v)));
}

// Where a cell of the work-order tables stands, as the load's warnings name it: the work
// order and, for an operation, its Task_Num; written out only for a cell that is named.
struct CellAt
{
    const QVariant& id;
    const QVariant* taskNum = nullptr;

    QString line(const char* field, const QVariant& v) const
    {
        const QString order = workOrderPlace(cellText(id));
        return namedCell(taskNum ? operationPlace(order, cellText(*taskNum)) : order, field, v);
    }
    // The list a number cell that is no number goes to.
    QStringList& noNumbers(ReadNotes& notes) const
    {
        return taskNum ? notes.noNumbersOfOperations : notes.noNumbers;
    }
};

// A field whose cell is its number: `whenEmpty` for an empty field. A text that is not
// wholly a number stays as it stands, and is named: the work order is not scheduled
// until it is mended, and saving all work orders names it and writes nothing. Stored
// bytes count as their text.
QVariant numberCell(QVariant v, int whenEmpty, const char* field, const CellAt& at, ReadNotes& notes)
{
    v = blobAsText(std::move(v));
    if (isEmptyField(v))
        return QVariant(whenEmpty);
    if (v.typeId() == QMetaType::Double)
        return v;
    if (holdsNoNumber(v)) {
        at.noNumbers(notes) << at.line(field, v);
        return v;
    }
    return QVariant(leadingNumber(v));
}

// A field taken as stored (`whenEmpty` for an empty field, Null when none is given); a
// text that is not wholly a number is named, as above.
QVariant storedNumber(QVariant v, const QVariant& whenEmpty, const char* field, const CellAt& at,
                      ReadNotes& notes)
{
    v = blobAsText(std::move(v));
    if (isEmptyField(v))
        return whenEmpty;
    if (holdsNoNumber(v))
        at.noNumbers(notes) << at.line(field, v);
    return v;
}

// The Revenue cell: 0 when the table has no Revenue or the field holds nothing, else its
// number. A text that is not wholly a number stays as it stands, so that no save writes a
// number over it without naming it; the run reads it by its leading number, as designed,
// and the planner is told.
QVariant revenueCell(QVariant v, const CellAt& at, ReadNotes& notes)
{
    v = blobAsText(std::move(v));
    if (isEmptyField(v))
        return QVariant(0);
    if (holdsNoNumber(v)) {
        notes.revenues << at.line("Revenue", v);
        return v;
    }
    return QVariant(leadingNumber(v));
}

// The field's value, an empty text for Null (the value moves on: a table passes every
// text of every row through here).
QVariant textOrEmpty(QVariant v)
{
    if (v.isNull())
        return QVariant(QString());
    return v;
}

// The failure of a table that lacks a field the load reads.
NamedReadError missingField(const char* table, const char* field)
{
    return NamedReadError(
        QStringLiteral("The table %1 has no column %2").arg(QLatin1String(table), QLatin1String(field)));
}

// A field of a row source, by the position looked up once for all its rows: a table of
// many work orders would otherwise search the field names for every cell.
class Field
{
public:
    Field(const RowSource& rows, const char* table, const char* name)
        : rows_(rows), table_(table), name_(name), at_(rows.fieldIndex(QString::fromLatin1(name)))
    {
    }
    const char* table() const { return table_; }
    const char* name() const { return name_; }
    bool exists() const { return at_ >= 0; }
    // The current row's value; throws naming the table and the field when the source
    // has no such field.
    QVariant operator()() const
    {
        if (at_ < 0)
            throw missingField(table_, name_);
        return rows_.value(at_);
    }

private:
    const RowSource& rows_;
    const char* table_;
    const char* name_;
    int at_;
};

struct JobFields
{
    explicit JobFields(const RowSource& jobs) : jobs(jobs) {}
    const RowSource& jobs;
    static constexpr const char* T = "Jobs";
    Field name{jobs, T, "Job_Name"}, id{jobs, T, "Job_ID"}, select{jobs, T, "Select"},
        priority{jobs, T, "Priority"}, penalty{jobs, T, "Penalty"}, release{jobs, T, "Release_Date"},
        due{jobs, T, "Due_Date"}, qty{jobs, T, "Qty"}, demand{jobs, T, "Demand"},
        customer{jobs, T, "Customer_Name"}, type{jobs, T, "Job_Type"},
        description{jobs, T, "Job_Description"}, salesOrder{jobs, T, "Sales_Order"},
        revenue{jobs, T, "Revenue"};

    // The first field a work-order row reads that the table lacks (Revenue is read only
    // when the table has it); nullptr when every one is there.
    const Field* firstMissing() const
    {
        for (const Field* f : {&name, &id, &select, &priority, &penalty, &release, &due, &qty, &demand,
                               &customer, &type, &description, &salesOrder})
            if (!f->exists())
                return f;
        return nullptr;
    }
};

struct TaskFields
{
    explicit TaskFields(const RowSource& tasks) : tasks(tasks) {}
    const RowSource& tasks;
    static constexpr const char* T = "TASKS";
    Field jobId{tasks, T, "Job_ID"}, taskNum{tasks, T, "Task_Num"}, description{tasks, T, "Task_Description"},
        setup{tasks, T, "SetupTime"}, cycle{tasks, T, "CycleTime"}, qtyForSetup{tasks, T, "QtyForSetup"},
        precededBy{tasks, T, "Preceded_By"}, external{tasks, T, "External_Preced"},
        resRqmts{tasks, T, "ResRqmts"}, batchSize{tasks, T, "BatchSize"}, batchType{tasks, T, "BatchType"},
        esTime{tasks, T, "ESTime"}, sameResource{tasks, T, "SameResource"};
};

// A date field's cell. A date field that holds something that is no date (2027-02-30)
// leaves its cell empty, as designed; the work order and the field are noted for the
// planner.
QVariant dateCell(const Field& date, const CellAt& at, StoredDates& dates, ReadNotes& notes)
{
    const QVariant v = date();
    QVariant d = dates.date(v);
    if (d.isNull() && !v.isNull() && !cellText(v).trimmed().isEmpty())
        notes.noDates << at.line(date.name(), v);
    return d;
}

// What the rows of one table share: repeated texts and dates.
struct Repeats
{
    SharedTexts texts;
    StoredDates dates;
};

void fillJobRow(ProgramState& s, const JobFields& f, int r, const QVariant& id, bool hasRevenue,
                Repeats& repeats, ReadNotes& notes)
{
    GridTable& t = s.JobTable;
    using namespace JobColumn;
    const CellAt at{id};
    t.setValue(r, PenaltyOld, 1);
    t.setValue(r, Splits, 1);
    t.setValue(r, StartTime, QString());
    t.setValue(r, FinishTime, QString());
    t.setValue(r, RowIndex, r + 1);
    t.setValue(r, Name, f.name());
    t.setValue(r, Id, id);
    t.setValue(r, Select, storedTruth(f.select()));
    t.setValue(r, Priority, numberCell(f.priority(), 1, f.priority.name(), at, notes));
    t.setValue(r, Penalty, numberCell(f.penalty(), 0, f.penalty.name(), at, notes));
    t.setValue(r, ReleaseDate, dateCell(f.release, at, repeats.dates, notes));
    t.setValue(r, DueDate, dateCell(f.due, at, repeats.dates, notes));
    t.setValue(r, Qty, numberCell(f.qty(), 1, f.qty.name(), at, notes));
    t.setValue(r, DemandRate, storedNumber(f.demand(), 0, f.demand.name(), at, notes));
    t.setValue(r, Seq, r + 1);
    t.setValue(r, Customer, repeats.texts.share(textOrEmpty(f.customer())));
    t.setValue(r, PartNumber, repeats.texts.share(textOrEmpty(f.type())));
    t.setValue(r, PartDescription, repeats.texts.share(textOrEmpty(f.description())));
    t.setValue(r, SalesOrder, textOrEmpty(f.salesOrder()));
    t.setValue(r, Revenue, revenueCell(hasRevenue ? f.revenue() : QVariant(), at, notes));

    s.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, r + 1);
    s.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, id);
}

// `jobId` is the cell for the operation's Job_ID: the field as read, or the work order's
// own ID when the read knows it already.
void fillOperationRow(ProgramState& s, const TaskFields& f, int r, const QVariant& jobId, Repeats& repeats,
                      ReadNotes& notes)
{
    GridTable& t = s.OperationTable;
    using namespace OperationColumn;
    const QVariant taskNum = blobAsText(f.taskNum());
    const CellAt at{jobId, &taskNum};
    t.setValue(r, JobId, jobId);
    if (holdsNoNumber(taskNum))
        at.noNumbers(notes) << at.line(f.taskNum.name(), taskNum);
    t.setValue(r, TaskNum, taskNum);
    t.setValue(r, TaskDesc, repeats.texts.share(textOrEmpty(f.description())));
    QVariant setup = storedNumber(f.setup(), 0, f.setup.name(), at, notes);
    // A setup time below 0 is taken as 0 when the job is built; the planner is told.
    if (!holdsNoNumber(setup) && leadingNumber(setup) < 0)
        notes.belowZero << at.line(f.setup.name(), setup);
    t.setValue(r, SetupTime, std::move(setup));
    t.setValue(r, CycleTime, storedNumber(f.cycle(), QVariant(), f.cycle.name(), at, notes));
    t.setValue(r, QtyForSetup, storedNumber(f.qtyForSetup(), 0, f.qtyForSetup.name(), at, notes));
    t.setValue(r, Predecessors, repeats.texts.share(textOrEmpty(f.precededBy())));
    t.setValue(r, ExtPreced, repeats.texts.share(textOrEmpty(f.external())));
    t.setValue(r, ResRqmt, repeats.texts.share(textOrEmpty(f.resRqmts())));
    t.setValue(r, BatchSize, numberCell(f.batchSize(), 1, f.batchSize.name(), at, notes));
    t.setValue(r, BatchType, numberCell(f.batchType(), 0, f.batchType.name(), at, notes));
    t.setValue(r, ESTime, repeats.dates.dateOrValue(f.esTime()));
    t.setValue(r, SameResource, storedTruthOr(f.sameResource(), 0));
}

// The work-order rows, each checked against the IDs before it: the first Job_ID that
// occurs twice fails with a message naming it. A missing field fails only after every
// ID has been checked, so that a repeated ID is always named.
void readJobRows(ProgramState& s, RowSource& jobs, int expected, bool hasRevenue, ReadNotes& notes)
{
    const JobFields f(jobs);
    const Field* missing = f.firstMissing();
    const bool complete = !missing;
    Repeats repeats;
    QSet<QString> seen;
    seen.reserve(expected);
    while (jobs.next()) {
        const QVariant id = f.id();
        // A work order without an ID is not loaded (the load names its row).
        if (isEmptyField(id))
            continue;
        const QString text = cellText(id);
        if (seen.contains(text)) {
            s.dialogs().messageBox(QStringLiteral("Error: Duplicate Work Order ID ") + shownText(text) +
                                   (notes.formsReadAlike ? notes.formsReadAlike(text) : QString()));
            throw DataReadError("duplicate work order");
        }
        seen.insert(text);
        if (!complete)
            continue;
        const int r = s.JobTable.rowCount();
        s.JobTable.appendRows();
        s.JobLocateTable.appendRows();
        fillJobRow(s, f, r, id, hasRevenue, repeats, notes);
    }
    if (missing && !seen.isEmpty())
        throw missingField(missing->table(), missing->name());
}

// The operation rows. Group k of operations (by equal Job_ID) must be the operations
// of work order k; each operation's Job_ID cell shares the text of its work order's.
void readOperationRows(ProgramState& s, RowSource& tasks, ReadNotes& notes)
{
    const int n = s.JobTable.rowCount();
    const TaskFields f(tasks);
    Repeats repeats;
    int k = 0;
    QString current;
    while (tasks.next()) {
        const QVariant jobId = f.jobId();
        // An operation without a Job_ID is not loaded (the load names its row).
        if (isEmptyField(jobId))
            continue;
        const int r = s.OperationTable.rowCount();
        s.OperationTable.appendRows();
        fillOperationRow(s, f, r, jobId, repeats, notes);
        const QString id = cellText(jobId);
        if (r == 0 || id != current) {
            ++k;
            if (k > n || s.JobTable.text(k - 1, JobColumn::Id) != id) {
                reportUnpaired(s,
                               QStringLiteral("Error: Operations of work order ") + shownText(id) +
                                   QStringLiteral(" have no work order in their place"),
                               notes);
                throw DataReadError("operations out of place");
            }
            s.JobOpRowEnds[k] = s.JobOpRowEnds[k - 1];
            current = id;
        }
        s.JobOpRowEnds[k] += 1;
        const QVariant& own = s.JobTable.value(k - 1, JobColumn::Id);
        if (jobId.typeId() == QMetaType::QString && own.typeId() == QMetaType::QString)
            s.OperationTable.setValue(r, OperationColumn::JobId, own);
    }
    if (k != n) {
        const QString id = s.JobTable.text(k, JobColumn::Id);
        reportUnpaired(s, QStringLiteral("Error: No operations for work order ") + shownText(id), notes);
        throw DataReadError("work order without operations");
    }
}

// Operations and work orders not loaded for want of their partner rows are named by their
// IDs, each quoted so that a trailing blank shows; only the first few, as one ID mistyped
// throughout a table leaves many.
constexpr int UnpairedIdsShown = 5;

QString quotedId(const QString& id)
{
    return shownValue(QVariant(id));
}

QString operationCount(int n)
{
    return n == 1 ? QStringLiteral("1 operation") : QStringLiteral("%1 operations").arg(n);
}

QString operationsWithoutWorkOrder(const OperationsById& ops)
{
    QStringList lines;
    for (const QString& id : ops.ids)
        appendListed(lines, [&] {
            return quotedId(id) + QStringLiteral(" (%1)").arg(operationCount(ops.count.value(id)));
        });
    const QString headline =
        ops.total == 1
            ? QStringLiteral(
                  "Warning: 1 operation names a work order that Jobs does not hold and is not loaded:")
            : QStringLiteral("Warning: %1 name a work order that Jobs does not hold and are not loaded:")
                  .arg(operationCount(ops.total));
    return listMessage(headline, lines, UnpairedIdsShown);
}

QString workOrdersWithoutOperations(const QStringList& ids)
{
    QStringList lines;
    for (const QString& id : ids)
        appendListed(lines, [&] { return quotedId(id); });
    const QString headline =
        ids.size() == 1 ? QStringLiteral("Warning: 1 work order has no operations and is not loaded:")
                        : QStringLiteral("Warning: %1 work orders have no operations and are not loaded:")
                              .arg(ids.size());
    return listMessage(headline, lines, UnpairedIdsShown);
}

// What a successful read does last: the planner hears, in one message, of the rows left
// out and of the values read otherwise than they stand.
bool finishRead(ProgramState& s, const ReadNotes& notes)
{
    QStringList parts;
    auto part = [&](const QStringList& lines, const char* headline) {
        if (!lines.isEmpty())
            parts << listMessage(QString::fromLatin1(headline), lines);
    };
    part(notes.leftOut, LeftOutHeadline);
    part(notes.bytesIds, BytesIdHeadline);
    if (notes.withoutWorkOrder.total > 0)
        parts << operationsWithoutWorkOrder(notes.withoutWorkOrder);
    if (!notes.withoutOperations.isEmpty())
        parts << workOrdersWithoutOperations(notes.withoutOperations);
    part(notes.noNumbers + notes.noNumbersOfOperations,
         "Warning: these values are no numbers; their work orders are not scheduled:");
    part(notes.revenues,
         "Warning: these revenues are no numbers; each counts as the number it begins with (0 when none):");
    part(notes.belowZero, "Warning: these setup times are below 0 and are taken as 0:");
    part(notes.noDates, "Warning: these dates are no dates; the work orders are read without them:");
    if (!parts.isEmpty())
        s.dialogs().messageBox(parts.join(QStringLiteral("\r\n\r\n")));
    s.JobLinkTable.redim(0, JobLinkColumn::Count, false);
    s.InputCollected = TruthTrue;
    return true;
}

// Empties the tables, with room for the rows expected (hints: 0 when unknown). A work
// order's name, ID and sales order are usually texts of its own; an operation's Job_ID
// shares its work order's, one text per work order.
void clearWorkOrderTables(ProgramState& s, int expectedJobs, int expectedTasks)
{
    s.JobTable.redim(0, JobColumn::Count, false);
    s.JobLocateTable.redim(0, JobLocateColumn::Count, false);
    s.OperationTable.redim(0, OperationColumn::Count, false);
    s.JobTable.reserveRows(expectedJobs);
    s.JobTable.reserveTexts(3 * expectedJobs);
    s.JobLocateTable.reserveRows(expectedJobs);
    s.JobLocateTable.reserveTexts(expectedJobs);
    s.OperationTable.reserveRows(expectedTasks);
    s.OperationTable.reserveTexts(expectedJobs);
}

// Where an operation's Task_Num places it: Null first, then numbers by value (a number
// stored as a text or as bytes, "20", among them), then texts that are no number, in the
// order read (their work orders are not scheduled).
struct OperationPlace
{
    int kind = 0;
    double number = 0;
    friend bool operator<(const OperationPlace& a, const OperationPlace& b)
    {
        return a.kind != b.kind ? a.kind < b.kind : a.number < b.number;
    }
};

OperationPlace operationPlace(const QVariant& taskNum)
{
    if (taskNum.isNull())
        return {};
    if (holdsNoNumber(taskNum))
        return {2, 0};
    return {1, leadingNumber(taskNum)};
}

// Puts rows [first, first + count) of `t` in the order `before` gives their places (0 to
// count - 1); rows it does not tell apart keep the order they were read in.
template <class Before> void reorderRows(GridTable& t, int first, int count, Before before)
{
    std::vector<int> order(std::size_t(count), 0);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    std::vector<QVariant> cells;
    cells.reserve(order.size() * std::size_t(t.columnCount()));
    for (int from : order)
        for (int c = 0; c < t.columnCount(); ++c)
            cells.push_back(t.value(first + from, c));
    for (std::size_t i = 0; i < order.size(); ++i)
        for (int c = 0; c < t.columnCount(); ++c)
            t.setValue(first + int(i), c,
                       std::move(cells[i * std::size_t(t.columnCount()) + std::size_t(c)]));
}

// Puts each work order's operations in the order of the numbers the load reads: the
// database orders a number stored as a text or as bytes ("20") after every number. Only a
// work order read out of that order is reordered.
void orderOperationsByNumber(ProgramState& s)
{
    GridTable& t = s.OperationTable;
    const std::vector<int>& ends = s.JobOpRowEnds;
    std::vector<OperationPlace> places;
    for (std::size_t k = 1; k < ends.size(); ++k) {
        const int first = ends[k - 1], end = ends[k];
        places.clear();
        bool inOrder = true;
        for (int r = first; r < end; ++r) {
            places.push_back(operationPlace(t.value(r, OperationColumn::TaskNum)));
            inOrder = inOrder && !(places.size() > 1 && places.back() < places[places.size() - 2]);
        }
        if (!inOrder)
            reorderRows(t, first, int(places.size()), [&](int a, int b) { return places[a] < places[b]; });
    }
}

enum class LocateOrder { Unsorted, ByIdAlready };

// Marks the columns the tables have and sorts the locate table, once the work orders are
// in. A read that proved its IDs rising, as texts compared character by character, has
// them in the order the sort would give.
void noteWorkOrderColumns(ProgramState& s, bool hasRevenue, LocateOrder order)
{
    s.HasSalesOrderColumn = TruthTrue;
    s.HasRevenueColumn = toTruth(hasRevenue);
    if (order == LocateOrder::Unsorted)
        s.JobLocateTable.sort(
            {{JobLocateColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});
}

// The operation rows of a paired read (PairedRows: each names a work order read), in the
// order read. Each goes to the work order its Job_ID names, and takes that work order's own
// ID cell; the operations of each work order keep the order they were read in, wherever
// the database's order put them (it orders the number 1005 before every text, the text
// "1005" among them).
void readPairedOperationRows(ProgramState& s, PairedRows& tasks, ReadNotes& notes)
{
    const int n = s.JobTable.rowCount();
    QHash<QString, int> workOrder;
    workOrder.reserve(n);
    for (int k = 0; k < n; ++k)
        workOrder.insert(s.JobTable.text(k, JobColumn::Id), k);
    const TaskFields f(tasks);
    Repeats repeats;
    std::vector<int> owner; // the work order of each operation read
    while (tasks.next()) {
        const int k = workOrder.value(tasks.id(), -1);
        if (k < 0) {
            notes.withoutWorkOrder.add(tasks.id());
            continue;
        }
        const int r = s.OperationTable.rowCount();
        s.OperationTable.appendRows();
        fillOperationRow(s, f, r, s.JobTable.value(k, JobColumn::Id), repeats, notes);
        owner.push_back(k);
        s.JobOpRowEnds[std::size_t(k) + 1] += 1;
    }
    if (!std::is_sorted(owner.begin(), owner.end()))
        reorderRows(s.OperationTable, 0, int(owner.size()),
                    [&](int a, int b) { return owner[a] < owner[b]; });
    for (int k = 1; k <= n; ++k) {
        if (s.JobOpRowEnds[std::size_t(k)] == 0) {
            // Only a table changed while it was read leaves a work order without operations.
            reportUnpaired(s,
                           QStringLiteral("Error: No operations for work order ") +
                               shownText(s.JobTable.text(k - 1, JobColumn::Id)),
                           notes);
            throw DataReadError("work order without operations");
        }
        s.JobOpRowEnds[std::size_t(k)] += s.JobOpRowEnds[std::size_t(k) - 1];
    }
}

// The work orders, then their operations by `readOperations`.
bool readJobsAndTasks(ProgramState& s, RowSource& jobs, int expectedJobs, int expectedTasks, ReadNotes& notes,
                      const std::function<void()>& readOperations)
{
    try {
        clearWorkOrderTables(s, expectedJobs, expectedTasks);
        const bool hasRevenue = jobs.fieldIndex(QStringLiteral("Revenue")) >= 0;
        readJobRows(s, jobs, expectedJobs, hasRevenue, notes);
        const int n = s.JobTable.rowCount();
        s.JobOpRowEnds.assign(std::size_t(n) + 1, 0);
        if (n > 0)
            noteWorkOrderColumns(s, hasRevenue, LocateOrder::Unsorted);
        // The operations are read when no work order is, too: each is then one without its
        // work order, and is named as such.
        readOperations();
        orderOperationsByNumber(s);
    } catch (const NamedReadError& e) {
        s.dialogs().messageBox(QStringLiteral("Error: ") + e.text());
        return false;
    } catch (const DataReadError&) {
        return false;
    }
    return finishRead(s, notes);
}

// A merged read gives up, without a message, at the first value it cannot vouch for.
class MergeUnproven
{
};

// The operations of a merged read, one at a time, each checked to come after the one
// before in (Job_ID, Task_Num).
class RisingTasks
{
public:
    explicit RisingTasks(RowSource& tasks) : tasks_(tasks), fields_(tasks) { advance(); }
    const TaskFields& fields() const { return fields_; }
    bool atEnd() const { return atEnd_; }
    const QVariant& jobId() const { return jobId_; }
    // Whether this operation has the Job_ID of the one before (the same text).
    bool repeatsJobId() const { return order_.firstKeyRepeated(); }
    void advance()
    {
        atEnd_ = !tasks_.next();
        if (atEnd_)
            return;
        jobId_ = fields_.jobId();
        // A number or blob may still match a text ID once the database converts it. An
        // operation without a Job_ID is left to the designed read, which names its row.
        if (isEmptyField(jobId_) || jobId_.typeId() != QMetaType::QString)
            throw MergeUnproven();
        if (!order_.follow({jobId_, fields_.taskNum()}))
            throw MergeUnproven();
    }

private:
    RowSource& tasks_;
    const TaskFields fields_;
    RisingKeys order_;
    QVariant jobId_;
    bool atEnd_ = false;
};

// How an operation's Job_ID stands against a work order's ID (texts, or none for the
// operation; the fields compare texts as they are, see openMergedRead).
SqlOrder idOrder(const QVariant& taskJobId, const QVariant& id)
{
    const SqlOrder order = sqlOrder(taskJobId, id);
    if (order == SqlOrder::Unknown)
        throw MergeUnproven();
    return order;
}

// The work orders that have operations and the operations that have a work order, read
// in the order the tables hand them out and merged on Job_ID: when both stand in
// strictly rising keys, this is exactly what the IN lists and ORDER BY would give. The
// others are named as the merge passes them.
void readMergedRows(ProgramState& s, RowSource& jobs, RowSource& tasks, int expectedJobs, int expectedTasks,
                    ReadNotes& notes)
{
    clearWorkOrderTables(s, expectedJobs, expectedTasks);
    const JobFields f(jobs);
    if (f.firstMissing())
        throw MergeUnproven();
    const bool hasRevenue = jobs.fieldIndex(QStringLiteral("Revenue")) >= 0;
    s.JobOpRowEnds.assign(1, 0);
    Repeats jobRepeats, taskRepeats;
    RisingKeys jobOrder;
    RisingTasks task(tasks);
    while (jobs.next()) {
        const QVariant id = f.id();
        if (isEmptyField(id) || id.typeId() != QMetaType::QString || !jobOrder.follow({id}))
            throw MergeUnproven();
        // Operations whose work order is missing are left out.
        SqlOrder order = SqlOrder::Unknown;
        while (!task.atEnd() && (order = idOrder(task.jobId(), id)) == SqlOrder::Before) {
            notes.withoutWorkOrder.add(cellText(task.jobId()));
            task.advance();
        }
        if (task.atEnd() || order != SqlOrder::Same) {
            appendListed(notes.withoutOperations, [&] { return cellText(id); });
            continue;
        }
        const int r = s.JobTable.rowCount();
        s.JobTable.appendRows();
        s.JobLocateTable.appendRows();
        fillJobRow(s, f, r, id, hasRevenue, jobRepeats, notes);
        int ends = s.JobOpRowEnds.back();
        // The first operation has this ID; each next one has it when it repeats the
        // Job_ID of the one before, or else when it compares the same.
        do {
            const int op = s.OperationTable.rowCount();
            s.OperationTable.appendRows();
            fillOperationRow(s, task.fields(), op, id, taskRepeats, notes);
            ++ends;
            task.advance();
        } while (!task.atEnd() && (task.repeatsJobId() || idOrder(task.jobId(), id) == SqlOrder::Same));
        s.JobOpRowEnds.push_back(ends);
    }
    // The operations after the last work order have none; they are read all the same, so
    // that one without a Job_ID among them is named.
    while (!task.atEnd()) {
        notes.withoutWorkOrder.add(cellText(task.jobId()));
        task.advance();
    }
    if (s.JobTable.rowCount() > 0)
        noteWorkOrderColumns(s, hasRevenue, LocateOrder::ByIdAlready);
    orderOperationsByNumber(s);
}

// The merged read. False, with the program state as it was (the tables aside, which
// every read fills afresh), when the rows cannot be vouched for.
bool readInTableOrder(ProgramState& s, RowSource& jobs, RowSource& tasks, int expectedJobs, int expectedTasks)
{
    const auto flags = std::pair(s.HasSalesOrderColumn, s.HasRevenueColumn);
    std::vector<int> rowEnds;
    rowEnds.swap(s.JobOpRowEnds);
    ReadNotes notes;
    try {
        readMergedRows(s, jobs, tasks, expectedJobs, expectedTasks, notes);
        return finishRead(s, notes);
    } catch (const MergeUnproven&) {
    } catch (const DataReadError&) {
        // The designed read meets the same fault and names it.
    }
    rowEnds.swap(s.JobOpRowEnds);
    std::tie(s.HasSalesOrderColumn, s.HasRevenueColumn) = flags;
    return false;
}

// The number of rows of a table, a hint for reserving room; 0 when it cannot be read.
int tableRowCount(InputDatabase& db, const QString& table)
{
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM ") + table);
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toInt() : 0;
}

// The two tables' fields a load reads, for a merged read.
const char* const JobFieldList =
    "Job_Name, Job_ID, \"Select\", Priority, Penalty, Release_Date, Due_Date, Qty, "
    "Demand, Customer_Name, Job_Type, Job_Description, Sales_Order";
const char* const TaskFieldList = "Job_ID, Task_Num, Task_Description, SetupTime, CycleTime, QtyForSetup, "
                                  "Preceded_By, External_Preced, ResRqmts, BatchSize, BatchType, ESTime, "
                                  "SameResource";

// Whether the last stored work order holds the greatest ID. Saving an edited work order
// writes its rows again at the end, so its table is no longer in ID order, and a merged
// read would find that out only at its last row, after reading everything once for
// nothing. This only chooses the read to try first: the merged read still proves its
// order row by row. True when the database cannot answer.
bool lastWorkOrderHoldsGreatestId(InputDatabase& db)
{
    const auto rs = db.select(QStringLiteral("SELECT (SELECT Job_ID FROM Jobs ORDER BY rowid DESC LIMIT 1) "
                                             "IS (SELECT max(Job_ID) FROM Jobs)"));
    return !rs || rs->rowCount() != 1 || rs->value(0, 0).toInt() != 0;
}

// The rows whose Job_ID is stored as bytes, among which those that are no UTF-8 text name
// no work order (WorkOrderRows).
const char* const IdOfBytes = "typeof(Job_ID) = 'blob'";

// The rows of `table` (Jobs or TASKS) that `condition` selects and whose Job_ID `named`
// takes, as "<table> row <n>", n the row's place in the table's stored order from 1. Only
// the rows a message shows are numbered, since each costs a count of the rows before it;
// the others are only counted. Nothing when the table cannot tell (its read fails as
// designed).
// Rows of a table as the load's messages name them: "<table> row <n>", n the row's place in
// the table's stored order from 1.
class RowPlaces
{
public:
    RowPlaces(InputDatabase& db, const QString& table) : db_(db), table_(table)
    {
        // Without a gap in the rowids a row's place is its rowid.
        const auto size = db.select(QStringLiteral("SELECT count(*) = max(rowid) FROM ") + table);
        gapless_ = size && size->rowCount() == 1 && size->value(0, 0).toInt() != 0;
    }
    QString name(const QVariant& rowid) const
    {
        qlonglong place = rowid.toLongLong();
        if (!gapless_) {
            const auto before = db_.select(QStringLiteral("SELECT count(*) FROM ") + table_ +
                                               QStringLiteral(" WHERE rowid <= ?"),
                                           {rowid});
            if (before && before->rowCount() == 1)
                place = before->value(0, 0).toLongLong();
        }
        return QStringLiteral("%1 row %2").arg(table_).arg(place);
    }

private:
    InputDatabase& db_;
    QString table_;
    bool gapless_ = false;
};

void noteRows(InputDatabase& db, const QString& table, const QString& condition,
              bool (*named)(const QVariant& id), QStringList& lines)
{
    const auto rows = db.select(QStringLiteral("SELECT rowid, Job_ID FROM ") + table +
                                QStringLiteral(" WHERE ") + condition + QStringLiteral(" ORDER BY rowid"));
    if (!rows || rows->rowCount() == 0)
        return;
    const RowPlaces places(db, table);
    for (int i = 0; i < rows->rowCount(); ++i) {
        if (!named(rows->value(i, 1)))
            continue;
        // Only the rows a message shows are numbered, since each may cost a count.
        appendListed(lines, [&] { return places.name(rows->value(i, 0)); });
    }
}

// The Jobs rows read as the work order `id`, each with its Job_ID's stored bytes, after a
// line saying why they read alike, where they are not all the same bytes: a text whose
// bytes are no UTF-8 reads as Windows-1252, so that an ID stored in UTF-8 and in a legacy
// code page ("WO-\xC3\x84" "1004", "WO-\xC4" "1004") reads as one. Empty where every row
// stores the same bytes, and for an ID of plain ASCII, which only its own bytes read as.
QString formsReadAlike(InputDatabase& db, const QString& id)
{
    if (isPlainAscii(id))
        return {};
    const auto rows = db.select(QStringLiteral("SELECT rowid, Job_ID, CAST(Job_ID AS BLOB) FROM Jobs WHERE "
                                               "typeof(Job_ID) IN ('text', 'blob') ORDER BY rowid"));
    if (!rows)
        return {};
    const RowPlaces places(db, QStringLiteral("Jobs"));
    QSet<QByteArray> forms;
    QStringList lines;
    for (int r = 0; r < rows->rowCount(); ++r) {
        if (storedWorkOrderId(rows->value(r, 1)) != id)
            continue;
        const QByteArray bytes = rows->value(r, 2).toByteArray();
        forms.insert(bytes);
        appendListed(lines, [&] {
            return places.name(rows->value(r, 0)) + QStringLiteral(": ") +
                   QString::fromLatin1(bytes.toHex().toUpper());
        });
    }
    if (forms.size() < 2)
        return {};
    return QStringLiteral("\r\n") +
           listMessage(
               QStringLiteral("These Job_IDs are stored as different bytes that read alike, the bytes "
                              "of one in UTF-8 and of the other in a legacy code page:"),
               lines);
}

// Whether a Job_ID names no work order, and is no bytes named apart: Null, blanks, or bytes
// that spell blanks.
bool namesNone(const QVariant& id)
{
    return !storedWorkOrderId(id) && !isIdOfBytes(id);
}

// The rows of `table` without a Job_ID. A TASKS row with a Project_ID is an operation of
// the project layout that the jobs-from-template dialog writes beside the work orders,
// which the program never reads: it is passed over without a word.
void noteRowsWithoutId(InputDatabase& db, const QString& table, QStringList& lines)
{
    QString condition = u'(' + fieldHoldsNothing(QStringLiteral("Job_ID")) + QStringLiteral(" OR ") +
                        QString::fromLatin1(IdOfBytes) + u')';
    const QString project = QStringLiteral("Project_ID");
    if (table == QLatin1String("TASKS") && tableFields(db, table).contains(project, Qt::CaseInsensitive))
        condition += QStringLiteral(" AND ") + fieldHoldsNothing(project);
    noteRows(db, table, condition, namesNone, lines);
}

// What the selection of the work orders lacks, as a line for its failure message: the
// table or the field its statements need; empty when neither is missing.
QString queryFault(InputDatabase& db)
{
    try {
        RequireColumns(db, QStringLiteral("Jobs"), {QStringLiteral("Job_ID")});
        RequireColumns(db, QStringLiteral("TASKS"), {QStringLiteral("Job_ID"), QStringLiteral("Task_Num")});
    } catch (const NamedReadError& e) {
        return QStringLiteral("\r\n") + e.text();
    }
    return QString();
}

struct MergedRead
{
    std::unique_ptr<RowSource> jobs, tasks;
};

// Both tables as they stand, when a merge on Job_ID can give what the IN lists give:
// ordinary tables that order and compare their fields by stored value, and Job_ID fields
// that compare texts as they are (no numeric conversion on either side). Only the fields
// the load reads; a table without one of them takes the designed read, which names the
// failure.
std::optional<MergedRead> openMergedRead(InputDatabase& db)
{
    const QString jobsTable = QStringLiteral("Jobs"), tasksTable = QStringLiteral("TASKS");
    const auto jobColumns = DeclaredColumnsOf(db, jobsTable);
    const auto taskColumns = DeclaredColumnsOf(db, tasksTable);
    if (!jobColumns || !taskColumns || !OrdersByStoredValues(db, jobsTable) ||
        !OrdersByStoredValues(db, tasksTable) || !jobColumns->comparesTextAsIs(QStringLiteral("Job_ID")) ||
        !taskColumns->comparesTextAsIs(QStringLiteral("Job_ID")) || !lastWorkOrderHoldsGreatestId(db))
        return std::nullopt;
    QString jobFields = QString::fromLatin1(JobFieldList);
    if (jobColumns->names.contains(QStringLiteral("Revenue"), Qt::CaseInsensitive))
        jobFields += QStringLiteral(", Revenue AS Revenue");
    MergedRead read;
    read.jobs = db.selectRows(QStringLiteral("SELECT ") + jobFields + QStringLiteral(" FROM Jobs"));
    read.tasks = db.selectRows(QStringLiteral("SELECT ") + QString::fromLatin1(TaskFieldList) +
                               QStringLiteral(" FROM TASKS"));
    if (!read.jobs || !read.tasks)
        return std::nullopt;
    return read;
}

// The work orders read are those whose rows a save replaces (none after a failed read).
bool noteStoredWorkOrders(ProgramState& s, bool read)
{
    s.StoredWorkOrderIds.clear();
    if (read)
        for (int r = 0; r < s.JobTable.rowCount(); ++r)
            s.StoredWorkOrderIds.insert(s.JobTable.text(r, JobColumn::Id));
    return read;
}

} // namespace

bool ReadJobsAndTasks(ProgramState& s, const RecordSet& jobs, const RecordSet& tasks,
                      const QStringList& leftOut)
{
    RecordSetRows jobRows(jobs), taskRows(tasks);
    ReadNotes notes;
    notes.leftOut = leftOut;
    return readJobsAndTasks(s, jobRows, jobs.rowCount(), tasks.rowCount(), notes,
                            [&] { readOperationRows(s, taskRows, notes); });
}

std::optional<QSet<QString>> WorkOrderIdsInDatabase(InputDatabase& db)
{
    const auto jobs = WorkOrdersNamedIn(db, QStringLiteral("Jobs"));
    const auto tasks = WorkOrdersNamedIn(db, QStringLiteral("TASKS"));
    if (!jobs || !tasks)
        return std::nullopt;
    return *jobs & *tasks;
}

bool OpenJobAndTaskTables(ProgramState& s)
{
    if (!s.InputDbConnection) {
        s.dialogs().messageBox(QStringLiteral("Error in opening Access input file"));
        return noteStoredWorkOrders(s, false);
    }
    InputDatabase& db = *s.InputDbConnection;
    const int expectedJobs = tableRowCount(db, QStringLiteral("Jobs"));
    const int expectedTasks = tableRowCount(db, QStringLiteral("TASKS"));
    // Tables written in ID order (as generated or imported) need neither the database's
    // sort of every whole row, which spills to temporary storage, nor a pass of their own
    // over the operations' Job_IDs.
    if (const auto merge = openMergedRead(db)) {
        if (readInTableOrder(s, *merge->jobs, *merge->tasks, expectedJobs, expectedTasks))
            return noteStoredWorkOrders(s, true);
    }
    // The work orders the operations name: a work order is read when both tables name it,
    // paired in this program (PairedRows), not by the database's comparison.
    const auto named = WorkOrdersNamedIn(db, QStringLiteral("TASKS"));
    const auto jobs = db.selectRows(QStringLiteral("SELECT * FROM Jobs ORDER BY Job_ID"));
    // Operations of one work order with the same Task_Num stand in their stored order, the
    // order a save hands their own columns back in; a table without rowids keeps its own.
    // The read then puts each work order's operations together, and numbers stored as texts
    // or bytes in their place by the number (orderOperationsByNumber).
    const QString tasksSelect =
        QStringLiteral("SELECT * FROM TASKS ORDER BY ") + QLatin1String(OperationReadOrder);
    auto tasks = db.selectRows(tasksSelect + QStringLiteral(", rowid"));
    if (!tasks)
        tasks = db.selectRows(tasksSelect);
    if (!named || !jobs || !tasks) {
        s.dialogs().messageBox(QStringLiteral("Error in opening Access input file") + queryFault(db));
        return noteStoredWorkOrders(s, false);
    }
    // Rows without a Job_ID are not read, but named; a merged read has met none.
    ReadNotes notes;
    notes.formsReadAlike = [&db](const QString& id) { return formsReadAlike(db, id); };
    for (const QString& table : {QStringLiteral("Jobs"), QStringLiteral("TASKS")}) {
        noteRowsWithoutId(db, table, notes.leftOut);
        noteRows(db, table, QString::fromLatin1(IdOfBytes), isIdOfBytes, notes.bytesIds);
    }
    PairedRows jobRows(*jobs, [&](const QString& id) {
        if (named->contains(id))
            return true;
        appendListed(notes.withoutOperations, [&] { return id; });
        return false;
    });
    // The operations of the work orders read (readPairedOperationRows passes over the others).
    PairedRows taskRows(*tasks, [](const QString&) { return true; });
    // The rows are read straight into the tables, never held twice.
    return noteStoredWorkOrders(s, readJobsAndTasks(s, jobRows, expectedJobs, expectedTasks, notes,
                                                    [&] { readPairedOperationRows(s, taskRows, notes); }));
}
