/*
 * Builds and drives the resource utilisation window. createView assembles the shared analysis
 * frame controls, the label canvas picRes, a legend and a command row, lays them out from the main
 * window's size and wires them up. Each load computes the day count when none is known, recomputes
 * daily utilisation, loads the rows and sets up the grid and scroll bars. drawNow renders the
 * chart and labels together from rows_ and frame, shows the window, and on success remembers the
 * view and lets the scroll bars follow it. Locate and label clicks map between screen rows,
 * positions and resource indices through the order the "Order by Util. %" box picks.
 */
#include "analysis/frmResUtilization.h"

#include "analysis/AnalysisWindowPlace.h"
#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "measures/DailyHours.h"
#include "measures/ResourceSchedule.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <iterator>

namespace {

const QString ErrorText = QStringLiteral("Error in Resource Utilization Chart");
// In twips, legend rows sit at Margin + i × LegendRow: 60, 300, 540 and 780. The last swatch ends
// at 975, above the chart top of 1140.
constexpr double Margin = 60.0;
constexpr double ChartTop = 1140.0;
constexpr double LegendRow = 240.0;

struct LegendEntry
{
    const char* caption;
    QColor colour;
    bool visible;
};
// The visible flag keeps the "Additional" row built but hidden.
const LegendEntry Legend[] = {{"Off", QColor(128, 128, 128), true},
                              {"Idle", QColor(255, 255, 0), true},
                              {"Occupied", QColor(0, 255, 0), true},
                              {"Additional", QColor(100, 100, 255), false}};

// Naming and returning in one expression lets widgets be found later by name, as layOut does with
// "fraCommands".
template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The legend: a swatch and its caption per row at the top left.
void addLegend(QWidget* view)
{
    for (int i = 0; i < int(std::size(Legend)); ++i) {
        const LegendEntry& e = Legend[i];
        const double y = Margin + i * LegendRow;
        auto* swatch = named(new QFrame(view), QStringLiteral("shpLegend_%1").arg(i));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, e.colour);
        swatch->setPalette(p);
        // Each swatch is 300 by 195 twips; its caption sits 380 twips further right, raised by one
        // pixel.
        swatch->setGeometry(twipsToPixels(Margin), twipsToPixels(y), twipsToPixels(300), twipsToPixels(195));
        auto* caption =
            named(new QLabel(QString::fromLatin1(e.caption), view), QStringLiteral("lblLegend_%1").arg(i));
        caption->move(twipsToPixels(Margin + 380), twipsToPixels(y) - 1);
        swatch->setVisible(e.visible);
        caption->setVisible(e.visible);
    }
}

} // namespace

frmResUtilization::frmResUtilization(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmResUtilization::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(QStringLiteral("Resource Utilization"));
    frame_ = addAnalysisFrameControls(view, true);
    // This first geometry is replaced by layOut, which puts picRes in the label column.
    picRes_ = addChartCanvas(view, QStringLiteral("picRes"), Margin, ChartTop, 1500, 3000);
    addLegend(view);

    // The commands along the top.
    auto* top = named(new QWidget(view), QStringLiteral("fraCommands"));
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    cmdResYield_ = named(new QPushButton(QStringLiteral("Res. Yield"), top), QStringLiteral("cmdResYield"));
    chkResOrder_ =
        named(new QCheckBox(QStringLiteral("Order by Util. %"), top), QStringLiteral("chkResOrder"));
    chkResOrder_->setToolTip(QStringLiteral("Order resources by utilization %"));
    cmdLocateMc_ = named(new QPushButton(QStringLiteral("&Locate Res."), top), QStringLiteral("cmdLocateMc"));
    // The frame's time box, dotted-lines box and Close button are reparented into the command row
    // so its layout places them.
    frame_.lblSelectTime->setParent(top);
    frame_.txtSelectTime->setParent(top);
    // Wide enough for the longest time text, bold.
    frame_.txtSelectTime->setFixedWidth(
        frame_.txtSelectTime->fontMetrics().horizontalAdvance(QStringLiteral(" 00/00/00 00:00 AM Wed")) + 8);
    frame_.chkDottedLines->setParent(top);
    frame_.cmdClose->setParent(top);
    row->addWidget(cmdResYield_);
    row->addWidget(frame_.lblSelectTime);
    row->addWidget(frame_.txtSelectTime);
    row->addWidget(frame_.chkDottedLines);
    row->addWidget(chkResOrder_);
    row->addWidget(cmdLocateMc_);
    row->addWidget(frame_.cmdClose);
    row->addStretch(1);

    // Kept for their names; never shown.
    auto* worker =
        named(new QCheckBox(QStringLiteral("Worker Schedule"), view), QStringLiteral("chkWorkerSchedule"));
    worker->setChecked(true);
    worker->hide();
    auto* fullView = named(new QCheckBox(QStringLiteral("Full View"), view), QStringLiteral("chkFullView"));
    fullView->hide();

    // layOut reads the main window's size through the registry, so the view's size is fixed when
    // it is created.
    layOut(view);
    connectControls();
    return view;
}

// Left 200, top 20, 0.95 of the main window's width and 0.83 of its height; the
// drawing area 0.85 of the window's width, down to four scroll-bar heights above the
// window's bottom; the label column at its left, the vertical scroll bar at its right.
void frmResUtilization::layOut(QWidget* view)
{
    const QSizeF form = analysisFormSize(registry());
    formWidth_ = form.width();
    formHeight_ = form.height();
    const AnalysisViewLayout l = layOutAnalysisView(view, form, 0.85, ChartTop,
                                                    view->findChild<QWidget*>(QStringLiteral("fraCommands")));
    placeAnalysisFrameControls(frame_, l.frame);
    // picRes shares the chart's top and height, so its label rows share the chart's vertical
    // scale.
    picRes_->placeTwips(l.labelLeft, ChartTop, l.labelWidth, l.frame.chartHeight);
}

void frmResUtilization::connectControls()
{
    // This chart keeps the slider to at most 1500: beyond it the day bands grow too
    // wide to read.
    connectFrameCommands(frame_, frame, ScrollSync, this,
                         AnalysisFrameCommands{[this] { drawNow(); }, [this] { unload(); },
                                               [] { return utilizationFrameRules().unitSeconds; }, 1500});
    // Toggling the order restarts the view at InitTime 0 and InitMc 1 before redrawing.
    QObject::connect(chkResOrder_, &QCheckBox::toggled, this, [this](bool) {
        frame.InitTime = 0;
        frame.InitMc = 1;
        drawNow();
    });
    QObject::connect(cmdLocateMc_, &QPushButton::clicked, this, [this] { locateResource(); });
    QObject::connect(cmdResYield_, &QPushButton::clicked, this, [this] { showResourceYield(); });
    // Any button counts; only the y of the press is used.
    QObject::connect(
        picRes_, &ChartCanvas::mousePressed, this,
        [this](QPointF at, Qt::MouseButton, Qt::KeyboardModifiers) { ShowResourceScheduleAtRow(at.y()); });
    connectTimeMark(frame_, MarkActive, [this](double x) { return frameTimeText(x, frame, state()); });
}

void frmResUtilization::onLoaded()
{
    placeAnalysisWindow(*this, formWidth_, formHeight_);
    // The frame takes the canvas's laid-out size before startOver, so a fresh view is scaled to
    // it.
    frame.ChartWidth = frame_.PicGanttChart->widthTwips();
    frame.ChartHeight = frame_.PicGanttChart->heightTwips();
    if (!frame.CurrentSettingsYN)
        frame.startOver(frame_.sldTimeScale->value());
    // Five is both NresCount and the vertical page step set below.
    frame.NresCount = 5;
    ProgramState& s = state();
    // Every load takes the daily figures of the current schedule.
    if (s.DayCount == 0 && !ComputeDayCount(s))
        return;
    if (!ComputeDailyUtilization(s))
        return;
    if (!LoadResourceRows())
        return;
    frame.HorizontalGrid();
    frame_.vScroll1->setPageStep(frame.NresCount);
    const QSignalBlocker blocker(frame_.hScrInitTime);
    // Signals are blocked while the range is set; drawNow later raises the maximum to 32000.
    frame_.hScrInitTime->setRange(0, 9600);
    frame_.hScrInitTime->setPageStep(10);
    frame_.hScrInitTime->setSingleStep(1);
}

void frmResUtilization::onUnloading()
{
    rows_.clear();
    // The rows' memory is released while the window is closed, and a held time mark is dropped.
    rows_.shrink_to_fit();
    MarkActive = false;
}

bool frmResUtilization::LoadResourceRows()
{
    rows_ = takeUtilizationRows(state());
    // Row 0 of rows_ is not a chart row, since clicks read rows_[r] only for r ≥ 1. So 4 entries
    // give 3 rows, and an empty result gives -1, which fails the load.
    frame.ChartRowCount = int(rows_.size()) - 1;
    McIndex_in_Search = 0;
    UtilizationPictures empty;
    if (frame.ChartRowCount > 0)
        empty.labels.background = QColor(230, 255, 255);
    frame_.PicGanttChart->setDrawing(std::move(empty.chart));
    picRes_->setDrawing(std::move(empty.labels));
    const QSignalBlocker blocker(frame_.vScroll1);
    frame_.vScroll1->setRange(1, frame.verticalScrollMaximum());
    return frame.ChartRowCount > 0;
}

bool frmResUtilization::byUtilization() const
{
    // False before the view exists, since chkResOrder_ is then null.
    return chkResOrder_ && chkResOrder_->isChecked();
}

void frmResUtilization::DrawResUtilization()
{
    if (!isLoaded())
        load();
    drawNow();
}

void frmResUtilization::drawNow()
{
    QWidget* v = view();
    if (!v)
        return;
    const ProgramState& s = state();
    v->setWindowTitle(utilizationChartCaption(s));
    {
        // The block keeps raising the maximum from emitting a scroll change during the draw.
        const QSignalBlocker blocker(frame_.hScrInitTime);
        frame_.hScrInitTime->setMaximum(32000);
    }
    frame_.lnMark->place(frame_.lnMark->xTwips(), frame.ChartHeight, 0.0);
    UtilizationPictures pictures;
    const bool drawn = drawResourceUtilization(
        pictures, frame, s,
        UtilizationDrawRequest{rows_, byUtilization(), McIndex_in_Search, picRes_->widthTwips(),
                               frame_.chkDottedLines->isChecked()});
    // Both pictures are set and the window shown even after a failed draw, so the error message
    // appears over it.
    frame_.PicGanttChart->setDrawing(std::move(pictures.chart));
    picRes_->setDrawing(std::move(pictures.labels));
    if (!v->isVisible())
        show();
    if (!drawn) {
        state().dialogs().messageBox(ErrorText);
        return;
    }
    // Only a successful draw is remembered and followed by the scroll bars.
    frame.rememberView();
    followView(frame_, frame, utilizationFrameRules(), ScrollSync);
}

// Locate: the picked resource's row becomes the top row (as far as the scroll bar
// reaches) and is highlighted.
void frmResUtilization::locateResource()
{
    ProgramState& s = state();
    s.LocateItemType = LocateKind::Workers;
    const int selected = LocatedItem(s.dialogs().pickItem(Window::frmLocateJob));
    // The located resource's position in the current order becomes the row to highlight.
    McIndex_in_Search = positionOfResource(s, selected, byUtilization(), frame.ChartRowCount);
    // A position beyond the scroll bar's reach (the last resource) shows from its maximum.
    const int target = std::clamp(McIndex_in_Search, frame_.vScroll1->minimum(), frame_.vScroll1->maximum());
    // When the scroll bar is already at the target, setValue would emit nothing, so the highlight
    // is drawn directly.
    if (frame_.vScroll1->value() == target)
        drawNow();
    else
        frame_.vScroll1->setValue(target);
}

void frmResUtilization::ShowResourceScheduleAtRow(double y)
{
    ProgramState& s = state();
    // labelRowAt gives the screen row under y. positionOfRow turns it into a position, and
    // resourceAtPosition maps that through the current order to a resource index; a non-positive
    // row gives 0.
    const int i = labelRowAt(frame, y);
    const int r =
        i > 0 ? resourceAtPosition(s, frame.positionOfRow(i), byUtilization(), frame.ChartRowCount) : 0;
    if (r < 1)
        return;
    const UtilizationRow& row = rows_[std::size_t(r)];
    if (row.TaskCount == 0) {
        s.dialogs().messageBox(QStringLiteral("No schedule on Worker:  ") + row.ResID);
        return;
    }
    const DateSerial end = s.atSeconds(s.Makespan);
    // The resource's tables are filled over the whole schedule; if that fails, nothing is kept or
    // shown.
    if (!ListResourceSchedule(s, r, s.ScheduleStart, end, false))
        return;
    // The listing is recorded before the list window opens.
    scheduleListing = ResourceScheduleListing{r, utilizationScheduleCaption(row),
                                              s.showDateTime(s.ScheduleStart), s.showDateTime(end)};
    // The list window shows the tables just filled, modally, once it is part of the
    // program.
    if (registry().find(Window::frmMcSchedule))
        registry().show(Window::frmMcSchedule);
}

void frmResUtilization::showResourceYield()
{
    // The yield window is shown only when the registry holds one.
    if (registry().find(Window::frmResourceYield))
        registry().show(Window::frmResourceYield);
}
