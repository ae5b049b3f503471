#pragma once
// calendarlist.csv: every weekly calendar as its name and breakpoints, written and read
// back whole. Line 1 "N,Do NOT save this file", then per calendar a header
// " count ,name" and its breakpoint lines " j , level , end ". Lines end in CR LF.
#include "common/records/CalendarRecords.h"

#include <QString>
#include <optional>
#include <vector>

struct ProgramState;

inline const QString CalendarListFileName = QStringLiteral("calendarlist.csv");

// A number as the file prints it: a blank where a minus sign would stand, the digits
// (a fraction below 1 without its leading zero) and one trailing blank.
QString calendarListNumber(double v);

// The whole file of calendars 1 .. WeeklyCalendarCount.
QByteArray calendarListText(const ProgramState& s);

// Writes the file through the checked writer: a failure leaves the old file whole. False
// when it could not be written, with the system's reason in error when asked.
bool WriteCalendarListFile(const ProgramState& s, const QString& path, QString* error = nullptr);

enum class CalendarListRead {
    Ok,
    CountDiffers, // the number of calendars is not the expected one
    Unreadable,   // a line missing (a file cut short) or a field that is no number
    Invalid,      // a breakpoint count outside 1 .. 32767, end times that fall or leave
                  // 0 .. 604800, or a last end other than 604800
};

// Reads calendars 1 .. `expectedCount` from the file's text into `calendars` (element 0
// unused); every CycleLength is 604800. Nothing is changed unless the result is Ok.
CalendarListRead ReadCalendarList(const QByteArray& text, int expectedCount,
                                  std::vector<WeeklyCalendarRecord>& calendars);
