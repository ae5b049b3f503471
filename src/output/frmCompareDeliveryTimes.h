#pragma once
// "Changes in Order Completion Times": every work order's completion now and in an
// earlier schedule, and the average work in process then and now. Modal: the opener
// sets SelectPurpose and shows it.
#include "common/GridTable.h"
#include "gui/GridModel.h"
#include "gui/WindowController.h"
#include "output/CompareDeliveryTimesView.h"

#include <QPointer>
#include <array>
#include <cstdint>

class frmCompareDeliveryTimes : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmCompareDeliveryTimes;

    frmCompareDeliveryTimes(ProgramState& state, WindowRegistry& registry);
    ~frmCompareDeliveryTimes() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // 1 compares with the previous Schedule command (the main window's Compare), 0 with
    // the schedule before the last Gantt chart drag (the chart's Show Changes).
    std::uint8_t SelectPurpose = 1;

    // The comparison rows the grid shows.
    const GridTable& rows() const { return rows_; }
    CompareDeliveryTimesView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void CompareWithPreviousSchedule();
    void CompareWithPreviousPlan();
    void chkCompPrevPlan_Toggled(bool ticked);
    void headerClicked(int column);
    void fitGridWidth();
    void showWip(double previous);
    void showRows();
    CellStyle cellStyle(int row, int column) const;

    QPointer<CompareDeliveryTimesView> ui_;
    GridTable rows_;
    std::array<GridTable::Order, 9> directions_{};
};
