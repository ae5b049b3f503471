/*
 * Lets a caller run code on double clicks of widgets with no signal for them. It installs an event
 * filter owned by the widget that swallows each double click and runs the handler instead.
 */
#include "gui/DoubleClick.h"

#include <QEvent>
#include <QWidget>

namespace {
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            handler_();
            // Returning true stops the event, so the widget itself never sees the double click.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};
} // namespace

void onDoubleClick(QWidget* widget, std::function<void()> handler)
{
    // The filter is parented to the widget and deleted with it.
    widget->installEventFilter(new DoubleClickFilter(widget, std::move(handler)));
}
