#pragma once
// The controls of the analysis chart frame on a window's view: the drawing area with
// its time mark, the "Time Scale" slider, both scroll bars, "Days", "Select Time" and
// "Exit". The window places them (AnalysisFrameLayout) and connects their handling.
#include "gui/ChartCanvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <cstdint>
#include <functional>
#include <optional>

struct AnalysisFrameControls
{
    QPointer<ChartCanvas> PicGanttChart;
    QPointer<ChartMarkLine> lnMark;
    QPointer<QLabel> lblTimeScale;
    QPointer<QSlider> sldTimeScale;
    QPointer<QScrollBar> hScrInitTime;
    QPointer<QScrollBar> vScroll1;
    QPointer<QCheckBox> chkDottedLines;
    QPointer<QLabel> lblSelectTime;
    QPointer<QLineEdit> txtSelectTime;
    QPointer<QPushButton> cmdClose;
};

// Creates the controls on `view` with their names, captions and design settings
// (slider 200 to 5000 at 1400, steps 5 and 50, no ticks; scroll bars that report a new
// value when released; "Days" as `daysChecked`).
AnalysisFrameControls addAnalysisFrameControls(QWidget* view, bool daysChecked);

// Where the frame's controls go, in twips, from the window's designed size.
struct AnalysisFrameLayout
{
    double chartLeft = 0.0, chartTop = 0.0, chartWidth = 0.0, chartHeight = 0.0;
    double sliderLeft = 0.0, sliderWidth = 0.0;
    double sliderGap = 0.0; // twips between the slider and the drawing area
};

// Places the drawing area, the slider (above the area), the horizontal scroll bar
// (directly under it, as wide) and the vertical one (at its right, as high).
void placeAnalysisFrameControls(const AnalysisFrameControls& c, const AnalysisFrameLayout& layout);

struct AnalysisFrame;
struct AnalysisFrameRules;

// What the frame's commands do in a window.
struct AnalysisFrameCommands
{
    std::function<void()> draw;
    std::function<void()> close;
    // Seconds per step of the horizontal scroll bar.
    std::function<std::int64_t()> unitSeconds;
    // The largest slider value the chart takes (a larger one is set back); 0 for none.
    int sliderLimit = 0;
};

// The frame's commands: the horizontal scroll bar sets InitTime, the slider the scale,
// the vertical scroll bar InitMc (no draw while `scrollSync`), a dragged thumb and
// "Days" redraw, "Exit" closes.
void connectFrameCommands(const AnalysisFrameControls& c, AnalysisFrame& frame, const bool& scrollSync,
                          QObject* context, AnalysisFrameCommands commands);

// After a draw the scroll bars show the view remembered, without drawing again
// (`scrollSync`, the window's ScrollSync, is set meanwhile); a thumb being dragged
// stays where the pointer holds it.
void followView(const AnalysisFrameControls& c, const AnalysisFrame& frame, const AnalysisFrameRules& rules,
                bool& scrollSync);

// The right-button time mark: pressing shows `lnMark` across the drawing area and the
// time under the pointer in `txtSelectTime`, moving while it shows follows the
// pointer, releasing the right button hides it and empties the text. `markActive` is
// the window's MarkActive; `timeAt` gives the text of the time under x.
void connectTimeMark(const AnalysisFrameControls& c, bool& markActive,
                     std::function<std::optional<QString>(double)> timeAt);
