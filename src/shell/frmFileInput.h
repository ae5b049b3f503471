#pragma once
// The Data Input window: the work orders and their operations before scheduling.
// Loading the window creates the input tables and reads the input at once.
#include "common/DateTime.h"
#include "shell/ShellServices.h"
#include "gui/WindowController.h"

#include <QPointer>
#include <functional>

class GridView;
class FileInputView;

class frmFileInput : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmFileInput;

    frmFileInput(ProgramState& state, WindowRegistry& registry, ShellServices services);
    ~frmFileInput() override;

    // (Re)loads the input database into the tables and shows it.
    bool LoadInputFile();
    // The Schedule command.
    bool CommitAndSchedule();
    // Selected work orders first, then ascending priority; the first row becomes current.
    void SortJobsByPriority();

    // Shows JobTable afresh after the core changed it (a new release date, a new order).
    void refreshJobGrid();
    // Binds both grids again after the work orders were replaced, the first row current.
    void rebindGrids();
    // The wait label while the input loads.
    void setWaitVisible(bool visible);

    // The grids while the window is loaded, nullptr otherwise.
    GridView* jobGrid() const;
    GridView* operationGrid() const;
    // The header-click sort order, flipped before every header sort (0 or 1).
    int sortOrder() const { return sortOrder_; }

    void setServices(ShellServices services) { services_ = std::move(services); }
    // The clock the start time is taken from (naive local time).
    void setClock(std::function<DateSerial()> now) { now_ = std::move(now); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool queryUnload() override;

private:
    void createInputTables();
    void setGridColumns();
    bool readInput();
    void refreshGrids();
    void showFirstRow();
    void applyJobGridDesign();
    void showStartTime(const QString& text);

    void jobHeaderClicked(int column);
    void jobRowChanged(int row);
    void jobCellButton(int row, int column);
    void pickCellDate(int row, int column);
    void openPartDocument(int row, int column);
    void editJob(int row);
    void openBlockChanges();
    bool operationRowDeleting(int row);
    void locateJob();
    void startTimeChanged(const QString& text);
    void startTimeDoubleClicked();
    void productionLevelingToggled(bool on);
    void saveBasicJobInfo();
    void saveAllProjects();
    void openFile();
    // The Row Index of a work-order row, 0 when the row or its index is unusable.
    int rowIndexOf(int row) const;
    DateSerial startTimeDefault() const;

    ShellServices services_;
    std::function<DateSerial()> now_;
    QPointer<FileInputView> ui_;
    int sortOrder_ = 0;
};
