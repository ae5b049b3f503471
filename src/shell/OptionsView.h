#pragma once
// The widgets of the options window. The shown ones: the time unit (for display
// only), the calendar cycles, the cutoff days, the WIP reduction method and the two
// buttons; the others are present but hidden and carry their options through.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class OptionsView : public QWidget
{
public:
    OptionsView();

    QGroupBox* fraTimeUnit;
    QRadioButton* optSecond;
    QRadioButton* optMinute;
    QRadioButton* optHour;
    QLineEdit* txtNofCalCycles;
    QLineEdit* txtCutoffDays;
    QGroupBox* fraWIPMethod;
    QRadioButton* optMethod1;
    QRadioButton* optMethod2;
    QPushButton* cmdSetCommonESTime;
    QPushButton* cmdClose;

    // Hidden.
    QLineEdit* txtWaitingTimeLimit;
    QLineEdit* txtStartBeforeDuedate;
    QCheckBox* chkWT_until_DD;
    QGroupBox* fraDateFormat;
    QRadioButton* optDateMmddyyyy;
    QRadioButton* optDateDdmmyyyy;
    QCheckBox* chkDelayMaterial;
    QCheckBox* chkAddFixedQtyToDemand;
    QLineEdit* txtAccuracy;
    QLineEdit* txtMaxIntv;
    QLineEdit* txtRunLength;
    QLineEdit* txtFixedLeadTime;
    QCheckBox* chkReprioritizeByDD;
    QGroupBox* fraInputSource;
    QRadioButton* optAccessInputFile;
    QPushButton* cmdSetStartTimeOptionsAsEST;
};
