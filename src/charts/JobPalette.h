#pragma once
// The twenty colours of the job bars: a job's colour is entry (job index mod 20), so
// jobs 20 apart share a colour (and entries 5 and 12, 11 and 15 are alike).
#include <QColor>
#include <array>
#include <cstdint>

using JobPalette = std::array<QColor, 20>;

// The entries as the colour codes &HBBGGRR.
const std::array<std::int64_t, 20>& jobPaletteCodes();
// Fills a palette with the twenty colours.
JobPalette BuildJobColourPalette();
// The entry of a job index (a negative index counts back from the end).
const QColor& jobColour(const JobPalette& palette, std::int64_t jobIndex);
