/*
 * Resizes a schedule window's grid and caption from the form's size in twips.
 */
#include "output/GridResizeRule.h"

#include "gui/Twips.h"
#include "shell/TwipsForm.h"

#include <QWidget>

void followWindowSize(const TwipsForm& form, QWidget& grid, QWidget& caption, double widthAbove,
                      double heightAbove)
{
    constexpr double RightGap = 250, BottomGap = 600;
    const QSizeF window = form.windowTwips();
    // Grid and caption always get the same width, so the caption stays as wide as the grid.
    if (window.width() > widthAbove) {
        const int width = twipsToPixels(window.width() - RightGap);
        grid.resize(width, grid.height());
        caption.resize(width, caption.height());
    }
    if (window.height() > heightAbove)
        grid.resize(grid.width(), twipsToPixels(window.height() - topTwips(&grid) - BottomGap));
}
