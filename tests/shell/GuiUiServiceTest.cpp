/*
 * Checks the GUI side of the UI service. It covers which filter lists each file kind gets in file
 * dialogs and how the busy pointer nests and comes back. It also covers how status panel, control
 * visibility, window call and picker requests reach the registered windows. The filter test needs
 * no fixture. The others build a GuiUiService over the ShellTest registry.
 */
#include "shell/GuiUiService.h"
#include "ShellFixture.h"
#include "shell/mdifrmMain.h"

#include <QApplication>
#include <QLabel>

TEST(FileDialogFilters, KindsAndTheirFilters)
{
    // The result is tested as a truth value before it is dereferenced on the next line, so a
    // missing kind fails here instead of crashing.
    ASSERT_TRUE(fileDialogFilters(QStringLiteral("ACC")));
    EXPECT_EQ(fileDialogFilters(QStringLiteral("ACC"))->first(),
              QStringLiteral("Database Files (*.db *.DB)"));
    EXPECT_EQ(fileDialogFilters(QStringLiteral("XLS"))->first(), QStringLiteral("Excel Files (*.xlsx)"));
    EXPECT_EQ(fileDialogFilters(QStringLiteral("CSV"))->first(), QStringLiteral("Data Files (*.csv)"));
    // DAT and OUT each give three filters; only the count is checked, not their texts.
    for (const char* kind : {"DAT", "OUT"})
        EXPECT_EQ(fileDialogFilters(QLatin1String(kind))->size(), 3);
    EXPECT_FALSE(fileDialogFilters(QStringLiteral("xls"))); // kinds are exact
    EXPECT_FALSE(fileDialogFilters(QString()));
}

class GuiUiServiceTest : public ShellTest
{
};

TEST_F(GuiUiServiceTest, BusyPointerNestsAndRestores)
{
    GuiUiService gui(registry);
    {
        // Two nested scopes raise the depth to 2 under one wait cursor; leaving both must remove
        // the override entirely.
        BusyScope outer(gui);
        BusyScope inner(gui);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(gui.busyDepth(), 2);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    gui.setBusy(false); // an extra restore is harmless
    // The depth stays at 0 after the extra restore instead of going below it.
    EXPECT_EQ(gui.busyDepth(), 0);
}

TEST_F(GuiUiServiceTest, RequestsReachTheWindows)
{
    registerWindows();
    GuiUiService gui(registry);
    // The service is put into the state so that window code reaches it; the fixture's ui is put
    // back before the main window unloads.
    state.setUi(gui);
    auto& main = window<mdifrmMain>(QStringLiteral("mdifrmMain"));
    main.load();
    gui.setStatusPanel(2, QStringLiteral("/data/shop.db"));
    // Panel 9 lies outside the status bar, and the call must not fail.
    gui.setStatusPanel(9, QStringLiteral("ignored"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("mdifrmMain"), QStringLiteral("StatusBar1_2"))->text(),
              QStringLiteral("/data/shop.db"));
    gui.setControlVisible(QStringLiteral("mdifrmMain"), QStringLiteral("mnuChangeoverTimes"), true);
    EXPECT_TRUE(
        control<QAction>(QStringLiteral("mdifrmMain"), QStringLiteral("mnuChangeoverTimes"))->isVisible());
    gui.setControlVisible(QStringLiteral("frmFileInput"), QStringLiteral("lblWait"), true);
    // Visibility is judged relative to the window's own view, since nothing here shows it on
    // screen.
    EXPECT_TRUE(control<QLabel>(QStringLiteral("frmFileInput"), QStringLiteral("lblWait"))
                    ->isVisibleTo(registry.find(QStringLiteral("frmFileInput"))->view()));
    EXPECT_FALSE(gui.callWindow(QStringLiteral("frmNoSuchWindow"), QStringLiteral("Draw"), 0));
    // Before a picker is set, both pickers hand back an empty result.
    EXPECT_FALSE(gui.pickDate(45000.0)); // no picker yet: nothing chosen
    EXPECT_FALSE(gui.pickItem(QStringLiteral("frmLocateJob"), {QStringLiteral("WO1")}));
    // The installed picker takes the first item, so WO1 comes back.
    gui.setItemPicker(QStringLiteral("frmLocateJob"),
                      [](const QStringList& items) { return items.value(0); });
    EXPECT_EQ(gui.pickItem(QStringLiteral("frmLocateJob"), {QStringLiteral("WO1")}), QStringLiteral("WO1"));
    state.setUi(ui);
    main.unload();
}
