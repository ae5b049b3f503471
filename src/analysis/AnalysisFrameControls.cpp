/*
 * Builds the analysis frame's widgets on a view, places them from a twip layout, and wires their
 * signals to the frame's values and the window's commands. addAnalysisFrameControls runs first;
 * the other functions all work on the struct it returns. The slider and the scroll bars write the
 * scale, InitTime or InitMc into the AnalysisFrame and then call the draw command. After a draw,
 * followView pushes the remembered view back into the scroll bars with their signals blocked, so
 * no second draw follows. The frame, scrollSync and markActive are captured by reference, so they
 * must outlive the connections.
 */
#include "analysis/AnalysisFrameControls.h"

#include "analysis/AnalysisFrame.h"
#include "gui/Twips.h"

#include <QFont>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// Sets the object name and hands back the same pointer, so creating and naming fit in one
// expression; the widget must not be null.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A scroll bar as the frame uses it: the value changes when the thumb is released
// (dragging only reports the thumb's moves), steps of 1 and 10.
QScrollBar* addScrollBar(QWidget* view, Qt::Orientation orientation, const char* name)
{
    auto* bar = named(new QScrollBar(orientation, view), name);
    bar->setTracking(false);
    bar->setSingleStep(1);
    // Each step moves InitTime by commands.unitSeconds, so a page step with an hour unit moves it
    // 36000 seconds.
    bar->setPageStep(10);
    return bar;
}

} // namespace

AnalysisFrameControls addAnalysisFrameControls(QWidget* view, bool daysChecked)
{
    AnalysisFrameControls c;
    // The 3000 by 3000 twip size only lasts until placeAnalysisFrameControls resizes the area; the
    // mark line belongs to the canvas.
    c.PicGanttChart = addChartCanvas(view, QStringLiteral("PicGanttChart"), 0, 0, 3000, 3000);
    c.lnMark = c.PicGanttChart->addMarkLine(QStringLiteral("lnMark"));

    c.lblTimeScale = named(new QLabel(QStringLiteral("Time Scale"), view), "lblTimeScale");
    c.sldTimeScale = named(new QSlider(Qt::Horizontal, view), "sldTimeScale");
    c.sldTimeScale->setRange(SliderMinimum, SliderMaximum);
    c.sldTimeScale->setValue(SliderDesignValue);
    c.sldTimeScale->setSingleStep(5);
    c.sldTimeScale->setPageStep(50);
    c.sldTimeScale->setTickPosition(QSlider::NoTicks);
    // Without tracking, a rescale and its draw happen once, when the thumb is let go.
    c.sldTimeScale->setTracking(false);

    c.hScrInitTime = addScrollBar(view, Qt::Horizontal, "hScrInitTime");
    c.vScroll1 = addScrollBar(view, Qt::Vertical, "vScroll1");
    // The value goes straight into the 1-based InitMc, so 1 is the lowest row.
    c.vScroll1->setMinimum(1);

    c.chkDottedLines = named(new QCheckBox(QStringLiteral("Days"), view), "chkDottedLines");
    c.chkDottedLines->setChecked(daysChecked);
    c.lblSelectTime = named(new QLabel(QStringLiteral("Select Time"), view), "lblSelectTime");
    c.txtSelectTime = named(new QLineEdit(view), "txtSelectTime");
    // A copy of the edit's own font is made bold, so only the time text changes.
    QFont bold = c.txtSelectTime->font();
    bold.setBold(true);
    c.txtSelectTime->setFont(bold);
    c.cmdClose = named(new QPushButton(QStringLiteral("Exit"), view), "cmdClose");
    return c;
}

void placeAnalysisFrameControls(const AnalysisFrameControls& c, const AnalysisFrameLayout& l)
{
    // One thickness from the style serves both bars, so they line up with the drawing area's
    // edges.
    const int barPixels = c.hScrInitTime->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    c.PicGanttChart->placeTwips(l.chartLeft, l.chartTop, l.chartWidth, l.chartHeight);
    const int sliderHeight = c.sldTimeScale->sizeHint().height();
    // The slider's bottom sits 2 pixels above a point sliderGap twips over the chart's top; its
    // height is its size hint. With chartTop 900 and gap 100, the bottom is at twipsToPixels(800)
    // - 2.
    c.sldTimeScale->setGeometry(twipsToPixels(l.sliderLeft),
                                twipsToPixels(l.chartTop - l.sliderGap) - sliderHeight - 2,
                                twipsToPixels(l.sliderWidth), sliderHeight);
    const QSize caption = c.lblTimeScale->sizeHint();
    // The caption sits 6 pixels left of the slider and is centred on it vertically, so it must be
    // placed after the slider.
    c.lblTimeScale->setGeometry(twipsToPixels(l.sliderLeft) - caption.width() - 6,
                                c.sldTimeScale->y() + (sliderHeight - caption.height()) / 2, caption.width(),
                                caption.height());
    c.hScrInitTime->setGeometry(twipsToPixels(l.chartLeft), twipsToPixels(l.chartTop + l.chartHeight),
                                twipsToPixels(l.chartWidth), barPixels);
    c.vScroll1->setGeometry(twipsToPixels(l.chartLeft + l.chartWidth), twipsToPixels(l.chartTop), barPixels,
                            twipsToPixels(l.chartHeight));
}

void connectFrameCommands(const AnalysisFrameControls& c, AnalysisFrame& frame, const bool& scrollSync,
                          QObject* context, AnalysisFrameCommands commands)
{
    auto draw = commands.draw;
    QObject::connect(c.hScrInitTime, &QScrollBar::valueChanged, context, [&frame, draw, commands](int v) {
        // With unitSeconds 3600, value 5 gives InitTime 18000.
        frame.InitTime = std::int64_t(v) * commands.unitSeconds();
        draw();
    });
    QSlider* slider = c.sldTimeScale;
    QObject::connect(slider, &QSlider::valueChanged, context, [&frame, draw, slider, commands](int v) {
        // setValue emits valueChanged again with the limit, and that call passes the check and
        // draws; this one returns so the chart is not drawn twice.
        if (commands.sliderLimit > 0 && v > commands.sliderLimit) {
            slider->setValue(commands.sliderLimit); // draws with the limit
            return;
        }
        // The result is ignored: a value that gives no scale leaves TimeScale as it was, and the
        // chart is still drawn.
        frame.SetTimeScaleFromSlider(v);
        draw();
    });
    QObject::connect(c.vScroll1, &QScrollBar::valueChanged, context, [&frame, &scrollSync, draw](int v) {
        // InitMc is written even while scrollSync holds; only the draw is skipped.
        frame.InitMc = v;
        if (!scrollSync)
            draw();
    });
    // Dragging the thumb redraws the rows shown; the new row applies on release.
    QObject::connect(c.vScroll1, &QScrollBar::sliderMoved, context, [draw](int) { draw(); });
    QObject::connect(c.chkDottedLines, &QCheckBox::toggled, context, [draw](bool) { draw(); });
    // Only the close function is captured, not the whole commands struct.
    QObject::connect(c.cmdClose, &QPushButton::clicked, context, [close = commands.close] { close(); });
}

void followView(const AnalysisFrameControls& c, const AnalysisFrame& frame, const AnalysisFrameRules& rules,
                bool& scrollSync)
{
    // A bar already at the value is left alone; otherwise its signals are blocked while it is set,
    // so its handlers neither write the frame nor draw.
    auto follow = [](QScrollBar* bar, int value) {
        if (bar->value() == value)
            return;
        const QSignalBlocker blocker(bar);
        bar->setValue(value);
    };
    follow(c.hScrInitTime, frame.horizontalScrollValue(rules));
    // scrollSync is raised around the vertical update as a second guard and lowered afterwards, so
    // later user scrolling draws again.
    scrollSync = true;
    follow(c.vScroll1, frame.saved.FirstRow);
    scrollSync = false;
}

void connectTimeMark(const AnalysisFrameControls& c, bool& markActive,
                     std::function<std::optional<QString>(double)> timeAt)
{
    ChartCanvas* canvas = c.PicGanttChart;
    ChartMarkLine* mark = c.lnMark;
    QLineEdit* text = c.txtSelectTime;
    // The mark spans the canvas's full height at x; a time outside the valid range shows as empty
    // text.
    auto showAt = [canvas, mark, text, timeAt](double x) {
        mark->place(x, 0.0, canvas->heightTwips());
        mark->show();
        text->setText(timeAt(x).value_or(QString()));
    };
    QObject::connect(canvas, &ChartCanvas::mousePressed, canvas,
                     [&markActive, showAt](QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers) {
                         // Only a right press starts the mark; other buttons are ignored here.
                         if (button != Qt::RightButton)
                             return;
                         markActive = true;
                         showAt(at.x());
                     });
    QObject::connect(canvas, &ChartCanvas::mouseMoved, canvas,
                     [&markActive, showAt](QPointF at, Qt::MouseButtons, Qt::KeyboardModifiers) {
                         if (markActive)
                             showAt(at.x());
                     });
    QObject::connect(canvas, &ChartCanvas::mouseReleased, canvas,
                     [&markActive, mark, text](QPointF, Qt::MouseButton button, Qt::KeyboardModifiers) {
                         // Releasing any other button leaves the mark showing.
                         if (button != Qt::RightButton)
                             return;
                         mark->hide();
                         markActive = false;
                         text->clear();
                     });
}
