#pragma once
// The controls of the plan-by-periods window: the period grid with its save command on
// top, the plan grid below it, then the operation count and the plan commands. The
// workbook's file select and path are kept hidden.
#include <QWidget>

class GridView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PlanView : public QWidget
{
    Q_OBJECT
public:
    explicit PlanView(QWidget* parent = nullptr);

    GridView* TDBGPeriods;
    QPushButton* cmdSavePeriods;
    QPushButton* cmdClose;

    GridView* TDBGpartNumbers;

    QLineEdit* txtOpsCt;
    QPushButton* cmdSavePlanData;
    QPushButton* cmdGenerateJobs;
    QRadioButton* optReplace;
    QRadioButton* optAdd;

    QLabel* lblExcelFile;
    QLineEdit* txtExcelFileName;
    QPushButton* cmdFileSelect;
};
