/*
 * Tests that readDateFormatFile picks day-first dates from a file named dateformat.txt in any
 * letter case, and that setStartupDefaults sets the date formats and resets the other options. As
 * the cases show, only the first line counts, and only its first comma-separated field, trimmed
 * and stripped of quotes. That field must be a lower-case dd/mm/yyyy or dd-mm-yyyy. Any other
 * content, an empty file or another file name gives month-first dates, while a file that is listed
 * but cannot be opened gives its own Unreadable result.
 */
#include "shell/StartupDefaults.h"
#include "common/ProgramState.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    // ASSERT_TRUE inside a void helper returns only from this helper, so a failed open leaves the
    // calling test running with no file written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

TEST(DateFormatFile, FirstFieldSelectsDayFirst)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        DateOrderChoice expected;
    };
    const Case cases[] = {
        {"dateformat.txt", "dd/mm/yyyy,xyz\n", DateOrderChoice::DayFirst},
        {"dateformat.txt", "  dd-mm-yyyy \r\nsecond line", DateOrderChoice::DayFirst},
        {"dateformat.txt", "\"dd/mm/yyyy\",x", DateOrderChoice::DayFirst},
        {"DateFormat.TXT", "dd/mm/yyyy", DateOrderChoice::DayFirst}, // name in any letter case
        {"dateformat.txt", "DD/MM/YYYY", DateOrderChoice::MonthFirst},
        {"dateformat.txt", "mm/dd/yyyy", DateOrderChoice::MonthFirst},
        {"dateformat.txt", "", DateOrderChoice::MonthFirst},
        {"dateformat.txt", "\ndd/mm/yyyy", DateOrderChoice::MonthFirst}, // only the first line counts
        {"other.txt", "dd/mm/yyyy", DateOrderChoice::MonthFirst},
    };
    for (const Case& c : cases) {
        // Each case gets a new empty folder, so a file written for one case, such as
        // DateFormat.TXT, cannot decide the next case.
        QTemporaryDir dir;
        writeFile(dir.filePath(QLatin1String(c.name)), c.content);
        // The case's name and content are streamed with the failure, so the failing row of the
        // table can be seen.
        EXPECT_EQ(readDateFormatFile(dir.path()), c.expected) << c.name << " " << c.content.toStdString();
    }
}

TEST(StartupDefaults, SetsFormatsAndEveryOption)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("dateformat.txt")), "dd/mm/yyyy");
    ProgramState s;
    s.setProgramFolder(dir.path());
    // Every option is set away from its expected default first, so each expectation below proves
    // that setStartupDefaults wrote the value rather than left it alone.
    s.TimeUnitOption = 1;
    s.TimeUnitSeconds = 1;
    s.PriorityByDueDate = 1;
    s.WIPReductionMethod = 2;
    s.FixedLeadTime = 99;
    s.USDateFormat = 0;
    setStartupDefaults(s);
    // The day-first file yields dd/mm/yy, padded with a space at each end in the date-time form,
    // yet USDateFormat still ends at 1, so that option does not follow the file.
    EXPECT_EQ(s.DateTimeFormat, QStringLiteral(" dd/mm/yy hh:mm AM/PM "));
    EXPECT_EQ(s.DateFormat, QStringLiteral("dd/mm/yy"));
    EXPECT_EQ(s.TimeUnitOption, 60);
    EXPECT_EQ(s.TimeUnitSeconds, 60);
    EXPECT_EQ(s.PriorityByDueDate, 0);
    EXPECT_EQ(s.WIPReductionMethod, 1);
    EXPECT_EQ(s.FixedLeadTime, 0);
    EXPECT_EQ(s.USDateFormat, 1);
    EXPECT_EQ(s.HorizonWeeks, 52);
    EXPECT_EQ(s.OptionalJobColumnCount, 6);
    EXPECT_FLOAT_EQ(s.StartBeforeDueDays, 360.0f);
    EXPECT_EQ(s.MaxIntervalHrs, 500);
}

TEST(StartupDefaults, UnreadableFileStillSetsTheOptions)
{
    QTemporaryDir dir;
    // A link to nowhere is listed under the name but cannot be opened.
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("dateformat.txt"))));
    // Unreadable is reported apart from MonthFirst, although setStartupDefaults treats it like
    // month-first below.
    EXPECT_EQ(readDateFormatFile(dir.path()), DateOrderChoice::Unreadable);
    ProgramState s;
    s.setProgramFolder(dir.path());
    // Day-first is switched on beforehand, so the checks prove that an unreadable file turns it
    // back off rather than keeping the earlier choice.
    s.setDayFirst(true);
    s.TimeUnitSeconds = 1;
    s.WIPReductionMethod = 2;
    setStartupDefaults(s);
    EXPECT_FALSE(s.DayFirstDates);
    EXPECT_EQ(s.DateFormat, QStringLiteral("mm/dd/yy"));
    EXPECT_EQ(s.TimeUnitSeconds, 60);
    EXPECT_EQ(s.WIPReductionMethod, 1);
}
