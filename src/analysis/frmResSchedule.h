#pragma once
// The daily schedule window: the last schedule of one resource at a time, one column
// per day with the time of day running downwards. It keeps the size and slider presets
// of the main window while closed; every scheduling run unloads it.
#include "analysis/DailySchedule.h"
#include "charts/ResourceScheduleList.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <array>
#include <optional>

class ResScheduleView;

class frmResSchedule : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmResSchedule;

    frmResSchedule(ProgramState& state, WindowRegistry& registry);

    // Twips, preset by the main window at start-up and kept at every resize.
    double formWidth = 0.0;
    double formHeight = 0.0;
    // The slider position the next load starts from, kept when the window unloads.
    double sldTimeVal = 0.0;

    // The saved view of the chart frame: nothing restores one in this window, and a load
    // without one takes the slider from sldTimeVal.
    bool CurrentSettingsYN = false;
    std::int64_t InitTime = 0;
    void Current_GanttChartSettings() { CurrentSettingsYN = true; }

    // Draws the chart of the selected resource.
    void DrawResDailySchedule();

    int selectedResource() const { return selected_; }
    const DailyOperationTable& dailyOperations() const { return table_; }
    // The schedule list last opened by "Table View".
    std::optional<ResourceScheduleListing> scheduleListing;

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void connectControls(ResScheduleView& v);
    bool FillResourceList();
    void resourceClicked(int row);
    void ArrangeChartControls();
    void layOut(double chartWidth);
    void sliderMoved(int value);
    void scrolled(int value);
    void cmdTableView_Click();
    void markPressed(double x, Qt::MouseButton button);
    void markMoved(double x, Qt::MouseButtons buttons);
    void markReleased(Qt::MouseButton button);

    QPointer<ResScheduleView> ui_;
    // The three guards of the window's start.
    bool resizeOn_ = false;
    bool filling_ = false;
    bool sliderArmed_ = false;
    int selected_ = 1;
    std::int64_t firstDay_ = 1;
    double columnWidth_ = 200.0;
    std::int64_t startSecond_ = 0;
    DailyOperationTable table_;
    std::array<QColor, 20> barColors_{};
    bool markActive_ = false;
};
