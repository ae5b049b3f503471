#include "data/WorkOrderEditSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CellsWithoutNumbers.h"
#include "data/InputDatabase.h"
#include "data/KeptColumns.h"
#include "data/PickedRows.h"
#include "data/WorkOrderRows.h"
#include "data/WorkOrderTextFields.h"
#include "data/WriteValues.h"

#include <QHash>
#include <optional>

namespace {

const QString RowidField = QStringLiteral("corvane_rowid");

QStringList updatedFields(bool withRevenue)
{
    QStringList fields{QStringLiteral("Select"),          QStringLiteral("Priority"),
                       QStringLiteral("Penalty"),         QStringLiteral("Release_Date"),
                       QStringLiteral("Due_Date"),        QStringLiteral("Qty"),
                       QStringLiteral("Customer_Name"),   QStringLiteral("Job_Type"),
                       QStringLiteral("Job_Description"), QStringLiteral("Sales_Order")};
    if (withRevenue)
        fields << QStringLiteral("Revenue");
    fields << QStringLiteral("Demand");
    return fields;
}

// Qty is 1 unless the cell holds a number above 0; a value that is no number cannot be
// stored (nullopt) and is not turned into 1 either.
std::optional<QVariant> quantityField(const QVariant& cell)
{
    if (cellText(cell).trimmed().isEmpty())
        return QVariant(1);
    if (!readsAsNumber(cell))
        return std::nullopt;
    if (leadingNumber(cell) <= 0.0)
        return QVariant(1);
    return numberAsIs(cell);
}

// A value its number field cannot take: the row is named and the save stops.
std::nullopt_t refuse(ProgramState& s, const QString& what, int r)
{
    s.dialogs().messageBox(QStringLiteral("Error in project %1 in row %2 (work order %3)")
                               .arg(what)
                               .arg(r + 1)
                               .arg(s.JobTable.text(r, JobColumn::Id)));
    return std::nullopt;
}

// The values of row r for the update, or nullopt after a refused date or a value a
// field cannot take (each with a message naming the row).
std::optional<QVariantList> rowValues(ProgramState& s, int r, bool withRevenue)
{
    const GridTable& t = s.JobTable;
    auto release = dateField(t.value(r, JobColumn::ReleaseDate), s.DayFirstDates);
    if (!release) {
        s.dialogs().messageBox(QStringLiteral("Error in project release date in row ") +
                               QString::number(r + 1));
        return std::nullopt;
    }
    auto due = dateField(t.value(r, JobColumn::DueDate), s.DayFirstDates);
    if (!due) {
        s.dialogs().messageBox(QStringLiteral("Error in project due date in row ") + QString::number(r + 1));
        return std::nullopt;
    }
    auto priority = numberAsIs(t.value(r, JobColumn::Priority));
    if (!priority)
        return refuse(s, QStringLiteral("priority"), r);
    auto penalty = numberAsIs(t.value(r, JobColumn::Penalty));
    if (!penalty)
        return refuse(s, QStringLiteral("penalty"), r);
    auto qty = quantityField(t.value(r, JobColumn::Qty));
    if (!qty)
        return refuse(s, QStringLiteral("quantity"), r);
    QVariantList v{truthField(t.value(r, JobColumn::Select)),
                   *priority,
                   *penalty,
                   *release,
                   *due,
                   *qty,
                   textOrNull(t.value(r, JobColumn::Customer)),
                   textOrNull(t.value(r, JobColumn::PartNumber)),
                   textOrNull(t.value(r, JobColumn::PartDescription)),
                   textOrNull(t.value(r, JobColumn::SalesOrder))};
    if (withRevenue)
        v << QVariant(t.number(r, JobColumn::Revenue));
    v << QVariant(t.number(r, JobColumn::DemandRate));
    return v;
}

// The text fields the update writes in which the grid holds a text as a stored one whose
// bytes are no UTF-8 is read (as Windows-1252). Only these are read with the
// records: one the planner left as the load read it is not written, so that it keeps its
// bytes.
QStringList textFieldsAsRead(const GridTable& t)
{
    const QStringList updated = updatedFields(true);
    TextFields written;
    for (const auto& field : JobTextFields())
        if (updated.contains(field.second))
            written << field;
    return FieldsHoldingTextsAsRead(t, written);
}

// The fields and values of the update of stored record `rec`: every field, less the texts
// the planner left as the load read them.
void leaveTextsAsStored(const RecordSet& jobs, int rec, QStringList& fields, QVariantList& values)
{
    for (const QString& field : jobs.fieldNames()) {
        const qsizetype at = fields.indexOf(field);
        if (at >= 0 && textLeftAsRead(jobs.value(rec, field), values[at])) {
            fields.removeAt(at);
            values.removeAt(at);
        }
    }
}

} // namespace

bool UpdateJobsTableFromGrid(ProgramState& s, InputDatabase& db, const RecordSet& jobs)
{
    GridTable& t = s.JobTable;
    // A number cell that holds a text which is no number comes from a stored table: read
    // by its leading number it would be written as a number it is not ("5/h" as 5, a
    // Revenue of "lots" as 0).
    CellsWithoutNumbers cells;
    cells.addWorkOrders(t);
    if (cells.refuse(s.dialogs()))
        return false;
    t.sort(0, t.upperRow(), {{JobColumn::Id, GridTable::Order::Ascending, GridTable::Compare::Text}},
           s.DayFirstDates);
    // The rows of each work order in the sorted grid: a stored record takes the first of its
    // work order's rows that no record before it took, whatever order the database hands the
    // records out in (it puts the number 9 before 10, the grid "10" before "9").
    QHash<QString, QList<int>> rowsOf;
    for (int r = 0; r < t.rowCount(); ++r)
        rowsOf[t.text(r, JobColumn::Id)].append(r);

    const bool withRevenue = isTrue(s.HasRevenueColumn);
    const QStringList allFields = updatedFields(withRevenue);
    const QString sql = updateByRowidStatement(QStringLiteral("Jobs"), allFields);
    for (int rec = 0; rec < jobs.rowCount(); ++rec) {
        // A row is the work order the load reads it as; one it does not read stays as it is.
        const std::optional<QString> key = storedWorkOrderId(jobs.value(rec, QStringLiteral("Job_ID")));
        const auto rows = key ? rowsOf.find(*key) : rowsOf.end();
        if (rows == rowsOf.end() || rows->isEmpty())
            continue;
        const int row = rows->takeFirst();
        auto values = rowValues(s, row, withRevenue);
        if (!values)
            return false;
        QStringList fields = allFields;
        leaveTextsAsStored(jobs, rec, fields, *values);
        *values << jobs.value(rec, RowidField);
        if (!db.exec(fields.size() == allFields.size()
                         ? sql
                         : updateByRowidStatement(QStringLiteral("Jobs"), fields),
                     *values))
            return false;
    }
    return true;
}

namespace {
// One transaction around the merge: committed when it went through, rolled back on
// every other exit.
bool mergeEditsIntoJobs(ProgramState& s)
{
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        if (!PickedRows(QStringLiteral("Jobs")).check(db))
            return false;
        QString fields = QStringLiteral("rowid AS ") + RowidField + QStringLiteral(", Job_ID");
        for (const QString& field : textFieldsAsRead(s.JobTable))
            fields += QStringLiteral(", ") + quotedName(field);
        auto jobs =
            db.select(QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM Jobs ORDER BY Job_ID"));
        try {
            return jobs && UpdateJobsTableFromGrid(s, db, *jobs);
        } catch (const DataReadError&) {
            return false;
        }
    });
}
} // namespace

void SaveJobBasicInfo(ProgramState& s)
{
    BusyScope busy(s.dialogs());
    const bool saved = mergeEditsIntoJobs(s);
    s.dialogs().messageBox(
        saved ? QStringLiteral("Project Basic Info saved to Access file successfully")
              : withWriteReason(QStringLiteral("Failed to save basic Info"), s.InputDbConnection.get()));
}
