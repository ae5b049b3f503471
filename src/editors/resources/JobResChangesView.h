#pragma once
// The controls of the what-if block changes: the work-order frame, the resource frame
// (one of them shown) and the Close button. Each field is enabled by its check box.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class JobResChangesView : public QWidget
{
    Q_OBJECT
public:
    explicit JobResChangesView(QWidget* parent = nullptr);

    // Shows the frame of the context at the top and hides the other; any other
    // context shows both.
    void showContext(const QString& context);

    QGroupBox* fraJobBasicInfo;
    QCheckBox* chkCommonPriority;
    QLineEdit* txtPriority;
    QCheckBox* chkReleaseDate;
    QLineEdit* txtReleaseDate;
    QCheckBox* chkDueDate;
    QLineEdit* txtDueDate;
    QCheckBox* chkJobScheduleDecision;
    QGroupBox* fraScheduleDecision;
    QRadioButton* optSchedule;
    QRadioButton* optNoSchedule;

    QGroupBox* fraResourceInfo;
    QCheckBox* chkResAvailability;
    QGroupBox* fraAvailability;
    QRadioButton* optAvailable;
    QRadioButton* optUnavailable;
    QCheckBox* chkAvailableDate;
    QLineEdit* txtAvailableDate;
    QCheckBox* chkResCalNum;
    QLineEdit* txtResCalNum;
    QCheckBox* chkCapacity;
    QLineEdit* txtCapacity;

    QPushButton* cmdClose;
};
