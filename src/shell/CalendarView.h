#pragma once
// The widgets of the date and time picker. Every control carries its designed name.
#include <QWidget>

class GridView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

class CalendarView : public QWidget
{
public:
    CalendarView();
    // Sizes the day grid to show a whole month, once its columns are set.
    void fitDayGrid();

    QListWidget* lstMonths;
    QLabel* gridCaption; // the day grid's caption: the shown month's name
    GridView* TDBGCal;
    QLineEdit *txtYear, *txtMonth, *txtDay, *txtTime;
    QScrollBar* VScroll1;
    QRadioButton *optAM, *optPM;
    QListWidget* lstTime;
    QPushButton *cmdCommit, *cmdClose;
};
