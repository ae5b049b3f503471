// The group schedule window over the finished schedule of OutputSchedule, with R1 and R2
// marked for the group schedule (nothing in the program marks them yet).
#include "OutputFixture.h"

#include "data/InputLoad.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/GroupSchedule.h"
#include "output/OutputWindows.h"
#include "output/frmGroupSchedule.h"
#include "output/frmJobSchedule.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the file's CRLF-separated lines without the empty piece after the last CRLF; a file that
// cannot be opened gives the single line "<missing>".
QStringList fileLines(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList out = QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"));
    out.removeLast();
    return out;
}

// Fixture that builds the output column titles, then registers the output windows with the program
// folder in a temporary directory. Resources appear in the window only after markGroups.
struct GroupScheduleWindow : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    QTemporaryDir folder;
    WindowRegistry registry;
    frmGroupSchedule* window = nullptr;

    void SetUp() override
    {
        BuildOutputColumnTitles(s);
        s.setProgramFolder(folder.path());
        registerOutputWindows(registry, s);
        window = &registry.get<frmGroupSchedule>();
    }
    void TearDown() override
    {
        registry.unload(Window::frmGroupSchedule);
        registry.unload(Window::mdifrmMain);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only resources marked InGroupSchedule are listed; without this call the list stays empty.
    void markGroups()
    {
        o.f.resource(o.r1).InGroupSchedule = TruthTrue;
        o.f.resource(o.r2).InGroupSchedule = TruthTrue;
    }
    // Finds a control of the window by object name. It returns null, and records a failure naming
    // the control, when the view does not exist or has no such child; callers dereference the
    // result.
    template <typename T> T* control(const char* name) const
    {
        T* w = window->view() ? window->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    GridView& grid() const { return *control<GridView>("TDBGridWcSchedule"); }
    QListWidget& list() const { return *control<QListWidget>("lstWC"); }
    // Reads the grid model's display text, which can differ from the table's stored value: start
    // and finish are stored as seconds but shown as date-time texts.
    QString cell(int row, int column) const
    {
        const GridModel& m = grid().gridModel();
        return m.data(m.index(row, column), Qt::DisplayRole).toString();
    }
    void click(const char* name) const { control<QPushButton>(name)->click(); }
};

// With no group, the list and grid are empty and FillListGroup reports false. Saving still writes
// a file named from the empty group id, "-Schedule.csv", holding only the header line.
TEST_F(GroupScheduleWindow, WithoutMarkedResourcesListAndGridStayEmptyAndSaveWritesTheHeader)
{
    registry.show(Window::frmGroupSchedule);
    ASSERT_TRUE(window->isLoaded());
    EXPECT_TRUE(window->blnOpenStatus);
    EXPECT_TRUE(window->blnWcSched);
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(grid().gridModel().rowCount(), 0);
    EXPECT_FALSE(window->FillListGroup());

    click("cmdSaveSched");
    const QString file = QDir(folder.path()).filePath(QStringLiteral("-Schedule.csv"));
    EXPECT_EQ(fileLines(file).size(), 1);
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Schedule saved in file: -Schedule.csv"));

    click("cmdClose");
    // Close unloads the window as well as clearing its open flag.
    EXPECT_FALSE(window->isLoaded());
    EXPECT_FALSE(window->blnOpenStatus);
}

TEST_F(GroupScheduleWindow, ShowsOneGroupAtATimeInStartOrderWithDateTimeTexts)
{
    markGroups();
    registry.show(Window::frmGroupSchedule);
    ASSERT_EQ(list().count(), 2);
    EXPECT_EQ(list().item(0)->text(), QStringLiteral("R1"));
    EXPECT_EQ(list().item(1)->text(), QStringLiteral("R2"));
    // R1's rows start at row 0 of the full table.
    EXPECT_EQ(list().item(0)->data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(window->WcIndex, 1);

    using namespace GroupScheduleColumn;
    const GridTable& all = s.GroupScheduleTable;
    for (int line : {1, 0}) {
        list().setCurrentRow(line);
        // WcIndex counts groups from 1 while list lines count from 0.
        const int k = line + 1;
        EXPECT_EQ(window->WcIndex, k);
        const QString id = list().item(line)->text();
        EXPECT_EQ(control<QLabel>("TDBGridWcScheduleCaption")->text(),
                  QStringLiteral("Schedule for group:  ") + id);
        // The shown rows are a copy of the full table starting at this row, so shown row r matches
        // full row first + r.
        const int first = window->groupFirstRow(k);
        EXPECT_EQ(list().item(line)->data(Qt::UserRole).toInt(), first);
        const GridTable& shown = window->table();
        ASSERT_GT(shown.rowCount(), 0);
        // -1 lets the first start pass, and each later start must be no earlier than the one
        // before.
        double previous = -1;
        for (int row = 0; row < shown.rowCount(); ++row) {
            EXPECT_EQ(shown.text(row, ResourceId), id) << row;
            EXPECT_EQ(shown.text(row, JobId), all.text(first + row, JobId));
            const double start = all.number(first + row, StartSeconds);
            EXPECT_GE(start, previous) << "start order";
            previous = start;
            EXPECT_EQ(cell(row, StartSeconds), s.showDateTime(s.atSeconds(std::int64_t(start))));
            EXPECT_EQ(cell(row, FinishSeconds),
                      s.showDateTime(s.atSeconds(std::int64_t(all.number(first + row, FinishSeconds)))));
        }
        int rowsOfGroup = 0;
        for (int row = 0; row < all.rowCount(); ++row)
            rowsOfGroup += all.text(row, ResourceId) == id;
        // The shown rows are exactly the group's rows, no more and no fewer.
        EXPECT_EQ(shown.rowCount(), rowsOfGroup);
    }

    // Without display the cells are copied as they stand.
    window->FillXarrTempFprGroupSchedule(2, false);
    // The raw value is compared with the full table's value at group 2's first row.
    EXPECT_EQ(window->table().value(0, StartSeconds), all.value(window->groupFirstRow(2), StartSeconds));
}

// Checks which columns are hidden and how they are captioned, that columns 0 to 7 cannot be
// edited, which buttons are hidden, and that ListWorkCenters and SaveChanges report false in this
// window.
TEST_F(GroupScheduleWindow, ColumnsShownLockedAndHiddenAsDesigned)
{
    markGroups();
    registry.show(Window::frmGroupSchedule);
    // Twelve captions, one per column; the last one is empty.
    const char* captions[] = {" # ",      "Group Index", "Group ID",    "Project ID",
                              "Task",     "Start Time",  "Finish Time", "Resources Used",
                              "Due Date", "Job #",       "Opr #",       ""};
    for (int c = 0; c < GroupScheduleColumn::Count; ++c) {
        // Only columns 3 to 8, Project ID to Due Date, are shown.
        const bool hidden = c <= 2 || c >= 9;
        EXPECT_EQ(grid().isColumnHidden(c), hidden) << c;
        EXPECT_EQ(grid().gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QLatin1String(captions[c]))
            << c;
        const bool editable =
            grid().gridModel().flags(grid().gridModel().index(0, c)).testFlag(Qt::ItemIsEditable);
        // Editability is checked for columns up to 7 only; Due Date and the hidden columns after
        // it are not checked.
        if (c <= 7) {
            EXPECT_FALSE(editable) << c;
        }
    }
    for (const char* hidden :
         {"cmdSaveChanges", "cmdPrint", "chkFirstDay", "cmdPreviousResource", "cmdNextResource"})
        EXPECT_TRUE(control<QWidget>(hidden)->isHidden()) << hidden;
    EXPECT_FALSE(control<QWidget>("cmdSaveSched")->isHidden());
    EXPECT_FALSE(window->ListWorkCenters());
    EXPECT_FALSE(window->SaveChanges());
}

// A double-click opens the row's job through the UI's window call. It does nothing while the
// work-order schedule window is marked open, and nothing when the row's job index or the row
// itself is out of range.
TEST_F(GroupScheduleWindow, DoubleClickOpensTheJobUnlessTheScheduleWindowIsOpenOrTheIndexIsBad)
{
    markGroups();
    registry.show(Window::frmGroupSchedule);
    const int job = int(window->table().number(0, GroupScheduleColumn::Job));
    ASSERT_GE(job, 1);

    // Only the open flag is set; the schedule window itself is never loaded here.
    registry.get<frmJobSchedule>().blnOpenStatus = true;
    emit grid().cellDoubleClicked(0, 3);
    EXPECT_TRUE(o.ui.windowCalls.isEmpty());

    registry.get<frmJobSchedule>().blnOpenStatus = false;
    emit grid().cellDoubleClicked(0, 3);
    // The call records the job number taken from the table's Job column.
    EXPECT_EQ(o.ui.windowCalls, QStringList{QStringLiteral("frmJobSchedule.Show(%1)").arg(job)});

    // A job index that names no job, or a row outside the table, opens nothing.
    const_cast<GridTable&>(window->table()).setValue(0, GroupScheduleColumn::Job, 99);
    emit grid().cellDoubleClicked(0, 3);
    emit grid().cellDoubleClicked(500, 3);
    // The one call is the earlier good one; neither bad click added another.
    EXPECT_EQ(o.ui.windowCalls.size(), 1);
}

// The file is named from the selected group's list text and holds only that group's rows after the
// header. The id is cleaned before it becomes a file name: "../sub/x\ny" becomes "__sub_x_y".
TEST_F(GroupScheduleWindow, SaveWritesTheGroupsRowsToItsFileAndKeepsAHostileIdInTheFolder)
{
    markGroups();
    registry.show(Window::frmGroupSchedule);
    list().setCurrentRow(1);
    click("cmdSaveSched");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Schedule saved in file: R2-Schedule.csv"));
    const QStringList r2 = fileLines(QDir(folder.path()).filePath(QStringLiteral("R2-Schedule.csv")));
    ASSERT_GT(r2.size(), 1);
    for (int i = 1; i < r2.size(); ++i)
        EXPECT_TRUE(r2[i].startsWith(QStringLiteral("R2,"))) << r2[i].toStdString();

    // A group ID read from the data may not leave the program's folder.
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    // Only the list item's text changes, which shows the file name is taken from it.
    list().item(1)->setText(QStringLiteral("../sub/x\ny"));
    click("cmdSaveSched");
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Schedule saved in file: __sub_x_y-Schedule.csv"));
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("__sub_x_y-Schedule.csv"))));
    // Nothing was written through the path inside the id.
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("sub/x\ny-Schedule.csv"))));
}

// EnsureGroupSchedule fills GroupScheduleTable before SaveGroupSchedules writes it to
// GroupSchedules.csv: group, job, a quoted task cut or padded to 45 characters, start and finish
// as whole seconds, and the resources quoted with inner quotes doubled.
TEST_F(GroupScheduleWindow, OwnGroupFileCutsTheTaskTo45CharactersAndWritesWholeSeconds)
{
    markGroups();
    // EnsureGroupSchedule must succeed to fill the table for the two marked groups.
    ASSERT_TRUE(EnsureGroupSchedule(s));
    using namespace GroupScheduleColumn;
    GridTable& t = s.GroupScheduleTable;
    // A 50-character task is cut to 45 in the file.
    t.setValue(0, Task, QString(50, u'T'));
    t.setValue(0, ResourcesUsed, QStringLiteral("R1 \"a\""));
    window->SaveGroupSchedules();
    const QStringList out = fileLines(QDir(folder.path()).filePath(QStringLiteral("GroupSchedules.csv")));
    ASSERT_EQ(out.size(), t.rowCount() + 1);
    // The header line ends with a comma; the data rows do not.
    EXPECT_EQ(out[0], QStringLiteral("Group ID,Job ID,Operation,Start Time,Finish Time,Resources Used,"));
    // The resources text R1 "a" is written as "R1 ""a""", with each inner quote doubled inside the
    // outer quotes.
    EXPECT_EQ(out[1], QStringLiteral("R1,%1,\"%2\",%3,%4,\"R1 \"\"a\"\"\"")
                          .arg(t.text(0, JobId), QString(45, u'T'))
                          .arg(qint64(t.number(0, StartSeconds)))
                          .arg(qint64(t.number(0, FinishSeconds))));
    // A short task is filled with blanks to the same width.
    EXPECT_EQ(out[2].section(u',', 2, 2).size(), 47);

    // Without rows nothing is written.
    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("GroupSchedules.csv")));
    // A table with no rows but the full column count.
    t = GridTable(0, Count);
    window->SaveGroupSchedules();
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("GroupSchedules.csv"))));
}

// Same layout check as the other output windows, with two groups marked so the grid has rows.
// Column 4, the task, must keep a visible width.
TEST_F(GroupScheduleWindow, LooksWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    markGroups();
    auto& main = registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
    main.load();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        main.view()->resize(size);
        main.view()->show();
        registry.show(Window::frmGroupSchedule);
        QCoreApplication::processEvents();
        QWidget* frame = window->outerWidget();
        EXPECT_LE(frame->width(), size.width());
        EXPECT_GT(grid().columnWidth(4), 0);
        EXPECT_GT(grid().height(), 0);
        grabs.save(main.view(), QStringLiteral("frmGroupSchedule_%1").arg(size.width()));
        window->unload();
    }
}

} // namespace
