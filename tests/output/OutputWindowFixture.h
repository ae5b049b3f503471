/*
 * Test base that builds the finished schedule, fills its utilization rows in SetUp and adds a
 * frmSimOutput owned by the registry. The helpers find named children of the window's view, read a
 * label's text or else a line edit's, and read grid cells and edit flags through the grid's model.
 */
#pragma once
// The schedule output window over the finished schedule of OutputSchedule, opened
// offscreen; its controls are found by their names.
#include "OutputFixture.h"

#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/frmSimOutput.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

struct OutputWindow : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    WindowRegistry registry;
    frmSimOutput* window = nullptr;

    // The destructor body runs before the members are destroyed, so deleteLater requests posted
    // during the test are carried out while the registry and schedule still exist.
    ~OutputWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void SetUp() override
    {
        o.fillUtilizationTable();
        window = &registry.add(std::make_unique<frmSimOutput>(s, registry));
    }
    QWidget* view() const { return window->view(); }
    template <typename T> T* control(const char* name) const
    {
        T* w = view() ? view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) const
    {
        if (auto* l = view()->findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        auto* e = control<QLineEdit>(name);
        return e ? e->text() : QString();
    }
    GridView& grid(const char* name) const { return *control<GridView>(name); }
    static QString cell(const GridView& g, int row, int column)
    {
        return g.gridModel().data(g.gridModel().index(row, column), Qt::DisplayRole).toString();
    }
    static bool editable(const GridView& g, int column)
    {
        return g.gridModel().flags(g.gridModel().index(0, column)).testFlag(Qt::ItemIsEditable);
    }
};
