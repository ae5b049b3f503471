/*
 * Builds the resource schedule window at a fixed design size in twips. A row of controls runs
 * across the top, laid left to right by a running offset, and a caption strip and the grid span
 * almost the full width below it. Every position goes through place in twips, and resizing is
 * handed to followWindowSize with this view's grid, caption and two thresholds.
 */
#include "output/McScheduleView.h"

#include "gui/GridView.h"
#include "output/GridResizeRule.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr double WindowWidth = 13000, WindowHeight = 9000;
constexpr double Row = 120, RowHeight = 375;
constexpr double CaptionTop = 660, CaptionHeight = 300, GridTop = CaptionTop + CaptionHeight;
constexpr double RightGap = 250, BottomGap = 600;
constexpr double WidthThreshold = 5000, HeightThreshold = 8000;

// Sets the Qt object name and returns the same pointer, so a widget can be created, named and
// stored in one expression.
template <typename W> W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}
} // namespace

McScheduleView::McScheduleView()
{
    setWindowTitle(QStringLiteral("Resource Schedule"));
    QWidget* c = canvas();
    cmdPreviousResource = named(new QPushButton(QStringLiteral("<"), c), "cmdPreviousResource");
    cmdNextResource = named(new QPushButton(QStringLiteral(">"), c), "cmdNextResource");
    chkSummary = named(new QCheckBox(QStringLiteral("Summarized"), c), "chkSummary");
    auto* duration = new QLabel(QStringLiteral("Duration"), c);
    txtSt = named(new QLineEdit(c), "txtSt");
    auto* to = new QLabel(QStringLiteral("To"), c);
    txtFn = named(new QLineEdit(c), "txtFn");
    cmdPrint = named(new QPushButton(QStringLiteral("&Print"), c), "cmdPrint");
    chkFirstDay = named(new QCheckBox(QStringLiteral("For First Day"), c), "chkFirstDay");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), c), "cmdClose");
    gridCaption = named(new QLabel(c), "TDBGridResScheduleCaption");
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setFrameShape(QFrame::StyledPanel);
    TDBGridResSchedule = named(new GridView(c), "TDBGridResSchedule");

    // A time box is wide enough for a whole date-time in the display format.
    const double boxTwips = (txtSt->fontMetrics().horizontalAdvance(QStringLiteral(" 12/28/28 10:58 AM ")) +
                             2 * txtSt->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8) *
                            double(TwipsPerPixel);
    double left = 120;
    // Each control is placed at the running left edge, which then moves on by its width plus a
    // 90-twip gap: cmdPreviousResource lands at 120, cmdNextResource at 660, chkSummary at 1200
    // and duration at 2790.
    const auto next = [&](QWidget* w, double width) {
        place(w, left, Row, width, RowHeight);
        left += width + 90;
    };
    next(cmdPreviousResource, 450);
    next(cmdNextResource, 450);
    next(chkSummary, 1500);
    // The two labels take their own preferred pixel width, turned into twips, so their captions
    // are not cut off.
    next(duration, duration->sizeHint().width() * double(TwipsPerPixel));
    next(txtSt, boxTwips);
    next(to, to->sizeHint().width() * double(TwipsPerPixel));
    next(txtFn, boxTwips);
    next(chkFirstDay, 1700);
    next(cmdPrint, 1000);
    next(cmdClose, 1000);
    // Caption and grid start at the left edge and stop 250 twips short of the 13000-twip window,
    // so they are 12750 wide; the grid runs from 960 down to 600 above the bottom, 7440 twips
    // high.
    const double gridWidth = WindowWidth - RightGap;
    place(gridCaption, 0, CaptionTop, gridWidth, CaptionHeight);
    place(TDBGridResSchedule, 0, GridTop, gridWidth, WindowHeight - GridTop - BottomGap);
    setResizeRule([this] { applyResizeRule(); });
    resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
}

void McScheduleView::applyResizeRule()
{
    followWindowSize(*this, *TDBGridResSchedule, *gridCaption, WidthThreshold, HeightThreshold);
}
