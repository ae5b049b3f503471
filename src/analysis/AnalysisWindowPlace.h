#pragma once
// Where the analysis chart windows open: left 200, top 20 twips in the document area,
// sized from the main window (0.95 of its width; a share of its height or a fixed
// height), reduced to fit the document area.
#include "analysis/AnalysisFrameControls.h"

#include <QSizeF>

class WindowController;
class WindowRegistry;

// The main window's size in twips (the screen's while it is not shown).
QSizeF mainWindowTwips(const WindowRegistry& registry);

// The window's designed outer size: 0.95 of the main window's width and
// `heightShare` of its height, or `fixedHeight` twips when that is above 0.
QSizeF analysisFormSize(const WindowRegistry& registry, double heightShare = 0.83, double fixedHeight = 0.0);

// The inside of a window of that outer size (its frame and title take the rest).
QSizeF analysisClientSize(const QSizeF& form);

// The view of a window of outer size `form` holding the frame: it takes the window's
// inside as its (scrolling) minimum size; the drawing area is `chartShare` of the
// window's width, from `chartTop` down to four scroll-bar heights above the window's
// bottom; the label column (or list) fills the room at its left, as high, and the
// commands row `commands` (may be null) stands along the top from the drawing area's
// left edge. Returns the frame's places; the label column's is left 60, the drawing
// area's top, labelWidth wide.
struct AnalysisViewLayout
{
    AnalysisFrameLayout frame;
    double labelLeft = 60.0;
    double labelWidth = 0.0;
};
AnalysisViewLayout layOutAnalysisView(QWidget* view, const QSizeF& form, double chartShare, double chartTop,
                                      QWidget* commands);

// Moves the loaded window's frame to left 200, top 20 at the outer size, reduced to
// fit the document area.
void placeAnalysisWindow(WindowController& window, double formWidth, double formHeight);
