#pragma once
// The plan's block changes, modal: the planner ticks the fields to change and types
// their new values; "&Commit" keeps them for the plan window, which writes them into
// every selected plan row; "&Delete Selected Rows" asks it to delete those rows.
// "&Exit" and the close box change nothing. The results keep the values of the last
// closing.
#include "gui/WindowController.h"
#include "planning/PlanBlockChanges.h"
#include "planning/PlanBlockChangesView.h"

#include <QPointer>

class frmPlanBlockChanges : public WindowController, public PlanBlockChanges
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmPlanBlockChanges;

    frmPlanBlockChanges(ProgramState& state, WindowRegistry& registry);
    ~frmPlanBlockChanges() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    void cmdCommit_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    // The widgets while the window is loaded, nullptr otherwise.
    PlanBlockChangesView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void CollectBlockChanges();
    void close();

    QPointer<PlanBlockChangesView> ui_;
    // Set when a button closes the window; the close box changes nothing.
    bool closedByButton_ = false;
};
