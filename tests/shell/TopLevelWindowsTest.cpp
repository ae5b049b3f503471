// Every window of its own (the dialogs and the windows outside the document area) opens
// with its title bar and its left part on the screen, also over the main window at its
// first size, which some of them are wider than.
#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// The screen as it shows the main window and, over it, `window`.
QPixmap onScreen(const QRect& screen, QWidget* main, QWidget* window)
{
    QPixmap picture(screen.size());
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    for (QWidget* w : {main, window})
        painter.drawPixmap(w->geometry().topLeft() - screen.topLeft(), w->grab());
    return picture;
}

class TopLevelWindows : public SmallShopProgram
{
protected:
    TopLevelWindows() : SmallShopProgram(Shop::Demo) {}
};

TEST_F(TopLevelWindows, OpenOnTheScreenOverTheMainWindowAtItsFirstSize)
{
    startProgram(QSize(1066, 666));
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(QStringLiteral(" 01/04/27 06:00 AM "));
    control<QPushButton>(Window::frmFileInput, "cmdCommit")->click();
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WindowGrabs grabs;
    int opened = 0;
    for (int w = 0; w < WindowCount; ++w) {
        WindowController* window = registry.find(Window(w));
        if (!window || window->isChildWindow() || Window(w) == Window::mdifrmMain)
            continue;
        const QString name = windowName(Window(w));
        window->show();
        QCoreApplication::processEvents();
        QWidget* outer = window->outerWidget();
        ASSERT_NE(outer, nullptr) << name.toStdString();
        ASSERT_TRUE(outer->isWindow()) << name.toStdString();
        const QRect placed = outer->frameGeometry();
        EXPECT_GE(placed.left(), screen.left()) << name.toStdString();
        EXPECT_GE(placed.top(), screen.top()) << name.toStdString();
        if (placed.width() <= screen.width()) {
            EXPECT_LE(placed.right(), screen.right()) << name.toStdString();
        }
        grabs.save(onScreen(screen, registry.find(Window::mdifrmMain)->view(), outer), name);
        ++opened;
        window->unload();
    }
    EXPECT_GE(opened, 15);
}

} // namespace
