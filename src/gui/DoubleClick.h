#pragma once
// Double clicks on widgets that have no signal for them (text boxes): the date boxes
// of several windows open the date picker this way.
#include <functional>

class QWidget;

// Runs handler on every double click on the widget, for as long as the widget lives.
void onDoubleClick(QWidget* widget, std::function<void()> handler);
