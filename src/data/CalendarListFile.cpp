/*
 * Turns the weekly calendars into the text of calendarlist.csv and reads that text back into
 * calendars. calendarListText writes a count line, then a header and breakpoint lines for each
 * calendar, with every number formatted by calendarListNumber. WriteCalendarListFile hands that
 * text to saveTextFile. ReadCalendarList moves through the lines with one shared cursor and checks
 * the first line's count against the caller's expected count. It builds the calendars in a staged
 * vector, which replaces the caller's vector only after every calendar has passed its checks.
 */
#include "data/CalendarListFile.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/CsvWriter.h"

namespace {

// Upper limit of a calendar's breakpoint count on reading. It is checked before the count is used
// to reserve memory.
constexpr int MaxBreakpoints = 32767;
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The field of a list line up to the next comma; nullopt when it does not read as a number.
std::optional<double> numberField(const QString& field)
{
    // readsAsNumber decides first, so a field that is no number gives nullopt rather than whatever
    // leadingNumber would make of it.
    if (!readsAsNumber(field))
        return std::nullopt;
    return leadingNumber(field);
}

} // namespace

QString calendarListNumber(double v)
{
    // Whole values go through the 'f' format with no decimals, so large ones such as 604800 print
    // as plain digits without an exponent. Fractions go through singleText, and a leading "0."
    // then loses its zero.
    QString digits = std::fabs(v) == std::floor(std::fabs(v)) ? QString::number(std::fabs(v), 'f', 0)
                                                              : singleText(std::fabs(v));
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    // The sign slot is "-" or a blank. For example, 3 prints as " 3 " and -12 as "-12 ".
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

QByteArray calendarListText(const ProgramState& s)
{
    // Element 0 is unused, so no more than size - 1 calendars exist. With WeeklyCalendarCount 5
    // and a vector of 4 elements, only 3 are written. The std::max keeps the first line's count
    // from going negative.
    const int count = std::min(s.WeeklyCalendarCount, int(s.WeeklyCalendars.size()) - 1);
    QString text = QString::number(std::max(count, 0)) + QStringLiteral(",Do NOT save this file\r\n");
    for (int k = 1; k <= count; ++k) {
        const WeeklyCalendarRecord& cal = s.WeeklyCalendars[std::size_t(k)];
        const int n = std::clamp(cal.BreakpointCount, 0, int(cal.Breakpoints.size()) - 1);
        // The reader splits the header at its first comma, so a name that holds commas reads back
        // whole.
        text += calendarListNumber(n) + QLatin1Char(',') + cal.CalName + QStringLiteral("\r\n");
        for (int j = 1; j <= n; ++j) {
            const CalendarBreakpoint& b = cal.Breakpoints[std::size_t(j)];
            text += calendarListNumber(j) + QLatin1Char(',') + calendarListNumber(b.Level) +
                    QLatin1Char(',') + calendarListNumber(double(b.EndTime)) + QStringLiteral("\r\n");
        }
    }
    return text.toUtf8();
}

bool WriteCalendarListFile(const ProgramState& s, const QString& path, QString* error)
{
    // The text is UTF-8 already: read back, it is written byte for byte.
    return saveTextFile(path, QString::fromUtf8(calendarListText(s)), error);
}

CalendarListRead ReadCalendarList(const QByteArray& text, int expectedCount,
                                  std::vector<WeeklyCalendarRecord>& calendars)
{
    // Splitting on LF and then dropping a trailing CR accepts both CR LF and bare LF line ends.
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    int at = 0;
    // The single cursor `at` is shared by the header and breakpoint reads. Running out of lines
    // anywhere gives nullopt, which the callers turn into Unreadable.
    auto nextLine = [&]() -> std::optional<QString> {
        if (at >= lines.size())
            return std::nullopt;
        return lines[at++];
    };

    const auto first = nextLine();
    if (!first)
        return CalendarListRead::Unreadable;
    const auto count = numberField(first->section(QLatin1Char(','), 0, 0));
    if (!count)
        return CalendarListRead::Unreadable;
    // The count must round to the expected number and also be whole. A first field of "3.4" with 3
    // expected rounds to 3, but it fails the floor test and gives CountDiffers.
    if (roundHalfEven(*count) != double(expectedCount) || *count != std::floor(*count))
        return CalendarListRead::CountDiffers;

    // The staged vector starts with one element so that calendar k sits at index k.
    std::vector<WeeklyCalendarRecord> staged(1);
    for (int i = 1; i <= expectedCount; ++i) {
        const auto header = nextLine();
        if (!header || !header->contains(QLatin1Char(',')))
            return CalendarListRead::Unreadable;
        const int comma = int(header->indexOf(QLatin1Char(',')));
        const auto breakpoints = numberField(header->left(comma));
        if (!breakpoints)
            return CalendarListRead::Unreadable;
        // The count is rounded half to even before the range check. "2.5" gives 2, while "0.4"
        // gives 0, which is Invalid.
        const double c = roundHalfEven(*breakpoints);
        // The count is checked before it sizes anything.
        if (c < 1 || c > MaxBreakpoints)
            return CalendarListRead::Invalid;
        WeeklyCalendarRecord cal;
        cal.CalName = header->mid(comma + 1).trimmed();
        cal.BreakpointCount = int(c);
        cal.CycleLength = SecondsPerWeek;
        cal.Breakpoints.reserve(std::size_t(c) + 1);
        for (int j = 1; j <= cal.BreakpointCount; ++j) {
            const auto line = nextLine();
            if (!line)
                return CalendarListRead::Unreadable;
            const QStringList fields = line->split(QLatin1Char(','));
            if (fields.size() < 3)
                return CalendarListRead::Unreadable;
            // The index field only has to read as a number; its value is not compared with j.
            const auto index = numberField(fields[0]);
            const auto level = numberField(fields[1]);
            const auto end = numberField(fields[2]);
            if (!index || !level || !end)
                return CalendarListRead::Unreadable;
            // Each end time must be whole, no earlier than the last breakpoint end held, and no
            // later than a week. Ends of 3600 and then 1800 give Invalid.
            if (*end != std::floor(*end) || *end < double(cal.Breakpoints.back().EndTime) ||
                *end > double(SecondsPerWeek))
                return CalendarListRead::Invalid;
            const auto endTime = std::int64_t(*end);
            cal.Breakpoints.push_back({endTime, float(*level)});
        }
        // The last breakpoint must end exactly at SecondsPerWeek, so the breakpoints cover the
        // whole week.
        if (cal.Breakpoints.back().EndTime != SecondsPerWeek)
            return CalendarListRead::Invalid;
        staged.push_back(std::move(cal));
    }
    // This is the only write to `calendars`, so every early return above leaves the caller's
    // vector as it was.
    calendars = std::move(staged);
    return CalendarListRead::Ok;
}
