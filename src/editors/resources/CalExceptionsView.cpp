/*
 * Builds the calendar-exception editor's widgets on the TwipsForm canvas, giving each an object
 * name and a place in twips. It connects no signals and fills no data. The left column runs top to
 * bottom: pattern choice and name, the worker grid with its three save commands, then the shop
 * grid with its two. On the right, the parent and child resource lists share one height, with the
 * move buttons stacked between them.
 */
#include "editors/resources/CalExceptionsView.h"

#include "gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Places in twips: the worker pattern's periods above the shop's on the left, the
// resource lists with their move buttons on the right.
constexpr double LabelLeft = 120, LabelWidth = 2100, FieldLeft = 2280, FieldWidth = 2400;
constexpr double ButtonLeft = 4800, ButtonWidth = 1560;
constexpr double CaptionHeight = 260, CommandHeight = 400;
constexpr double GridLeft = 120, GridWidth = 6600;
constexpr double WorkerCaptionTop = 1000, WorkerTop = 1280, WorkerHeight = 2700, WorkerCommandTop = 4060;
constexpr double ShopCaptionTop = 4600, ShopTop = 4880, ShopHeight = 1800, ShopCommandTop = 6760;
// ListHeight = 6760 + 400 - 1280 = 5880, so both lists run from the worker grid's top to the
// bottom of the shop commands.
constexpr double ListTop = WorkerTop, ListHeight = ShopCommandTop + CommandHeight - WorkerTop;
// ParentLeft + ListWidth + 120 = 6900 + 2400 + 120 = 9420, which is MoveLeft, so a 120-twip gap
// separates the parent list from the move buttons.
constexpr double ParentLeft = 6900, ListWidth = 2400;
constexpr double MoveLeft = 9420, MoveWidth = 600;
// ChildLeft = MoveLeft + MoveWidth + 120 = 9420 + 600 + 120, leaving the same 120-twip gap on the
// child side.
constexpr double ChildLeft = 10140;

// The widget is created with `parent`, so Qt deletes it with the canvas; the object name given
// matches the member it is stored in.
template <typename T> T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip = QString())
{
    auto* b = named<QPushButton>(parent, name);
    b->setText(caption);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QListWidget* resourceList(QWidget* parent, const char* name)
{
    auto* list = named<QListWidget>(parent, name);
    // Extended selection lets several resources be picked with Shift or Ctrl before one
    // move-button press.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

} // namespace

CalExceptionsView::CalExceptionsView(QWidget* parent) : TwipsForm(parent)
{
    setWindowTitle(QStringLiteral("Calendar Exceptions for Resources"));
    QWidget* c = canvas();
    auto label = [&](const QString& text, double left, double top, double width) {
        auto* l = new QLabel(text, c);
        place(l, left, top, width, CaptionHeight);
        return l;
    };

    label(QStringLiteral("Cal. Exception Pattern"), LabelLeft, 150, LabelWidth);
    cmbPatternNum = named<QComboBox>(c, "cmbPatternNum");
    cmbPatternNum->setEditable(true);
    // The combo accepts typed text, but NoInsert keeps Enter from adding that text as a new item.
    cmbPatternNum->setInsertPolicy(QComboBox::NoInsert);
    place(cmbPatternNum, FieldLeft, 100, FieldWidth, 340);
    cmdAddNewPattern = button(c, "cmdAddNewPattern", QStringLiteral("&Generate New"));
    place(cmdAddNewPattern, ButtonLeft, 80, ButtonWidth, CommandHeight);
    cmdDeletePattern = button(c, "cmdDeletePattern", QStringLiteral("&Delete Pattern"));
    // Sits right of Generate New: 4800 + 1560 + 120 = 6480.
    place(cmdDeletePattern, ButtonLeft + ButtonWidth + 120, 80, ButtonWidth, CommandHeight);
    // Created and placed but hidden, so its member is never null.
    cmdDeletePattern->hide();

    label(QStringLiteral("Pattern Name"), LabelLeft, 590, LabelWidth);
    txtPatternName = named<QLineEdit>(c, "txtPatternName");
    place(txtPatternName, FieldLeft, 540, FieldWidth, 340);
    chkActivatedCal = named<QCheckBox>(c, "chkActivatedCal");
    chkActivatedCal->setText(QStringLiteral("Activated"));
    place(chkActivatedCal, ButtonLeft, 540, ButtonWidth, 340);

    label(QStringLiteral("Resource Calendar Exceptions"), GridLeft, WorkerCaptionTop, GridWidth);
    TDBGCalExceptions = named<GridView>(c, "TDBGCalExceptions");
    place(TDBGCalExceptions, GridLeft, WorkerTop, GridWidth, WorkerHeight);
    cmdTempSave = button(c, "cmdTempSave", QStringLiteral(" Sa&ve"));
    place(cmdTempSave, GridLeft, WorkerCommandTop, 1100, CommandHeight);
    cmdSaveSingleCalExceptionToFile =
        button(c, "cmdSaveSingleCalExceptionToFile", QStringLiteral("Save to &File"));
    place(cmdSaveSingleCalExceptionToFile, GridLeft + 1220, WorkerCommandTop, 1520, CommandHeight);
    cmdSaveAllToFile = button(c, "cmdSaveAllToFile", QStringLiteral("&Save all data to file"));
    place(cmdSaveAllToFile, GridLeft + 2860, WorkerCommandTop, 2160, CommandHeight);

    label(QStringLiteral("Shop Calendar Exceptions"), GridLeft, ShopCaptionTop, GridWidth);
    TDBGCalExceptionsShop = named<GridView>(c, "TDBGCalExceptionsShop");
    place(TDBGCalExceptionsShop, GridLeft, ShopTop, GridWidth, ShopHeight);
    cmdSavePatternShop = button(c, "cmdSavePatternShop", QStringLiteral("Temp Sa&ve"));
    place(cmdSavePatternShop, GridLeft, ShopCommandTop, 1300, CommandHeight);
    cmdSaveCalExceptionToFileShop =
        button(c, "cmdSaveCalExceptionToFileShop", QStringLiteral("Save to Fi&le"));
    place(cmdSaveCalExceptionToFileShop, GridLeft + 1420, ShopCommandTop, 1520, CommandHeight);

    label(QStringLiteral("Select Resource from"), ParentLeft, WorkerCaptionTop, ListWidth);
    lstParent = resourceList(c, "lstParent");
    place(lstParent, ParentLeft, ListTop, ListWidth, ListHeight);
    label(QStringLiteral("Resources Selected"), ChildLeft, WorkerCaptionTop, ListWidth);
    lstChild = resourceList(c, "lstChild");
    place(lstChild, ChildLeft, ListTop, ListWidth, ListHeight);
    cmdForwardSelection = button(c, "cmdForwardSelection", QStringLiteral(" > "), QStringLiteral("Select"));
    cmdBackwardSelection =
        button(c, "cmdBackwardSelection", QStringLiteral(" < "), QStringLiteral("Unselect"));
    cmdForwardAll = button(c, "cmdForwardAll", QStringLiteral(" >> "), QStringLiteral("Select All"));
    cmdBackwardAll = button(c, "cmdBackwardAll", QStringLiteral(" << "), QStringLiteral("Unselect All"));
    // The first move button sits 1200 twips below the list top. Each next one is 560 lower (400
    // high plus a 160 gap), giving tops 2480, 3040, 3600 and 4160.
    double moveTop = ListTop + 1200;
    for (QPushButton* b : {cmdForwardSelection, cmdBackwardSelection, cmdForwardAll, cmdBackwardAll}) {
        place(b, MoveLeft, moveTop, MoveWidth, CommandHeight);
        moveTop += 560;
    }

    cmdClose = button(c, "cmdClose", QStringLiteral("&Exit"));
    // Right-aligned with the child list: 10140 + 2400 - 1100 = 11440, ending at 12540.
    place(cmdClose, ChildLeft + ListWidth - 1100, 80, 1100, CommandHeight);
}
