#pragma once
// "Group Schedule": the group schedule of the last run one group at a time, a list of
// the groups beside a grid of the selected group's operations in start order. A double
// click opens the work order's detail; "&Save" writes the group's rows as CSV.
#include "common/GridTable.h"
#include "gui/WindowController.h"
#include "output/GroupScheduleView.h"

#include <QPointer>
#include <vector>

class frmGroupSchedule : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmGroupSchedule;

    frmGroupSchedule(ProgramState& state, WindowRegistry& registry);
    ~frmGroupSchedule() override;

    // Public members; they keep their values while the window is closed.
    int WcIndex = 0;            // the selected group, from 1
    bool blnWcSched = false;    // a list click shows the group only while set (set at load)
    bool blnOpenStatus = false; // true from the end of the load until the window unloads

    // Rebuilds the group list and the list box from GroupScheduleTable and selects the
    // first line; false when there is no group to select.
    bool FillListGroup();
    // Fills the window's table with group k's rows; with display the start and finish
    // show as date-time texts, otherwise every cell is copied as it stands.
    void FillXarrTempFprGroupSchedule(int k, bool display);
    // Every row of GroupScheduleTable to GroupSchedules.csv in the program's folder,
    // the task in exactly 45 characters and the times in whole seconds.
    void SaveGroupSchedules();
    // Groups DetailScheduleTable's rows by resource, then rebuilds the group list from
    // the group schedule; the table ends sorted by its column 7 again.
    bool ListWorkCentersForSchedule();
    bool ListWorkCenters() { return false; }
    bool SaveChanges() { return false; }

    void cmdSaveSched_Click();
    // The list box's line k - 1 is group k; first row of group k in GroupScheduleTable.
    int groupFirstRow(int k) const;
    int groupCount() const { return int(groupResource_.size()) - 1; }
    const GridTable& table() const { return table_; }
    GroupScheduleView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void lstWC_Click();
    void showGroup();
    void gridDoubleClicked(int row);
    void recordGroups(const GridTable& t, int column);

    QPointer<GroupScheduleView> ui_;
    GridTable table_;
    // Element k (from 1): group k's resource and first row; groupFirst_ ends with the
    // table's row count, so group k owns rows groupFirst_[k] .. groupFirst_[k + 1] - 1.
    std::vector<int> groupResource_{0};
    std::vector<int> groupFirst_{0};
};
