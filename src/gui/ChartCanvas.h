#pragma once
// A picture box that keeps its drawing: it paints a Drawing (twips) into a cached image
// once, and a repaint, a tool tip or a marker moving over it only copies that image.
// The time mark and the drag frame are child widgets over the image, so moving them
// never paints the drawing again. Pointer events are reported in twips.
#include "gui/Drawing.h"

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QWidget>

// A vertical line over a canvas (the time mark `lnMark`).
class ChartMarkLine : public QWidget
{
    Q_OBJECT
public:
    explicit ChartMarkLine(QWidget* parent);

    // Places the line at x from y1 to y2 (twips, either order).
    void place(double x, double y1, double y2);
    // Moves the line to x and keeps its ends.
    void moveToX(double x);
    double xTwips() const { return x_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double x_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// An outlined frame over a canvas (the drag frame `imgJobFlow`); the picture shows
// through it.
class ChartDragFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ChartDragFrame(QWidget* parent);

    // Left, top, width and height in twips.
    void place(double left, double top, double width, double height);
};

class ChartCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent = nullptr);

    // Paints the drawing into the cached image and shows it.
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }
    const QImage& image() const { return image_; }

    // The box's size in twips.
    double widthTwips() const;
    double heightTwips() const;
    // Places the box inside its parent (twips).
    void placeTwips(double left, double top, double width, double height);

    // The line and frame that move over the picture; hidden until placed and shown.
    ChartMarkLine* addMarkLine(const QString& objectName);
    ChartDragFrame* addDragFrame(const QString& objectName);

    static QPointF toTwips(const QPointF& pixels);

signals:
    void mousePressed(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseMoved(QPointF twips, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void mouseReleased(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseDoubleClicked(QPointF twips, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void render();

    Drawing drawing_;
    QImage image_;
};

// A canvas named `objectName` at its design place inside `parent` (twips).
ChartCanvas* addChartCanvas(QWidget* parent, const QString& objectName, double left, double top, double width,
                            double height);
