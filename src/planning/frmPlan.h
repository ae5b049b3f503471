#pragma once
// The production plan by periods: the planning periods in one grid, and in another how
// many units of each routing template to make in each period. The planner edits both,
// saves them to the input database, reads a plan workbook, and commits the plan:
// one work order per planned unit, scheduled at once.
#include "gui/WindowController.h"
#include "model/PeriodPlan.h"

#include <QPointer>

class PlanView;

class frmPlan : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmPlan;

    frmPlan(ProgramState& state, WindowRegistry& registry);

    // True from the end of a successful load until the window unloads.
    bool blnFormOpen = false;

    // Reads the periods and the plan from the input database into the window's tables.
    bool ReadProductionPlan();
    // The older reader (only with a table "Prodplan"); nothing calls it.
    bool ReadProductionPlan_OLD();
    // Kept for callers of old; opens nothing.
    bool OpenConnection() { return false; }

    // The period columns of the plan grid, "1" to "P".
    void SetPeriodColumnCaptions();

    // The commands.
    void cmdSavePeriods_Click();
    void cmdSavePlanData_Click();
    void cmdGenerateJobs_Click();
    void cmdFileSelect_Click();
    void cmdClose_Click();

    // The window's tables, counts and sort direction.
    const PeriodPlan& periodPlan() const { return plan_; }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void setPeriodGridColumns();
    void showPlan();
    void showOperationCount();
    void headerClicked(int column);
    void pickDate(int row, int column);
    void cellAboutToChange(int row, int column, const QVariant& newValue);

    PeriodPlan plan_;
    QPointer<PlanView> ui_;
};
