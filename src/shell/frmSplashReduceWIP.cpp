/*
 * Builds the WIP-reduction choice dialog as a grid of three buttons, each with a label beside it
 * except Cancel. Each button is wired to choose with its own code, so a click stores that code in
 * selectedMethod and unloads the window. onLoaded resets the value to 0, so a close by the title
 * bar reads as cancelled.
 */
#include "shell/frmSplashReduceWIP.h"

#include "gui/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmSplashReduceWIP::frmSplashReduceWIP(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmSplashReduceWIP::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(QStringLiteral("Select a method for WIP reduction"));
    // CustomizeWindowHint with only the title and close hints leaves the dialog without minimise
    // or maximise buttons.
    view->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    auto* method2 = named(new QPushButton(QStringLiteral("&Method 2"), view), "cmdMethod2");
    auto* method1 = named(new QPushButton(QStringLiteral("Metho&d 1"), view), "cmdMethod1");
    auto* cancel = named(new QPushButton(QStringLiteral("&Cancel"), view), "cmdCancel");
    auto* grid = new QGridLayout(view);
    grid->setHorizontalSpacing(16);
    grid->addWidget(method2, 0, 0);
    grid->addWidget(
        named(new QLabel(QStringLiteral("Fast with lower WIP and productivity"), view), "lblMethod2"), 0, 1);
    grid->addWidget(method1, 1, 0);
    grid->addWidget(
        named(new QLabel(QStringLiteral("Slow with higher WIP and productivity"), view), "lblMethod1"), 1, 1);
    grid->addWidget(cancel, 2, 0);
    connect(method2, &QPushButton::clicked, this, [this] { choose(2); });
    connect(method1, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { choose(0); });
    return view;
}

// The value is stored before unloading because the caller reads it once the modal dialog has
// closed.
void frmSplashReduceWIP::choose(std::uint8_t method)
{
    selectedMethod = method;
    unload();
}
