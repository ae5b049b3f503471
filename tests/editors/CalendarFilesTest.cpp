// The calendar designer's file buttons and its database half over the demo shop:
// all calendars to calendarlist.csv and back, Restore without a saved copy, and
// calendars written as Calendar rows that the Calendar loader reads back the same.
#include "EditorFixture.h"
#include "common/TableColumns.h"
#include "data/CalendarRows.h"
#include "data/InputDatabase.h"
#include "editors/resources/frmDesignResCalendar.h"
#include "model/WeeklyCalendars.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A calendars database at `path` with a Calendar table whose Cal_ID is declared as given
// and one row of calendar 1.
void createCalendarsDatabase(const QString& path, const QString& calIdType)
{
    QFile f(path);
    // An empty file is written first, so the database is then opened on a file that already exists
    // at path.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    InputDatabase create;
    ASSERT_TRUE(create.open(path));
    // The Cal_ID type is put into the CREATE text as given; the designer later reads the name
    // length limit from this declaration, as the SaveAs and name-file tests check with VARCHAR(12)
    // and TEXT.
    ASSERT_TRUE(
        create.exec(QStringLiteral("CREATE TABLE Calendar (Cal_ID %1, Cal_Num INTEGER NOT NULL, Start_day "
                                   "INTEGER, Start_time TEXT, Spare TEXT, End_Day INTEGER, End_Time TEXT)")
                        .arg(calIdType)));
    // This single 'Old' row of calendar 1 is what SaveCal must replace, and what stays beside new
    // names in the SaveAs test.
    ASSERT_TRUE(create.exec(
        QStringLiteral("INSERT INTO Calendar VALUES ('Old', 1, 3, '01:00:00', NULL, 3, '02:00:00')")));
}

// Starts the demo shop, opens the calendar designer and reaches its grids and buttons by object
// name through the fixture's control lookup.
class CalendarFiles : public DemoShopProgram
{
protected:
    void start()
    {
        startProgram(QSize(1280, 900));
        // Triggering the menu action is what loads the designer; the assertion stops the test
        // early if it did not open.
        control<QAction>(Window::mdifrmMain, "mnuCalendars")->trigger();
        ASSERT_TRUE(registry.isLoaded(Window::frmDesignResCalendar));
    }
    frmDesignResCalendar& window() { return registry.get<frmDesignResCalendar>(); }
    GridView* shifts() const { return control<GridView>(Window::frmDesignResCalendar, "TDBGridCalendar"); }
    GridView* list() const { return control<GridView>(Window::frmDesignResCalendar, "TDBGList"); }
    void click(const char* name)
    {
        QTest::mouseClick(control<QPushButton>(Window::frmDesignResCalendar, name), Qt::LeftButton);
    }
    QString listFile() const
    {
        return QDir(state.programFolder()).filePath(QStringLiteral("calendarlist.csv"));
    }
    // A calendars database in the program's folder, with the Calendar table of the
    // input's layout and Cal_ID declared as given.
    InputDatabase& calendarsDatabase(const QString& calIdType = QStringLiteral("VARCHAR(50)"))
    {
        // VARCHAR(50) is the default, which gives the designer its limit of 50 name characters.
        createCalendarsDatabase(QDir(state.programFolder()).filePath(QStringLiteral("calendars.db")),
                                calIdType);
        // The name file points at the input database, which is not called calendars.db.
        EXPECT_TRUE(window().OpenConnection());
        return *window().CalendarConnection;
    }
};

TEST_F(CalendarFiles, AllCalendarsToTheFileAndBack)
{
    start();
    // Answering no to the confirmation must leave no file behind; only the second click, answered
    // yes, writes it.
    ui.yesNoAnswers = {false};
    click("cmdSaveToFile");
    EXPECT_FALSE(QFile::exists(listFile()));
    ui.yesNoAnswers = {true};
    click("cmdSaveToFile");
    ASSERT_TRUE(QFile::exists(listFile()));
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Are you sure to save all calendars to file?"));

    // Copy of the calendars as they stood when written, kept to compare with what the reload
    // brings back.
    const std::vector<WeeklyCalendarRecord> written = state.WeeklyCalendars;
    // Calendar 1 changed and named in memory, then the file brings the old one back.
    ASSERT_TRUE(edit(shifts(), 0, ShiftColumn::StartTime, QStringLiteral("05:00")));
    click("cmdSaveCal");
    // Start 05:00 on the first day makes the first breakpoint end at 5 * 3600 = 18000 seconds into
    // the week, which shows the save reached the weekly calendars.
    ASSERT_EQ(state.WeeklyCalendars[1].Breakpoints[1].EndTime, 5 * 3600);
    // Laid-out breakpoints after the edit, so the reload can be seen to lay them out again.
    const auto laidOut = state.ExpandedCalendars[1].Breakpoints;
    ui.yesNoAnswers = {true};
    click("cmdReloadFromFile");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    // Calendars are numbered from 1 to WeeklyCalendarCount; each must match the written copy and
    // keep a cycle of 604800 seconds, 7 * 24 * 3600.
    for (int k = 1; k <= state.WeeklyCalendarCount; ++k) {
        EXPECT_EQ(state.WeeklyCalendars[k].Breakpoints.size(), written[k].Breakpoints.size());
        EXPECT_EQ(state.WeeklyCalendars[k].Breakpoints[1].EndTime, written[k].Breakpoints[1].EndTime);
        EXPECT_EQ(state.WeeklyCalendars[k].CycleLength, 604800);
    }
    EXPECT_NE(state.ExpandedCalendars[1].Breakpoints, laidOut) << "laid out again";
    // The grid shows the first shift's start of 07:00 from the file instead of the edited 05:00,
    // with the first calendar selected.
    EXPECT_EQ(shown(shifts(), 0, ShiftColumn::StartTime), QStringLiteral("07:00"));
    EXPECT_EQ(list()->currentRow(), 0);
}

TEST_F(CalendarFiles, AReloadThatCannotBeTakenChangesNothing)
{
    start();
    // Breakpoints of calendar 1 before any reload, for the count compared after each case.
    const auto before = state.WeeklyCalendars[1].Breakpoints;
    ui.yesNoAnswers = {true};
    click("cmdReloadFromFile");
    // No list file exists yet, so the first reload stops with this single message.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("ERROR: Required file does not exist.")});

    struct Case
    {
        QByteArray text;
        QString message;
    };
    // Each text is written as calendarlist.csv; the first two must give the loading-aborted
    // message, the third, one calendar whose line ends at 604800, gives none.
    const std::vector<Case> cases = {
        {"3,Do NOT save this file\r\n", "Error in file. Loading aborted"},
        {"2,Do NOT save this file\r\n 1 ,a\r\n 1 , 1 , 500 \r\n 1 ,b\r\n 1 , 1 , 604800 \r\n",
         "Error in file. Loading aborted"},
        {"2,Do NOT save this file\r\n 1 ,a\r\n 1 , 1 , 604800 \r\n", ""},
    };
    for (const Case& c : cases) {
        QFile f(listFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        // Messages are cleared so each case is compared only with its own messages.
        ui.messages.clear();
        ui.yesNoAnswers = {true};
        click("cmdReloadFromFile");
        EXPECT_EQ(ui.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // In every case calendar 1 must keep the breakpoint count it had before the reloads.
        EXPECT_EQ(state.WeeklyCalendars[1].Breakpoints.size(), before.size());
    }
}

TEST_F(CalendarFiles, RestoreWithoutASavedCopyDoesNothing)
{
    start();
    ASSERT_TRUE(edit(shifts(), 0, ShiftColumn::StartTime, QStringLiteral("05:00")));
    // Laid out after the edit; Restore with no saved copy must leave both the grid text and this
    // layout as they are, with no message.
    const auto laidOut = state.ExpandedCalendars[1].Breakpoints;
    click("cmdRestore");
    EXPECT_EQ(window().ShiftTable.text(0, ShiftColumn::StartTime), QStringLiteral("05:00"))
        << "the edit stays";
    EXPECT_EQ(state.ExpandedCalendars[1].Breakpoints, laidOut);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CalendarFiles, ACalendarWrittenAsRowsLoadsBackTheSame)
{
    start();
    InputDatabase& db = calendarsDatabase();
    // Five shifts, one of them running to the week's end.
    GridTable& t = window().ShiftTable;
    // The shift grid is replaced by five empty rows of all shift columns.
    t = GridTable(5, ShiftColumn::Count);
    // Each row is start day, start time, end day and end time; one time is in 12-hour form, and
    // the last shift runs from day 7 at 20:00 to day 1 at 00:00.
    const QStringList rows = {"1|06:00|1|14:00", "2|06:00|2|14:00", "3|10:00 PM|4|06:00", "5|06:00|5|14:00",
                              "7|20:00|1|00:00"};
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList f = rows[r].split(u'|');
        t.setValue(r, ShiftColumn::StartDay, f[0].toInt());
        t.setValue(r, ShiftColumn::StartTime, f[1]);
        t.setValue(r, ShiftColumn::EndDay, f[2].toInt());
        t.setValue(r, ShiftColumn::EndTime, f[3]);
    }
    // The grid is cleaned first, then stored as weekly calendar 1, then saved as rows, so the rows
    // come from the stored calendar.
    ASSERT_TRUE(window().CleanUpCalendarGrid());
    ASSERT_TRUE(window().StoreCalendarFromGrid(1, QStringLiteral("Mixed")));
    ASSERT_TRUE(window().SaveCal(1, QStringLiteral("Mixed")));
    EXPECT_EQ(shown(list(), 0, CalendarListColumn::Description), QStringLiteral("Mixed"));

    std::vector<CalendarShiftRow> read;
    ASSERT_TRUE(ReadCalendarRows(db, read));
    // Five rows, one per shift, means the 'Old' row of calendar 1 no longer exists.
    ASSERT_EQ(read.size(), 5u) << "the old row replaced";
    const auto loaded = WeeklyCalendarsFromRows(read);
    ASSERT_TRUE(loaded);
    const BreakpointList& stored = state.WeeklyCalendars[1].Breakpoints;
    ASSERT_EQ((*loaded)[1].Breakpoints.size(), stored.size());
    // Calendar 1 read back from rows must match the stored one in every breakpoint's end time and
    // level.
    for (std::size_t j = 0; j < stored.size(); ++j) {
        EXPECT_EQ((*loaded)[1].Breakpoints[j].EndTime, stored[j].EndTime) << j;
        EXPECT_EQ((*loaded)[1].Breakpoints[j].Level, stored[j].Level) << j;
    }
    // The shift wrapping past the week's end is stored with End_Day 1 and an End_Time of 00:00:00.
    auto last = db.select(QStringLiteral("SELECT End_Day, End_Time FROM Calendar WHERE Start_day = 7"));
    ASSERT_TRUE(last && last->rowCount() == 1);
    EXPECT_EQ(last->value(0, 0).toInt(), 1);
    EXPECT_EQ(last->value(0, 1).toString(), QStringLiteral("00:00:00"));
}

TEST_F(CalendarFiles, SaveAsNamesAndNumbers)
{
    start();
    InputDatabase& db = calendarsDatabase(QStringLiteral("TEXT"));
    window().GetCalNameMaxLength();
    // A TEXT Cal_ID still gives a limit of 50.
    EXPECT_EQ(window().CalNameMaxLength, 50);
    auto* number = control<QLineEdit>(Window::frmDesignResCalendar, "txtCalNumber");
    auto names = [&db] {
        QStringList out;
        auto rs = db.select(QStringLiteral("SELECT DISTINCT Cal_ID FROM Calendar ORDER BY Cal_ID"));
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            out << rs->value(r, 0).toString();
        return out;
    };

    number->setText(QStringLiteral("3"));
    window().cmdSaveCalAs_Click();
    // Number 3 is out of range, since only calendars 1 and 2 exist.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Enter any integer from 1 to 2")});

    // A cancelled name box saves under "Calendar n".
    ui.messages.clear();
    // No input answer is queued, so the name box counts as cancelled.
    number->setText(QStringLiteral("2"));
    window().cmdSaveCalAs_Click();
    EXPECT_EQ(names(), (QStringList{"Calendar 2", "Old"}));
    EXPECT_EQ(window().SaveMode, 1);
    // The save under calendar 2 leaves save mode 1 and selects the list's second row.
    EXPECT_EQ(list()->currentRow(), 1);

    // A name of 50 characters is saved without a message; one of 51 gives exactly one error
    // message.
    for (int length : {50, 51}) {
        ui.messages.clear();
        ui.inputAnswers = {QString(length, u'x')};
        window().cmdSaveCalAs_Click();
        EXPECT_EQ(ui.messages.size(), length == 50 ? 0u : 1u) << length;
    }
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error:  Name exceeded size 50"));
    EXPECT_TRUE(names().contains(QString(50, u'x')));

    // A new calendar, then the last one deleted again.
    ui.inputAnswers = {QString()};
    window().NameAndSaveCalendar();
    ASSERT_EQ(window().CalendarListTable.rowCount(), 3);
    EXPECT_EQ(shown(list(), 2, CalendarListColumn::Description), QStringLiteral("Calendar 3"));
    ui.yesNoAnswers = {true};
    window().cmdDeleteLastRow_Click();
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Are you sure to delete the last calendar?"));
    EXPECT_EQ(window().CalendarListTable.rowCount(), 2);
    EXPECT_FALSE(names().contains(QStringLiteral("Calendar 3")));
    // Deleting the last list row removes its Calendar rows but leaves the weekly calendars at 2.
    EXPECT_EQ(state.WeeklyCalendarCount, 2) << "the weekly calendars stay";
    // Cut to one row, the list must refuse the deletion.
    window().CalendarListTable.redim(1, CalendarListColumn::Count);
    window().cmdDeleteLastRow_Click();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Keep at least one calendar in the list"));
}

TEST_F(CalendarFiles, TheCalendarsDatabaseIsFoundOnlyByItsName)
{
    start();
    // The program folder has no calendars.db, so the connection fails with this message.
    EXPECT_FALSE(window().OpenConnection());
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("File Calendars.db not available for editing calendars"));
    // A name file naming a calendars.db elsewhere is followed.
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("Calendars.DB"));
    createCalendarsDatabase(other, QStringLiteral("VARCHAR(12)"));
    QFile nameFile(QDir(state.programFolder()).filePath(QStringLiteral("AccessInputfiles.txt")));
    ASSERT_TRUE(nameFile.open(QIODevice::WriteOnly));
    // The name file holds the input database's path, then the other file's, each ended by CRLF.
    nameFile.write((db.path() + "\r\n" + other + "\r\n").toUtf8());
    nameFile.close();
    ASSERT_TRUE(window().OpenConnection());
    window().GetCalNameMaxLength();
    // The limit now comes from the VARCHAR(12) of the database named in the file.
    EXPECT_EQ(window().CalNameMaxLength, 12);
}

} // namespace
