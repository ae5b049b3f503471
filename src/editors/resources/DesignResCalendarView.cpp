/*
 * Builds the weekly calendar designer's widgets on the TwipsForm canvas in twips. The calendar
 * list and shift grid sit side by side, then the time column with its AM/PM frame, the command
 * column on the right, and the chart canvas below. Three controls are created but hidden, and the
 * time column starts hidden until showTimeList(true) reveals it.
 */
#include "editors/resources/DesignResCalendarView.h"

#include "gui/ChartCanvas.h"
#include "gui/GridView.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Places in twips.
constexpr double GridTop = 120, GridHeight = 4650;
constexpr double ListLeft = 120, ListWidth = 3720;
constexpr double ShiftLeft = 3960, ShiftWidth = 5820;
constexpr double TimeLeft = 9900, TimeWidth = 1260;
constexpr double CommandLeft = 11280, CommandWidth = 1575, CommandHeight = 400, CommandPitch = 480;

template <typename T> T* named(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* command(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named<QPushButton>(parent, name);
    b->setText(caption);
    return b;
}

} // namespace

DesignResCalendarView::DesignResCalendarView(QWidget* parent) : TwipsForm(parent)
{
    setWindowTitle(QStringLiteral("Resource Calendars"));
    QWidget* c = canvas();

    TDBGList = named<GridView>(c, "TDBGList");
    place(TDBGList, ListLeft, GridTop, ListWidth, GridHeight);
    TDBGridCalendar = named<GridView>(c, "TDBGridCalendar");
    place(TDBGridCalendar, ShiftLeft, GridTop, ShiftWidth, GridHeight);

    Frame1 = named<QGroupBox>(c, "Frame1");
    Frame1->setTitle(QStringLiteral("AM/PM"));
    optAM = named<QRadioButton>(Frame1, "optAM");
    optAM->setText(QStringLiteral("AM"));
    // AM starts checked; as sibling radio buttons in one group box, AM and PM are mutually
    // exclusive.
    optAM->setChecked(true);
    optPM = named<QRadioButton>(Frame1, "optPM");
    optPM->setText(QStringLiteral("PM"));
    place(Frame1, TimeLeft, GridTop, TimeWidth, 1000);
    // The radio buttons are children of Frame1, so they are given frame-relative pixel geometry
    // through twipsToPixels instead of place.
    optAM->setGeometry(twipsToPixels(120), twipsToPixels(300), twipsToPixels(TimeWidth - 200),
                       twipsToPixels(300));
    optPM->setGeometry(twipsToPixels(120), twipsToPixels(620), twipsToPixels(TimeWidth - 200),
                       twipsToPixels(300));
    Label3 = named<QLabel>(c, "Label3");
    Label3->setText(QStringLiteral("Time"));
    place(Label3, TimeLeft, 1200, TimeWidth, 260);
    lstTime = named<QListWidget>(c, "lstTime");
    // Height = 120 + 4650 - 1480 = 3290, so the time list ends at 4770, level with the grids'
    // bottom.
    place(lstTime, TimeLeft, 1480, TimeWidth, GridTop + GridHeight - 1480);

    int slot = 0;
    // Each call takes the next slot, with top = 120 + slot × 480: Validate at 120, Save Cal at
    // 600.
    auto placeCommand = [&](QPushButton* b) {
        place(b, CommandLeft, GridTop + slot++ * CommandPitch, CommandWidth, CommandHeight);
    };
    cmdSortData = command(c, "cmdSortData", QStringLiteral("&Validate"));
    placeCommand(cmdSortData);
    cmdSaveCal = command(c, "cmdSaveCal", QStringLiteral("Save &Cal"));
    placeCommand(cmdSaveCal);
    // Skipping a slot leaves 1080 empty, so Reload from file lands at 1560, Save to file at 2040
    // and Restore at 2520.
    ++slot;
    cmdReloadFromFile = command(c, "cmdReloadFromFile", QStringLiteral("Reload from file"));
    placeCommand(cmdReloadFromFile);
    cmdSaveToFile = command(c, "cmdSaveToFile", QStringLiteral("Save to file"));
    placeCommand(cmdSaveToFile);
    cmdRestore = command(c, "cmdRestore", QStringLiteral("&Restore"));
    placeCommand(cmdRestore);
    cmdClose = command(c, "cmdClose", QStringLiteral("&Exit"));
    // Exit is pinned to the grids' bottom edge: 120 + 4650 - 400 = 4370.
    place(cmdClose, CommandLeft, GridTop + GridHeight - CommandHeight, CommandWidth, CommandHeight);

    cmdSaveCalAs = command(c, "cmdSaveCalAs", QStringLiteral("Save &as"));
    cmdDeleteLastRow = command(c, "cmdDeleteLastRow", QStringLiteral("&Delete Last Calendar"));
    txtCalNumber = named<QLineEdit>(c, "txtCalNumber");
    // The three are created so their members are valid, then hidden before the view is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSaveCalAs, cmdDeleteLastRow, txtCalNumber})
        w->hide();

    // Starts 150 twips below the grids' bottom (4770). Its width ends at 120 + 12735 = 12855, the
    // command column's right edge (11280 + 1575).
    picCalendar = addChartCanvas(c, QStringLiteral("picCalendar"), 120, 4920, 12735, 3495);
    place(picCalendar, 120, 4920, 12735, 3495);

    // Hides Frame1, Label3 and lstTime together.
    showTimeList(false);
}

void DesignResCalendarView::showTimeList(bool visible)
{
    // All three change visibility together, so the AM/PM choice is never shown without the time
    // list.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Label3, lstTime})
        w->setVisible(visible);
}
