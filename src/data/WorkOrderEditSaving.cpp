#include "data/WorkOrderEditSaving.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/WriteValues.h"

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

// Qty is 1 unless the cell holds a number above 0.
std::optional<QVariant> quantityField(const QVariant& cell)
{
    if (cellText(cell).trimmed().isEmpty() || leadingNumber(cell) <= 0.0)
        return QVariant(1);
    return numberAsIs(cell);
}

// The values of row r for the update, or nullopt after a refused date (with its
// message) or a value a field cannot take.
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
    auto penalty = numberAsIs(t.value(r, JobColumn::Penalty));
    auto qty = quantityField(t.value(r, JobColumn::Qty));
    if (!priority || !penalty || !qty)
        return std::nullopt;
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

// The first row from `start` whose Work Order ID equals key exactly; -1 when none.
int findRow(const GridTable& t, const QString& key, int start)
{
    for (int i = start; i <= t.upperRow(); ++i)
        if (t.text(i, JobColumn::Id) == key)
            return i;
    return -1;
}

} // namespace

bool UpdateJobsTableFromGrid(ProgramState& s, InputDatabase& db, const RecordSet& jobs)
{
    GridTable& t = s.JobTable;
    const int last = t.upperRow();
    t.sort(0, last, {{JobColumn::Id, GridTable::Order::Ascending, GridTable::Compare::Text}},
           s.DayFirstDates);

    const bool withRevenue = isTrue(s.HasRevenueColumn);
    const QString sql = updateByRowidStatement(QStringLiteral("Jobs"), updatedFields(withRevenue));
    int start = 0;
    for (int rec = 0; rec < jobs.rowCount(); ++rec) {
        const QString key = cellText(jobs.value(rec, QStringLiteral("Job_ID")));
        const int row = findRow(t, key, start);
        if (row < 0) {
            start = 0;
            continue;
        }
        auto values = rowValues(s, row, withRevenue);
        if (!values)
            return false;
        *values << jobs.value(rec, RowidField);
        if (!db.exec(sql, *values))
            return false;
        start = row + 1;
        if (start > last)
            break;
    }
    return true;
}

namespace {
// One transaction around the merge: committed when it went through, rolled back on
// every other exit.
bool mergeEditsIntoJobs(ProgramState& s)
{
    if (!s.InputDbConnection || !s.InputDbConnection->isOpen())
        return false;
    InputDatabase& db = *s.InputDbConnection;
    TransactionGuard transaction(db);
    if (!transaction.started())
        return false;
    auto jobs = db.select(QStringLiteral("SELECT rowid AS ") + RowidField +
                          QStringLiteral(", Job_ID FROM Jobs ORDER BY Job_ID"));
    try {
        return jobs && UpdateJobsTableFromGrid(s, db, *jobs) && transaction.commit();
    } catch (const DataReadError&) {
        return false;
    }
}
} // namespace

void SaveJobBasicInfo(ProgramState& s)
{
    BusyScope busy(s.dialogs());
    const bool saved = mergeEditsIntoJobs(s);
    s.dialogs().messageBox(saved ? QStringLiteral("Project Basic Info saved to Access file successfully")
                                 : QStringLiteral("Failed to save basic Info"));
}
