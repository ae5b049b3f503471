#pragma once
// The designed look of one grid column: what the grid shows, independent of the view.
#include "gui/Twips.h"

#include <QString>
#include <QStringList>

struct GridColumn
{
    QString caption;
    double widthTwips = 1440; // one inch
    bool hidden = false;
    bool locked = false;   // read-only
    bool button = false;   // shows a button in its cells
    QStringList valueList; // choices offered while editing; empty for free text
};
