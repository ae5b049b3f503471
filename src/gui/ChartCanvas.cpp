/*
 * Shows a Drawing in a widget. setDrawing and every resize repaint the whole drawing into image_
 * through paintDrawing, and paintEvent only copies the exposed parts of that image. Mark lines and
 * drag frames are children of the canvas that let mouse events through, so presses on them reach
 * the canvas. The canvas converts pixel positions to twips and emits them as signals. Geometry
 * given in twips becomes pixels through twipsToPixels.
 */
#include "gui/ChartCanvas.h"

#include "gui/DrawingPainter.h"
#include "gui/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

ChartMarkLine::ChartMarkLine(QWidget* parent) : QWidget(parent)
{
    // Clicks on the line fall through to the canvas beneath, which reports them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ChartMarkLine::place(double x, double y1, double y2)
{
    x_ = x;
    // The ends are stored in order so that the height computed in moveToX is never negative.
    y1_ = std::min(y1, y2);
    y2_ = std::max(y1, y2);
    moveToX(x);
}

void ChartMarkLine::moveToX(double x)
{
    x_ = x;
    const int top = twipsToPixels(y1_);
    // The +1 counts both end pixels: ends at pixels 10 and 20 make an 11-pixel line. The minimum
    // of 1 keeps it visible when both ends round to the same pixel.
    setGeometry(twipsToPixels(x_), top, 1, std::max(1, twipsToPixels(y2_) - top + 1));
}

void ChartMarkLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

ChartDragFrame::ChartDragFrame(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is erased, so the canvas image shows through the frame's inside.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void ChartDragFrame::place(double left, double top, double width, double height)
{
    setGeometry(twipsToPixels(left), twipsToPixels(top), std::max(1, twipsToPixels(width)),
                std::max(1, twipsToPixels(height)));
}

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent)
{
    // The cached image covers the whole widget, so Qt can skip clearing the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The charts lay their labels out for a small dialog font: 8 points at 96 dots an inch.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
}

void ChartCanvas::setDrawing(Drawing drawing)
{
    drawing_ = std::move(drawing);
    render();
}

double ChartCanvas::widthTwips() const
{
    return double(width()) * TwipsPerPixel;
}

double ChartCanvas::heightTwips() const
{
    return double(height()) * TwipsPerPixel;
}

void ChartCanvas::placeTwips(double left, double top, double width, double height)
{
    setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

ChartMarkLine* ChartCanvas::addMarkLine(const QString& objectName)
{
    // Parented to the canvas, so it is deleted with it. Its constructor hides it until the caller
    // shows it.
    auto* line = new ChartMarkLine(this);
    line->setObjectName(objectName);
    return line;
}

ChartDragFrame* ChartCanvas::addDragFrame(const QString& objectName)
{
    auto* frame = new ChartDragFrame(this);
    frame->setObjectName(objectName);
    return frame;
}

ChartCanvas* addChartCanvas(QWidget* parent, const QString& objectName, double left, double top, double width,
                            double height)
{
    auto* canvas = new ChartCanvas(parent);
    canvas->setObjectName(objectName);
    canvas->placeTwips(left, top, width, height);
    return canvas;
}

QPointF ChartCanvas::toTwips(const QPointF& pixels)
{
    // Fractions are kept, so positions between pixels map to twips without rounding.
    return pixels * double(TwipsPerPixel);
}

void ChartCanvas::render()
{
    // The image is reallocated only when the size changes; paintDrawing clears it to the
    // background before drawing.
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    paintDrawing(image_, drawing_, font());
    update();
}

void ChartCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed rectangles are copied, pixel for pixel, from the cached image.
    for (const QRect& r : event->region())
        painter.drawImage(r, image_, r);
}

void ChartCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // After a resize the whole drawing is painted again at the new size.
    render();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event)
{
    // Press and release report the one button that changed, while a move reports every button
    // held.
    emit mousePressed(toTwips(event->position()), event->button(), event->modifiers());
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(toTwips(event->position()), event->buttons(), event->modifiers());
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(toTwips(event->position()), event->button(), event->modifiers());
}

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is reported without modifiers.
    emit mouseDoubleClicked(toTwips(event->position()), event->button());
}
