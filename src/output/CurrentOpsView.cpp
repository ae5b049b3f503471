/*
 * Lays out the current-operations window in twips on the form's canvas. Three buttons sit in a row
 * at the top and one grid fills the space below. applyResizeRule, registered before the window
 * takes its designed size, keeps the grid following the window.
 */
#include "output/CurrentOpsView.h"

#include "gui/GridView.h"
#include "gui/Twips.h"

#include <QPushButton>

#include <algorithm>

namespace {
constexpr double WindowWidth = CurrentOpsView::DesignedWidth, WindowHeight = CurrentOpsView::DesignedHeight;
constexpr double Margin = 120, ButtonTop = 120, ButtonWidth = 1100, ButtonHeight = 375, GridTop = 600;
constexpr double WidthAbove = 3000, RightGap = 250, BottomGap = 600;

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

CurrentOpsView::CurrentOpsView()
{
    setWindowTitle(QStringLiteral("Current Operations"));
    QWidget* c = canvas();
    cmdSaveSched = button(c, "cmdSaveSched", "&Save");
    cmdPrint = button(c, "cmdPrint", "&Print");
    cmdClose = button(c, "cmdClose", "&Exit");
    cmdPrint->hide(); // printing this list has no action
    TDBGridCurrentOps = new GridView(c);
    TDBGridCurrentOps->setObjectName(QStringLiteral("TDBGridCurrentOps"));
    double left = Margin;
    // Buttons are 1100 twips wide with 120 between, so their left edges are 120, 1340 and 2560;
    // the hidden Print still holds its place between Save and Exit.
    for (QPushButton* b : {cmdSaveSched, cmdPrint, cmdClose}) {
        place(b, left, ButtonTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + 120;
    }
    place(TDBGridCurrentOps, 0, GridTop, WindowWidth - RightGap, WindowHeight - GridTop - BottomGap);
    setResizeRule([this] { applyResizeRule(); });
    resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
}

void CurrentOpsView::applyResizeRule()
{
    const QSizeF window = windowTwips();
    GridView& grid = *TDBGridCurrentOps;
    if (window.width() > WidthAbove)
        grid.resize(twipsToPixels(window.width() - RightGap), grid.height());
    // The height is clamped at 0 pixels, so a very short window never asks for a negative size.
    grid.resize(grid.width(), std::max(0, twipsToPixels(window.height() - topTwips(&grid) - BottomGap)));
}
