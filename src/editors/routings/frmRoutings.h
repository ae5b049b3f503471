#pragma once
// The routing-template editor: the routing templates of the input database in a list,
// one of them in the routing grid for editing, with its operations' requirements beside
// it; new templates, saving under the shown or a new name, deleting and reading the
// templates again. Before it writes, deletes or reads templates it closes the windows that
// hold copies of them (the work-order editor and the production-plan windows).
#include "common/GridTable.h"
#include "editors/routings/RequirementGrid.h"
#include "editors/routings/RoutingRows.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <QStringList>

class RoutingsView;

class frmRoutings : public WindowController, public RoutingEditor
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmRoutings;

    frmRoutings(ProgramState& state, WindowRegistry& registry);
    ~frmRoutings() override;

    // 1-based position in the template store of the template to show when the window
    // loads; 0 shows the first. Read by the loading, then 0 again.
    int Rt1 = 0;
    // Set by the plan-by-quantity window before it opens the editor; kept, not used.
    float leftMrgn = 0;
    // Set by the first successful save of the program's run and never cleared: from then
    // on every closing of the editor reads the templates again.
    bool blnTemplateSaved = false;

    // Writes the routing as the template `strID` in one transaction and rebuilds the
    // store. True once the rows were committed.
    bool SaveRoutingToFile(const QString& strID);
    RoutingRowOperations& routingRows() override { return routingRows_; }
    bool ShowOperationRequirements(const QString& description, const QString& requirementText);

    // The window's routing table and the requirement table beside it.
    GridTable& templateRouting() { return xArrTemplateRouting_; }
    GridTable& requirementTable() { return requirementTable_; }
    const QString& shownTemplate() const { return strShownTemplate_; }

    // The commands.
    void cmdCreateRouting_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdRefreshRoutings_Click();
    void cmdClose_Click();

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void setGridColumns();
    void FillTemplateList();
    void ShowTemplate();
    void listClicked();
    bool ValidateRoutingName(QString& name);
    bool ValidateTemplate(const QString& name);
    bool StoreTemplateInTables(const QString& name);
    bool DeleteTemplatesFromAccess();
    // Whether the work-order editor or the plan-by-quantity window is open.
    bool dependentWindowsOpen() const;
    void closeDependentWindows();
    void rebindRouting();

    void routingReleased(Qt::MouseButton button, int row);
    void routingCellButton(int row, int column);

    QPointer<RoutingsView> ui_;
    GridTable xArrTemplateRouting_;
    GridTable requirementTable_;
    RoutingRowOperations routingRows_{xArrTemplateRouting_, state()};
    RequirementGrid requirements_{requirementTable_, QStringLiteral("Req. for Task:   ")};
    QString strShownTemplate_;
    int existingTemplatePos_ = 0;
    bool blnFillingTemplates_ = false;
    QStringList templatesToDelete_;
};
