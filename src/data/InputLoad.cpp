#include "data/InputLoad.h"

#include "common/ProgramState.h"
#include "data/GeneralOptions.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "data/ResourceReader.h"
#include "data/SetupTimesReader.h"
#include "data/TemplatePlanReader.h"
#include "data/WorkOrderReader.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

void showWait(ProgramState& s, bool visible)
{
    s.windows().setInputWaitVisible(visible);
}

// Lets a waiting window paint before the long reads start.
void processPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The grid tables every load creates afresh, without rows.
void createLoadTables(ProgramState& s)
{
    s.ResourceLocateTable = GridTable(0, ResourceLocateColumn::Count);
    s.WorkerLocateTable = GridTable(0, WorkerLocateColumn::Count);
    s.GroupTable = GridTable(0, GroupColumn::Count);
    s.ResourceGroupTable = GridTable(0, ResourceGroupColumn::Count);
    s.PlanQtyTable = GridTable(0, PlanQtyColumn::Count);
    s.TemplateOpTable = GridTable(0, TemplateOpColumn::Count);
    s.SeqDepSetupTable = GridTable(0, SeqDepSetupColumn::Count);
    s.ResourceTable.redim(0, ResourceColumn::Count, false);
}

// One start date per work order and one empty job record per row.
void prepareJobStarts(ProgramState& s, std::optional<DateSerial> start)
{
    const int n = s.JobTable.rowCount();
    const QDateTime when = start ? fromSerial(*start) : QDateTime::currentDateTime();
    s.JobStartDateTable = GridTable(n, JobStartDateColumn::Count);
    s.JobRecords.assign(std::size_t(n) + 1, JobRecord{});
    for (int i = 0; i < n; ++i) {
        s.JobStartDateTable.setValue(i, JobStartDateColumn::RowIndex, i + 1);
        s.JobStartDateTable.setValue(i, JobStartDateColumn::StartDate, when);
        s.JobRecords[std::size_t(i) + 1].RowIndex = i + 1;
    }
}

// Whether a read of the load met a damaged file. The load then ends, wherever it met it: a
// table read in part is no table, and a reader that passes over a missing table (the
// mapping, the templates, the setup times) must not pass over a damaged one.
bool metDamage(const ProgramState& s)
{
    return metDamage(s.InputDbConnection.get());
}

// Ends a load that failed: `failureText`, with the database's words for a damaged file.
bool failLoad(ProgramState& s, const QString& failureText)
{
    showWait(s, false);
    s.dialogs().messageBox(withDamage(failureText, s.InputDbConnection.get()));
    return false;
}

const char* const DetailCaptions[] = {"Work Order ID", "Start Time",       "Completion Time", "Due Date",
                                      "Delay",         "Priority",         "Demand",          "Customer Name",
                                      "Part Number",   "Part Description", "Sales Order",     "Revenue"};

} // namespace

void BuildOutputColumnTitles(ProgramState& s)
{
    const int rows = s.OptionalJobColumnCount + 6;
    s.JobDetailTable = GridTable(rows, JobDetailColumn::Count);
    for (int r = 0; r < rows && r < 12; ++r)
        s.JobDetailTable.setValue(r, JobDetailColumn::Caption, QString::fromLatin1(DetailCaptions[r]));
}

bool InitInputArrays(ProgramState& s)
{
    try {
        processPendingEvents();
        s.ResourceTable.redim(0, ResourceColumn::Count, false);
        s.WorkerLocateTable.redim(0, WorkerLocateColumn::Count, false);
        s.ResourceLocateTable.sort(
            {{ResourceLocateColumn::ResourceId, GridTable::Order::Ascending, GridTable::Compare::Text}});
        s.ResourceGroupTable.redim(0, ResourceGroupColumn::Count, false);
        s.JobLocateTable = GridTable(0, JobLocateColumn::Count);
        // The part numbers and stages belong to the input that was open before.
        s.PartCollections.assign(1, PartCollectionRecord{});
        s.Stages.assign(1, StageRecord{});
        s.StageCount = 0;
        BuildOutputColumnTitles(s);
        s.OptionalJobColumnNames = QStringList{QString()};
        for (int k = 1; k <= s.OptionalJobColumnCount; ++k)
            s.OptionalJobColumnNames << s.JobDetailTable.text(k + 5, JobDetailColumn::Caption);
    } catch (...) {
        s.dialogs().messageBox(QStringLiteral("Inputting is not successful."));
        return false;
    }
    return true;
}

bool ReadInputDatabase(ProgramState& s, std::optional<DateSerial> start, const WorkOrderFileReader& readCsv)
{
    s.InputCollected = TruthFalse;
    s.JobInfoReady = TruthFalse;
    s.ScheduleAvailable = TruthFalse;
    s.SetupMatricesReady = TruthFalse;
    if (!InitInputArrays(s))
        return false;

    showWait(s, true);
    processPendingEvents();
    const MappedReadScope mappedReads(s.InputDbConnection.get());
    QString failureText = QStringLiteral("Failed to take input");
    s.HasRevenueColumn = TruthFalse;
    s.StoredWorkOrderIds.clear();
    try {
        bool workOrders = false;
        if (s.JobInputFromCSV != 0) {
            workOrders = readCsv && readCsv(s);
            // Work orders from the CSV files take the place of those the database holds:
            // saved, they replace every work order a load from the database would read.
            if (workOrders && s.InputDbConnection)
                s.StoredWorkOrderIds = WorkOrderIdsInDatabase(*s.InputDbConnection).value_or(QSet<QString>());
        } else {
            workOrders = OpenJobAndTaskTables(s);
            if (workOrders)
                ReadSequenceDependentTimes(s);
        }
        // The work-order readers mark the input; it counts only once everything is in.
        s.InputCollected = TruthFalse;
        if (!workOrders || metDamage(s))
            return failLoad(s, failureText);
        ReadRoutingTemplates(s);
        if (metDamage(s))
            return failLoad(s, failureText);
        const bool resources = ReadResourcesAndGroups(s, start);
        if (metDamage(s))
            return failLoad(s, failureText);
        // A failed read of the resources has named itself.
        if (!resources) {
            showWait(s, false);
            return false;
        }
        showWait(s, false);
        failureText = QStringLiteral("Failed in job creation");
        prepareJobStarts(s, start);
        ReadProductionPlanQty(s);
        if (metDamage(s))
            return failLoad(s, failureText);
    } catch (...) {
        return failLoad(s, failureText);
    }
    s.InputCollected = TruthTrue;
    return true;
}

bool LoadInputFile(ProgramState& s, std::optional<DateSerial> start, const WorkOrderFileReader& readCsv)
{
    if (!OpenInputDatabase(s))
        return false;
    // A failed options read has named what it left as it was; the load goes on with the
    // options stored so far, but not past a damaged file.
    ReadGeneralOptions(s);
    if (metDamage(s))
        return failLoad(s, QStringLiteral("Failed to take input"));
    createLoadTables(s);
    if (!ReadInputDatabase(s, start, readCsv))
        return false;
    s.WeekdayNames = weekdayNames();
    showWait(s, false);
    return true;
}
