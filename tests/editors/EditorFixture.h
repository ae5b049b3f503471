#pragma once
// The whole program on the demo shop for the editor windows, started with the schedule
// start in the demo shop's first week, and the grid helpers their tests share.
#include "gui/GridView.h"
#include "shell/SmallShopProgram.h"

class DemoShopProgram : public SmallShopProgram
{
protected:
    DemoShopProgram() : SmallShopProgram(Shop::Demo) {}

    // Starts the program (it loads the demo shop) with the main window at `size`.
    void startProgram(QSize size)
    {
        SmallShopProgram::startProgram(size);
        if (auto* start = control<QLineEdit>(Window::frmFileInput, "txtStartTime"))
            start->setText(QStringLiteral(" 01/04/27 06:00 AM "));
    }
    // What a grid cell shows.
    static QString shown(GridView* grid, int row, int column)
    {
        return grid->gridModel().data(grid->gridModel().index(row, column), Qt::DisplayRole).toString();
    }
    // Types a text into a grid cell; false when the cell refused it.
    static bool edit(GridView* grid, int row, int column, const QString& text)
    {
        return grid->gridModel().setData(grid->gridModel().index(row, column), text, Qt::EditRole);
    }
};
