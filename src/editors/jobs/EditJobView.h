#pragma once
// The controls of the work-order editor and their layout: the work-order list on the
// left, the header grid and the commands above the routing grid and the requirement
// grid beside it; the routing takes the rest of the window as it grows. A window smaller than its controls
// need scrolls them.
#include <QScrollArea>

class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class EditJobView : public QScrollArea
{
    Q_OBJECT
public:
    explicit EditJobView(QWidget* parent = nullptr);

    QLineEdit* txtLocateJob;
    GridView* TDBGLocateJob;
    GridView* TDBGSingleJob;
    GridView* TDBGRoutingInfo;
    GridView* TDBGgroups;
    QComboBox* cmbRoutings;
    QLabel* lblTimeUnit;
    QLabel* lblWaitforSave;

    QPushButton* cmdCreateJob;
    QPushButton* cmdSaveJob;
    QPushButton* cmdFileSave;
    QPushButton* cmdSaveAllProjects;
    QPushButton* cmdDeleteJob;
    QPushButton* cmdSchedule;
    QPushButton* cmdClose;

    QPushButton* cmdBatch;
    QLineEdit* txtBatchSize;
    QCheckBox* chkAllOrders;
};
