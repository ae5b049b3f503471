// The commands of the schedule output window that act on the listed work orders and
// resources: the orders of the result tables, marking every work order, printing and
// saving the summaries.
#include "output/frmSimOutput.h"

#include "common/LinePrinter.h"
#include "common/ProgramState.h"
#include "common/RowMarks.h"
#include "data/ScheduleCsvWriters.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/PrintedReports.h"
#include "measures/ResultTableOrders.h"
#include "output/SimOutputView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
constexpr auto ProjectSummaryFile = "ProjectSummary.csv";
constexpr auto ResourceSummaryFile = "ResourceSummary.csv";
} // namespace

void frmSimOutput::connectCommands(SimOutputView& v)
{
    connect(v.chkSort, &QCheckBox::toggled, this, &frmSimOutput::chkSort_Click);
    connect(v.cmdSelectAllJobs, &QPushButton::clicked, this, &frmSimOutput::cmdSelectAllJobs_Click);
    connect(v.cmdUndoSelectAllJobs, &QPushButton::clicked, this, &frmSimOutput::cmdUndoSelectAllJobs_Click);
    connect(v.chkSortJobsBySelection, &QCheckBox::toggled, this, &frmSimOutput::chkSortJobsBySelection_Click);
    connect(v.TDBGridSummary, &GridView::headerClicked, this, &frmSimOutput::summaryHeaderClicked);
    connect(v.cmdJobSummary, &QPushButton::clicked, this, &frmSimOutput::cmdJobSummary_Click);
    connect(v.cmdSaveJobSummary, &QPushButton::clicked, this, &frmSimOutput::cmdSaveJobSummary_Click);
    connect(v.cmdSaveResourceSummary, &QPushButton::clicked, this,
            &frmSimOutput::cmdSaveResourceSummary_Click);
    connect(v.cmdPrintTable, &QPushButton::clicked, this, &frmSimOutput::cmdPrintTable_Click);
    connect(v.cmdPrintTodaySchedulesForAllRes, &QPushButton::clicked, this,
            &frmSimOutput::cmdPrintTodaySchedulesForAllRes_Click);
    connect(v.cmdPrint, &QPushButton::clicked, this, &frmSimOutput::cmdPrint_Click);
}

void frmSimOutput::chkSort_Click(bool ticked)
{
    // The table is program-wide, so it is sorted even when the window is not loaded; only the grid
    // refresh needs ui_.
    SortDetailSchedule(state().DetailScheduleTable, ticked);
    if (ui_)
        ui_->TDBGridDetailSchedule->refresh();
}

void frmSimOutput::cmdSelectAllJobs_Click()
{
    // -1 means Select All has run with no Undo since, and returning keeps a second click from
    // replacing the marks that jobSelection_ holds from the first.
    if (allJobsSelected_ == -1)
        return;
    // The lambda turns a table row into its job number through jobOfRow, which gives 0 for a row
    // that names no job.
    const GridTable& t = state().JobSummaryTable;
    MarkAllRows(state().JobSummaryTable, JobSummaryColumn::Select, jobSelection_,
                [this, &t](int row) { return jobOfRow(t, row); });
    if (ui_)
        ui_->TDBGridSummary->refresh();
    allJobsSelected_ = -1;
}

void frmSimOutput::cmdUndoSelectAllJobs_Click()
{
    if (allJobsSelected_ == 0)
        return;
    const GridTable& t = state().JobSummaryTable;
    RestoreRowMarks(state().JobSummaryTable, JobSummaryColumn::Select, jobSelection_,
                    [this, &t](int row) { return jobOfRow(t, row); });
    if (ui_)
        ui_->TDBGridSummary->refresh();
    allJobsSelected_ = 0;
}

void frmSimOutput::chkSortJobsBySelection_Click(bool ticked)
{
    SortJobSummaryBySelection(state().JobSummaryTable, ticked);
    if (!ui_)
        return;
    ui_->TDBGridSummary->refresh();
    // Only a ticked box moves the cursor to the top, where the marked orders now stand.
    if (ticked)
        ui_->TDBGridSummary->setCurrentRow(0);
}

void frmSimOutput::summaryHeaderClicked(int column)
{
    ProgramState& s = state();
    // The order flips before sorting and is shared with the resource list: from 0, a first click
    // here sorts descending, but after one click on the resource list's header it sorts ascending.
    headerSortOrder_ = std::uint8_t(1 - headerSortOrder_);
    const auto order = headerSortOrder_ == 0 ? GridTable::Order::Ascending : GridTable::Order::Descending;
    try {
        // A column without a key (nullopt) sorts nothing, yet the order has still flipped and the
        // grid still refreshes and moves to row 0.
        if (const auto key = JobSummaryHeaderKey(column, order))
            s.JobSummaryTable.sort({*key});
    } catch (...) {
        // Any exception from choosing the key or sorting ends here without a refresh; the flipped
        // order is kept.
        s.dialogs().messageBox(QStringLiteral("Sorting failed"));
        return;
    }
    if (!ui_)
        return;
    GridView& summary = *ui_->TDBGridSummary;
    summary.refresh();
    summary.setCurrentRow(0);
}

void frmSimOutput::cmdJobSummary_Click()
{
    BusyScope busy(state().dialogs());
    PrintJobSummary(state(), registry().printer());
}

void frmSimOutput::cmdPrintTable_Click()
{
    BusyScope busy(state().dialogs());
    PrintResourceUtilization(registry().printer(), state().UtilizationTable, txtSt(), txtFn());
}

std::optional<std::pair<DateSerial, DateSerial>> frmSimOutput::printedScheduleWindow() const
{
    const ProgramState& s = state();
    // First-day printing ignores the boxes and runs from ScheduleStart to the next whole day
    // serial, e.g. 45000.25 gives 45000.25 to 45001.0.
    if (ui_->chkFirstDay->isChecked())
        return std::pair{s.ScheduleStart, std::floor(s.ScheduleStart) + 1.0};
    DateSerial from = 0, to = 0;
    // A box that holds no date gives nullopt with no message, and the caller then prints no
    // schedule.
    if (!readBoxDate(ui_->txtSt->text(), from) || !readBoxDate(ui_->txtFn->text(), to))
        return std::nullopt;
    return std::pair{from, to};
}

void frmSimOutput::cmdPrintTodaySchedulesForAllRes_Click()
{
    // printedScheduleWindow and the check box below use ui_ without testing it, so the window is
    // loaded first.
    load();
    ProgramState& s = state();
    LinePrinter& printer = registry().printer();
    if (const auto window = printedScheduleWindow()) {
        BusyScope busy(s.dialogs());
        const bool selectedOnly = ui_->chkSelectedResources->isChecked();
        const GridTable& t = s.UtilizationTable;
        // Rows go out in the list's current order, so any header or selection sort decides the
        // print order.
        for (int row = 0; row < t.rowCount(); ++row) {
            const int r = resourceOfListRow(row);
            // With chkSelectedResources ticked, a row prints only if it names a resource that has
            // tasks and its Select cell holds -1; unticked, each row of the list is passed on.
            if (selectedOnly && !(r && s.ResourceRecords[std::size_t(r)].taskCount() > 0 &&
                                  t.number(row, UtilizationColumn::Select) == -1))
                continue;
            PrintResourceSchedule(s, printer, r, window->first, window->second);
        }
    }
    printer.setOrientation(Portrait);
}

void frmSimOutput::cmdPrint_Click()
{
    LinePrinter& printer = registry().printer();
    // Every failure is passed over: the document ends with what it holds.
    printer.setOrientation(Landscape);
    printer.print();
    printer.endDoc();
}

void frmSimOutput::cmdSaveJobSummary_Click()
{
    ProgramState& s = state();
    // The message appears only when SaveProjectSummary reports success; a failed save shows
    // nothing here.
    if (SaveProjectSummary(s, s.programFile(QLatin1String(ProjectSummaryFile))))
        s.dialogs().messageBox(QStringLiteral("Summary saved in file ") + QLatin1String(ProjectSummaryFile));
}

void frmSimOutput::cmdSaveResourceSummary_Click()
{
    ProgramState& s = state();
    if (SaveResourceSummary(s, s.programFile(QLatin1String(ResourceSummaryFile))))
        s.dialogs().messageBox(QStringLiteral("Resource list saved in file ") +
                               QLatin1String(ResourceSummaryFile));
}
