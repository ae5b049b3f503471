#pragma once
// Where the analysis chart windows open: left 200, top 20 twips in the document area,
// sized from the main window (0.95 of its width; a share of its height or a fixed
// height), reduced to fit the document area.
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

// Moves the loaded window's frame to left 200, top 20 at the outer size, reduced to
// fit the document area.
void placeAnalysisWindow(WindowController& window, double formWidth, double formHeight);
