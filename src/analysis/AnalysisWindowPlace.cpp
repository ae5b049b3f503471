/*
 * Derives an analysis window's outer and inner sizes in twips from the main window, lays the
 * frame's controls out on its view, and moves its outer frame. The size from analysisFormSize
 * feeds both layOutAnalysisView and placeAnalysisWindow; the layout also fixes the view's minimum
 * size.
 */
#include "analysis/AnalysisWindowPlace.h"

#include "gui/Twips.h"
#include "gui/WindowController.h"
#include "gui/WindowRegistry.h"
#include "shell/mdifrmMain.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {
// What a window's border and title take of its outer size.
constexpr double FrameWidth = 180.0, FrameHeight = 450.0;
} // namespace

// Falls back from the registered main window to the primary screen's available area, and to 12000
// by 9000 twips when there is no screen.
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
    // A main window of 20000 by 12000 with the defaults gives 19000 by 9960.
    return {0.95 * main.width(), fixedHeight > 0.0 ? fixedHeight : heightShare * main.height()};
}

QSizeF analysisClientSize(const QSizeF& form)
{
    // Clamped at 0 for very small forms; 19000 by 9960 gives 18820 by 9510.
    return {std::max(0.0, form.width() - FrameWidth), std::max(0.0, form.height() - FrameHeight)};
}

AnalysisViewLayout layOutAnalysisView(QWidget* view, const QSizeF& form, double chartShare, double chartTop,
                                      QWidget* commands)
{
    const QSizeF client = analysisClientSize(form);
    // Placed controls: a window reduced to fit the document area scrolls them.
    view->setMinimumSize(twipsToPixels(client.width()), twipsToPixels(client.height()));
    view->resize(view->minimumSize());

    const double bar = double(view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) * TwipsPerPixel);
    AnalysisViewLayout v;
    AnalysisFrameLayout& l = v.frame;
    l.chartWidth = chartShare * form.width();
    // The label column takes what is left after the chart, its vertical bar and a labelLeft margin
    // on both sides, but at least 1200 twips, so a large chartShare can push the chart past the
    // client width.
    v.labelWidth = std::max(1200.0, client.width() - l.chartWidth - bar - 2 * v.labelLeft);
    l.chartLeft = v.labelLeft + v.labelWidth;
    l.chartTop = chartTop;
    l.chartHeight = std::max(1500.0, form.height() - chartTop - 4.0 * bar);
    l.sliderLeft = l.chartLeft;
    l.sliderWidth = l.chartWidth;
    if (commands) {
        // adjustSize gives the commands row its natural size before it is moved to 60 twips down
        // at the chart's left.
        commands->adjustSize();
        commands->move(twipsToPixels(l.chartLeft), twipsToPixels(60.0));
    }
    return v;
}

void placeAnalysisWindow(WindowController& window, double formWidth, double formHeight)
{
    QWidget* outer = window.outerWidget();
    // When the view is its own outer widget, there is no separate frame to move.
    if (!outer || outer == window.view())
        return;
    outer->setGeometry(twipsToPixels(200), twipsToPixels(20), twipsToPixels(formWidth),
                       twipsToPixels(formHeight));
    // The fit comes after the geometry is set, so it can shrink the window just placed.
    window.fitIntoDocumentArea();
}
