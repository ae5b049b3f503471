#pragma once
// Designed sizes and drawing coordinates are twips; on screen a pixel is 15 twips.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return int(twips / TwipsPerPixel + 0.5);
}
