#pragma once
// The production plan by quantity: its grid shows PlanQtyTable, and "Excel Input"
// replaces the plan by the rows of the new-orders workbook.
#include "gui/WindowController.h"

#include <QPointer>

class GridView;
class QLabel;
class QPushButton;

class frmPlanByQty : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmPlanByQty;

    frmPlanByQty(ProgramState& state, WindowRegistry& registry);

    // True from the end of loading until the window unloads.
    bool blnFormOpen = false;

    // Whether the new-orders workbook in the program's folder opens; says so when not.
    bool OpenExcelFile();
    // "Excel Input": reads the workbook into the plan with "Wait" and the busy pointer
    // shown meanwhile, then shows the new plan.
    void cmdExcelInput_Click();

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    bool ReadNewOrdersSheet();
    void placeWindow();

    QPointer<GridView> TDBGplan;
    QPointer<QPushButton> cmdExcelInput;
    QPointer<QLabel> lblWait;
};
