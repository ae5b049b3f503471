#pragma once
// The controls of the weekly calendar designer at their places: the calendar list, the
// shift grid, the time list with its AM/PM choice, the commands, and the week drawing
// below.
#include "shell/TwipsForm.h"

class ChartCanvas;
class GridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class DesignResCalendarView : public TwipsForm
{
    Q_OBJECT
public:
    explicit DesignResCalendarView(QWidget* parent = nullptr);

    GridView* TDBGList;
    GridView* TDBGridCalendar;
    ChartCanvas* picCalendar;

    QPushButton* cmdSortData;
    QPushButton* cmdSaveCal;
    QPushButton* cmdReloadFromFile;
    QPushButton* cmdSaveToFile;
    QPushButton* cmdRestore;
    QPushButton* cmdClose;

    QGroupBox* Frame1;
    QRadioButton* optAM;
    QRadioButton* optPM;
    QLabel* Label3;
    QListWidget* lstTime;

    // Present for the database half; never shown.
    QPushButton* cmdSaveCalAs;
    QPushButton* cmdDeleteLastRow;
    QLineEdit* txtCalNumber;

    // Shows or hides the time list with its AM/PM frame.
    void showTimeList(bool visible);
};
