#pragma once
// A picture as a list of primitives in twips (x to the right, y downwards, inside the
// picture box): what the chart functions compute and a ChartCanvas paints. Coordinates
// are doubles and may lie anywhere, far outside the box too: the painter clips every
// primitive to the box before it becomes pixels.
#include <QColor>
#include <QPointF>
#include <QString>
#include <variant>
#include <vector>

enum class LineStyle { Solid, Dotted };

// A box filled in one colour between two corners given in any order; both corners'
// pixels belong to it, so a box whose two y values are equal is a line one pixel thick.
struct FilledBox
{
    QPointF a, b;
    QColor colour;
};

struct Line
{
    QPointF a, b;
    QColor colour;
    LineStyle style = LineStyle::Solid;
};

// A box outlined in one colour, its inside hatched with upward diagonal lines ('/'),
// the picture beneath showing between the lines.
struct HatchedBox
{
    QPointF a, b;
    QColor outline;
    QColor hatch = Qt::black;
};

// Text printed in the box's own font with its top-left corner at the point.
struct TextItem
{
    QPointF topLeft;
    QString text;
    QColor colour;
};

using DrawItem = std::variant<FilledBox, Line, HatchedBox, TextItem>;

class Drawing
{
public:
    Drawing() = default;
    explicit Drawing(QColor background) : background(background) {}

    // The colour the box is cleared to before the items are painted.
    QColor background = Qt::white;
    std::vector<DrawItem> items;

    void box(double x1, double y1, double x2, double y2, const QColor& colour)
    {
        items.emplace_back(FilledBox{{x1, y1}, {x2, y2}, colour});
    }
    void line(double x1, double y1, double x2, double y2, const QColor& colour,
              LineStyle style = LineStyle::Solid)
    {
        items.emplace_back(Line{{x1, y1}, {x2, y2}, colour, style});
    }
    void hatchedBox(double x1, double y1, double x2, double y2, const QColor& outline,
                    const QColor& hatch = Qt::black)
    {
        items.emplace_back(HatchedBox{{x1, y1}, {x2, y2}, outline, hatch});
    }
    void text(double x, double y, const QString& text, const QColor& colour = Qt::black)
    {
        items.emplace_back(TextItem{{x, y}, text, colour});
    }
    // Starts over with an empty box in the given colour.
    void clear(const QColor& colour)
    {
        background = colour;
        items.clear();
    }
};
