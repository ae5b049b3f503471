#include "analysis/AnalysisWindowPlace.h"

#include "gui/Twips.h"
#include "gui/WindowController.h"
#include "gui/WindowRegistry.h"
#include "shell/mdifrmMain.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <algorithm>

namespace {
// What a window's border and title take of its outer size.
constexpr double FrameWidth = 180.0, FrameHeight = 450.0;
} // namespace

QSizeF mainWindowTwips(const WindowRegistry& registry)
{
    if (auto* main = registry.tryGet<mdifrmMain>())
        return {main->widthTwips(), main->heightTwips()};
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QSizeF(screen->availableGeometry().size()) * double(TwipsPerPixel);
    return {12000.0, 9000.0};
}

QSizeF analysisFormSize(const WindowRegistry& registry, double heightShare, double fixedHeight)
{
    const QSizeF main = mainWindowTwips(registry);
    return {0.95 * main.width(), fixedHeight > 0.0 ? fixedHeight : heightShare * main.height()};
}

QSizeF analysisClientSize(const QSizeF& form)
{
    return {std::max(0.0, form.width() - FrameWidth), std::max(0.0, form.height() - FrameHeight)};
}

void placeAnalysisWindow(WindowController& window, double formWidth, double formHeight)
{
    QWidget* outer = window.outerWidget();
    if (!outer || outer == window.view())
        return;
    outer->setGeometry(twipsToPixels(200), twipsToPixels(20), twipsToPixels(formWidth),
                       twipsToPixels(formHeight));
    window.fitIntoDocumentArea();
}
