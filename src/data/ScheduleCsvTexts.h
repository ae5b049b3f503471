#pragma once
// The date-times and hours of the schedule's CSV files, written for millions of rows:
// each text is the one the general formatting gives (formatDateTime, formatNumber),
// put together from parts worked out once per day and once per minute of the day,
// without a string built per field. A text handed out stays valid until the next call.
#include "common/DateTime.h"

#include <QString>
#include <QStringView>
#include <string>

class ScheduleCsvTexts
{
public:
    explicit ScheduleCsvTexts(bool dayFirst);

    // formatDateTime(serial, dayFirst): " 03/04/24 08:00 AM ".
    QStringView dateTime(DateSerial serial);
    // The order schedules' date-time: "Mar 4 2024 08:00 AM".
    QStringView monthDayTime(DateSerial serial);
    // formatNumber(seconds / 60, "###0.00"), as the files write a run time.
    QStringView hours(double seconds);
    // formatNumber(value, "###0.00").
    QStringView twoDecimals(double value);

private:
    // The date part of one day's texts, kept while the rows stay on that day.
    struct DayText
    {
        bool known = false;
        std::int64_t day = 0;
        QString text;

        bool holds(std::int64_t d) const { return known && day == d; }
        void set(std::int64_t d, QString t)
        {
            known = true;
            day = d;
            text = std::move(t);
        }
    };
    QStringView timeOfDay(int second) const;

    bool dayFirst_;
    DayText shortDate_;   // " 03/04/24 "
    DayText longDate_;    // "Mar 4 2024 "
    QString minutes_;     // "hh:mm AM" of every minute of the day, one after the other
    std::u16string text_; // the text handed out last
};
