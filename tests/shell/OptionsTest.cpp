// The options window: what its controls show and store, with their limits and
// roundings; the start time as every release date; opening part documents.
#include "ShellFixture.h"
#include "common/TableColumns.h"
#include "shell/OptionEntries.h"
#include "shell/frmOptions.h"
#include "support/WindowGrabs.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

TEST(OptionEntries, NumbersAreReadRoundedAndLimited)
{
    const struct
    {
        const char* cycles;
        int weeks;
        const char* cutoff;
        double cutoffDays;
    } cases[] = {
        {"26.5", 26, "0.25", 0.5},
        {"27.5", 28, "0.5", 0.5},
        {"abc", 0, "2,5", 2.0},
        {" 40 weeks", 40, "", 0.5},
    };
    for (const auto& c : cases) {
        ProgramState s;
        OptionEntries e = optionEntries(s);
        e.calendarCycles = QString::fromLatin1(c.cycles);
        e.cutoffDays = QString::fromLatin1(c.cutoff);
        EXPECT_TRUE(storeOptionEntries(s, e)) << c.cycles;
        EXPECT_EQ(s.HorizonWeeks, c.weeks) << c.cycles;
        EXPECT_DOUBLE_EQ(s.CutoffDays, c.cutoffDays) << c.cutoff;
    }

    ProgramState s;
    OptionEntries e = optionEntries(s);
    e.accuracy = QStringLiteral("1.5");
    e.maxInterval = QStringLiteral("0");
    e.runLength = QStringLiteral("0.01");
    e.fixedLeadTimeDays = QStringLiteral("1.5");
    ASSERT_TRUE(storeOptionEntries(s, e));
    // Accuracy 1.5 is stored as 0.25, interval 0 as 500 and run length 0.01 as 16800.
    EXPECT_FLOAT_EQ(s.AccuracyLevel, 0.25f);
    EXPECT_EQ(s.MaxIntervalHrs, 500);
    EXPECT_FLOAT_EQ(s.MaxRunLengthHrs, 16800.0f);
    // Days are stored as seconds: 1.5 × 86400 = 129600; they are shown back with two decimals.
    EXPECT_EQ(s.FixedLeadTime, 129600);
    EXPECT_EQ(optionEntries(s).fixedLeadTimeDays, QStringLiteral("1.50"));
}

TEST(OptionEntries, ATooLargeNumberStopsTheStoringThere)
{
    ProgramState s;
    s.TimeUnitOption = 60;
    OptionEntries e = optionEntries(s);
    // The unit is stored before the weeks; 99999 weeks fails, and the waiting limit after it is
    // never stored.
    e.timeUnit = 1;
    e.calendarCycles = QStringLiteral("99999");
    e.waitingTimeLimit = QStringLiteral("3");
    EXPECT_FALSE(storeOptionEntries(s, e));
    EXPECT_EQ(s.TimeUnitOption, 1); // stored before the failure
    EXPECT_EQ(s.HorizonWeeks, 52);  // and from it on, the old values
    EXPECT_FLOAT_EQ(s.WaitingTimeLimitDays, 15.0f);

    // A lead time beyond 32-bit seconds fails after everything before it was stored.
    e = optionEntries(s);
    // 30000 × 86400 = 2,592,000,000 seconds, above the 32-bit limit of 2,147,483,647. The cutoff
    // before it is stored, while the lead time and the reprioritize flag keep their old values.
    e.fixedLeadTimeDays = QStringLiteral("30000");
    e.reprioritizeByDueDate = true;
    e.cutoffDays = QStringLiteral("3");
    EXPECT_FALSE(storeOptionEntries(s, e));
    EXPECT_DOUBLE_EQ(s.CutoffDays, 3.0);
    EXPECT_EQ(s.FixedLeadTime, 0);
    EXPECT_EQ(s.bytRepriorityByDD, 0);
}

TEST(OptionEntries, UnitMethodAndDateFormat)
{
    ProgramState s;
    s.TimeUnitOption = 1800;
    s.TimeUnitSeconds = 1800;
    s.WIPReductionMethod = 3;
    s.setDayFirst(true);
    s.USDateFormat = 1;
    const OptionEntries e = optionEntries(s);
    // 1800 seconds, neither minute nor hour, is shown as Hour.
    EXPECT_EQ(e.timeUnit, 3600); // shown as Hour
    EXPECT_EQ(e.wipMethod, 0);   // neither method
    // The entry follows USDateFormat, not DayFirstDates.
    EXPECT_FALSE(e.dayFirst);
    ASSERT_TRUE(storeOptionEntries(s, e));
    EXPECT_EQ(s.TimeUnitOption, 3600);
    EXPECT_EQ(s.TimeUnitSeconds, 1800); // the unit in force stays
    // Storing an entry of 0 leaves method 3 unchanged.
    EXPECT_EQ(s.WIPReductionMethod, 3);
    EXPECT_FALSE(s.DayFirstDates);
    EXPECT_EQ(s.DateFormat, QStringLiteral("mm/dd/yy"));

    OptionEntries dayFirst = e;
    dayFirst.dayFirst = true;
    ASSERT_TRUE(storeOptionEntries(s, dayFirst));
    // Choosing day first clears USDateFormat and sets the day-first date-time format.
    EXPECT_EQ(s.USDateFormat, 0);
    EXPECT_EQ(s.DateTimeFormat, QStringLiteral(" dd/mm/yy hh:mm AM/PM "));
}

class OptionsWindow : public ShellTest
{
protected:
    // Each test registers the windows first, so opening and control lookups find frmOptions.
    void SetUp() override { registerWindows(); }
    frmOptions& options() { return window<frmOptions>(); }
    template <typename T> T* control(const char* name)
    {
        return ShellTest::control<T>(Window::frmOptions, QLatin1String(name));
    }
    void open()
    {
        registry.show(Window::frmOptions);
        ASSERT_TRUE(options().isLoaded());
    }
};

TEST_F(OptionsWindow, ShowsTheOptionsAndStoresThemOnClosing)
{
    WindowGrabs grabs;
    state.HorizonWeeks = 40;
    state.WIPReductionMethod = 2;
    state.TimeUnitOption = 60;
    open();
    EXPECT_EQ(options().view()->windowTitle(), QStringLiteral("Options"));
    EXPECT_TRUE(options().view()->isModal());
    EXPECT_EQ(control<QLineEdit>("txtNofCalCycles")->text(), QStringLiteral("40"));
    EXPECT_TRUE(control<QRadioButton>("optMethod2")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("optMinute")->isChecked());
    // The time unit frame is shown but cannot be changed here.
    EXPECT_FALSE(control<QGroupBox>("fraTimeUnit")->isEnabled());
    // The hidden controls are there and carry their options.
    for (const char* name :
         {"txtWaitingTimeLimit", "txtStartBeforeDuedate", "chkWT_until_DD", "fraDateFormat",
          "chkDelayMaterial", "chkAddFixedQtyToDemand", "txtAccuracy", "txtMaxIntv", "txtRunLength",
          "txtFixedLeadTime", "chkReprioritizeByDD", "fraInputSource", "cmdSetStartTimeOptionsAsEST"}) {
        QWidget* w = control<QWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->isVisibleTo(options().view())) << name;
    }
    // The hidden run length box still shows the state's value.
    EXPECT_EQ(control<QLineEdit>("txtRunLength")->text(), QStringLiteral("24"));
    grabs.save(options().view(), QStringLiteral("frmOptions"));

    control<QLineEdit>("txtNofCalCycles")->setText(QStringLiteral("26.5"));
    control<QRadioButton>("optMethod1")->setChecked(true);
    control<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(options().isLoaded());
    // 26.5 weeks is stored as 26 on closing, and no message shows.
    EXPECT_EQ(state.HorizonWeeks, 26);
    EXPECT_EQ(state.WIPReductionMethod, 1);
    EXPECT_TRUE(ui.messages.empty());

    open();
    control<QLineEdit>("txtNofCalCycles")->setText(QStringLiteral("99999"));
    options().view()->close(); // the close box stores too
    // A failed store shows one message and still closes the window, and the weeks keep 26.
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error found in options"));
    EXPECT_FALSE(options().isLoaded());
    EXPECT_EQ(state.HorizonWeeks, 26);
}

TEST_F(OptionsWindow, StartTimeAsEveryReleaseDate)
{
    open();
    control<QPushButton>("cmdSetCommonESTime")->click();
    // Both buttons refuse before input is collected, each with its own message.
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Input not yet collected"));
    options().cmdSetStartTimeOptionsAsEST_Click();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Input not yet collected \r\nfor changing job release times"));

    fillJobs(state, {{1, "WO-1", -1, 1, "01/02/24"}, {2, "WO-2", 0, 2, "01/03/24"}}, {1, 1});
    state.InputCollected = TruthTrue;
    // A start time that does not read as a date leaves the release dates unchanged.
    state.StartTimeText = QStringLiteral("no date");
    control<QPushButton>("cmdSetCommonESTime")->click();
    EXPECT_EQ(state.JobTable.text(0, JobColumn::ReleaseDate), QStringLiteral("01/02/24"));

    // Surrounding blanks are trimmed; both jobs get 4 March 2024 08:00, and the data input window
    // is asked to refresh its job grid.
    state.StartTimeText = QStringLiteral(" 03/04/24 08:00 AM ");
    ui.windowCalls.clear();
    control<QPushButton>("cmdSetCommonESTime")->click();
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(state.readDate(state.JobTable.value(r, JobColumn::ReleaseDate)),
                  toSerial(2024, 3, 4, 8, 0, 0));
    EXPECT_TRUE(ui.windowCalls.contains(QStringLiteral("frmFileInput.RefreshJobGrid(0)")));
}

TEST_F(OptionsWindow, PartDocumentsOpenOnlyAsFiles)
{
    const QString pdf = writeProgramFile(QStringLiteral("part.pdf"), "%PDF-1.4");
    // Only an existing file opens. A missing file, a folder and a text that names no file all
    // return false, and only the real file is passed on to be opened.
    EXPECT_TRUE(options().OpenPDFfile(pdf));
    EXPECT_FALSE(options().OpenPDFfile(folder.filePath(QStringLiteral("missing.pdf"))));
    EXPECT_FALSE(options().OpenPDFfile(folder.path())); // a folder is no document
    EXPECT_FALSE(options().OpenPDFfile(QStringLiteral("part.pdf; rm -rf ~")));
    EXPECT_EQ(openedDocuments, QStringList{pdf});
}

} // namespace
