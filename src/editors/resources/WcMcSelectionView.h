#pragma once
// The controls of the resource, group or template picker: the list of IDs (resource
// mode), the grid (the templates in template mode; the hidden selection table in
// resource mode), the hint and the two buttons.
#include <QWidget>

class GridView;
class QLabel;
class QListWidget;
class QPushButton;

class WcMcSelectionView : public QWidget
{
    Q_OBJECT
public:
    WcMcSelectionView();

    // Shows the list (resource mode) or the grid (template mode), not both.
    void showList(bool list);

    QLabel* lblMessage;
    QListWidget* lstResources;
    GridView* TDBGridResSelection;
    QPushButton* cmdOK;
    QPushButton* cmdClose;

private:
    QWidget* grid_; // the grid under its caption bar
};
