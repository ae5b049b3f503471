/*
 * Builds and runs the revenue projection window: a command row of date boxes, readouts, a Days
 * check box and an exit button sits above two chart canvases, with the value strip at the left and
 * the revenue chart beside it. createView makes the widgets, sizes them through layOut and wires
 * them. onLoaded then fills the date boxes, turns them into the chartView range, reads the canvas
 * sizes, builds the cumulative curve once and draws. A right-button press or drag on the chart
 * moves a mark line and shows the time and cumulative revenue under it, and releasing clears both
 * boxes. DrawLoadChart does nothing until the window is loaded.
 */
#include "analysis/frmRevenue.h"

#include "analysis/AnalysisWindowPlace.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "gui/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// Twips: the strip starts 60 from the left and is 1400 wide, so the chart's left edge is at 1460;
// both canvases start 1000 down.
constexpr double StripLeft = 60.0, StripWidth = 1400.0, ChartTop = 1000.0;

// A line edit parented to `parent` and named so it can be found by object name; the caller places
// it in the grid.
QLineEdit* addBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A date box's text as seconds after the schedule start, to the nearest second.
std::int64_t secondsOf(const QString& text, const ProgramState& s, std::int64_t fallback)
{
    // Dates are differences in days, so a date half a day after ScheduleStart gives 0.5 *
    // SecondsPerDay; text that does not parse yields `fallback` unchanged.
    const auto date = parseDateTime(text, s.DayFirstDates);
    return date ? std::int64_t(roundHalfEven((*date - s.ScheduleStart) * double(SecondsPerDay))) : fallback;
}

} // namespace

frmRevenue::frmRevenue(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry)
{
}

QWidget* frmRevenue::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(QStringLiteral("Revenue Projection"));
    auto* top = new QWidget(view);
    top->setObjectName(QStringLiteral("fraCommands"));
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Duration"), top), 0, 0);
    txtStart_ = addBox(top, "txtStart");
    grid->addWidget(txtStart_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral(" -->"), top), 0, 2);
    txtEnd_ = addBox(top, "txtEnd");
    grid->addWidget(txtEnd_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Selected Time"), top), 0, 4);
    txtSelectTime_ = addBox(top, "txtSelectTime");
    QFont bold = txtSelectTime_->font();
    bold.setBold(true);
    txtSelectTime_->setFont(bold);
    QPalette workspace = txtSelectTime_->palette();
    // The selected-time text is drawn bold, in the palette's Dark colour.
    workspace.setColor(QPalette::Text, workspace.color(QPalette::Dark));
    txtSelectTime_->setPalette(workspace);
    grid->addWidget(txtSelectTime_, 0, 5);
    auto* close = new QPushButton(QStringLiteral("&Exit"), top);
    close->setObjectName(QStringLiteral("cmdClose"));
    grid->addWidget(close, 0, 6);
    grid->addWidget(new QLabel(QStringLiteral("Cum. Revenue"), top), 1, 0);
    txtTimeBuffer_ = addBox(top, "txtTimeBuffer");
    txtTimeBuffer_->setAlignment(Qt::AlignCenter);
    // The revenue readout starts at 0 and is emptied on every right-button release.
    txtTimeBuffer_->setText(QStringLiteral("0"));
    grid->addWidget(txtTimeBuffer_, 1, 1);
    chkDottedLines_ = new QCheckBox(QStringLiteral("Days"), top);
    chkDottedLines_->setObjectName(QStringLiteral("chkDottedLines"));
    grid->addWidget(chkDottedLines_, 1, 2);
    auto* title = new QLabel(QStringLiteral("Cummulative Revenue Over Schedule Horizon"), top);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(bold);
    grid->addWidget(title, 1, 3, 1, 4);
    auto* draw = new QPushButton(QStringLiteral("Draw"), view);
    draw->setObjectName(QStringLiteral("cmdDraw1"));
    // The Draw button is never shown, but its click is still connected to DrawLoadChart below.
    draw->hide();

    picXaxis_ = addChartCanvas(view, QStringLiteral("picXaxis"), StripLeft, ChartTop, StripWidth, 3000);
    // Putting one character on each line stacks the caption vertically on the value strip, 700
    // twips down.
    auto* caption = new QLabel(QStringLiteral("C\nu\nm\n.\n\nR\ne\nv\ne\nn\nu\ne"), picXaxis_);
    caption->setObjectName(QStringLiteral("lblRevenueCaption"));
    caption->setAlignment(Qt::AlignHCenter);
    caption->move(4, twipsToPixels(700));
    PicRevenue_ =
        addChartCanvas(view, QStringLiteral("PicRevenue"), StripLeft + StripWidth, ChartTop, 3000, 3000);
    // The mark line belongs to the revenue canvas, so its x is in that canvas's twips, the same x
    // the readout is computed from.
    lnMark_ = PicRevenue_->addMarkLine(QStringLiteral("lnMark"));
    // layOut has to run before onLoaded, which reads the canvases' sizes into chartView.
    layOut(view);
    connectControls();
    connect(draw, &QPushButton::clicked, this, [this] { DrawLoadChart(); });
    connect(close, &QPushButton::clicked, this, [this] { unload(); });
    return view;
}

// Left 200, top 20, 0.95 and 0.8 of the main window's width and height; the chart to
// 400 twips before the window's right edge and 650 above its bottom, the value strip
// at its left as high.
void frmRevenue::layOut(QWidget* view)
{
    const QSizeF form = analysisFormSize(registry(), 0.8);
    formWidth_ = form.width();
    formHeight_ = form.height();
    const QSizeF client = analysisClientSize(form);
    view->setMinimumSize(twipsToPixels(client.width()), twipsToPixels(client.height()));
    view->resize(view->minimumSize());
    const double chartLeft = StripLeft + StripWidth;
    // Example: a form 12000 twips wide gives 12000 - 1460 - 400 = 10140; smaller forms never
    // shrink the chart below 3000 wide or 2000 high.
    const double width = std::max(3000.0, formWidth_ - chartLeft - 400.0);
    const double height = std::max(2000.0, formHeight_ - ChartTop - 650.0);
    PicRevenue_->placeTwips(chartLeft, ChartTop, width, height);
    picXaxis_->placeTwips(StripLeft, ChartTop, StripWidth, height);
    // The command row is sized to its contents and put at the strip's left, 60 twips down, above
    // the charts at 1000.
    if (auto* top = view->findChild<QWidget*>(QStringLiteral("fraCommands"))) {
        top->adjustSize();
        top->move(twipsToPixels(StripLeft), twipsToPixels(60));
    }
}

void frmRevenue::connectControls()
{
    // Toggling Days redraws both canvases; its state is passed to the drawer on every draw.
    connect(chkDottedLines_, &QCheckBox::toggled, this, [this](bool) { DrawLoadChart(); });
    connect(PicRevenue_, &ChartCanvas::mousePressed, this,
            [this](QPointF at, Qt::MouseButton b, Qt::KeyboardModifiers) {
                if (b != Qt::RightButton)
                    return;
                // MarkActive lets drag moves follow the mark only after a right press on this
                // canvas.
                MarkActive = true;
                showReadout(at.x());
            });
    connect(PicRevenue_, &ChartCanvas::mouseMoved, this,
            [this](QPointF at, Qt::MouseButtons b, Qt::KeyboardModifiers) {
                if (MarkActive && (b & Qt::RightButton))
                    showReadout(at.x());
            });
    connect(PicRevenue_, &ChartCanvas::mouseReleased, this,
            [this](QPointF, Qt::MouseButton b, Qt::KeyboardModifiers) {
                if (b != Qt::RightButton)
                    return;
                // Release ends the mark: the line is hidden and both readouts are emptied, so the
                // 0 shown at creation does not come back.
                MarkActive = false;
                lnMark_->hide();
                txtSelectTime_->clear();
                txtTimeBuffer_->clear();
            });
}

void frmRevenue::showReadout(double x)
{
    // The mark spans the chart from y 0 to the height recorded at load.
    lnMark_->place(x, 0.0, chartView.height);
    lnMark_->show();
    const auto readout = ShowRevenueAtX(x, curve, chartView, state());
    // When there is no reading at x (nullopt), both boxes are emptied while the line stays shown.
    txtSelectTime_->setText(readout ? readout->timeText : QString());
    txtTimeBuffer_->setText(readout ? readout->revenueText : QString());
}

void frmRevenue::onLoaded()
{
    placeAnalysisWindow(*this, formWidth_, formHeight_);
    const ProgramState& s = state();
    // The boxes show the schedule start and the time Makespan seconds after it; the range below is
    // read back from this text, so it carries only the precision the display format shows.
    txtStart_->setText(s.showDateTime(s.ScheduleStart));
    txtEnd_->setText(s.showDateTime(s.atSeconds(s.Makespan)));
    chartView.chartStart = secondsOf(txtStart_->text(), s, 0);
    // If either box does not parse, the range falls back to 0 for the start and Makespan for the
    // end.
    chartView.chartEnd = secondsOf(txtEnd_->text(), s, s.Makespan);
    chartView.startDate = parseDateTime(txtStart_->text(), s.DayFirstDates).value_or(s.ScheduleStart);
    // The sizes come from the canvases placed by layOut.
    chartView.width = PicRevenue_->widthTwips();
    chartView.height = PicRevenue_->heightTwips();
    chartView.stripWidth = picXaxis_->widthTwips();
    // The curve is built once per load, and every redraw reuses it.
    BuildCumulativeRevenue(s, curve);
    DrawLoadChart();
}

void frmRevenue::DrawLoadChart()
{
    // The check box and the hidden Draw button can call this before load, and it returns until
    // then.
    if (!isLoaded())
        return;
    Drawing chart{Qt::white}, strip{Qt::white};
    // The global drawer fills both drawings; they are shown even when it fails, and the error box
    // follows.
    const bool drawn = ::DrawLoadChart(chart, strip, curve, chartView, state(), chkDottedLines_->isChecked());
    PicRevenue_->setDrawing(std::move(chart));
    picXaxis_->setDrawing(std::move(strip));
    if (!drawn)
        state().dialogs().messageBox(QStringLiteral("Error in Gantt Chart"));
}
