#pragma once
// The view of a chart window whose drawing is not part of this version yet: its
// caption and a short note, sized from the size the main window preset (twips) when
// there is one.
#include <QString>

class QWidget;

QWidget* makeChartPlaceholder(const QString& caption, double widthTwips = 0.0, double heightTwips = 0.0);
