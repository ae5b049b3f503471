#pragma once
// The resources editor: the groups, the resources and the mapping of resources to
// groups, edited straight in GroupTable, ResourceTable and ResourceGroupTable. It checks
// the tables, resolves the mapping and saves the mapping to the input database; the
// resources and groups stay in memory until the input is loaded again.
#include "gui/WindowController.h"

#include <QColor>
#include <QPointer>

class GridView;
class QPushButton;
class TwipsForm;

class frmResources : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmResources;

    frmResources(ProgramState& state, WindowRegistry& registry);

    // Checks the resources: empty when valid, the error lines, or "Error in resource
    // info" when the check itself failed. Re-sorts ResourceTable and shows it afresh.
    QString ValidateResourceData();
    // Fills the Resource ID and Group ID drop-downs of the mapping grid.
    void FillMappingDropDowns();

    // The commands.
    void cmdSaveGroups_Click();
    void cmdSaveResources_Click();
    void cmdSaveMapping_Click();
    void cmdValidate_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();

    // The resources grid lost the focus: the pending edit is committed and, after an
    // edit, the resources are checked and their errors listed.
    void resourcesGridLeft();

    // The resources grid while the window is loaded (the what-if changes read its
    // selected rows), else nullptr.
    GridView* resourcesGrid() const;

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setColumns();
    void refreshGrid(GridView* grid);
    void gridLeft(GridView* grid);
    void applyResizeRule();
    void mappingHeaderClicked(int column);
    void resourceButtonClicked(int row, int column);
    void openBlockChanges();

    QPointer<TwipsForm> form_;
    QPointer<GridView> groups_;
    QPointer<GridView> resources_;
    QPointer<GridView> mapping_;
    bool resourcesEdited_ = false;
    const QColor excludedColor_{125, 125, 125};
};
