/*
 * Places controls at twip positions on a canvas inside a scroll area, and places whole windows
 * within the document area or the screen. place converts twips to pixels and then grows the canvas
 * through fitCanvas, so a window smaller than its controls scrolls. resizeEvent runs the window's
 * resize rule before refitting. windowTwips and placeWindow both measure and move the outer
 * document-area frame when the view has one.
 */
#include "shell/TwipsForm.h"

#include "gui/GridColumns.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace {
// The document-area frame around a child window's view, nullptr for a window of its own.
// A view that does not scroll by itself sits in a scroll area inside the frame, so the
// frame may be a few parents up.
QMdiSubWindow* frameOf(const QWidget* view)
{
    // The search starts at the parent, because the view itself is never the frame.
    for (QWidget* p = view ? view->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(p))
            return frame;
    return nullptr;
}

// Where a window may lie: the document area's viewport, or the screen's free area.
QRect roomFor(const QWidget* view, const QMdiSubWindow* frame)
{
    // Child frames are positioned relative to the viewport, so the room starts at 0,0.
    if (frame && frame->mdiArea())
        return QRect(QPoint(0, 0), frame->mdiArea()->viewport()->size());
    // A widget may not have a screen yet, so the primary screen is used then; with no screen at
    // all the empty rectangle disables any limit in placeWindow.
    const QScreen* screen = view->screen() ? view->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

TwipsForm::TwipsForm(QWidget* parent) : QScrollArea(parent), canvas_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the canvas fill the viewport, but never below the minimum size that
    // fitCanvas sets.
    setWidgetResizable(true);
    setWidget(canvas_);
}

void TwipsForm::place(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
    fitCanvas();
}

QSizeF TwipsForm::windowTwips() const
{
    const QMdiSubWindow* frame = frameOf(this);
    const QSize size = frame ? frame->size() : frameGeometry().size();
    return QSizeF(size) * TwipsPerPixel;
}

void TwipsForm::resizeEvent(QResizeEvent* event)
{
    // The rule runs first so that controls it moves or resizes count when the canvas is refitted.
    if (rule_)
        rule_();
    fitCanvas();
    QScrollArea::resizeEvent(event);
}

void TwipsForm::fitCanvas()
{
    QRect used;
    // Only the canvas's direct child widgets count, and hidden ones are skipped so they do not
    // enlarge the scrolled area.
    for (const QObject* child : canvas_->children())
        if (const auto* w = qobject_cast<const QWidget*>(child); w && !w->isHidden())
            used |= w->geometry();
    // QRect's right and bottom are inclusive: a control at x 10 with width 100 has right 109, so
    // the canvas needs a width of 110.
    canvas_->setMinimumSize(used.isEmpty() ? QSize() : QSize(used.right() + 1, used.bottom() + 1));
}

double leftTwips(const QWidget* control)
{
    // The position is relative to the control's parent, normally the canvas.
    return control->x() * double(TwipsPerPixel);
}

double topTwips(const QWidget* control)
{
    return control->y() * double(TwipsPerPixel);
}

void placeWindow(QWidget* view, double left, double top, double width, double height)
{
    if (!view)
        return;
    QMdiSubWindow* frame = frameOf(view);
    QWidget* outer = frame ? static_cast<QWidget*>(frame) : view;
    // Example: in a room 800 wide, a window wanted at left 700 with width 300 keeps its width, and
    // its left is clamped to 800 - 300 = 500.
    QRect wanted(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    const QRect room = roomFor(view, frame);
    if (room.isValid()) {
        // Smaller first, then moved back inside.
        wanted.setWidth(std::min(wanted.width(), room.width()));
        wanted.setHeight(std::min(wanted.height(), room.height()));
        // Because the width was first cut to the room's width, the upper bound of the clamp is
        // never below its lower bound.
        wanted.moveLeft(std::clamp(wanted.left(), room.left(), room.right() + 1 - wanted.width()));
        wanted.moveTop(std::clamp(wanted.top(), room.top(), room.bottom() + 1 - wanted.height()));
    }
    outer->resize(wanted.size());
    outer->move(wanted.topLeft());
}

QPlainTextEdit* scrollingTextBox(QWidget* parent, const QString& name, double points)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    // Only a vertical bar is shown; lines wrap at the widget's width, which is QPlainTextEdit's
    // default.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("Times New Roman"));
    // The serif hint chooses a serif face when the named family is not installed.
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    t->setFont(font);
    return t;
}
