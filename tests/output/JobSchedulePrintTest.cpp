// The "Schedule Details for WO" report on the recording printer, over the finished
// schedule of OutputSchedule, and the work-order schedule window's "&Print".
#include "OutputFixture.h"

#include "common/LinePrinter.h"
#include "data/InputLoad.h"
#include "gui/WindowRegistry.h"
#include "measures/JobDetails.h"
#include "measures/ScheduleListing.h"
#include "output/JobSchedulePrint.h"
#include "output/JobScheduleTable.h"
#include "output/OutputWindows.h"
#include "output/frmJobSchedule.h"
#include "shell/RoutedFakeUi.h"
#include "support/PlacedLine.h"

#include <QCoreApplication>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The line with each text at its column.
constexpr auto at = placedLine;

// The rule printed under the heading and after each fifth operation: 274 dashes.
const QString Rule(274, u'-');
// With these 12 rows the first operation line is 2 + 1 + 1 + 12 + 1 + 2 = 19.
constexpr int Details = 12; // the rows of JobDetailTable
// The lines before the first operation: 2 empty, the title, 1 empty, the details,
// 1 empty, the heading and its rule.
constexpr int FirstOperationLine = 2 + 1 + 1 + Details + 1 + 2;

struct JobSchedulePrint : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    // The recording printer keeps each finished document's lines and a log of its calls.
    RecordingPrinter printer;
    GridTable table;

    void SetUp() override { BuildOutputColumnTitles(s); }
    // Job 1 with n operations labelled "Op <k>" and numbered 10 k.
    void withOperations(int n)
    {
        JobRecord& j = s.JobRecords[1];
        j.Ops.resize(std::size_t(n + 1));
        j.OpList.assign(std::size_t(n + 1), 0);
        j.OpList[0] = n;
        for (int k = 1; k <= n; ++k) {
            j.Ops[std::size_t(k)].OpLabel = QStringLiteral("Op %1").arg(k);
            j.Ops[std::size_t(k)].TaskNum = 10 * k;
        }
    }
    // The job details and the schedule table are filled first because the report reads both; a
    // failure of either returns false before anything reaches the printer.
    bool print(int job)
    {
        if (!fillJobDetails(s, job) || !FillJobScheduleTable(s, job, table))
            return false;
        return PrintJobSchedule(s, printer, job, table);
    }
    // The last finished document, or an empty list when none was kept.
    QStringList printed() const
    {
        return printer.documents.empty() ? QStringList() : printer.documents.back();
    }
};

// Job 1's two operations print 21 lines. The printer's orientation is changed before the font and
// begin, and it is set back to portrait after the end.
TEST_F(JobSchedulePrint, TitleDetailsHeadingAndOperationLines)
{
    JobRecord& j = s.JobRecords[1];
    j.Ops[1].ResourcesUsed = QStringLiteral("R1,R2");
    // A label longer than 40 characters, so the printed one is cut.
    j.Ops[1].OpLabel = QStringLiteral("A label of well over forty characters, to be cut");
    j.Ops[2].ResourcesUsed = QStringLiteral("R3");
    ASSERT_TRUE(print(1));
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), FirstOperationLine + 2);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], at({{80, "Schedule Details for WO  WO-1"}}));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], at({{20, "Work Order ID"}, {40, "WO-1"}}));
    EXPECT_EQ(lines[4 + JobDetailRow::Delay], at({{20, "Delay"}, {40, "0 days .00 hours"}}));
    EXPECT_EQ(lines[4 + Details], QString());
    EXPECT_EQ(lines[5 + Details], at({{5, "#"},
                                      {10, "Seq #"},
                                      {20, "Operation Description"},
                                      {63, "Resources Used"},
                                      {128, "Start Date"},
                                      {158, "Finish Date"}}));
    EXPECT_EQ(lines[6 + Details], Rule);
    // No delay column; the label is cut to 40 characters, the start is the setup's.
    EXPECT_EQ(lines[FirstOperationLine], at({{5, "1"},
                                             {10, QString::number(j.Ops[1].TaskNum)},
                                             {20, QStringLiteral("A label of well over forty characters, t")},
                                             {63, "R1,R2"},
                                             {128, ScheduleTimeText(s, 1)},
                                             {158, " 03/04/24 09:00 AM Mon"}}));
    // A short label is filled to 40 characters, so the resources still start at 63.
    EXPECT_EQ(lines[FirstOperationLine + 1].mid(19, 44),
              fitField(j.Ops[2].OpLabel, 40) + QStringLiteral("   R"));
    EXPECT_EQ(printer.events,
              (QStringList{QStringLiteral("orientation 2"), QStringLiteral("font Arial 8"),
                           QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("orientation 1")}));
    EXPECT_EQ(printer.orientation(), int(Portrait));
}

// A rule follows the fifth, tenth and later multiples of five operations, but not the end of a
// list whose length is not a multiple of five; the rule under the heading is always there.
TEST_F(JobSchedulePrint, RulesUnderTheHeadingAndAfterEveryFifthOperation)
{
    struct Case
    {
        int operations;
        std::vector<int> rulesAfterLine; // operation lines followed by a rule
    };
    // For example, 10 operations give 19 + 10 + 2 = 31 lines, with rules after operations 5 and
    // 10.
    const Case cases[] = {{0, {}}, {4, {}}, {5, {5}}, {7, {5}}, {10, {5, 10}}};
    for (const Case& c : cases) {
        withOperations(c.operations);
        ASSERT_TRUE(print(1)) << c.operations;
        const QStringList lines = printed();
        ASSERT_EQ(lines.size(), FirstOperationLine + c.operations + int(c.rulesAfterLine.size()))
            << c.operations;
        EXPECT_EQ(lines[FirstOperationLine - 1], Rule) << c.operations;
        int line = FirstOperationLine;
        // line moves one per operation, plus one more after each rule.
        for (int k = 1; k <= c.operations; ++k, ++line) {
            EXPECT_TRUE(lines[line].startsWith(at({{5, QString::number(k)}, {10, QString::number(10 * k)}})))
                << c.operations << " " << k;
            if (std::find(c.rulesAfterLine.begin(), c.rulesAfterLine.end(), k) != c.rulesAfterLine.end()) {
                ++line;
                EXPECT_EQ(lines[line], Rule) << c.operations << " " << k;
            }
        }
    }
}

// A job out of range, a job without an operation list, and a table whose row count differs from
// the job's operations all return false. The printer logs no call at all, so these checks come
// before the orientation change.
TEST_F(JobSchedulePrint, NothingPrintsForABadJobOrAStaleTable)
{
    ASSERT_TRUE(fillJobDetails(s, 1));
    ASSERT_TRUE(FillJobScheduleTable(s, 1, table));
    EXPECT_FALSE(PrintJobSchedule(s, printer, 0, table));
    EXPECT_FALSE(PrintJobSchedule(s, printer, s.JobCount + 1, table));
    // Job 2 loses its operation list, count slot included.
    s.JobRecords[2].OpList.clear(); // no operation list
    EXPECT_FALSE(PrintJobSchedule(s, printer, 2, table));
    withOperations(3); // the table still holds job 1's two operations
    EXPECT_FALSE(PrintJobSchedule(s, printer, 1, table));
    EXPECT_TRUE(printer.events.isEmpty());
}

TEST_F(JobSchedulePrint, AFailureDiscardsTheDocumentAndTurnsBackToPortrait)
{
    // The printer fails when the fifth line is written.
    printer.failAtLine = 5;
    EXPECT_FALSE(print(1));
    // The failed document is discarded, not kept part-written.
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(printer.events.contains(QStringLiteral("abort")));
    EXPECT_EQ(printer.events.back(), QStringLiteral("orientation 1"));
    EXPECT_EQ(printer.orientation(), int(Portrait));
}

// Fixture that adds the work-order schedule window over the same state. The routed UI is attached
// to the state, modal windows are shown without waiting, and the recording printer is lent to the
// registry, so "&Print" prints into it.
struct JobScheduleWindowPrint : JobSchedulePrint
{
    WindowRegistry registry;
    RoutedFakeUi ui{registry};
    frmJobSchedule* window = nullptr;

    void SetUp() override
    {
        JobSchedulePrint::SetUp();
        ui.attachTo(s);
        // Modal windows are shown without running a blocking loop, so the test does not wait.
        registry.setModalRunner(showWithoutWaiting);
        registerOutputWindows(registry, s);
        registry.lendPrinter(&printer);
        window = &registry.get<frmJobSchedule>();
        // Slot 0 is unused; positions 1 to 4 show jobs 3, 1, 4 and 2, so job 1 is at position 2.
        s.JobDisplayOrder = {0, 3, 1, 4, 2};
    }
    void TearDown() override
    {
        registry.unload(Window::frmJobSchedule);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(const char* name) const
    {
        auto* b = window->view()->findChild<QPushButton*>(QLatin1String(name));
        // A missing button fails the test and returns from this helper without clicking.
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

TEST_F(JobScheduleWindowPrint, PrintsTheWorkOrderShownWithoutAMessage)
{
    ShowJobDelayDetails(s, 1);
    ASSERT_TRUE(window->isLoaded());
    click("cmdNextJob"); // position 2 -> 3: WO-4
    ASSERT_EQ(window->JobIndex, 4);
    click("cmdPrint");
    ASSERT_EQ(printer.documents.size(), 1u);
    const QStringList& lines = printer.documents.back();
    // The document has 19 lines plus one per operation of job 4, so no fifth-operation rule falls
    // inside it.
    ASSERT_EQ(lines.size(), FirstOperationLine + s.JobRecords[4].OpList[0]);
    EXPECT_EQ(lines[2], at({{80, "Schedule Details for WO  WO-4"}}));
    EXPECT_EQ(lines[4], at({{20, "Work Order ID"}, {40, "WO-4"}}));

    printer.failAtLine = 3; // a failure ends silently, back in portrait
    click("cmdPrint");
    // The failed print keeps no second document.
    EXPECT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.orientation(), int(Portrait));
    // No message is shown for the failure.
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
