#pragma once
// The designed look of one grid column: what the grid shows, independent of the view.
#include <QString>
#include <QStringList>
#include <algorithm>

// Grid widths are given in twips; a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(double twips)
{
    // Sizes read from a file may be anything: keep them within what a window can show.
    constexpr double Largest = 1 << 24;
    const double pixels = std::clamp(twips / TwipsPerPixel + 0.5, -Largest, Largest);
    return pixels == pixels ? int(pixels) : 0;
}

struct GridColumn
{
    QString caption;
    double widthTwips = 1440; // one inch
    bool hidden = false;
    bool locked = false;   // read-only
    bool button = false;   // shows a button in its cells
    QStringList valueList; // choices offered while editing; empty for free text
};
