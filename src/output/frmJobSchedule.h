#pragma once
// "Work Order Schedule": one work order after a run, its detail rows, then a header
// row and one row per operation. Steps to the previous or next work order in display
// order and opens the work-order editor on it. Opened modally by ShowJobDelayDetails,
// which fills JobDetailTable and sets JobIndex first.
#include "common/GridTable.h"
#include "gui/GridModel.h"
#include "gui/WindowController.h"
#include "output/JobScheduleView.h"

#include <QPointer>

class frmJobSchedule : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmJobSchedule;

    frmJobSchedule(ProgramState& state, WindowRegistry& registry);
    ~frmJobSchedule() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // Public members; they keep their values while the window is closed.
    int JobIndex = 0;           // index into JobRecords of the work order shown
    bool blnOpenStatus = false; // true from the end of the load until the window unloads

    // "<" and ">": the previous or next work order in JobDisplayOrder; nothing at the ends.
    void cmdPreviousJob_Click();
    void cmdNextJob_Click();
    // "&Job Info": the work-order editor, opened afresh and modal on this work order;
    // nothing when the job names no loaded work order.
    void cmdJobInfo_Click();
    // "&Print": the "Schedule Details for WO" report of the work order shown, on the
    // registry's printer; false when nothing was printed.
    bool cmdPrint_Click();

    // The display position (1 .. upper bound of JobDisplayOrder; 0 when not found).
    int displayPosition() const { return position_; }
    const GridTable& table() const { return table_; }
    JobScheduleView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    // Fills the grid from JobDetailTable and the job's operations.
    void FillJobScheduleGrid();
    // The details of JobIndex, then the grid (no window opens).
    void ShowJobInfo();
    void stepTo(int position);
    CellStyle cellStyle(int row, int column) const;

    QPointer<JobScheduleView> ui_;
    GridTable table_{1, 5};
    int position_ = 0;
};
