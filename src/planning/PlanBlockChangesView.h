#pragma once
// The controls of the plan's block changes: eight fields, each enabled only while its
// check box is ticked, the note, and the Commit, Delete and Exit buttons.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PlanBlockChangesView : public QWidget
{
    Q_OBJECT
public:
    PlanBlockChangesView();

    QLabel* lblNote;
    QCheckBox* chkRoutingID;
    QComboBox* cmbRoutingID;
    QCheckBox* chkPartNumber;
    QLineEdit* txtPartNumber;
    QCheckBox* chkQty;
    QLineEdit* txtQty;
    QCheckBox* chkReleaseDate;
    QLineEdit* txtReleaseDate;
    QCheckBox* chkDueDate;
    QLineEdit* txtDueDate;
    QCheckBox* chkCount;
    QLineEdit* txtCount;
    QCheckBox* chkPriority;
    QLineEdit* txtPriority;
    QCheckBox* chkSelected;
    QGroupBox* fraSelected;
    QRadioButton* optSelected;
    QRadioButton* optUnselected;

    QPushButton* cmdCommit;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
};
