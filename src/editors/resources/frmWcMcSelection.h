#pragma once
// The resource, group or template picker, modal, in one of two modes chosen by the
// caller. Resource mode (blnResGroups true) lists the group IDs and then the resource
// IDs: a click or double click, or "&OK", picks one into strSelResID; "Cancel" (or the
// close box) hands back the text it opened with. Template mode lists the numbered
// routing templates: a double click sets SelectedWcMc to the template's number.
// The public values keep their values while the window is closed.
#include "common/GridTable.h"
#include "editors/resources/WcMcSelectionView.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <optional>

class frmWcMcSelection : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmWcMcSelection;

    frmWcMcSelection(ProgramState& state, WindowRegistry& registry);
    ~frmWcMcSelection() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    bool blnResGroups = false; // in: true for resource mode, false for template mode
    QString strSelResID;       // in: the caller's text; out: the picked ID, or the in-value on cancel
    int SelectedWcMc = 0;      // out: the picked template's number in TemplateNames, 0 for none
    QString strResTemp;        // the value of strSelResID when the window loaded
    bool blnNoRtClick = false; // true while the window itself makes a list entry current

    // Resource mode for a requirement cell: opens a fresh picker on the cell's text and
    // shows it modally; strSelResID afterwards (with a runner that does not wait, the
    // text itself while the picker is still open).
    QString pickResource(const QString& cellText);
    // Template mode: opens a fresh picker and shows it modally; SelectedWcMc afterwards.
    int pickTemplate();

    // The requirement text of the selection table's quantities (see requirementText);
    // strSelResID keeps its value when none is 1 or more.
    void BuildResourceRequirements();
    // Reads strSelResID into the selection table's quantities; false after "Error in
    // resource requirements".
    bool ParseResourceRequirements();
    // The selection table, nullopt before the first opening in resource mode.
    const std::optional<GridTable>& selectionTable() const { return selection_; }

    // The widgets while the window is loaded, nullptr otherwise.
    WcMcSelectionView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void ListResourcesAndGroups();
    void BuildSelectionGrid();
    void RefreshSelectionGrid();
    void showTemplates();

    void entryChosen(int row);
    void entryDoubleClicked(int row);
    void cmdOK_Click();
    void cmdClose_Click();
    void gridDoubleClicked(int row);
    void headerClicked(int column);
    void close();

    QPointer<WcMcSelectionView> ui_;
    std::optional<GridTable> selection_;
    GridTable templates_{0, 2};
    // Set when a button or double click closes the window; any other close (the close
    // box) cancels.
    bool closedByChoice_ = false;
};
