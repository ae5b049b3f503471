#include "common/ProgramState.h"
#include "gui/WindowRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {
// What a window's handlers saw: calls while its view was whole, and calls once the
// view's own part was destroyed (reading the view then is undefined).
struct Seen
{
    bool viewGone = false;
    int whole = 0;
    int late = 0;
    void call() { viewGone ? ++late : ++whole; }
};

class WatchedView : public QWidget
{
public:
    explicit WatchedView(Seen& seen) : seen_(seen)
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"txtFirst", "txtSecond"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QLatin1String(name));
            layout->addWidget(box);
        }
    }
    ~WatchedView() override { seen_.viewGone = true; }

private:
    Seen& seen_;
};

// Filters its boxes' events and handles a signal of each, as the editors do.
class frmWatcher : public WindowController
{
public:
    static constexpr Window Id = Window::frmAbout;
    frmWatcher(ProgramState& state, WindowRegistry& registry, Seen& seen)
        : WindowController(Id, state, registry), seen_(seen)
    {
    }

protected:
    QWidget* createView() override
    {
        auto* view = new WatchedView(seen_);
        for (QLineEdit* box : view->findChildren<QLineEdit*>()) {
            box->installEventFilter(this);
            connect(box, &QObject::destroyed, this, [&seen = seen_] { seen.call(); });
        }
        return view;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen_.call();
        return WindowController::eventFilter(watched, event);
    }

private:
    Seen& seen_;
};

// The ways a loaded view goes: the window unloads, the program's windows go at its end,
// or the main window holding the document area goes first.
enum class ViewGoes { Unloaded, RegistryGone, MainWindowGone };

struct ViewGoing : ::testing::TestWithParam<ViewGoes>
{
    ProgramState state;
    Seen seen;
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    std::unique_ptr<WindowRegistry> registry = std::make_unique<WindowRegistry>();
    frmWatcher& window = registry->add(std::make_unique<frmWatcher>(state, *registry, seen));

    ViewGoing()
    {
        registry->setDocumentArea(new QMdiArea(main.get()));
        main->show();
        window.show();
        window.view()->findChild<QLineEdit*>()->setFocus();
    }
};
} // namespace

TEST_P(ViewGoing, NoHandlerOfTheWindowRunsOnceItsViewIsDestroyed)
{
    switch (GetParam()) {
    case ViewGoes::Unloaded:
        window.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case ViewGoes::RegistryGone:
        registry.reset();
        break;
    case ViewGoes::MainWindowGone:
        main.reset();
        EXPECT_FALSE(window.isLoaded());
        break;
    }
    EXPECT_TRUE(seen.viewGone);
    EXPECT_GT(seen.whole, 0);
    EXPECT_EQ(seen.late, 0);
}

namespace {
std::string wayName(const ::testing::TestParamInfo<ViewGoes>& info)
{
    static const char* const names[] = {"Unloaded", "RegistryGone", "MainWindowGone"};
    return names[int(info.param)];
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Ways, ViewGoing,
                         ::testing::Values(ViewGoes::Unloaded, ViewGoes::RegistryGone,
                                           ViewGoes::MainWindowGone),
                         wayName);
