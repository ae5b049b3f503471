// The work-order editor's messages through the program's own dialogs: every box of a
// refused save belongs to the editor, and once they are answered the editor is the
// window in front again, the main window's document area as it was; a message of the
// Data Input window afterwards belongs to the main window.
#include "EditJobFixture.h"

#include "gui/GuiDialogs.h"
#include "support/BoxAnswerer.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>

TEST_F(EditJobTest, AfterARefusedSavesMessagesTheEditorIsInFrontAgain)
{
    WindowGrabs grabs;
    start();
    GuiDialogs dialogs;
    state.setDialogs(dialogs);
    const auto scripted = qScopeGuard([this] { ui.attachTo(state); });
    control<QAction>(Window::mdifrmMain, "Toolbar1_2")->trigger();
    QCoreApplication::processEvents();
    QWidget* view = editor().view();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->windowModality(), Qt::NonModal);
    ASSERT_EQ(QApplication::activeWindow(), view);
    QMdiArea* area = registry.documentArea();
    ASSERT_NE(area, nullptr);
    QMdiSubWindow* dataInput = area->activeSubWindow();
    ASSERT_NE(dataInput, nullptr);
    // A new work order without an ID is refused by either save, with two boxes.
    click("cmdCreateJob");

    struct Case
    {
        const char* button;
        QStringList texts;
    };
    const Case cases[] = {
        {"cmdFileSave",
         {"No Job ID:  Failed to Save", "Data not saved to file\nErrors in basic or routing data"}},
        {"cmdSaveJob", {"No Job ID:  Failed to Save", "Errors in basic or routing data"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        BoxAnswerer answerer;
        click(c.button);
        QCoreApplication::processEvents();
        EXPECT_EQ(answerer.texts(), c.texts);
        for (const BoxAnswerer::Box& box : answerer.boxes)
            EXPECT_EQ(box.owner, view) << box.text.toStdString();
        EXPECT_EQ(QApplication::activeWindow(), view);
        EXPECT_EQ(area->activeSubWindow(), dataInput);
        grabs.save(registry.find(Window::mdifrmMain)->view(), QStringLiteral("main-after-%1").arg(c.button));
        grabs.save(view, QStringLiteral("editor-after-%1").arg(c.button));
    }
    EXPECT_EQ(state.JobTable.rowCount(), 5);

    // The planner goes on in the Data Input window, the editor open beside it: its message
    // belongs to the main window, which stays in front, and the editor stays behind.
    QWidget* main = registry.find(Window::mdifrmMain)->view();
    main->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main);
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(QStringLiteral("soon"));
    BoxAnswerer answerer;
    control<QPushButton>(Window::frmFileInput, "cmdCommit")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_TRUE(answerer.boxes[0].text.startsWith(QStringLiteral("Error in schedule start time")));
    EXPECT_EQ(answerer.boxes[0].owner, main);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(area->activeSubWindow(), dataInput);
    grabs.save(main, QStringLiteral("main-after-its-own-message"));
}
