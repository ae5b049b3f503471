/*
 * Runs the queue waiting chart window on the shared analysis frame, with a Group list left of the
 * chart and a command row holding the time readout, the Days check box and exit. On load it builds
 * the group schedule when its table is empty, fills the list with its signals blocked, sets up the
 * frame and the scroll ranges, selects entry 1, and draws. Picking a list row sets the 1-based
 * SelectedEntry and redraws. DrawResUtilization loads the window first when needed, because the
 * load itself draws.
 */
#include "analysis/frmWaitingTimes.h"

#include "analysis/AnalysisWindowPlace.h"
#include "common/ProgramState.h"
#include "gui/Twips.h"
#include "measures/GroupSchedule.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace {

const QString DesignCaption = QStringLiteral("Waiting Times for Groups");
constexpr double ChartTop = 1250.0;

} // namespace

frmWaitingTimes::frmWaitingTimes(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmWaitingTimes::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(DesignCaption);
    frame_ = addAnalysisFrameControls(view, false);
    auto* group = new QLabel(QStringLiteral("Group"), view);
    group->setObjectName(QStringLiteral("lblGroup"));
    lstGroup_ = new QListWidget(view);
    lstGroup_->setObjectName(QStringLiteral("lstGroup"));
    // Never shown: this chart has nothing to locate.
    auto* locate = new QPushButton(QStringLiteral("&Locate Res."), view);
    locate->setObjectName(QStringLiteral("cmdLocateMc"));
    locate->hide();

    auto* top = new QWidget(view);
    top->setObjectName(QStringLiteral("fraCommands"));
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // These four frame controls are moved into the command row; the other frame controls stay on
    // the view.
    for (QWidget* w : std::initializer_list<QWidget*>{frame_.lblSelectTime, frame_.txtSelectTime,
                                                      frame_.chkDottedLines, frame_.cmdClose}) {
        w->setParent(top);
        row->addWidget(w);
    }
    // The box is wide enough for a sample date-time with a weekday, plus 8 pixels.
    frame_.txtSelectTime->setFixedWidth(
        frame_.txtSelectTime->fontMetrics().horizontalAdvance(QStringLiteral(" 00/00/00 00:00 AM Wed")) + 8);
    row->addStretch(1);

    layOut(view);
    connectControls();
    return view;
}

// Left 200, top 20, 0.95 of the main window's width and 7500 twips high; the drawing
// area 0.8 of the window's width, the list at its left as high as it.
void frmWaitingTimes::layOut(QWidget* view)
{
    const QSizeF form = analysisFormSize(registry(), 0.0, 7500.0);
    formWidth_ = form.width();
    formHeight_ = form.height();
    AnalysisViewLayout l = layOutAnalysisView(view, form, 0.8, ChartTop,
                                              view->findChild<QWidget*>(QStringLiteral("fraCommands")));
    l.frame.sliderGap = 250.0; // room for the list's caption
    placeAnalysisFrameControls(frame_, l.frame);
    // The list sits in the label column, from ChartTop down as far as the chart goes.
    lstGroup_->setGeometry(twipsToPixels(l.labelLeft), twipsToPixels(ChartTop), twipsToPixels(l.labelWidth),
                           twipsToPixels(l.frame.chartHeight));
    if (auto* group = view->findChild<QLabel*>(QStringLiteral("lblGroup")))
        group->move(twipsToPixels(l.labelLeft), twipsToPixels(ChartTop) - group->sizeHint().height() - 2);
}

void frmWaitingTimes::connectControls()
{
    connectFrameCommands(frame_, frame, ScrollSync, this,
                         AnalysisFrameCommands{[this] { DrawResUtilization(); }, [this] { unload(); },
                                               [this] { return queueDisplayUnit(state()); }, 0});
    // There is no redraw while onLoaded fills the list, and none for row -1, which a cleared list
    // reports.
    QObject::connect(lstGroup_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (ListFilling || row < 0)
            return;
        // Rows are 0-based and SelectedEntry is 1-based, so row 0 draws entry 1.
        SelectedEntry = row + 1;
        DrawResUtilization();
    });
    connectTimeMark(frame_, MarkActive, [this](double x) { return frameTimeText(x, frame, state()); });
}

bool frmWaitingTimes::FillListGroup()
{
    // The list is refilled whatever FillQueueEntries returns; its result is only handed back.
    const bool filled = FillQueueEntries(state(), entries);
    // Blocked so that clearing and adding rows does not reach the row handler.
    const QSignalBlocker blocker(lstGroup_);
    lstGroup_->clear();
    lstGroup_->addItems(queueEntryNames(state(), entries));
    // Row 0 is chosen only outside a load; during onLoaded, SelectedEntry is set to 1 directly
    // instead.
    if (!ListFilling && lstGroup_->count() > 0)
        lstGroup_->setCurrentRow(0);
    return filled;
}

void frmWaitingTimes::onLoaded()
{
    placeAnalysisWindow(*this, formWidth_, formHeight_);
    ProgramState& s = state();
    // ListFilling stays true until the list is filled.
    ListFilling = true;
    frame.ChartWidth = frame_.PicGanttChart->widthTwips();
    frame.ChartHeight = frame_.PicGanttChart->heightTwips();
    if (s.GroupScheduleTable.rowCount() == 0)
        BuildGroupSchedule(s);
    FillListGroup();
    ListFilling = false;
    // A restored view is kept; otherwise the frame starts over from the slider's current value.
    if (!frame.CurrentSettingsYN)
        frame.startOver(frame_.sldTimeScale->value());
    frame.NresCount = 5;
    // The rows of the frame: the curve does not use them.
    frame.ChartRowCount = s.ResourceCount;
    {
        const QSignalBlocker blocker(frame_.vScroll1);
        frame_.vScroll1->setRange(1, frame.verticalScrollMaximum());
    }
    // With no resources the window finishes loading without a drawing.
    if (frame.ChartRowCount <= 0)
        return;
    frame.HorizontalGrid();
    frame_.vScroll1->setPageStep(frame.NresCount);
    {
        const QSignalBlocker blocker(frame_.hScrInitTime);
        // The time scroll starts with the range 0 to 9600; each successful lookup in a draw widens
        // its maximum to 32000.
        frame_.hScrInitTime->setRange(0, 9600);
    }
    SelectedEntry = 1;
    DrawResUtilization();
}

void frmWaitingTimes::DrawResUtilization()
{
    if (!isLoaded()) {
        load(); // the load draws
        return;
    }
    ProgramState& s = state();
    // The curve is drawn into a temporary, so a failed lookup leaves `curve` as it was.
    QueueCurve drawn;
    // Without an entry to draw (an empty group schedule) the picture stays as it is.
    if (!DistinctTimesInGroupSchedule(s, entries, SelectedEntry, 1, s.Makespan, drawn))
        return;
    curve = std::move(drawn);
    view()->setWindowTitle(queueChartCaption(s));
    {
        const QSignalBlocker blocker(frame_.hScrInitTime);
        frame_.hScrInitTime->setMaximum(32000);
    }
    frame_.lnMark->place(frame_.lnMark->xTwips(), frame.ChartHeight, 0.0);
    Drawing chart{Qt::white};
    const bool ok = drawQueueChart(chart, frame, s, curve, frame_.chkDottedLines->isChecked());
    frame_.PicGanttChart->setDrawing(std::move(chart));
    // After a failed drawing, the view is neither remembered nor followed by the controls.
    if (!ok) {
        s.dialogs().messageBox(QStringLiteral("Error in Resource Utilization Chart"));
        return;
    }
    frame.rememberView();
    followView(frame_, frame, queueFrameRules(s), ScrollSync);
}
