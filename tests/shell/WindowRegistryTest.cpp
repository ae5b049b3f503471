/*
 * Tests the life of a WindowController held by a WindowRegistry, using a probe window that counts
 * its load, close-query and unload hooks. The tests cover finding a window by name, and show
 * loading the view only once. They check that the close box asks queryUnload and drops the view
 * only when it agrees. Control states set before a view exists are applied when it loads and are
 * gone after an unload. The controller's own properties and methods keep working without a view.
 */
#include "shell/WindowRegistry.h"
#include "common/ProgramState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A window with one label that counts its loads and may refuse to close.
class frmProbe : public WindowController
{
public:
    frmProbe(ProgramState& state, WindowRegistry& registry)
        : WindowController(QStringLiteral("frmProbe"), state, registry)
    {
    }
    int loads = 0, unloads = 0, asked = 0;
    bool mayClose = true;
    int lastArgument = 0;

    // Returns false for any method name other than Redraw, so the caller can tell an unhandled
    // call from a handled one; only a handled call records its argument.
    bool callMethod(const QString& method, int argument) override
    {
        if (method != QLatin1String("Redraw"))
            return false;
        lastArgument = argument;
        return true;
    }

protected:
    // A fresh view is built on every load; the label's text "design" is what a reload shows again
    // after an unload.
    QWidget* createView() override
    {
        auto* w = new QWidget;
        auto* label = new QLabel(QStringLiteral("design"), w);
        label->setObjectName(QStringLiteral("lblCaption"));
        (new QVBoxLayout(w))->addWidget(label);
        return w;
    }
    void onLoaded() override { ++loads; }
    // Counts each time it is asked and lets the test refuse a close by clearing mayClose.
    bool queryUnload() override
    {
        ++asked;
        return mayClose;
    }
    void onUnloading() override { ++unloads; }
};

struct Registry : ::testing::Test
{
    ProgramState state;
    WindowRegistry registry;
    // Members are built in declaration order, so state and registry exist before the probe is
    // added; the registry takes ownership and the fixture keeps only a reference.
    frmProbe& probe = registry.add(std::make_unique<frmProbe>(state, registry));
    // No event loop runs in these tests, so objects passed to deleteLater are destroyed here,
    // before the registry and the state go away.
    ~Registry() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
} // namespace

TEST_F(Registry, WindowsAreFoundByNameAndLoadOnce)
{
    EXPECT_EQ(registry.find(QStringLiteral("frmProbe")), &probe);
    EXPECT_EQ(registry.get<frmProbe>(QStringLiteral("frmProbe")), &probe);
    EXPECT_EQ(registry.find(QStringLiteral("frmOther")), nullptr);
    // An unknown name makes show return false without loading anything.
    EXPECT_FALSE(registry.show(QStringLiteral("frmOther")));
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_TRUE(registry.show(QStringLiteral("frmProbe")));
    // A second show of a loaded window does not load it again, so loads stays at 1.
    registry.show(QStringLiteral("frmProbe"));
    EXPECT_EQ(probe.loads, 1);
    ASSERT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.view()->objectName(), QStringLiteral("frmProbe"));
    EXPECT_TRUE(probe.view()->isVisible());
}

TEST_F(Registry, CloseBoxAsksTheWindowAndForgetsTheView)
{
    probe.show();
    probe.mayClose = false;
    // With the refusal in place the close returns false, and the window stays loaded after being
    // asked once.
    EXPECT_FALSE(probe.view()->close());
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.asked, 1);
    probe.mayClose = true;
    probe.view()->close();
    EXPECT_FALSE(probe.isLoaded());
    EXPECT_EQ(probe.unloads, 1);
    // The window was already unloaded by the close box, so unload succeeds without asking; asked
    // stays at 2 from the two closes.
    EXPECT_TRUE(registry.unload(QStringLiteral("frmProbe"))); // closed already: nothing asked
    EXPECT_EQ(probe.asked, 2);
    probe.show(); // loads afresh
    EXPECT_EQ(probe.loads, 2);
}

TEST_F(Registry, ControlStatesWaitForTheViewAndResetOnUnload)
{
    // Text set while no view exists is kept and applied when load builds the view.
    probe.setControlText(QStringLiteral("lblCaption"), QStringLiteral("set while closed"));
    probe.load();
    auto* label = probe.view()->findChild<QLabel*>(QStringLiteral("lblCaption"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("set while closed"));
    probe.setControlVisible(QStringLiteral("lblCaption"), false);
    EXPECT_FALSE(label->isVisibleTo(probe.view()));
    // Unloading discards the stored control states, so after reloading the label shows "design"
    // and is visible again.
    probe.unload();
    probe.load();
    label = probe.view()->findChild<QLabel*>(QStringLiteral("lblCaption"));
    EXPECT_EQ(label->text(), QStringLiteral("design"));
    EXPECT_TRUE(label->isVisibleTo(probe.view()));
}

TEST_F(Registry, MembersAndMethodsOutliveTheView)
{
    // The dynamic property lives on the controller, not on its view, so it survives the unload.
    probe.setProperty("selectJbn", 7);
    probe.load();
    probe.unload();
    EXPECT_EQ(probe.property("selectJbn").toInt(), 7);
    EXPECT_TRUE(probe.callMethod(QStringLiteral("Redraw"), 3));
    EXPECT_EQ(probe.lastArgument, 3);
    EXPECT_FALSE(probe.callMethod(QStringLiteral("Unknown"), 0));
}
