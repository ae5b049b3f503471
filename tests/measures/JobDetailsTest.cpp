// One job's details: the times with their weekday, "Delay" or "Early by" with days and
// hours, the descriptive fields, and the window the option chooses.
#include "measures/JobDetails.h"
#include "common/TableColumns.h"
#include "data/InputLoad.h"
#include "support/FakeUi.h"
#include "support/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

class JobDetailsTest : public ::testing::Test
{
protected:
    // Column titles must exist before a fill. The fake UI records every window shown.
    JobDetailsTest()
    {
        ui.attachTo(s);
        BuildOutputColumnTitles(s);
        f.startAt(toSerial(2024, 3, 6, 6, 0)); // a Wednesday
    }
    QString value(int row) const { return s.JobDetailTable.text(row, JobDetailColumn::Value); }
    QString caption(int row) const { return s.JobDetailTable.text(row, JobDetailColumn::Caption); }

    ProgramState s;
    FakeUi ui;
    ScheduleFixture f{s};
};

TEST_F(JobDetailsTest, LatenessReadsInDaysAndHours)
{
    const struct
    {
        double completion, due;
        const char* caption;
        const char* text;
    } cases[] = {
        {8 * 3600.0, 8 * 3600.0, "Delay", "0 days .00 hours"},         // exactly at the due date
        {(2 * 24 + 5.5) * 3600.0, 0.0, "Delay", "2 days 5.50 hours"},  // no due date: its whole completion
        {3600.0, 3600.0 + 15 * 60, "Early by", "0 days .25 hours"},    // a quarter of an hour early
        {30 * 86400.0 + 7200.4, 7200.0, "Delay", "30 days .00 hours"}, // to the nearest second
        {30 * 86400.0 + 36000.0, 0.0, "Delay", "30 days 10.00 hours"},
    };
    // Lateness is completion minus due, rounded to the nearest second, in row 4. Zero reads Delay
    // and a negative result reads Early by. Hours keep two decimals with no leading zero: 900 s
    // gives .25.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The times are seconds from the schedule start, and a zero due date means none.
        const int job = f.addJob(QStringLiteral("J"), 0.0, c.completion, c.due);
        ASSERT_TRUE(fillJobDetails(s, job));
        EXPECT_EQ(caption(4), QString::fromLatin1(c.caption));
        EXPECT_EQ(value(4), QString::fromLatin1(c.text));
    }
}

TEST_F(JobDetailsTest, FillsTheTimesAndFieldsAndOpensTheChosenWindow)
{
    // A start of 3600 s reads 07:00. A completion of two days plus one second reads Friday 06:00
    // and a due of one day reads Thursday, each with its weekday.
    const int job = f.addJob(QStringLiteral("WO-7"), 3600.0, 2 * 86400.0 + 1.0, 86400.0);
    JobRecord& r = s.JobRecords[std::size_t(job)];
    r.Priority = 4;
    r.CustomerName = QStringLiteral("Acme");
    r.PartNumber = QStringLiteral("P-1");
    r.Revenue = 12.5f;
    ShowJobDelayDetails(s, job);
    EXPECT_EQ(value(0), QStringLiteral("WO-7"));
    EXPECT_EQ(value(1), QStringLiteral(" 03/06/24 07:00 AM Wed"));
    EXPECT_EQ(value(2), QStringLiteral(" 03/08/24 06:00 AM Fri")) << "to the second, not single precision";
    EXPECT_EQ(value(3), QStringLiteral(" 03/07/24 06:00 AM Thu"));
    EXPECT_EQ(value(5), QStringLiteral("4"));
    EXPECT_EQ(value(6), QString()) << "Demand is not filled";
    EXPECT_EQ(value(7), QStringLiteral("Acme"));
    EXPECT_EQ(value(8), QStringLiteral("P-1"));
    EXPECT_EQ(value(11), QStringLiteral("12.5"));
    EXPECT_EQ(ui.shownWindows, QStringList{QStringLiteral("frmJobSchedule")});

    s.JobDetailInScheduleWindow = 0;
    ShowJobDelayDetails(s, job);
    // With the option at 0, the locate window opens instead, with item type 5.
    EXPECT_EQ(s.LocateItemType, 5);
    EXPECT_EQ(ui.shownWindows.last(), QStringLiteral("frmLocateJob"));
}

TEST_F(JobDetailsTest, ABadJobIndexShowsNothing)
{
    f.addJob(QStringLiteral("A"));
    // Job indexes start at 1, so with one job only 1 is valid. Anything else fills nothing and
    // opens no window.
    for (int bad : {0, -1, 2}) {
        ShowJobDelayDetails(s, bad);
        EXPECT_EQ(value(0), QString()) << bad;
    }
    EXPECT_TRUE(ui.shownWindows.empty());
}

} // namespace
