#pragma once
// "Changes in Operation Completion Times": per work order (row) and production stage
// (column), how much an operation's completion moved, an increase in red bold. Nothing
// fills the values yet, so the grid shows one empty row per job.
#include "common/GridTable.h"
#include "gui/GridModel.h"
#include "gui/WindowController.h"

#include <QPointer>

class GridView;

class frmOperationDelays : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmOperationDelays;

    frmOperationDelays(ProgramState& state, WindowRegistry& registry);
    ~frmOperationDelays() override;

    bool isChildWindow() const override { return false; }

    // Fills the changes per work order and stage; no computation defines them yet, so
    // the table stays as it is.
    void ChangesInCompTimes(GridTable& xArrOprFnTimes);

    // The window's table: JobCount rows, "Job ID" then one column per stage.
    GridTable& table() { return table_; }
    GridView* grid() const;
    // A stage cell above 0 is red and bold; "Job ID" is never styled.
    CellStyle cellStyle(int row, int column) const;

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    QPointer<GridView> grid_;
    GridTable table_;
};
