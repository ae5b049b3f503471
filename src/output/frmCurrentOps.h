#pragma once
// "Current Operations": the operations of the last run that start at second 1, the
// earliest start a schedule gives, in a grid that sorts on a header click and is saved
// to CurrentOps.csv.
#include "common/GridTable.h"
#include "gui/WindowController.h"
#include "output/CurrentOpsView.h"

#include <QPointer>
#include <cstdint>

namespace CurrentOpsColumn {
inline constexpr int Row = 0, WorkOrderId = 1, Task = 2, FinishText = 3, ResourcesUsed = 4, DueText = 5;
inline constexpr int Count = 6;
} // namespace CurrentOpsColumn

class frmCurrentOps : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmCurrentOps;

    frmCurrentOps(ProgramState& state, WindowRegistry& registry);
    ~frmCurrentOps() override;

    bool blnOpenStatus = false; // true from the end of the load until the window unloads
    std::uint8_t OrderType = 0; // the last header sort: 0 ascending, 1 descending

    // Refills the table with the operations that start at second 1; false, with the
    // table unchanged, when no schedule exists.
    bool ListCurrentOperations();
    // The table in its shown order to CurrentOps.csv; nothing when it has no rows.
    void SaveCurrentOperations();
    // Flips OrderType and sorts by the column when it is one that sorts.
    void headerClicked(int column);

    const GridTable& table() const { return table_; }
    CurrentOpsView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    QPointer<CurrentOpsView> ui_;
    GridTable table_;
};
