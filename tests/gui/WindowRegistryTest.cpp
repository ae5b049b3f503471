#include "gui/WindowRegistry.h"
#include "common/ProgramState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A window with one label that counts its loads and may refuse to close.
// It stands in for the About box, a window of the list no test registers otherwise.
class frmProbe : public WindowController
{
public:
    static constexpr Window Id = Window::frmAbout;

    frmProbe(ProgramState& state, WindowRegistry& registry, Window id = Id)
        : WindowController(id, state, registry)
    {
    }
    int loads = 0, unloads = 0, asked = 0;
    bool mayClose = true;
    int selectJbn = 0;
    QSize designedSize; // the size the window gives itself when it loads, when valid

protected:
    QWidget* createView() override
    {
        auto* w = new QWidget;
        auto* label = new QLabel(QStringLiteral("design"), w);
        label->setObjectName(QStringLiteral("lblCaption"));
        (new QVBoxLayout(w))->addWidget(label);
        if (designedSize.isValid())
            w->resize(designedSize);
        return w;
    }
    void onLoaded() override { ++loads; }
    bool queryUnload() override
    {
        ++asked;
        return mayClose;
    }
    void onUnloading() override { ++unloads; }
};

// A modal stand-in (for the Locate list) that records what its caller reads afterwards.
class frmModalProbe : public frmProbe
{
public:
    static constexpr Window Id = Window::frmLocateJob;
    frmModalProbe(ProgramState& state, WindowRegistry& registry) : frmProbe(state, registry, Id) {}
    bool isModal() const override { return true; }
};

struct Registry : ::testing::Test
{
    ProgramState state;
    WindowRegistry registry;
    frmProbe& probe = registry.add(std::make_unique<frmProbe>(state, registry));
    ~Registry() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
} // namespace

TEST_F(Registry, WindowsAreFoundByTypeAndNameAndLoadOnce)
{
    EXPECT_EQ(registry.find(Window::frmAbout), &probe);
    EXPECT_EQ(&registry.get<frmProbe>(), &probe);
    EXPECT_EQ(registry.find(Window::frmReadme), nullptr);
    EXPECT_FALSE(registry.show(Window::frmReadme));
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_TRUE(registry.show(Window::frmAbout));
    registry.show(Window::frmAbout);
    EXPECT_EQ(probe.loads, 1);
    ASSERT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.view()->objectName(), QStringLiteral("frmAbout"));
    EXPECT_TRUE(probe.view()->isVisible());
}

TEST_F(Registry, CloseBoxAsksTheWindowAndForgetsTheView)
{
    probe.show();
    probe.mayClose = false;
    EXPECT_FALSE(probe.view()->close());
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.asked, 1);
    probe.mayClose = true;
    probe.view()->close();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.unloads, 1);
    EXPECT_TRUE(registry.unload(Window::frmAbout)); // closed already: nothing asked
    EXPECT_EQ(probe.asked, 2);
    probe.show(); // loads afresh
    EXPECT_EQ(probe.loads, 2);
}

TEST_F(Registry, MembersOutliveTheView)
{
    registry.get<frmProbe>().selectJbn = 7;
    probe.load();
    probe.unload();
    EXPECT_EQ(registry.get<frmProbe>().selectJbn, 7);
}

TEST_F(Registry, EveryWindowHasItsName)
{
    EXPECT_EQ(windowName(Window::mdifrmMain), QStringLiteral("mdifrmMain"));
    EXPECT_EQ(windowName(Window::frmStages), QStringLiteral("frmStages"));
    QStringList names;
    for (int w = 0; w < WindowCount; ++w)
        names << windowName(Window(w));
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const QString& n : names)
        EXPECT_TRUE(n.startsWith(QLatin1String("frm")) || n == QLatin1String("mdifrmMain"))
            << n.toStdString();
}

TEST_F(Registry, ModalWindowsShowThroughTheRunnerAsDialogsOverTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 900, 700);
    auto* area = new QMdiArea(&main);
    registry.setDocumentArea(area);
    auto& modal = registry.add(std::make_unique<frmModalProbe>(state, registry));
    QStringList ran;
    registry.setModalRunner([&ran](WindowController& w) {
        ran << w.name();
        showWithoutWaiting(w);
    });
    EXPECT_TRUE(registry.show(Window::frmLocateJob));
    EXPECT_EQ(ran, QStringList{QStringLiteral("frmLocateJob")});
    ASSERT_TRUE(modal.isLoaded());
    // Shown without waiting: the window stays open for the test to drive.
    EXPECT_TRUE(modal.view()->isVisible());
    EXPECT_TRUE(modal.view()->isWindow());
    EXPECT_EQ(modal.view()->parentWidget(), &main);
    EXPECT_EQ(modal.view()->windowModality(), Qt::ApplicationModal);
    // In the middle of the main window, give or take the dialog's own border.
    EXPECT_LE((modal.view()->geometry().center() - main.geometry().center()).manhattanLength(), 12);
    EXPECT_TRUE(area->subWindowList().isEmpty());

    // A window that is not modal never reaches the runner and goes into the document area.
    probe.show();
    EXPECT_EQ(ran.size(), 1);
    EXPECT_EQ(area->subWindowList().size(), 1);
    modal.unload();
}

TEST_F(Registry, ADialogOpensOnTheScreenWhereverTheMainWindowIs)
{
    // The main window at its first size in the screen's corner; dialogs wider than it, or
    // reaching past the screen's edge when centred on it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(QRect(screen.topLeft(), QSize(1066, 666)));
    main.show();
    registry.setDocumentArea(new QMdiArea(&main));
    registry.setModalRunner(showWithoutWaiting);
    auto& modal = registry.add(std::make_unique<frmModalProbe>(state, registry));
    for (const QSize size : {QSize(1546, 500), QSize(screen.width() - 100, 300), QSize(200, 100)}) {
        modal.designedSize = size;
        modal.show();
        ASSERT_TRUE(modal.isLoaded());
        const QRect placed = modal.view()->frameGeometry();
        EXPECT_EQ(modal.view()->size(), size);
        // Its title bar and its left part show.
        EXPECT_GE(placed.left(), screen.left()) << size.width();
        EXPECT_GE(placed.top(), screen.top()) << size.width();
        if (size.width() <= screen.width()) {
            EXPECT_TRUE(screen.contains(placed)) << size.width();
        }
        if (size.width() < 300) { // room to spare: in the middle of the main window
            EXPECT_LE((placed.center() - main.geometry().center()).manhattanLength(), 12);
        }
        modal.unload();
    }
}

TEST_F(Registry, TheProgramsRunnerReturnsOnceTheModalWindowUnloaded)
{
    auto& modal = registry.add(std::make_unique<frmModalProbe>(state, registry));
    // The window closes itself from the event loop the runner waits in.
    QObject::connect(&modal, &WindowController::loaded, &modal,
                     [&modal] { QTimer::singleShot(0, &modal, [&modal] { modal.unload(); }); });
    modal.show();
    EXPECT_FALSE(modal.isLoaded());
    EXPECT_EQ(modal.loads, 1);
    EXPECT_EQ(modal.unloads, 1);

    // A window whose load closed it again does not wait at all.
    frmModalProbe& again = modal;
    QObject::disconnect(&again, &WindowController::loaded, nullptr, nullptr);
    QObject::connect(&again, &WindowController::loaded, &again, [&again] { again.unload(); });
    waitUntilUnloaded(again);
    EXPECT_FALSE(again.isLoaded());
    EXPECT_EQ(again.loads, 2);
}

// The window in front when a modal one opens is the active one again once it closed,
// whatever the platform activates then (offscreen: nothing).
TEST_F(Registry, TheProgramsRunnerGivesTheActivationBackToTheWindowBehind)
{
    QWidget asking;
    asking.show();
    asking.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &asking);
    auto& modal = registry.add(std::make_unique<frmModalProbe>(state, registry));
    bool wasActive = false;
    QObject::connect(&modal, &WindowController::loaded, &modal, [&modal, &wasActive] {
        QTimer::singleShot(20, &modal, [&modal, &wasActive] {
            wasActive = QApplication::activeWindow() == modal.view();
            modal.unload();
        });
    });
    modal.show();
    EXPECT_TRUE(wasActive);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &asking);
}
