/*
 * Paints a Drawing into an image: clears it to the background, then draws the items in list order,
 * so later items cover earlier ones. Antialiasing is off for shapes and text. Positions go from
 * twips to pixels by dividing by TwipsPerPixel. Items with non-finite coordinates are dropped.
 * Boxes and lines are clamped to bounds one pixel beyond the image before rounding, and text
 * wholly outside is skipped.
 */
#include "gui/DrawingPainter.h"

#include "common/Values.h"
#include "gui/Twips.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The image in pixels, one pixel wider on every side so that what is cut off lies
// just outside it (a clipped outline never shows at the edge).
struct PixelBounds
{
    double left = -1.0, top = -1.0, right = 0.0, bottom = 0.0;

    // A 100×50 image gives bounds from -1 to 101 across and -1 to 51 down.
    explicit PixelBounds(const QImage& image) : right(image.width() + 1.0), bottom(image.height() + 1.0) {}
};

QPointF toPixels(const QPointF& twips)
{
    return twips / double(TwipsPerPixel);
}

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

int pixel(double v)
{
    return int(roundHalfEven(v));
}

// The box between two corners (any order), cut to the bounds; nullopt when nothing
// of it lies inside.
std::optional<QRect> clippedBox(const QPointF& a, const QPointF& b, const PixelBounds& bounds)
{
    const QPointF pa = toPixels(a), pb = toPixels(b);
    if (!finite(pa) || !finite(pb))
        return std::nullopt;
    // Each side is clamped separately: a box from x -500 to 40 pixels on a 100-wide image becomes
    // -1 to 40.
    const double l = std::max(std::min(pa.x(), pb.x()), bounds.left);
    const double r = std::min(std::max(pa.x(), pb.x()), bounds.right);
    const double t = std::max(std::min(pa.y(), pb.y()), bounds.top);
    const double bt = std::min(std::max(pa.y(), pb.y()), bounds.bottom);
    if (l > r || t > bt)
        return std::nullopt;
    // A QRect built from two points includes both corner pixels.
    return QRect(QPoint(pixel(l), pixel(t)), QPoint(pixel(r), pixel(bt)));
}

// Liang-Barsky: the part of the segment inside the bounds, nullopt when none.
std::optional<QLine> clippedLine(const QPointF& a, const QPointF& b, const PixelBounds& bounds)
{
    QPointF p = toPixels(a), q = toPixels(b);
    if (!finite(p) || !finite(q))
        return std::nullopt;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    double t0 = 0.0, t1 = 1.0;
    // For each edge, a negative denominator means the segment enters there and raises t0, and a
    // positive one means it leaves and lowers t1. A zero denominator means it runs parallel, kept
    // only if on the inside. Example: x from -10 to 10 pixels against left -1 gives t = -9 / -20 =
    // 0.45, so the start moves to -10 + 0.45·20 = -1.
    auto cut = [&](double denom, double num) {
        if (denom == 0.0)
            return num >= 0.0;
        const double t = num / denom;
        if (denom < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!cut(-dx, p.x() - bounds.left) || !cut(dx, bounds.right - p.x()) || !cut(-dy, p.y() - bounds.top) ||
        !cut(dy, bounds.bottom - p.y()))
        return std::nullopt;
    const QPointF s(p.x() + t0 * dx, p.y() + t0 * dy), e(p.x() + t1 * dx, p.y() + t1 * dy);
    return QLine(pixel(s.x()), pixel(s.y()), pixel(e.x()), pixel(e.y()));
}

QPen linePen(const QColor& colour, LineStyle style)
{
    QPen pen(colour, 1.0);
    // Flat caps add nothing beyond the ends. The dotted dash pattern of 1 on and 1 off with a
    // 1-wide pen lights alternate pixels.
    pen.setCapStyle(Qt::FlatCap);
    if (style == LineStyle::Dotted)
        pen.setDashPattern({1.0, 1.0});
    return pen;
}

struct ItemPainter
{
    QPainter& painter;
    const QFontMetrics& metrics;
    PixelBounds bounds;

    void operator()(const FilledBox& box) const
    {
        if (auto r = clippedBox(box.a, box.b, bounds))
            painter.fillRect(*r, box.colour);
    }
    void operator()(const Line& line) const
    {
        if (auto l = clippedLine(line.a, line.b, bounds)) {
            painter.setPen(linePen(line.colour, line.style));
            painter.drawLine(*l);
        }
    }
    void operator()(const HatchedBox& box) const
    {
        auto r = clippedBox(box.a, box.b, bounds);
        if (!r)
            return;
        // Width 0 is a cosmetic pen, always one pixel wide.
        painter.setPen(QPen(box.outline, 0));
        painter.setBrush(QBrush(box.hatch, Qt::BDiagPattern));
        // An outline of width w - 1 covers w pixels, the corners' pixels included.
        painter.drawRect(r->left(), r->top(), r->width() - 1, r->height() - 1);
        // The brush is reset so the hatch does not stay set on the painter for later items.
        painter.setBrush(Qt::NoBrush);
    }
    void operator()(const TextItem& text) const
    {
        const QPointF p = toPixels(text.topLeft);
        // A quick reject for text that starts past the right or bottom bound.
        if (!finite(p) || text.text.isEmpty() || p.x() > bounds.right || p.y() > bounds.bottom)
            return;
        // Text is also skipped when its whole advance lies left of the bounds or its height lies
        // above them.
        if (p.x() + metrics.horizontalAdvance(text.text) < bounds.left ||
            p.y() + metrics.height() < bounds.top)
            return;
        painter.setPen(text.colour);
        // drawText places the baseline at y, so the ascent is added to put the text's top at the
        // given point.
        painter.drawText(QPoint(pixel(p.x()), pixel(p.y()) + metrics.ascent()), text.text);
    }
};

} // namespace

void paintDrawing(QImage& image, const Drawing& drawing, const QFont& font)
{
    image.fill(drawing.background);
    // A null image cannot be painted on, so there is nothing more to draw.
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    // Metrics are taken for the image as paint device, so text measures at the image's resolution.
    const QFontMetrics metrics(font, &image);
    const ItemPainter paintItem{painter, metrics, PixelBounds(image)};
    for (const DrawItem& item : drawing.items)
        std::visit(paintItem, item);
}
