#pragma once
// Picks the primitives of one kind (and colour) out of a drawing, in drawing order.
#include "gui/Drawing.h"

#include <QStringList>

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

template <typename Item> std::vector<Item> itemsOf(const Drawing& drawing)
{
    std::vector<Item> found;
    for (const DrawItem& item : drawing.items)
        if (const auto* it = std::get_if<Item>(&item))
            found.push_back(*it);
    return found;
}

inline std::vector<FilledBox> boxesIn(const Drawing& drawing, const QColor& colour)
{
    std::vector<FilledBox> found;
    for (const FilledBox& box : itemsOf<FilledBox>(drawing))
        if (box.colour == colour)
            found.push_back(box);
    return found;
}

inline std::vector<Line> linesIn(const Drawing& drawing, const QColor& colour)
{
    std::vector<Line> found;
    for (const Line& line : itemsOf<Line>(drawing))
        if (line.colour == colour)
            found.push_back(line);
    return found;
}

// The position in the drawing of its first box in `colour`, -1 when there is none.
inline std::ptrdiff_t indexOfBox(const Drawing& drawing, const QColor& colour)
{
    for (std::size_t i = 0; i < drawing.items.size(); ++i)
        if (const auto* box = std::get_if<FilledBox>(&drawing.items[i]); box && box->colour == colour)
            return std::ptrdiff_t(i);
    return -1;
}

// A box drawn from corner (x1, y1) to corner (x2, y2), to a millionth of a twip.
template <typename Box>
::testing::AssertionResult hasCorners(const Box& box, double x1, double y1, double x2, double y2)
{
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    if (near(box.a.x(), x1) && near(box.a.y(), y1) && near(box.b.x(), x2) && near(box.b.y(), y2))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "box (" << box.a.x() << ", " << box.a.y() << ") - (" << box.b.x() << ", " << box.b.y()
           << "), expected (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
}

// The texts of a drawing, in drawing order.
inline QStringList textsOf(const Drawing& drawing)
{
    QStringList texts;
    for (const TextItem& t : itemsOf<TextItem>(drawing))
        texts << t.text;
    return texts;
}
