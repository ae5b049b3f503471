#include "gui/WindowRegistry.h"
#include "common/ProgramState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A window with one label that counts its loads and may refuse to close.
// It stands in for the About box, a window of the list no test registers otherwise.
class frmProbe : public WindowController
{
public:
    static constexpr Window Id = Window::frmAbout;

    frmProbe(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry) {}
    int loads = 0, unloads = 0, asked = 0;
    bool mayClose = true;
    int selectJbn = 0;

protected:
    QWidget* createView() override
    {
        auto* w = new QWidget;
        auto* label = new QLabel(QStringLiteral("design"), w);
        label->setObjectName(QStringLiteral("lblCaption"));
        (new QVBoxLayout(w))->addWidget(label);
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
        EXPECT_TRUE(n.startsWith(QLatin1String("frm")) || n == QLatin1String("mdifrmMain")) << n.toStdString();
}
