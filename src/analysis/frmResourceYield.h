#pragma once
// The production-by-day window: one row per processing task of a resource and day,
// with the working minutes and the quantity they make, computed anew at every load
// from the records of the last run.
#include "common/TableColumns.h"
#include "gui/WindowController.h"
#include "measures/ProductionByDay.h"

#include <QPointer>

class GridView;

class frmResourceYield : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmResourceYield;

    frmResourceYield(ProgramState& state, WindowRegistry& registry);

    // The rows the grid shows, filled at every load; the grid works out the cells of
    // the rows it paints.
    ProductionByDayRows ProductionByDayTable;

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    QPointer<GridView> TDBGridResYield_;
};
