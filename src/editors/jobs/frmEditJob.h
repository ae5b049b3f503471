#pragma once
// The work-order editor: one work order of the loaded input at a time, its header as
// attribute rows and its routing as operation rows, a list of all work orders by ID,
// new blank work orders, transfer batches, saving all work orders and scheduling. Edits
// stay in the window's own tables until a commit copies them into the input tables.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "editors/routings/RequirementGrid.h"
#include "editors/routings/RoutingRows.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <functional>

class EditJobView;
class QKeyEvent;

class frmEditJob : public WindowController, public RoutingEditor
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmEditJob;

    frmEditJob(ProgramState& state, WindowRegistry& registry);
    ~frmEditJob() override;

    // The job number (Row Index) to show when the window loads; 0 shows job number 1.
    // Set by an opener before showing; cleared when the window unloads.
    int selectJbn = 0;
    // True from the end of a successful load until the window unloads.
    bool blnFormOpen = false;
    // The requirement table behind the requirement grid.
    GridTable xArrTmpGroups;

    // Shows the editor as a modal dialog.
    void showModal();
    // What the openers that name a work order do: an open editor closes first, then the
    // editor opens modally on work order `jobNum`.
    void showWorkOrder(int jobNum);

    // Fills the header and routing tables with the current work order (a blank one when
    // JobTable is empty). False, with the tables as they were, when the work order's
    // rows cannot be found.
    bool ShowJob();
    // Binds both grids to their tables again, the routing on its first row.
    void RebindJobGrids();
    // The template list from the routing-template store, the first one chosen.
    void FillTemplateCombo();
    // The names the template list offers, in its order.
    QStringList templateComboItems() const;
    // Saves the routing as the template `strRtName`, replacing the rows stored under that
    // name (in any letter case) in one transaction, after the routing check; then the
    // template store is read again and the template list refilled. The routing keeps its
    // Work Order ID whatever the outcome. True once the rows were committed.
    bool SaveRoutingToFile(const QString& strRtName, bool blnExistingTemplate);
    // Shows an operation's requirements beside the routing.
    bool ShowOperationRequirements(const QString& description, const QString& requirement);
    // The row operations on the routing and its grid (the row popup's items).
    RoutingRowOperations& routingRows() override { return routingRows_; }

    // The window's working state: the header and routing tables, the shown work order's
    // number (0 for a new one not committed yet), its JobTable row and its ID.
    GridTable& headerTable() { return xArrSingleJob_; }
    GridTable& routingTable() { return xArrRouting_; }
    int currentJobNum() const { return currentJobNum_; }
    int currentJobRow() const { return currentJobRow_; }
    const QString& currentJobId() const { return strCurrentJobID_; }
    bool newJob() const { return blnNewJob_; }

    // Checks the shown work order and commits it into the input tables, in place of the
    // shown one or as a new one; the list, the routing and the Data Input window's grids
    // show the result. False after the refusing check's message.
    bool ValidateAndCommitJob();

    // The commands.
    void cmdCreateJob_Click();
    void cmdSaveJob_Click();
    void cmdFileSave_Click();
    void cmdDeleteJob_Click();
    void cmdBatch_Click();
    void cmdSaveAllProjects_Click();
    void cmdSchedule_Click();
    void cmdClose_Click();

    // Where "today" comes from (midnight of the current day unless set).
    void setToday(std::function<DateSerial()> today) { today_ = std::move(today); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;
    bool isChildWindow() const override { return false; }
    bool isModal() const override { return modal_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void setGridColumns();
    void setLocateColumns();
    void placeView();
    void setTimeUnitCaption();
    void setRoutingCaption();
    bool commitEdits();
    void showRoutingRequirements(int row);

    void showListRow(int row, bool fromClick);
    void listReleased(Qt::MouseButton button, int row);
    void listDoubleClicked();
    void listHeaderClicked();
    void locateKey(const QKeyEvent& key);
    void locateExactly(const QString& id, bool messageFirst);
    void locateDoubleClicked();
    void moveListTo(int row);

    void headerCellButton(int row, int column);
    void routingReleased(Qt::MouseButton button, int row);
    void routingCellButton(int row, int column);
    void templateChosen(int index);
    void showTemplateJobs();
    void refreshDataInputGrids();
    void showFirstWorkOrder();

    QPointer<EditJobView> ui_;
    GridTable xArrSingleJob_;
    GridTable xArrRouting_;
    int currentJobNum_ = 0;
    int currentJobRow_ = -1;
    QString strCurrentJobID_;
    bool blnNewJob_ = false;
    int locateSortToggle_ = 0;
    bool blnFillingTemplates_ = false;
    bool modal_ = false;
    std::function<DateSerial()> today_;
    RoutingRowOperations routingRows_{xArrRouting_, state()};
    RequirementGrid requirements_{xArrTmpGroups, QStringLiteral("Res. Rqmts for Operation  ")};
};
