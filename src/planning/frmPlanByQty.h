#pragma once
// The production plan by quantity: the planner edits PlanQtyTable in its grid, checks
// and saves it to the input database, restores it from there, imports it from the
// new-orders workbook and generates work orders from it, scheduling them at once when
// "And Simulate" is ticked.
#include "gui/WindowController.h"

#include <QPointer>
#include <vector>

class PlanByQtyView;
struct PlanGenerationInput;

class frmPlanByQty : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmPlanByQty;
    // The Template_ID column offers a drop-down of the template names up to this many
    // templates; with more, its cell button opens the picker.
    static constexpr int MaxTemplatesInList = 100;

    frmPlanByQty(ProgramState& state, WindowRegistry& registry);

    // True from the end of loading until the window unloads.
    bool blnFormOpen = false;
    // The replicate count last taken from "Replicates"; shown there when the window
    // loads again (when above 0).
    int replicateCount = 0;

    // Fills the Template_ID drop-down with the template names, when there are at most
    // MaxTemplatesInList. A closed window does nothing: its load builds the list.
    void BuildComboBoxForTemplates();
    // Generates work orders from the selected rows and shows them in the Data Input
    // window. False after "Error in generating jobs".
    bool FillXarrayJobDetails();
    // The checks of the plan and its save; both show the grid afresh.
    bool ValidatePlanRows();
    bool SavePlanToAccess();

    // Whether the new-orders workbook in the program's folder opens; says so when not.
    bool OpenExcelFile();

    // Applies the result of the block-change dialog to the rows selected in the grid:
    // its values, or the deletion of the rows (through DeleteRows).
    void UpdateBlockChanges();
    // Deletes the rows selected in the grid, after asking; the rows keep their numbers.
    void DeleteRows();

    // The commands.
    void cmdRestore_Click();
    void cmdSave_Click();
    void cmdExcelInput_Click();
    void cmdGenerateJobs_Click();
    void cmdClose_Click();

    // What the routing-template editor opens on for a plan row: the row's template
    // (1-based in TemplateNames, 0 when the name is none of them) and the left margin.
    struct RoutingEditorStart
    {
        int Rt1 = 0;
        float leftMrgn = 2500.0f; // twips
    };
    RoutingEditorStart routingEditorStart(int row) const;

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void placeWindow();
    void setGridColumns();
    void showPlan();
    void rebindInputGrids();
    PlanGenerationInput generationInput() const;

    void headerClicked(int column);
    void cellButtonClicked(int row, int column);
    void pickTemplate(int row);
    void pickDate(int row, int column);
    void openRoutingEditor(int row);
    void openBlockChanges();
    // The rows selected (as whole rows) in the grid, ascending; none while closed.
    std::vector<int> selectedRows() const;

    QPointer<PlanByQtyView> ui_;
};
