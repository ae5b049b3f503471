/*
 * Holds the twenty job-bar colour codes, turns them into QColors when a palette is built, and maps
 * any job index onto an entry.
 */
#include "charts/JobPalette.h"

#include "charts/ColorCodes.h"

const std::array<std::int64_t, 20>& jobPaletteCodes()
{
    static const std::array<std::int64_t, 20> codes{
        0x4000,   0x808000, 0xC0,     0xFF00, 0xFFFF00, 0x800080, 0x80FF,   0xFF80FF, 0x8080,   0xC0C0,
        0xFF8080, 0x404040, 0x800080, 0x4080, 0x80,     0x404040, 0x800000, 0xC000C0, 0x8080FF, 0xFF0000};
    return codes;
}

JobPalette BuildJobColourPalette()
{
    JobPalette palette;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = colorFromCode(jobPaletteCodes()[i]);
    return palette;
}

const QColor& jobColour(const JobPalette& palette, std::int64_t jobIndex)
{
    const auto n = std::int64_t(palette.size());
    // The double modulo keeps negatives in range: index -1 gives ((-1 % 20) + 20) % 20 = 19, and
    // index 21 gives 1.
    return palette[std::size_t(((jobIndex % n) + n) % n)];
}
