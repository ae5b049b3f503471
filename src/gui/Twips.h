#pragma once
// Designed sizes and drawing coordinates are twips; on screen a pixel is 15 twips.
#include <algorithm>

inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    // Sizes read from a file may be anything: keep them within what a window can show.
    constexpr double Largest = 1 << 24;
    const double pixels = std::clamp(twips / TwipsPerPixel + 0.5, -Largest, Largest);
    return pixels == pixels ? int(pixels) : 0;
}
