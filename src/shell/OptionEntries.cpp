/*
 * Converts between the program state's option fields and the options form's texts and choices.
 * optionEntries fills the entries from the state, replacing any unknown time unit or WIP method
 * with a default. storeOptionEntries parses the texts back, writing the fields in order, and
 * clamps several values. It returns false at the first unreadable number, and any fields already
 * written keep their new values.
 */
#include "shell/OptionEntries.h"

#include "common/ProgramState.h"
#include "common/Truth.h"
#include "common/Values.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

std::optional<float> singleOf(const QString& text)
{
    // Infinite values, NaN, and values beyond float range are refused; anything else is narrowed
    // to float.
    const double v = leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX))
        return std::nullopt;
    return float(v);
}

std::optional<std::int16_t> integerOf(const QString& text)
{
    return toInteger(leadingNumber(text));
}

std::int16_t checkValue(bool ticked)
{
    return ticked ? 1 : 0;
}

} // namespace

OptionEntries optionEntries(const ProgramState& s)
{
    OptionEntries e;
    // The time unit is kept only when it is 1 or 60, and any other value shows as 3600. The WIP
    // method likewise shows as 0 unless it is 1 or 2.
    e.timeUnit = s.TimeUnitOption == 1 || s.TimeUnitOption == 60 ? s.TimeUnitOption : 3600;
    e.calendarCycles = QString::number(s.HorizonWeeks);
    e.cutoffDays = singleText(s.CutoffDays);
    e.wipMethod = s.WIPReductionMethod == 1 || s.WIPReductionMethod == 2 ? s.WIPReductionMethod : 0;
    e.waitingTimeLimit = singleText(s.WaitingTimeLimitDays);
    e.startBeforeDue = singleText(s.StartBeforeDueDays);
    e.waitUntilDueDate = s.WaitTimeUntilDD != 0;
    // A USDateFormat of 0 means day first, and storeOptionEntries writes 0 back for day first.
    e.dayFirst = s.USDateFormat == 0;
    // The box is ticked only when the value equals TruthTrue, not for any nonzero value.
    e.delayDueToMaterial = s.DelayDueToMaterial == TruthTrue;
    e.addFixedQtyToDemand = s.AddFixedQtyToDemand != 0;
    e.accuracy = singleText(s.AccuracyLevel);
    e.maxInterval = QString::number(s.MaxIntervalHrs);
    e.runLength = singleText(s.MaxRunLengthHrs);
    // The lead time is held in seconds and shown in days, e.g. 129600 seconds shows as 1.50.
    e.fixedLeadTimeDays = formatNumber(s.FixedLeadTime / double(SecondsPerDay), QStringLiteral("###0.00"));
    e.reprioritizeByDueDate = s.bytRepriorityByDD != 0;
    return e;
}

bool storeOptionEntries(ProgramState& s, const OptionEntries& e)
{
    // The time unit is stored as given, without the check that optionEntries makes.
    s.TimeUnitOption = e.timeUnit;
    const auto weeks = integerOf(e.calendarCycles);
    if (!weeks)
        return false;
    s.HorizonWeeks = *weeks;
    const auto waiting = singleOf(e.waitingTimeLimit);
    if (!waiting)
        return false;
    s.WaitingTimeLimitDays = *waiting;
    const auto beforeDue = singleOf(e.startBeforeDue);
    if (!beforeDue)
        return false;
    s.StartBeforeDueDays = *beforeDue;
    s.WaitTimeUntilDD = checkValue(e.waitUntilDueDate);
    s.USDateFormat = e.dayFirst ? 0 : 1;
    s.setDayFirst(e.dayFirst);
    s.DelayDueToMaterial = e.delayDueToMaterial ? TruthTrue : TruthFalse;
    // A WIP method of 0 leaves the stored method unchanged.
    if (e.wipMethod == 1 || e.wipMethod == 2)
        s.WIPReductionMethod = std::int16_t(e.wipMethod);
    s.AddFixedQtyToDemand = checkValue(e.addFixedQtyToDemand);
    const auto accuracy = singleOf(e.accuracy);
    if (!accuracy)
        return false;
    s.AccuracyLevel = *accuracy;
    const auto interval = integerOf(e.maxInterval);
    if (!interval)
        return false;
    s.MaxIntervalHrs = *interval;
    const auto runLength = singleOf(e.runLength);
    if (!runLength)
        return false;
    // A run length below 0.02 hours, 0 included, becomes 16800.
    s.MaxRunLengthHrs = *runLength < 0.02f ? 16800.0f : *runLength;
    const auto cutoff = singleOf(e.cutoffDays);
    if (!cutoff)
        return false;
    // The cutoff has a floor of half a day, so 0.2 becomes 0.5.
    s.CutoffDays = *cutoff < 0.5f ? 0.5 : double(*cutoff);
    // An accuracy outside (0, 1] becomes 0.25, and the negated test also catches NaN. An interval
    // outside 1 to 10000 hours becomes 500.
    if (!(s.AccuracyLevel > 0.0f) || s.AccuracyLevel > 1.0f)
        s.AccuracyLevel = 0.25f;
    if (s.MaxIntervalHrs < 1 || s.MaxIntervalHrs > 10000)
        s.MaxIntervalHrs = 500;
    // The days text becomes whole seconds, e.g. "1.5" gives 129600. The save fails when toLong
    // refuses the result.
    const auto leadTime = toLong(leadingNumber(e.fixedLeadTimeDays) * double(SecondsPerDay));
    if (!leadTime)
        return false;
    s.FixedLeadTime = *leadTime;
    s.bytRepriorityByDD = e.reprioritizeByDueDate ? 1 : 0;
    return true;
}
