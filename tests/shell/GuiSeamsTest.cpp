#include "ShellFixture.h"
#include "gui/GuiDialogs.h"
#include "shell/GuiWindowRequests.h"
#include "shell/mdifrmMain.h"
#include "support/BoxAnswerer.h"
#include "support/WindowGrabs.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include <algorithm>

TEST(FileDialogFilters, KindsAndTheirFilters)
{
    ASSERT_TRUE(fileDialogFilters(QStringLiteral("ACC")));
    EXPECT_EQ(fileDialogFilters(QStringLiteral("ACC"))->first(),
              QStringLiteral("Database Files (*.db *.DB)"));
    EXPECT_EQ(fileDialogFilters(QStringLiteral("XLS"))->first(), QStringLiteral("Excel Files (*.xlsx)"));
    EXPECT_EQ(fileDialogFilters(QStringLiteral("CSV"))->first(), QStringLiteral("Data Files (*.csv)"));
    for (const char* kind : {"DAT", "OUT"})
        EXPECT_EQ(fileDialogFilters(QLatin1String(kind))->size(), 3);
    EXPECT_FALSE(fileDialogFilters(QStringLiteral("xls"))); // kinds are exact
    EXPECT_FALSE(fileDialogFilters(QString()));
}

class GuiSeamsTest : public ShellTest
{
};

TEST_F(GuiSeamsTest, BusyPointerNestsAndRestores)
{
    GuiDialogs gui;
    {
        BusyScope outer(gui);
        BusyScope inner(gui);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(gui.busyDepth(), 2);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    gui.setBusy(false); // an extra restore is harmless
    EXPECT_EQ(gui.busyDepth(), 0);
}

// A question asked in the middle of busy work shows the ordinary pointer while it waits
// for its answer; the busy pointer comes back with the work.
TEST_F(GuiSeamsTest, QuestionsUnderBusyWorkShowTheOrdinaryPointer)
{
    GuiDialogs gui;
    QStringList during;
    const auto note = [&during] {
        const QCursor* c = QApplication::overrideCursor();
        during << (c ? QString::number(int(c->shape())) : QStringLiteral("none"));
    };
    gui.setItemPicker(Window::frmLocateJob, [&note] {
        note();
        return std::optional<int>();
    });
    gui.setDatePicker([&note](double) {
        note();
        return std::optional<double>();
    });
    // The message box is answered as soon as it waits.
    const auto answerTheBox = [&note] {
        QTimer::singleShot(0, [&note] {
            note();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->accept();
        });
    };
    const QString arrow = QString::number(int(Qt::ArrowCursor));
    for (const int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        during.clear();
        for (int i = 0; i < depth; ++i)
            gui.setBusy(true);
        gui.pickItem(Window::frmLocateJob);
        gui.pickDate(45000.0);
        answerTheBox();
        gui.messageBox(QStringLiteral("Note"), QString(), MsgIcon::None);
        const QString expected = depth > 0 ? arrow : QStringLiteral("none");
        EXPECT_EQ(during, (QStringList{expected, expected, expected}));
        if (depth > 0) {
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        for (int i = 0; i < depth; ++i)
            gui.setBusy(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A question belongs to the window that asks it, and that window is the active one again
// once the question is answered: also when a second question follows before the platform
// has made it active again (offscreen it never does), where the question would otherwise
// belong to the main window and bring it to the front. A window that closed meanwhile is
// not brought back.
TEST_F(GuiSeamsTest, TheWindowThatAsksIsActiveAgainOnceAnswered)
{
    QMainWindow main;
    main.show();
    QWidget asker;
    asker.show();
    asker.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &asker);
    GuiDialogs gui;
    {
        BoxAnswerer answerer;
        gui.messageBox(QStringLiteral("Refused"), QString(), MsgIcon::None);
        gui.askYesNo(QStringLiteral("Again?"), QString());
        gui.messageBox(QStringLiteral("Not saved"), QString(), MsgIcon::None);
        QApplication::processEvents();
        EXPECT_EQ(answerer.texts(), (QStringList{"Refused", "Again?", "Not saved"}));
        for (const BoxAnswerer::Box& box : answerer.boxes)
            EXPECT_EQ(box.owner, &asker) << box.text.toStdString();
        EXPECT_EQ(QApplication::activeWindow(), &asker);
    }
    // The asker closes while its question waits: the next one belongs to the main window.
    BoxAnswerer answerer([&asker](const BoxAnswerer::Box&) { asker.hide(); });
    gui.messageBox(QStringLiteral("Closing"), QString(), MsgIcon::None);
    gui.messageBox(QStringLiteral("After"), QString(), MsgIcon::None);
    QApplication::processEvents();
    ASSERT_EQ(answerer.boxes.size(), 2);
    EXPECT_EQ(answerer.boxes[0].owner, &asker);
    EXPECT_EQ(answerer.boxes[1].owner, &main);
    EXPECT_NE(QApplication::activeWindow(), &asker);
}

TEST_F(GuiSeamsTest, RequestsReachTheWindows)
{
    registerWindows();
    GuiWindowRequests windows(registry);
    state.setWindows(windows);
    auto& main = registry.get<mdifrmMain>();
    main.load();
    windows.setStatusPanel(2, QStringLiteral("/data/shop.db"));
    windows.setStatusPanel(9, QStringLiteral("ignored"));
    EXPECT_EQ(control<QLabel>(Window::mdifrmMain, QStringLiteral("StatusBar1_2"))->text(),
              QStringLiteral("/data/shop.db"));
    windows.showChangeoverTimesMenu();
    EXPECT_TRUE(control<QAction>(Window::mdifrmMain, QStringLiteral("mnuChangeoverTimes"))->isVisible());
    windows.setInputWaitVisible(true);
    EXPECT_TRUE(control<QLabel>(Window::frmFileInput, QStringLiteral("lblWait"))
                    ->isVisibleTo(registry.find(Window::frmFileInput)->view()));
    ui.yesNoAnswers.push_back(true); // "Do you want to close this window?"
    windows.unload(Window::frmFileInput);
    EXPECT_FALSE(registry.isLoaded(Window::frmFileInput));
    // Requests for windows this test did not register reach nobody.
    windows.drawGanttChart();
    windows.show(Window::frmRevenue);
    ui.attachTo(state);
    main.unload();
}

TEST_F(GuiSeamsTest, PickersAndProgressAnswerOnceRegistered)
{
    GuiDialogs gui;
    EXPECT_FALSE(gui.pickDate(45000.0)); // no picker yet: nothing chosen
    EXPECT_FALSE(gui.pickItem(Window::frmLocateJob));
    gui.setItemPicker(Window::frmLocateJob, [] { return std::optional<int>(7); });
    EXPECT_EQ(gui.pickItem(Window::frmLocateJob), 7);
    QStringList shown;
    gui.setProgressDisplay(
        [&shown](const QString& text, int percent) { shown << text + u' ' + QString::number(percent); });
    gui.showProgress(QStringLiteral("Engine"), 140);
    gui.hideProgress();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Engine 100"), QStringLiteral(" -1")}));
}

// A box with a short text ("Saving successful" after "Save Schedule") is as wide as its
// title needs in a desktop's title bar, beside the window's icon and its minimise,
// maximise and close buttons, each as wide as the bar is high: the title shows whole,
// not cut to "Co... e". Its text shows whole too, and so does a long one that names a
// file that could not be written.
TEST_F(GuiSeamsTest, AShortMessageLeavesTheTitleWhole)
{
    QMainWindow main;
    main.show();
    GuiDialogs gui;
    WindowGrabs grabs;
    struct Seen
    {
        QString title;
        int width = 0;
        bool textWhole = false;
    };
    std::vector<Seen> seen;
    const auto answerTheBox = [&seen, &grabs] {
        QTimer::singleShot(0, [&seen, &grabs] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible())
                    continue;
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                seen.push_back(
                    {box->windowTitle(), box->width(), label && label->width() >= label->sizeHint().width()});
                grabs.save(box, QStringLiteral("message-%1").arg(seen.size()));
                box->accept();
            }
        });
    };
    answerTheBox();
    gui.messageBox(QStringLiteral("Saving successful"), QString(), MsgIcon::None);
    answerTheBox();
    gui.askYesNo(QStringLiteral("Again?"), QString());
    answerTheBox();
    gui.messageBox(QStringLiteral("Done"), QStringLiteral("Reprioritize Jobs"), MsgIcon::Information);
    answerTheBox();
    gui.messageBox(QStringLiteral("Saving job summary NOT successful: Cannot write "
                                  "/home/planner/plans/week-03/OrderScheduleSummary.csv: Permission denied"),
                   QString(), MsgIcon::None);
    answerTheBox();
    gui.messageBox(QStringLiteral("Error in opening Access database\r\nCannot write "
                                  "/opt/corvane/AccessInputfiles.txt: No space left on device"),
                   QString(), MsgIcon::None);
    ASSERT_EQ(seen.size(), 5u);

    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int button =
        std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 2 * metrics.height());
    for (const Seen& box : seen) {
        SCOPED_TRACE(box.title.toStdString());
        EXPECT_GE(box.width, metrics.horizontalAdvance(box.title) + 4 * button);
        EXPECT_TRUE(box.textWhole);
    }
    EXPECT_EQ(seen[0].title, QStringLiteral("Corvane"));
}
