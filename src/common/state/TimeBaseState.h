#pragma once
// The time base of a run and the display formats every table and report shares.
#include "common/DateTime.h"

#include <QStringList>

struct TimeBaseState
{
    // Time zero of the run: every schedule time is seconds after it.
    DateSerial ScheduleStart = 0.0;
    // The ScheduleStart the job records were built at: their times count from it, also
    // once ScheduleStart has moved on for the next run.
    DateSerial JobRecordsStart = 0.0;
    // Day-first display ("dd/mm/yy"), chosen by dateformat.txt and the options.
    bool DayFirstDates = false;
    QString DateTimeFormat = QStringLiteral(" mm/dd/yy hh:mm AM/PM ");
    QString DateFormat = QStringLiteral("mm/dd/yy");
    QStringList WeekdayNames = weekdayNames();

    void setDayFirst(bool dayFirst)
    {
        DayFirstDates = dayFirst;
        DateFormats f{dayFirst};
        DateTimeFormat = f.dateTimeFormat();
        DateFormat = f.dateFormat();
    }
    QString showDateTime(DateSerial t) const { return formatDateTime(t, DayFirstDates); }
    QString showDate(DateSerial t) const { return formatDate(t, DayFirstDates); }
    std::optional<DateSerial> readDate(const QVariant& cell) const { return cellDate(cell, DayFirstDates); }
    // A schedule time (seconds after ScheduleStart) as a date-time serial.
    DateSerial atSeconds(std::int64_t seconds) const { return serialAfter(ScheduleStart, seconds); }
};
