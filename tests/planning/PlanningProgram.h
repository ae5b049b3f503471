#pragma once
// The whole program on the demo shop for the planning windows' tests: the windows of
// every subsystem registered, the input loaded by the main window, the schedule start
// set, and helpers that drive grids by their control names.
#include "common/ProgramState.h"
#include "gui/WindowRegistry.h"
#include "shell/RoutedFakeUi.h"
#include "support/TempDatabase.h"

#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

class GridView;

class PlanningProgram : public ::testing::Test
{
protected:
    PlanningProgram();
    ~PlanningProgram() override;

    // Starts the program with the main window at `size` and sets the schedule start.
    void startProgram(QSize size);

    template <typename T> T* control(Window window, const char* name) const
    {
        WindowController* c = registry.find(window);
        T* w = c && c->view() ? c->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Opens a cell's editor and types into it; the entry is committed by whatever
    // commits the grid's pending edit next.
    static void typeInto(GridView* grid, int row, int column, const QString& text);
    static void clickHeader(GridView* grid, int column);

    TempDatabase db{QStringLiteral("demo.db")};
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};
