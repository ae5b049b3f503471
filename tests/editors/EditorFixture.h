#pragma once
// The whole program on the demo shop for the editor windows: the windows registered as
// at start-up, the scripted UI service, and a start on a main window of a given size.
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellFixture.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

class DemoShopProgram : public ::testing::Test
{
protected:
    DemoShopProgram()
    {
        db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
        ui.attachTo(state);
        state.setProgramFolder(db.folder());
        EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
        registerProgramWindows(registry, state);
    }
    ~DemoShopProgram() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Starts the program (it loads the demo shop) with the main window at `size` and the
    // schedule start in the demo shop's first week.
    void startProgram(QSize size)
    {
        mdifrmMain& main = registry.get<mdifrmMain>();
        main.load();
        main.view()->resize(size);
        main.view()->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")
            ->setText(QStringLiteral(" 01/04/27 06:00 AM "));
    }
    // A named control of a loaded window.
    template <typename T> T* control(Window window, const char* name) const
    {
        WindowController* c = registry.find(window);
        T* w = c && c->view() ? c->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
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

    TempDatabase db;
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};
