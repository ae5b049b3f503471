#pragma once
// The widgets of the Locate list: the search box with its label above the list, and
// the list's caption. Every control carries its designed name.
#include <QWidget>

class GridView;
class QLabel;
class QLineEdit;

class LocateView : public QWidget
{
public:
    LocateView();

    QLabel* Label4;
    QLineEdit* txtLocateJob;
    QLabel* gridCaption; // the list's caption ("Job List")
    GridView* TDBGLocateJob;
};
