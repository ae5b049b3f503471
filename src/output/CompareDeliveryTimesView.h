#pragma once
// The widgets of the completion-time comparison: the switch to the plan comparison,
// the four work-in-process boxes, the comparison grid and Exit. Every control carries
// its designed name.
#include <QWidget>

class GridView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CompareDeliveryTimesView : public QWidget
{
public:
    CompareDeliveryTimesView();

    QCheckBox* chkCompPrevPlan;
    QLineEdit* txtPrevWIP;
    QLineEdit* txtCurAveWIP;
    QLineEdit* txtImprovement;
    QLineEdit* txtWIPpercentage;
    QPushButton* cmdClose;
    GridView* TDBGcompare;
};
