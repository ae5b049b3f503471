#include "ShellFixture.h"
#include "gui/GuiDialogs.h"
#include "shell/GuiWindowRequests.h"
#include "shell/mdifrmMain.h"

#include <QApplication>
#include <QLabel>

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
    EXPECT_FALSE(gui.pickItem(Window::frmLocateJob, {QStringLiteral("WO1")}));
    gui.setItemPicker(Window::frmLocateJob, [](const QStringList& items) { return items.value(0); });
    EXPECT_EQ(gui.pickItem(Window::frmLocateJob, {QStringLiteral("WO1")}), QStringLiteral("WO1"));
    QStringList shown;
    gui.setProgressDisplay([&shown](const QString& text, int percent) {
        shown << text + u' ' + QString::number(percent);
    });
    gui.showProgress(QStringLiteral("Engine"), 140);
    gui.hideProgress();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Engine 100"), QStringLiteral(" -1")}));
}
