#include "output/WindowBar.h"

WindowBarLayout ScaleWindowBarLayout(double lbl11Left, DateSerial scheduleStart, std::int64_t makespan,
                                     DateSerial t1, DateSerial t2)
{
    WindowBarLayout bar{};
    if (makespan <= 0)
        return bar;
    // In whole seconds of the time base, so that the bar for the whole horizon comes
    // out exact rather than a hair below zero at its ends.
    const double horizon = double(makespan);
    const double cut1 = double(secondsAfter(scheduleStart, t1));
    const double cut2 = double(secondsAfter(scheduleStart, t2));

    const double w11 = cut1 * WindowBarTwips / horizon;
    if (w11 < 0.0)
        return bar;
    bar[0].width = w11;

    const double left12 = lbl11Left + w11;
    bar[1].left = left12;
    const double w12 = (cut2 - cut1) * WindowBarTwips / horizon;
    if (w12 < 0.0)
        return bar;
    bar[1].width = w12;

    const double left13 = left12 + w12;
    bar[2].left = left13;
    const double w13 = (horizon - cut2) * WindowBarTwips / horizon;
    if (w13 < 0.0)
        return bar;
    bar[2].width = w13;

    // The lower row copies the upper one; lbl21 keeps its left, the same as lbl11's.
    bar[3].width = w11;
    bar[4] = bar[1];
    bar[5] = bar[2];
    return bar;
}

WindowBounds WindowOptionBounds(WindowOption option, DateSerial s, DateSerial e, DateSerial t1, DateSerial t2)
{
    switch (option) {
    case WindowOption::All:
        return {s, e, s, e};
    case WindowOption::AA:
        return {s, t1, s, t1};
    case WindowOption::AB:
        return {s, t1, t1, t2};
    case WindowOption::AC:
        return {s, t1, t2, e};
    case WindowOption::BB:
        return {t1, t2, t1, t2};
    case WindowOption::BC:
        return {t1, t2, t2, e};
    case WindowOption::CC:
        return {t2, e, t2, e};
    }
    return {s, e, s, e};
}

std::array<bool, WindowBarLabels> GreenWindowLabels(WindowOption option)
{
    // Upper row: start before T1 / between / after T2; lower row: the finish.
    switch (option) {
    case WindowOption::All:
        return {true, true, true, true, true, true};
    case WindowOption::AA:
        return {true, false, false, true, false, false};
    case WindowOption::AB:
        return {true, false, false, false, true, false};
    case WindowOption::AC:
        return {true, false, false, false, false, true};
    case WindowOption::BB:
        return {false, true, false, false, true, false};
    case WindowOption::BC:
        return {false, true, false, false, false, true};
    case WindowOption::CC:
        return {false, false, true, false, false, true};
    }
    return {};
}
