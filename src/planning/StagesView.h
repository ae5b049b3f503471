#pragma once
// The widgets of the production stages window: the stage grid, Sort, Save and Exit,
// and the caution about routings.
#include <QWidget>

class GridView;
class QLabel;
class QPushButton;

class StagesView : public QWidget
{
public:
    StagesView();

    GridView* TDBGridStages;
    QPushButton* cmdSort;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QLabel* lblCaution;
};
