#pragma once
// The controls of the calendar-exception editor at their places: the worker pattern
// (choice, name, Activated, its periods), the two resource lists with the move buttons,
// the shop periods, and the commands.
#include "shell/TwipsForm.h"

class GridView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CalExceptionsView : public TwipsForm
{
    Q_OBJECT
public:
    explicit CalExceptionsView(QWidget* parent = nullptr);

    QComboBox* cmbPatternNum;
    QPushButton* cmdAddNewPattern;
    QPushButton* cmdDeletePattern; // never shown
    QLineEdit* txtPatternName;
    QCheckBox* chkActivatedCal;
    GridView* TDBGCalExceptions;

    QListWidget* lstParent;
    QListWidget* lstChild;
    QPushButton* cmdForwardSelection;
    QPushButton* cmdBackwardSelection;
    QPushButton* cmdForwardAll;
    QPushButton* cmdBackwardAll;

    QPushButton* cmdTempSave;
    QPushButton* cmdSaveSingleCalExceptionToFile;
    QPushButton* cmdSaveAllToFile;

    GridView* TDBGCalExceptionsShop;
    QPushButton* cmdSavePatternShop;
    QPushButton* cmdSaveCalExceptionToFileShop;
    QPushButton* cmdClose;
};
