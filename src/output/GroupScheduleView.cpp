/*
 * Lays out the group schedule window in twips: a captioned list of groups on the left, a captioned
 * grid to its right and a row of buttons above the grid. Positions derive from the list's
 * geometry, so the grid starts 120 twips past the list's right edge. applyResizeRule, registered
 * in the constructor, widens the grid from that edge and stretches the list and the grid down to
 * the bottom gap.
 */
#include "output/GroupScheduleView.h"

#include "gui/GridView.h"
#include "gui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr double WindowWidth = GroupScheduleView::DesignedWidth,
                 WindowHeight = GroupScheduleView::DesignedHeight;
constexpr double ListLeft = 120, ListTop = 900, ListWidth = 2400;
// With the list at 120 and 2400 wide, GridLeft is 2640; the caption fills 600 to 900 and the grid
// starts at 900, level with the list.
constexpr double GridLeft = ListLeft + ListWidth + 120, CaptionTop = 600, CaptionHeight = 300;
constexpr double GridTop = CaptionTop + CaptionHeight;
constexpr double ButtonTop = 120, ButtonWidth = 1100, ButtonHeight = 375;
constexpr double WidthMargin = 3000, RightGap = 250, BottomGap = 600;

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

GroupScheduleView::GroupScheduleView()
{
    setWindowTitle(QStringLiteral("Group Schedule"));
    QWidget* c = canvas();
    Label1 = new QLabel(QStringLiteral("Groups"), c);
    Label1->setObjectName(QStringLiteral("Label1"));
    lstWC = new QListWidget(c);
    lstWC->setObjectName(QStringLiteral("lstWC"));
    gridCaption = new QLabel(c);
    gridCaption->setObjectName(QStringLiteral("TDBGridWcScheduleCaption"));
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setFrameShape(QFrame::StyledPanel);
    TDBGridWcSchedule = new GridView(c);
    TDBGridWcSchedule->setObjectName(QStringLiteral("TDBGridWcSchedule"));
    cmdPreviousResource = button(c, "cmdPreviousResource", "<");
    cmdNextResource = button(c, "cmdNextResource", ">");
    chkFirstDay = new QCheckBox(QStringLiteral("For First Day"), c);
    chkFirstDay->setObjectName(QStringLiteral("chkFirstDay"));
    cmdSaveSched = button(c, "cmdSaveSched", "&Save");
    cmdSaveChanges = button(c, "cmdSaveChanges", "Save &Changes");
    cmdPrint = button(c, "cmdPrint", "&Print");
    cmdClose = button(c, "cmdClose", "&Exit");

    place(Label1, ListLeft, CaptionTop, ListWidth, CaptionHeight);
    place(lstWC, ListLeft, ListTop, ListWidth, WindowHeight - ListTop - BottomGap);
    place(cmdPreviousResource, GridLeft, ButtonTop, 500, ButtonHeight);
    place(cmdNextResource, GridLeft + 540, ButtonTop, 500, ButtonHeight);
    place(chkFirstDay, GridLeft + 1200, ButtonTop, 1600, ButtonHeight);
    // Command buttons start 2900 twips past GridLeft, at 5540; Save Changes is 300 twips wider and
    // its step 300 longer, so the 120-twip gap holds: 5540, 6760, 8280, 9400.
    double left = GridLeft + 2900;
    for (QPushButton* b : {cmdSaveSched, cmdSaveChanges, cmdPrint, cmdClose}) {
        place(b, left, ButtonTop, ButtonWidth + (b == cmdSaveChanges ? 300 : 0), ButtonHeight);
        left += ButtonWidth + (b == cmdSaveChanges ? 420 : 120);
    }
    // Not used by this window: the resource steps and the first-day choice stay hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPreviousResource, cmdNextResource, chkFirstDay})
        w->hide();
    // At the designed size the grid and its caption are 14400 - 2640 - 250 = 11510 twips wide.
    const double gridWidth = WindowWidth - GridLeft - RightGap;
    place(gridCaption, GridLeft, CaptionTop, gridWidth, CaptionHeight);
    place(TDBGridWcSchedule, GridLeft, GridTop, gridWidth, WindowHeight - GridTop - BottomGap);
    setResizeRule([this] { applyResizeRule(); });
    resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
}

void GroupScheduleView::applyResizeRule()
{
    const QSizeF window = windowTwips();
    // The list's right edge in twips, counting 15 twips per pixel of its width; at the designed
    // size this is 120 + 2400 = 2520.
    const double edge = leftTwips(lstWC) + lstWC->width() * 15.0;
    if (edge + WidthMargin < window.width()) {
        // With a 16000-twip window and an edge at 2520, grid and caption get 16000 - 2520 - 250 =
        // 13230 twips, held at 0 or more.
        const int width = std::max(0, twipsToPixels(window.width() - edge - RightGap));
        TDBGridWcSchedule->resize(width, TDBGridWcSchedule->height());
        gridCaption->resize(width, gridCaption->height());
    }
    TDBGridWcSchedule->resize(
        TDBGridWcSchedule->width(),
        std::max(0, twipsToPixels(window.height() - topTwips(TDBGridWcSchedule) - BottomGap)));
    lstWC->resize(lstWC->width(), std::max(0, twipsToPixels(window.height() - topTwips(lstWC) - BottomGap)));
}
