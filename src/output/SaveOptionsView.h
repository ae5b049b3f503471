#pragma once
// The widgets of the export window "Save Options": the summary file's name with its
// browse button, the five check boxes of the files to write with the names of the
// further files, the Save and Exit buttons, and the production plan's "Report Type"
// frame. Every control carries its designed name. The contents scroll when the window
// is made smaller than they need.
#include <QScrollArea>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SaveOptionsView : public QScrollArea
{
public:
    SaveOptionsView();

    QLineEdit* txtFileName;
    QPushButton* cmdSelectFile;
    QCheckBox* chkProjectSummary;
    QCheckBox* chkResourceSummary;
    QCheckBox* chkProjectSchedules;
    QCheckBox* chkResSchedules;
    QCheckBox* chkGroupSchedules;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QGroupBox* fraReportType;
    QRadioButton* optPivot;
    QRadioButton* optNormalized;
    QPushButton* cmdSaveProdPlan;
};
