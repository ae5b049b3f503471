#pragma once
// The controls of the plan-by-quantity window and their layout: the plan commands on
// top, the generation commands below them, the hints, then the plan grid.
#include <QWidget>

class GridView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PlanByQtyView : public QWidget
{
    Q_OBJECT
public:
    explicit PlanByQtyView(QWidget* parent = nullptr);

    QPushButton* cmdRestore;
    QPushButton* cmdSave;
    QPushButton* cmdExcelInput;
    QLabel* lblWait;
    QPushButton* cmdClose;

    QPushButton* cmdGenerateJobs;
    QCheckBox* chkSimulate;
    QLineEdit* txtRunCount;
    QRadioButton* optReplace;
    QRadioButton* optAdd;

    GridView* TDBGplan;
};
