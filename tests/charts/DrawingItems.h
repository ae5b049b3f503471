#pragma once
// Looks up the primitives of a drawing by kind and colour, in drawing order.
#include "gui/Drawing.h"

#include <QStringList>
#include <vector>

template <typename Item> std::vector<Item> itemsOf(const Drawing& drawing)
{
    std::vector<Item> found;
    for (const DrawItem& item : drawing.items)
        if (const auto* it = std::get_if<Item>(&item))
            found.push_back(*it);
    return found;
}

template <typename Item> std::vector<Item> itemsOf(const Drawing& drawing, const QColor& colour)
{
    std::vector<Item> found;
    for (const Item& it : itemsOf<Item>(drawing))
        if (it.colour == colour)
            found.push_back(it);
    return found;
}

inline std::vector<FilledBox> boxesOf(const Drawing& drawing, const QColor& colour)
{
    return itemsOf<FilledBox>(drawing, colour);
}

inline QStringList textsOf(const Drawing& drawing)
{
    QStringList texts;
    for (const TextItem& t : itemsOf<TextItem>(drawing))
        texts << t.text;
    return texts;
}

// Where the first item of the colour stands in the drawing; -1 when none.
inline int indexOfColour(const Drawing& drawing, const QColor& colour)
{
    for (std::size_t i = 0; i < drawing.items.size(); ++i) {
        const bool match = std::visit(
            [&colour](const auto& it) {
                if constexpr (requires { it.colour; })
                    return it.colour == colour;
                else
                    return false;
            },
            drawing.items[i]);
        if (match)
            return int(i);
    }
    return -1;
}
