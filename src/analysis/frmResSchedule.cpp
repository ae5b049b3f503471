/*
 * Runs the daily schedule window for one resource. createView builds the view and wires its list,
 * check boxes, slider, scroll bar, buttons and chart mouse signals to this controller. onLoaded
 * places the window, restores the slider and fills the resource list, and only then switches on
 * the resize rule; from then on each resize lays out the chart and lists and draws the current
 * resource. A list choice fills table_ with that resource's daily operations and redraws, while
 * the slider and scroll bar change the column width and first day and redraw. The flags resizeOn_,
 * filling_ and sliderArmed_ keep signals raised during setup from drawing early.
 */
#include "analysis/frmResSchedule.h"

#include "analysis/ResScheduleView.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowRegistry.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {
// Twips: placeWindow gets the left and top, and a load raises a smaller saved width or height to
// SmallestSide.
constexpr double WindowLeft = 200.0, WindowTop = 20.0, SmallestSide = 7000.0;

// A ranking of the current resources by utilisation: every place names one of them.
bool hasUtilRanking(const ProgramState& s)
{
    // ResourceUtilOrder is read from index 1, so it needs ResourceRowCount + 1 elements. With 3
    // resources that means a size of at least 4, with entries 1 to 3 each within 1..3. Element 0
    // is not checked.
    const auto& order = s.ResourceUtilOrder;
    if (int(order.size()) < s.ResourceRowCount + 1)
        return false;
    for (int i = 1; i <= s.ResourceRowCount; ++i)
        if (order[std::size_t(i)] < 1 || order[std::size_t(i)] > s.ResourceRowCount)
            return false;
    return true;
}
} // namespace

frmResSchedule::frmResSchedule(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmResSchedule::createView()
{
    auto* v = new ResScheduleView;
    ui_ = v;
    // Each new view starts with every flag false; onLoaded later sets sliderArmed_, and sets
    // resizeOn_ only after a successful fill.
    resizeOn_ = filling_ = sliderArmed_ = markActive_ = false;
    connectControls(*v);
    return v;
}

void frmResSchedule::connectControls(ResScheduleView& v)
{
    connect(v.lstResources, &QListWidget::currentRowChanged, this, &frmResSchedule::resourceClicked);
    // A click on the line already current (after a refill) chooses it too.
    connect(v.lstResources, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The test compares resource indices, not rows. A click on the row that is already current
        // raises no currentRowChanged, and FillResourceList makes row 0 current with signals
        // blocked, so this handler is what picks it up.
        if (ui_ && item->data(Qt::UserRole).toInt() != selected_)
            resourceClicked(ui_->lstResources->row(item));
    });
    connect(v.chkResOrder, &QCheckBox::toggled, this, [this] { FillResourceList(); });
    connect(v.chkDottedLines, &QCheckBox::toggled, this, [this] { DrawResDailySchedule(); });
    connect(v.cmdTableView, &QPushButton::clicked, this, &frmResSchedule::cmdTableView_Click);
    connect(v.cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v.sldTimeScale, &QSlider::valueChanged, this, &frmResSchedule::sliderMoved);
    connect(v.hScrInitTime, &QScrollBar::valueChanged, this, &frmResSchedule::scrolled);
    connect(v.PicGanttChart, &ChartCanvas::mousePressed, this,
            [this](QPointF p, Qt::MouseButton button) { markPressed(p.x(), button); });
    connect(v.PicGanttChart, &ChartCanvas::mouseMoved, this,
            [this](QPointF p, Qt::MouseButtons buttons) { markMoved(p.x(), buttons); });
    connect(v.PicGanttChart, &ChartCanvas::mouseReleased, this,
            [this](QPointF, Qt::MouseButton button) { markReleased(button); });
    // Does nothing until a successful onLoaded sets resizeOn_, and nothing while the outer window
    // is minimized.
    v.setResizeRule([this] {
        QWidget* outer = outerWidget();
        if (resizeOn_ && outer && !outer->isMinimized())
            ArrangeChartControls();
    });
}

// The load arranges the window and fills the list; the resize that follows the show
// draws the chart.
void frmResSchedule::onLoaded()
{
    ProgramState& s = state();
    ResScheduleView& v = *ui_;
    resizeOn_ = false;
    formWidth = std::max(formWidth, SmallestSide);
    formHeight = std::max(formHeight, SmallestSide);
    placeWindow(ui_, WindowLeft, WindowTop, formWidth, formHeight);
    // Without a saved view, the slider takes the kept sldTimeVal rounded half to even (2.5 gives
    // 2). Its signal is blocked and sliderMoved is not yet armed, so no draw happens before the
    // list exists.
    if (!CurrentSettingsYN) {
        const QSignalBlocker quiet(v.sldTimeScale);
        v.sldTimeScale->setValue(int(roundHalfEven(sldTimeVal)));
        InitTime = 0;
    }
    sliderArmed_ = true;
    // The load takes 200 twips off the chart width beside DailyChartLeft; a resize takes 500.
    layOut(v.windowTwips().width() - DailyChartLeft - 200.0);
    firstDay_ = 1;
    columnWidth_ =
        dayColumnWidth(v.sldTimeScale->value(), v.sldTimeScale->minimum(), v.sldTimeScale->maximum());
    startSecond_ = startSecondOfDay(s);
    // The table is emptied, so no earlier listing is drawn until a resource is chosen.
    table_ = DailyOperationTable{};
    barColors_ = InitBarColors(s.GanttNofColors);
    selected_ = 1;
    // The scroll bar is set to day 1 and the resize rule enabled only when the list filled without
    // error; after a failed fill, resizes never draw.
    if (FillResourceList()) {
        const QSignalBlocker quiet(v.hScrInitTime);
        v.hScrInitTime->setRange(0, 9600);
        v.hScrInitTime->setPageStep(10);
        v.hScrInitTime->setSingleStep(1);
        v.hScrInitTime->setValue(1);
        resizeOn_ = true;
    }
}

void frmResSchedule::onUnloading()
{
    // The slider position is kept for the next load.
    sldTimeVal = ui_->sldTimeScale->value();
}

void frmResSchedule::layOut(double chartWidth)
{
    ui_->layOut(chartWidth, ui_->windowTwips().height());
}

// The resources by index, or by utilisation while "Order by Util. %" is ticked and the
// current resources have a ranking; the first line selected without acting on it.
bool frmResSchedule::FillResourceList()
{
    if (!ui_)
        return false;
    const ProgramState& s = state();
    QListWidget& list = *ui_->lstResources;
    filling_ = true;
    const QSignalBlocker quiet(list);
    list.clear();
    // A ticked box still falls back to index order when the ranking is not valid for the current
    // resources.
    const bool byUtil = ui_->chkResOrder->isChecked() && hasUtilRanking(s);
    bool ok = true;
    for (int i = 1; i <= s.ResourceRowCount; ++i) {
        const int r = byUtil ? s.ResourceUtilOrder[std::size_t(i)] : i;
        // An index outside ResourceRecords ends the fill early, leaving the lines added so far and
        // returning false.
        if (r < 1 || std::size_t(r) >= s.ResourceRecords.size()) {
            ok = false;
            break;
        }
        auto* item = new QListWidgetItem(s.ResourceRecords[std::size_t(r)].ResID, &list);
        // The item carries its resource index, which resourceClicked reads instead of the row; in
        // utilisation order, row 0 holds resource ResourceUtilOrder[1].
        item->setData(Qt::UserRole, r);
    }
    // The list's signals are blocked, so making row 0 current neither calls resourceClicked nor
    // changes selected_.
    if (list.count() > 0)
        list.setCurrentRow(0);
    filling_ = false;
    return ok;
}

void frmResSchedule::resourceClicked(int row)
{
    // Rows announced during a refill and rows out of range are ignored; currentRow is -1 on an
    // empty list.
    if (filling_ || !ui_ || row < 0 || row >= ui_->lstResources->count())
        return;
    selected_ = ui_->lstResources->item(row)->data(Qt::UserRole).toInt();
    ListResourceDailyOperations(table_, state(), selected_, startSecond_);
    DrawResDailySchedule();
}

// Every resize: the window's size is kept for the next load, the chart follows it, and
// the selected line is listed and drawn again.
void frmResSchedule::ArrangeChartControls()
{
    const QSizeF size = ui_->windowTwips();
    formWidth = size.width();
    formHeight = size.height();
    layOut(size.width() - DailyChartLeft - 500.0);
    // The current row is listed and drawn again at the new size.
    resourceClicked(ui_->lstResources->currentRow());
}

void frmResSchedule::DrawResDailySchedule()
{
    load();
    ResScheduleView& v = *ui_;
    ChartCanvas& box = *v.PicGanttChart;
    // Every draw raises the maximum to 32000, above the 9600 set at load.
    v.hScrInitTime->setMaximum(32000);
    // The marker keeps its x and is fitted to the chart's current height.
    v.lnMark->place(v.lnMark->xTwips(), box.heightTwips(), 0.0);
    const DailyView view{
        box.widthTwips(), box.heightTwips(), columnWidth_, firstDay_, v.chkDottedLines->isChecked(),
        startSecond_};
    Drawing chart;
    const bool drawn = drawResDailySchedule(chart, view, table_, state(), selected_, barColors_);
    // The drawing is shown even when it failed. The title and CurrentSettingsYN change only on
    // success, so the next load again takes the slider from sldTimeVal.
    box.setDrawing(std::move(chart));
    if (!drawn) {
        state().dialogs().messageBox(QStringLiteral("Error in Daily Resource Schedule Chart"));
        return;
    }
    v.setWindowTitle(dailyScheduleCaption(state(), selected_));
    CurrentSettingsYN = false;
}

void frmResSchedule::sliderMoved(int value)
{
    if (!sliderArmed_ || !ui_)
        return;
    const QSlider& slider = *ui_->sldTimeScale;
    // The column width follows the slider's position within its range.
    columnWidth_ = dayColumnWidth(value, slider.minimum(), slider.maximum());
    DrawResDailySchedule();
}

// The scroll bar counts days from 1.
void frmResSchedule::scrolled(int value)
{
    // A value of 0 is turned into 1. The setValue call raises valueChanged again with 1, and that
    // call draws, so the chart is drawn once.
    if (value == 0) {
        ui_->hScrInitTime->setValue(1);
        return;
    }
    firstDay_ = value;
    DrawResDailySchedule();
}

// The schedule list of the selected resource over the whole schedule.
void frmResSchedule::cmdTableView_Click()
{
    ProgramState& s = state();
    // A listing is kept only when one is returned; otherwise the previous one stays.
    if (auto listing =
            showResourceScheduleList(s, registry(), selected_, s.ScheduleStart, s.atSeconds(s.Makespan)))
        scheduleListing = std::move(listing);
}

// The right button holds a line over the chart; no time is shown.
void frmResSchedule::markPressed(double x, Qt::MouseButton button)
{
    if (button != Qt::RightButton || !ui_)
        return;
    // The line spans the chart's full height at the pressed x.
    ui_->lnMark->place(x, 0.0, ui_->PicGanttChart->heightTwips());
    ui_->lnMark->show();
    markActive_ = true;
}

void frmResSchedule::markMoved(double x, Qt::MouseButtons buttons)
{
    // The line follows only while it is active and the right button is still held.
    if (markActive_ && ui_ && (buttons & Qt::RightButton))
        ui_->lnMark->moveToX(x);
}

void frmResSchedule::markReleased(Qt::MouseButton button)
{
    if (button != Qt::RightButton || !ui_)
        return;
    ui_->lnMark->hide();
    markActive_ = false;
}
