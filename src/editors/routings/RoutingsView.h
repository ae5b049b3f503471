#pragma once
// The controls of the routing-template editor: the commands and the template list on the
// left, the template's name with "&Save" and the requirement grid above the routing grid,
// which takes what the window has left as it grows.
#include <QWidget>

class GridView;
class QLineEdit;
class QListWidget;
class QPushButton;

class RoutingsView : public QWidget
{
    Q_OBJECT
public:
    explicit RoutingsView(QWidget* parent = nullptr);

    QPushButton* cmdRefreshRoutings;
    QPushButton* cmdDelete;
    QPushButton* cmdCreateRouting;
    QListWidget* lstRoutings;
    QLineEdit* txtRtName;
    QPushButton* cmdSave;
    GridView* TDBGgroups;
    GridView* TDBGRoutingInfo;
    QPushButton* cmdClose;
};
