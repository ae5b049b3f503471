/*
 * Lays out the work-order schedule window in twips on the form's canvas. Previous and next arrows
 * and three command buttons sit at the top, over a captioned grid across the full width. Its
 * resize rule is followWindowSize with a 5000-twip threshold for both width and height, registered
 * before the window takes its designed 10800 by 7200 twips.
 */
#include "output/JobScheduleView.h"

#include "gui/GridView.h"
#include "output/GridResizeRule.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr double WindowWidth = 10800, WindowHeight = 7200;
constexpr double Margin = 120, ButtonTop = 120, ButtonWidth = 1100, ButtonHeight = 375;
constexpr double CaptionTop = 600, CaptionHeight = 300, GridTop = CaptionTop + CaptionHeight;
constexpr double RuleThreshold = 5000, RightGap = 250, BottomGap = 600;

// A null tip leaves the button without a tooltip.
QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    if (tip)
        b->setToolTip(QString::fromUtf8(tip));
    return b;
}
} // namespace

JobScheduleView::JobScheduleView()
{
    setWindowTitle(QStringLiteral("Work Order Schedule"));
    QWidget* c = canvas();
    cmdPreviousJob = button(c, "cmdPreviousJob", "<", "Previous Job");
    cmdNextJob = button(c, "cmdNextJob", ">", "Next Job");
    cmdJobInfo = button(c, "cmdJobInfo", "&Job Info");
    cmdPrint = button(c, "cmdPrint", "&Print");
    cmdClose = button(c, "cmdClose", "&Exit");
    gridCaption = new QLabel(c);
    gridCaption->setObjectName(QStringLiteral("TDBGJobScheduleCaption"));
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setFrameShape(QFrame::StyledPanel);
    TDBGJobSchedule = new GridView(c);
    TDBGJobSchedule->setObjectName(QStringLiteral("TDBGJobSchedule"));

    place(cmdPreviousJob, Margin, ButtonTop, 500, ButtonHeight);
    place(cmdNextJob, Margin + 540, ButtonTop, 500, ButtonHeight);
    // Left edges run 120 and 660 for the arrows, then 1420, 2640 and 3860 for Job Info, Print and
    // Exit.
    double left = Margin + 1300;
    for (QPushButton* b : {cmdJobInfo, cmdPrint, cmdClose}) {
        place(b, left, ButtonTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + 120;
    }
    const double gridWidth = WindowWidth - RightGap;
    place(gridCaption, 0, CaptionTop, gridWidth, CaptionHeight);
    // At the designed size the grid is 10550 twips wide and 7200 - 900 - 600 = 5700 high.
    place(TDBGJobSchedule, 0, GridTop, gridWidth, WindowHeight - GridTop - BottomGap);
    setResizeRule([this] { applyResizeRule(); });
    resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
}

void JobScheduleView::applyResizeRule()
{
    followWindowSize(*this, *TDBGJobSchedule, *gridCaption, RuleThreshold, RuleThreshold);
}
