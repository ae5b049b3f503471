#pragma once
// The schedule output window: every finished run is first shown here. Its load
// creates DetailScheduleTable and JobSummaryTable and lists the whole schedule; the
// tables stay program-wide after the window closes.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/TableColumns.h"
#include "gui/WindowController.h"

#include "output/SimOutputView.h"
#include "output/WindowBar.h"

#include <QPointer>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct ListingTotals;
class GridView;
class QLineEdit;

class frmSimOutput : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmSimOutput;

    frmSimOutput(ProgramState& state, WindowRegistry& registry);
    ~frmSimOutput() override;

    // Refills both result tables with the work orders that start between startFrom and
    // startTo and finish between finishFrom and finishTo (bounds included), and writes
    // the listing's counts and the run's measures into the summary tab.
    void FillTDBGrids(DateSerial startFrom, DateSerial startTo, DateSerial finishFrom, DateSerial finishTo);

    // The resource hours for the window in txtSt and txtFn into UtilizationTable.
    bool ComputeResourceHours();
    // Puts the resource list (and MachineListTable) in resource order and shows it.
    void ShowResourceList();
    // "Compute Hours": the hours for txtSt and txtFn, the list and its bars; the charts
    // drawn from the old hours close.
    void cmdComputeMcHours_Click();
    // Draws the utilisation bars beside the rows the list shows ("Show Util. Graph").
    void showUtilizationBars();
    // A click on a header of the resource list: flips the order shared with the summary
    // grid and sorts by that column (column 0 sorts nothing); "Sorting failed".
    void resourceListHeaderClicked(int column);
    // The hidden selection commands of the resource list.
    void cmdSelectAllMachines_Click();
    void cmdUndoSelectAllMachines_Click();
    void chkSortResourcesBySelection_Click(bool ticked);
    void cmdSelectResource_Click();
    // "&Show Schedule": refills both tables for the selected time-window option once
    // txtT1 and txtT2 read as dates ("Starting date ... is invalid." otherwise).
    void cmdShowSchedule_Click();
    // The same refill without the checks: a box that is no date ends it silently.
    void ShowScheduleUnchecked();
    // The first selected time-window option in the order All, AA ... CC.
    std::optional<WindowOption> selectedWindowOption() const;

    // Sizes the six labels of the window bar for the cuts T1 and T2.
    void ScaleWindowBar(DateSerial t1, DateSerial t2);
    // Colours the window bar for the selected time-window option.
    void HighlightWindowOption();

    // The resource-hours window as the boxes hold it; reading them loads the window.
    QString txtSt();
    QString txtFn();

    // Marks kept per job (1 .. JobCount) and per resource-list row (1 .. rows).
    const std::vector<std::uint8_t>& jobSelection() const { return jobSelection_; }
    const std::vector<std::uint8_t>& resourceSelection() const { return resourceSelection_; }

    // "&Locate Job": the Locate list of jobs; the chosen job (job 1 when none was
    // chosen) becomes the current row of both grids where they list it.
    void cmdLocateJob_Click();

    // "Sort by start time": the detail table by start when ticked, else in listing order.
    void chkSort_Click(bool ticked);
    // "Select &All Jobs" marks every listed work order, remembering the marks it
    // replaced; "&Undo" puts them back. Each acts once until the other has.
    void cmdSelectAllJobs_Click();
    void cmdUndoSelectAllJobs_Click();
    // The hidden "Sort by Selection": marked work orders first.
    void chkSortJobsBySelection_Click(bool ticked);
    // A click on a header of the summary grid: flips the order shared with the resource
    // list, sorts by that column where it sorts, and moves to the first row.
    void summaryHeaderClicked(int column);

    // The print buttons: the job summary ("Pri&nt"), the resource list ("P&rint Res.
    // List"), the schedules of the resources ("Prin&t Schedules"), and the hidden
    // "&Print" that sends one empty line.
    void cmdJobSummary_Click();
    void cmdPrintTable_Click();
    void cmdPrintTodaySchedulesForAllRes_Click();
    void cmdPrint_Click();
    // The save buttons: ProjectSummary.csv and ResourceSummary.csv in the program's folder.
    void cmdSaveJobSummary_Click();
    void cmdSaveResourceSummary_Click();

    // Empties the message box of the summary tab (the toolbar's Output does).
    void clearMessageText();

    // A schedule made without a Schedule run (a re-plan from the Gantt chart): an open
    // window lists it as reopening would; for a closed one the tables are listed as its
    // opening lists them (ListWholeSchedule) and it stays closed, so that what is saved
    // or printed from them is that schedule.
    void ListNewSchedule();

    // The widgets while the window is loaded, nullptr otherwise.
    SimOutputView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    // Hangs the sort, mark, print and save commands on their controls.
    void connectCommands(SimOutputView& v);
    void placeWindow();
    void applySavedLayouts();
    // The box format of the window's start and end: four-digit years.
    QString boxDateTime(DateSerial t) const;
    bool readBoxDate(const QString& text, DateSerial& out) const;
    void showScheduleFor(DateSerial t1, DateSerial t2);
    // The result grids shown again after a listing, and its totals in the labels when it
    // succeeded.
    void showListing(bool ok, const ListingTotals& totals);
    // A double click on a row of a result grid: that row's work order in detail.
    void openJobOfRow(const GridTable& table, int row);
    // A double click on one box of a start/finish pair (txtT1/txtT2, txtSt/txtFn):
    // picks its date and takes it when the pair stays in order; the time-window
    // boxes also keep inside the schedule and rescale the bar.
    enum class PairEnd { Start, Finish };
    void pickPairDate(QLineEdit& box, QLineEdit& partner, PairEnd end, bool timeWindow);

    // The job a row of a result table names (1 .. JobCount), 0 for none.
    int jobOfRow(const GridTable& table, int row) const;
    // The from and to dates of the printed schedules, nullopt when the boxes hold none.
    std::optional<std::pair<DateSerial, DateSerial>> printedScheduleWindow() const;

    // The resource list's row change: the resource's ID, and its tasks over the whole
    // schedule in the worker grid.
    void resourceRowChanged(int row);
    // The resource a row of UtilizationTable names (1 .. ResourceCount), 0 for none.
    int resourceOfListRow(int row) const;

    QPointer<SimOutputView> ui_;
    bool loading_ = false;
    bool barsShown_ = false;
    // 0 ascending, 1 descending; the summary grid's header sort shares it.
    std::uint8_t headerSortOrder_ = 0;
    int allResourcesSelected_ = 0; // -1 once every resource was selected
    int allJobsSelected_ = 0;      // -1 once every listed work order was selected
    std::vector<std::uint8_t> jobSelection_{0};
    std::vector<std::uint8_t> resourceSelection_{0};
    // One resource's summarised schedule shows here until a resource is chosen.
    GridTable workerSchedule_{0, ResourceScheduleColumn::Count};
};
