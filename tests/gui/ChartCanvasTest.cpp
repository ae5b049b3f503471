// Painting a drawing: boxes between corners in any order with both corners' pixels,
// clipping before pixels (far-away and non-number coordinates), dotted lines, the
// hatch, text, and the canvas that keeps its image under moving markers.
#include "gui/ChartCanvas.h"
#include "gui/DrawingPainter.h"
#include "support/WindowGrabs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The QImage starts uninitialised, so `paintDrawing` has to fill every pixel. Untouched pixels
// then read as the drawing's background: white by default, or the colour given to `Drawing`.
QImage painted(const Drawing& d, int w = 40, int h = 30)
{
    QImage image(w, h, QImage::Format_RGB32);
    paintDrawing(image, d, QApplication::font());
    return image;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(DrawingPainter, FillsBoxesBetweenCornersInAnyOrderWithBothCorners)
{
    Drawing d;
    // The scale is 15 twips to a pixel, so 150 twips is pixel 10. Both corners are painted, so red
    // covers 0..10 and pixel 11 stays white.
    d.box(150, 150, 0, 0, Qt::red);      // pixels 0..10, reversed corners
    // The corners 300..450 become pixels 20..30. With equal y the box is one pixel thick at row
    // 20, which is why rows 19 and 21 stay white.
    d.box(300, 300, 450, 300, Qt::blue); // equal y: a line one pixel thick
    const QImage image = painted(d);
    EXPECT_EQ(at(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(at(image, 10, 10), QColor(Qt::red));
    EXPECT_EQ(at(image, 11, 5), QColor(Qt::white));
    EXPECT_EQ(at(image, 25, 20), QColor(Qt::blue));
    EXPECT_EQ(at(image, 25, 21), QColor(Qt::white));
    EXPECT_EQ(at(image, 25, 19), QColor(Qt::white));
}

TEST(DrawingPainter, ClipsFarAwayPrimitivesAndLeavesOutNonNumbers)
{
    constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
    Drawing d(Qt::gray);
    // A bar from a start far left of the view to a sentinel far right of it.
    d.box(-1.0e15, 150, 2.0e18, 300, Qt::green);
    d.box(Nan, 0, 100, 100, Qt::red);
    d.box(-1.0e15, 0, -1.0e14, 100, Qt::red); // wholly left of the box
    d.box(1.0e15, 0, 1.0e16, 100, Qt::red);   // wholly right of it
    // 400 twips is 26.67 pixels, which lands on row 27.
    d.line(-1.0e12, 400, 1.0e12, 400, Qt::black);
    d.text(1.0e300, 0, QStringLiteral("far"), Qt::red);
    d.text(Nan, 0, QStringLiteral("nan"), Qt::red);
    const QImage image = painted(d);
    for (int x : {0, 20, 39}) {
        EXPECT_EQ(at(image, x, 10), QColor(Qt::green)) << x;
        EXPECT_EQ(at(image, x, 27), QColor(Qt::black)) << x;
        // The NaN box and the far boxes would all cover row 3 if painted. Gray there proves that
        // none of them, nor the text at x 1.0e300 or NaN, reached the image.
        EXPECT_EQ(at(image, x, 3), QColor(Qt::gray)) << x;
    }
}

TEST(DrawingPainter, DrawsDottedLinesWithGaps)
{
    Drawing d;
    // The dotted line sits at x 10 and the solid one at x 20. Both span 450 twips, the full
    // 30-pixel height. A dotted line must ink between a third and two thirds of those rows.
    d.line(150, 0, 150, 450, Qt::blue, LineStyle::Dotted);
    d.line(300, 0, 300, 450, Qt::black);
    const QImage image = painted(d);
    int dotted = 0, solid = 0;
    for (int y = 0; y < 30; ++y) {
        dotted += at(image, 10, y) == QColor(Qt::blue);
        solid += at(image, 20, y) == QColor(Qt::black);
    }
    EXPECT_EQ(solid, 30);
    EXPECT_GE(dotted, 10);
    EXPECT_LE(dotted, 20);
}

TEST(DrawingPainter, OutlinesAHatchedBoxWithUpwardDiagonals)
{
    Drawing d;
    // 600 by 450 twips is exactly the 40 by 30 image, so yellow under everything shows wherever
    // the hatch leaves gaps.
    d.box(0, 0, 600, 450, Qt::yellow);
    d.hatchedBox(0, 0, 450, 300, Qt::red, Qt::black); // pixels 0..30, 0..20
    const QImage image = painted(d);
    EXPECT_EQ(at(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(at(image, 30, 20), QColor(Qt::red));
    EXPECT_EQ(at(image, 15, 0), QColor(Qt::red));
    EXPECT_EQ(at(image, 35, 10), QColor(Qt::yellow)) << "outside the box";
    int hatch = 0, through = 0, upward = 0;
    // Rows 2..18 and columns 2..28 keep away from the red outline at 0, 20 and 30, so only hatch
    // lines and the yellow beneath are counted.
    for (int y = 2; y < 19; ++y)
        for (int x = 2; x < 29; ++x) {
            if (at(image, x, y) == QColor(Qt::black)) {
                ++hatch;
                // y grows downward, so x+1, y-1 is the pixel up and to the right.
                upward += at(image, x + 1, y - 1) == QColor(Qt::black);
            } else if (at(image, x, y) == QColor(Qt::yellow)) {
                ++through;
            }
        }
    EXPECT_GT(hatch, 0);
    EXPECT_GT(through, hatch) << "the bars beneath show between the lines";
    EXPECT_EQ(upward, hatch) << "every hatch pixel continues up and to the right";
}

TEST(DrawingPainter, PrintsTextFromItsTopLeft)
{
    Drawing d;
    // Twips 150,150 are pixel 10,10. Any ink above row 10 or left of column 10 would mean the text
    // was placed by its baseline or centre instead of its top-left.
    d.text(150, 150, QStringLiteral("MMMM"), Qt::black);
    const QImage image = painted(d, 80, 40);
    int inked = 0, above = 0, left = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (at(image, x, y) != QColor(Qt::black))
                continue;
            ++inked;
            above += y < 10;
            left += x < 10;
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(above, 0);
    EXPECT_EQ(left, 0);
}

TEST(ChartCanvas, KeepsItsImageAndShowsMarkersOverIt)
{
    QWidget window;
    auto* canvas = new ChartCanvas(&window);
    // Dividing by 15 turns 150, 150, 1500 and 750 twips into the 10, 10, 100, 50 geometry checked
    // next.
    canvas->placeTwips(150, 150, 1500, 750);
    EXPECT_EQ(canvas->geometry(), QRect(10, 10, 100, 50));
    EXPECT_EQ(canvas->widthTwips(), 1500.0);
    EXPECT_EQ(canvas->heightTwips(), 750.0);

    Drawing d;
    // 150 twips high is 10 pixels, so row 5 is grey and row 30 still white.
    d.box(0, 0, 1500, 150, QColor(210, 210, 210));
    canvas->setDrawing(d);
    EXPECT_EQ(canvas->image().size(), QSize(100, 50));
    EXPECT_EQ(canvas->image().pixelColor(50, 5), QColor(210, 210, 210));
    EXPECT_EQ(canvas->image().pixelColor(50, 30), QColor(Qt::white));

    ChartMarkLine* mark = canvas->addMarkLine(QStringLiteral("lnMark"));
    ChartDragFrame* frame = canvas->addDragFrame(QStringLiteral("imgJobFlow"));
    EXPECT_FALSE(mark->isVisibleTo(canvas));
    EXPECT_FALSE(frame->isVisibleTo(canvas));
    mark->place(300, 750, 0);
    mark->show();
    // 750 twips is 50 pixels. The line covers both ends, which makes it 51 high.
    EXPECT_EQ(mark->geometry(), QRect(20, 0, 1, 51));
    mark->moveToX(600);
    EXPECT_EQ(mark->x(), 40);
    EXPECT_EQ(mark->xTwips(), 600.0);
    // 150, 300, 450 and 150 twips divide down to the frame's x 10, y 20, width 30 and height 10.
    frame->place(150, 300, 450, 150);
    EXPECT_EQ(frame->geometry(), QRect(10, 20, 30, 10));
    EXPECT_EQ(window.findChild<ChartMarkLine*>(QStringLiteral("lnMark")), mark);

    canvas->setToolTip(QStringLiteral("tip"));
    const QImage shown = canvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(40, 30), QColor(Qt::black)) << "the mark line over the picture";
    EXPECT_EQ(shown.pixelColor(50, 5), QColor(210, 210, 210));
    // The marker appears only in the grabbed widget. The stored image keeps white at 40,30.
    EXPECT_EQ(canvas->image().pixelColor(40, 30), QColor(Qt::white)) << "the picture itself is untouched";

    // A larger box paints the same drawing again at its new size.
    window.show();
    canvas->resize(120, 60);
    EXPECT_EQ(canvas->image().size(), QSize(120, 60));
    // The drawing is repainted at the same scale rather than stretched. The 1500-twip box still
    // ends at pixel 99, and pixel 110 of the larger image is white.
    EXPECT_EQ(canvas->image().pixelColor(99, 5), QColor(210, 210, 210));
    EXPECT_EQ(canvas->image().pixelColor(110, 5), QColor(Qt::white));
}

TEST(ChartCanvas, ReportsThePointerInTwips)
{
    ChartCanvas canvas;
    canvas.resize(100, 50);
    QPointF pressed;
    Qt::MouseButton button = Qt::NoButton;
    QObject::connect(&canvas, &ChartCanvas::mousePressed,
                     [&](QPointF p, Qt::MouseButton b, Qt::KeyboardModifiers) {
                         pressed = p;
                         button = b;
                     });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 4), QPointF(10, 4), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
    // 10 and 4 pixels times 15 give 150 and 60 twips.
    EXPECT_EQ(pressed, QPointF(150, 60));
    EXPECT_EQ(button, Qt::RightButton);
}

// Not a check: writes a sample chart picture for a person to look at
// (--gtest_also_run_disabled_tests --gtest_filter=*SamplePicture*).
TEST(ChartCanvas, DISABLED_SamplePicture)
{
    WindowGrabs grabs(WindowGrabs::Keep::Always);
    ChartCanvas canvas;
    canvas.resize(555, 318);
    Drawing d;
    d.box(1200, 500, 3600, 4770, QColor(235, 235, 235));
    d.box(0, 0, 8325, 500, QColor(210, 210, 210));
    for (int k = 0; k < 10; ++k) {
        const double x = 100 + 800.0 * k;
        d.box(x, 500, x + 20, 250, Qt::black);
        d.text(x, 75, QStringLiteral("03/%1/24").arg(8 + k, 2, 10, QLatin1Char('0')));
    }
    // These bars start or end far beyond the view, like the clipped ones above, so the picture
    // shows how such bars look once cut to the canvas.
    d.box(-1.0e9, 799, 2500, 1000, QColor(0, 0x40, 0));
    d.box(2000, 1099, 1.0e12, 1300, QColor(0xC0, 0, 0));
    d.hatchedBox(3000, 1399, 5000, 1600, Qt::black);
    d.line(4000, 500, 4020, 4770, QColor(0, 0, 255), LineStyle::Dotted);
    d.line(0, 1600, 8325, 1600, QColor(150, 150, 150));
    d.text(4200, 1700, QStringLiteral("WO-1001"));
    canvas.setDrawing(d);
    canvas.addMarkLine(QStringLiteral("lnMark"))->place(6000, 4770, 0);
    canvas.findChild<ChartMarkLine*>()->show();
    grabs.save(&canvas, QStringLiteral("corvane_chart_canvas"));
}

} // namespace
