#pragma once
// The program on a small shop with the work-order editor, driven by control names.
// Modal windows show without waiting; the scripted UI answers the questions.
#include "common/ProgramState.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "shell/RoutedFakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <QSize>
#include <gtest/gtest.h>

class EditJobTest : public ::testing::Test
{
protected:
    EditJobTest();
    ~EditJobTest() override;

    // Starts the program on `orders` with the main window at `size`; the input loads.
    void start(const std::vector<ShopOrder>& orders = smallShopOrders(), QSize size = QSize(1280, 900));
    // Opens the editor as the toolbar does, on work order `selectJbn` when above 0.
    frmEditJob& openEditor(int selectJbn = 0);
    frmEditJob& editor() const { return registry.get<frmEditJob>(); }

    template <typename T> T* control(Window window, const char* name) const
    {
        WindowController* c = registry.find(window);
        T* w = c && c->view() ? c->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    template <typename T> T* editorControl(const char* name) const
    {
        return control<T>(Window::frmEditJob, name);
    }
    void click(const char* button) const;
    GridView* grid(const char* name) const { return editorControl<GridView>(name); }
    // The texts a grid shows in one column, top to bottom.
    QStringList shownColumn(const char* gridName, int column) const;
    QString shown(const char* gridName, int row, int column) const;
    // Releases a mouse button over a grid row (below the last row for row -1).
    void releaseOn(const char* gridName, int row, Qt::MouseButton button = Qt::LeftButton) const;
    void clickCellButton(const char* gridName, int row, int column) const;
    // The header value of a row as the header grid shows it.
    QString headerValue(int row) const;
    QString shownJobId() const;

    // A fixed "today" for new work orders: 2027-03-01.
    static DateSerial today() { return toSerial(2027, 3, 1); }

    TempDatabase db;
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};
