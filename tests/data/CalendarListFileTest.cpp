// calendarlist.csv: the print form of its numbers, the lines written, and what a read
// accepts: the file just written comes back the same, a count that differs, a file
// cut short and breakpoints that do not make a week are refused with nothing changed.
#include "data/CalendarListFile.h"
#include "common/ProgramState.h"
#include "support/FileSizeLimit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a calendar from (end time, level) pairs. BreakpointCount is taken from the number of
// pairs, and CycleLength is set to 604800, one week of seconds (7 × 86400).
WeeklyCalendarRecord calendar(const QString& name, std::vector<std::pair<std::int64_t, float>> entries)
{
    WeeklyCalendarRecord cal;
    cal.CalName = name;
    for (const auto& [end, level] : entries)
        cal.Breakpoints.push_back({end, level});
    cal.BreakpointCount = int(entries.size());
    cal.CycleLength = 604800;
    return cal;
}

// Two calendars of 3 and 5 breakpoints, the second with a comma and blanks in its name.
void setTwoCalendars(ProgramState& s)
{
    // Slot 0 is a default record and the two calendars sit at 1 and 2, matching
    // WeeklyCalendarCount 2. A read likewise returns three records, with slot 0 left unused.
    s.WeeklyCalendars = {WeeklyCalendarRecord{},
                         calendar(QStringLiteral("Day shift"), {{21600, 0}, {50400, 1}, {604800, 0}}),
                         calendar(QStringLiteral(" Two, shifts "),
                                  {{21600, 0}, {50400, 1}, {108000, 0}, {136800, 1}, {604800, 0}})};
    s.WeeklyCalendarCount = 2;
}

TEST(CalendarListFile, NumbersInPrintForm)
{
    // A number prints with a blank before it when it is not negative (the place a minus sign
    // takes) and a blank after it, and with no 0 before the decimal point. For example, 0.5 prints
    // as " .5 " and -0.25 as "-.25 ".
    const std::vector<std::pair<double, QString>> cases = {
        {6, " 6 "},       {0, " 0 "},     {-3, "-3 "},          {0.5, " .5 "},
        {-0.25, "-.25 "}, {1.5, " 1.5 "}, {604800, " 604800 "},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(calendarListNumber(v), text) << v;
}

TEST(CalendarListFile, OneLinePerCalendarAndBreakpoint)
{
    ProgramState s;
    setTwoCalendars(s);
    const QByteArray text = calendarListText(s);
    const QList<QByteArray> lines = text.split('\n');
    // The 11 lines are the header, plus 1 name line and 3 breakpoints, plus 1 name line and 5
    // breakpoints: 1 + 4 + 6. Splitting on LF leaves each line ending in CR and an empty twelfth
    // piece.
    ASSERT_EQ(lines.size(), 12) << "11 lines, each ending in CR LF";
    EXPECT_TRUE(lines.last().isEmpty());
    // The header count is written bare, without the blanks the print form adds.
    EXPECT_EQ(lines[0], QByteArray("2,Do NOT save this file\r"));
    EXPECT_EQ(lines[1], QByteArray(" 3 ,Day shift\r"));
    // A breakpoint line holds its index within the calendar, its level and its end time.
    EXPECT_EQ(lines[2], QByteArray(" 1 , 0 , 21600 \r"));
    EXPECT_EQ(lines[5], QByteArray(" 5 , Two, shifts \r"));
    EXPECT_EQ(lines[10], QByteArray(" 5 , 0 , 604800 \r"));
}

TEST(CalendarListFile, AWrittenFileReadsBackTheSame)
{
    ProgramState s;
    setTwoCalendars(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(CalendarListFileName);
    ASSERT_TRUE(WriteCalendarListFile(s, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<WeeklyCalendarRecord> read;
    ASSERT_EQ(ReadCalendarList(file.readAll(), 2, read), CalendarListRead::Ok);
    ASSERT_EQ(read.size(), 3u);
    for (int k = 1; k <= 2; ++k) {
        // A name comes back without its leading and trailing blanks, so it is compared with the
        // trimmed original.
        EXPECT_EQ(read[k].CalName, s.WeeklyCalendars[k].CalName.trimmed());
        EXPECT_EQ(read[k].BreakpointCount, s.WeeklyCalendars[k].BreakpointCount);
        EXPECT_EQ(read[k].CycleLength, 604800);
        ASSERT_EQ(read[k].Breakpoints.size(), s.WeeklyCalendars[k].Breakpoints.size());
        for (std::size_t j = 0; j < read[k].Breakpoints.size(); ++j) {
            EXPECT_EQ(read[k].Breakpoints[j].EndTime, s.WeeklyCalendars[k].Breakpoints[j].EndTime);
            EXPECT_EQ(read[k].Breakpoints[j].Level, s.WeeklyCalendars[k].Breakpoints[j].Level);
        }
    }
    // A file that cannot be written says so.
    EXPECT_FALSE(WriteCalendarListFile(s, dir.filePath(QStringLiteral("missing/calendarlist.csv"))));
}

// On a full disk the file keeps its old bytes, and the failure gives the system's reason.
TEST(CalendarListFile, AFileThatDoesNotFitKeepsItsOldBytes)
{
    ProgramState s;
    setTwoCalendars(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(CalendarListFileName);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    QString error;
    {
        // A limit of 0 bytes lets no byte be written. The limit is lifted when this block ends,
        // and the error is checked outside it.
        FileSizeLimit disk(0);
        EXPECT_FALSE(WriteCalendarListFile(s, path, &error));
    }
    EXPECT_EQ(error, FileSizeLimit::reason());
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("old\r\n"));
}

TEST(CalendarListFile, WhatAReadRefuses)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        CalendarListRead result;
    };
    ProgramState s;
    setTwoCalendars(s);
    const QByteArray good = calendarListText(s);
    // The second case shows that two breakpoints with the same level in a row and an equal end
    // time are accepted. A count of 99999 with one breakpoint line is refused as Invalid, not
    // Unreadable. Ends that fall, a last end short of 604800, and an end past 604800 are refused
    // as well.
    const std::vector<Case> cases = {
        {"as written", good, CalendarListRead::Ok},
        {"a consecutive working breakpoint, an equal end",
         "1,x\r\n 3 ,a\r\n 1 , 1 , 100 \r\n 2 , 1 , 100 \r\n 3 , 0 , 604800 \r\n", CalendarListRead::Ok},
        {"another count", QByteArray(good).replace("2,Do", "3,Do"), CalendarListRead::CountDiffers},
        {"cut short", good.left(good.size() - 20), CalendarListRead::Unreadable},
        {"no number", "1,x\r\n 1 ,a\r\n 1 , 1 , soon \r\n", CalendarListRead::Unreadable},
        {"empty", "", CalendarListRead::Unreadable},
        {"no breakpoints", "1,x\r\n 0 ,a\r\n", CalendarListRead::Invalid},
        {"a huge count", "1,x\r\n 99999 ,a\r\n 1 , 1 , 604800 \r\n", CalendarListRead::Invalid},
        {"ends falling", "1,x\r\n 2 ,a\r\n 1 , 1 , 500 \r\n 2 , 0 , 400 \r\n", CalendarListRead::Invalid},
        {"not to the week's end", "1,x\r\n 1 ,a\r\n 1 , 1 , 500 \r\n", CalendarListRead::Invalid},
        {"beyond the week", "1,x\r\n 1 ,a\r\n 1 , 1 , 604801 \r\n", CalendarListRead::Invalid},
    };
    for (const Case& c : cases) {
        // The expected count comes from the text itself: cases starting "1," expect 1, all others
        // expect 2. So the "another count" text, which starts "3,", gives CountDiffers.
        const int expected = c.text.startsWith("1,") ? 1 : 2;
        // Starting from one default record shows that a refused read adds nothing: the size must
        // still be 1 afterwards.
        std::vector<WeeklyCalendarRecord> read{WeeklyCalendarRecord{}};
        EXPECT_EQ(ReadCalendarList(c.text, expected, read), c.result) << c.what;
        if (c.result != CalendarListRead::Ok) {
            EXPECT_EQ(read.size(), 1u) << c.what << ": nothing changed";
        }
    }
}

} // namespace
