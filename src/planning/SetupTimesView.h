#pragma once
// The widgets of the setup-time window: the setup-time grid, the task and part-number
// pick lists under their label, Save and Exit, and the hidden workbook import controls.
#include <QWidget>

class GridView;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class SetupTimesView : public QWidget
{
public:
    SetupTimesView();

    GridView* TDBGsetup;
    QLabel* lblTasksOrParts;
    QListWidget* lstTasks;
    QListWidget* lstPartNumbers;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QPushButton* cmdExcelImport;
    QGroupBox* fraOption;
    QRadioButton* optReplace;
    QRadioButton* optAppend;
};
