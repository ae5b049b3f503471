#pragma once
// The bar of six labels under the time-window options of the schedule output window:
// the upper row (lbl11, lbl12, lbl13) for where a work order starts, the lower row
// (lbl21, lbl22, lbl23) for where it finishes, before T1, between T1 and T2, and after
// T2, drawn to scale over the schedule's horizon.
#include "common/DateTime.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <optional>

// Label positions 0 to 5: lbl11, lbl12, lbl13, lbl21, lbl22, lbl23.
inline constexpr int WindowBarLabels = 6;
// The bar's width in twips for the whole horizon.
inline constexpr double WindowBarTwips = 2400.0;

struct WindowBarLabel
{
    std::optional<double> left;  // twips; unset: the label keeps its left
    std::optional<double> width; // twips; unset: the label keeps its width
};
using WindowBarLayout = std::array<WindowBarLabel, WindowBarLabels>;

// The labels' new lefts and widths for the cuts T1 and T2 over the horizon S to
// S + makespan. The assignments stop at the first one that cannot be made (a makespan
// of 0 or below, a negative width), leaving the later ones unset, as a label bar
// scaled part way.
WindowBarLayout ScaleWindowBarLayout(double lbl11Left, DateSerial scheduleStart, std::int64_t makespan,
                                     DateSerial t1, DateSerial t2);

// The time-window options, in the order the Show Schedule command tests them.
enum class WindowOption { All, AA, AB, AC, BB, BC, CC };

// The listing bounds of an option over the horizon S to E cut at T1 and T2: the
// arguments of FillTDBGrids.
struct WindowBounds
{
    DateSerial startFrom, startTo, finishFrom, finishTo;
};
WindowBounds WindowOptionBounds(WindowOption option, DateSerial s, DateSerial e, DateSerial t1,
                                DateSerial t2);

// Which labels show green for an option (all six for All).
std::array<bool, WindowBarLabels> GreenWindowLabels(WindowOption option);
inline const QColor WindowBarGreen{0, 255, 0};
inline const QColor WindowBarWhite{255, 255, 255};
