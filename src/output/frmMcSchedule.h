#pragma once
// "Resource Schedule": one resource's tasks in a time window, summarised (runs of
// processing merged) or in detail. Steps to the previous or next resource, limits the
// window to the first day or picks its ends, and opens a row's work order. Opened
// modally by the charts, which fill the resource schedule tables and set the members
// first (showResourceScheduleList).
#include "common/DateTime.h"
#include "gui/WindowController.h"
#include "output/McScheduleView.h"

#include <QPointer>
#include <optional>

class frmMcSchedule : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmMcSchedule;

    frmMcSchedule(ProgramState& state, WindowRegistry& registry);
    ~frmMcSchedule() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // Public members the opener sets; they keep their values while the window is closed
    // and follow the window's boxes and caption while it is open.
    int Resid = 0;        // index into ResourceRecords of the resource listed
    QString txtSt, txtFn; // the time window's ends as date-time texts
    QString gridCaption;

    // "<" and ">": the previous or next resource for the same window; nothing at the
    // ends, and nothing at all while the window's boxes hold no date.
    void cmdPreviousResource_Click();
    void cmdNextResource_Click();
    // "For First Day" and "Summarized" clicked.
    void chkFirstDay_Click();
    // "&Print": the resource's schedule for the window in force, on the registry's
    // printer ("Error in schedule display" when nothing was printed), then the list.
    void cmdPrint_Click();
    void showList();

    McScheduleView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    // The time window: the first day of the schedule with "For First Day" ticked, else
    // the boxes; nullopt when a box holds no date.
    std::optional<std::pair<DateSerial, DateSerial>> timeWindow() const;
    void stepTo(int resource);
    // Lists Resid for the window ("Error in schedule display" when that fails) and
    // shows the list.
    bool listWindow(DateSerial from, DateSerial to);
    enum class PairEnd { Start, Finish };
    void pickEnd(PairEnd end);
    void openJobOfRow(int row);
    void setCaption(const QString& caption);
    void setBox(PairEnd end, const QString& text);

    QPointer<McScheduleView> ui_;
};

// The caption "<" and ">" give: "Schedule of Res.:  R1   (85.50 % Util,  Capacity 2)".
QString ResourceScheduleCaption(const ProgramState& s, int resource);
