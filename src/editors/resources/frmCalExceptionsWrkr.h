#pragma once
// The calendar-exception editor: the worker patterns (name, Activated, periods and the
// resources they apply to) and the shop periods. The window edits copies; a pattern
// reaches ExceptionPatterns only when stored (" Sa&ve", "Temp Sa&ve"), and the file
// buttons write what is stored to the input database.
#include "common/GridTable.h"
#include "gui/WindowController.h"

#include <QPointer>

class CalExceptionsView;
class GridView;
class QListWidget;

class frmCalExceptionsWrkr : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmCalExceptionsWrkr;
    enum class EditState { None, New, Chosen };

    frmCalExceptionsWrkr(ProgramState& state, WindowRegistry& registry);

    // Answered for the input load and the scheduling run; the window is not shown.
    bool LoadCalendarExceptions();
    void GenerateNewCalendarForExceptions();

    // The periods of the shown worker pattern and of the shop (ExceptionPeriodColumn).
    GridTable PatternTable;
    GridTable ShopTable;

    EditState editState() const { return editState_; }
    // The element of ExceptionPatterns shown: a chosen pattern's, 0 for a new one.
    int shownPattern() const { return shownPattern_; }

    // Shows pattern `entry` of the pattern list (element entry + 1) as chosen.
    void choosePattern(int entry);
    void ShowShopExceptions();
    void ShowExceptionPattern();
    bool AddNewPattern();
    // Stores the shown worker pattern; `stored` gets its element.
    bool StorePatternFromGrid(int& stored);
    bool ValidatePatternRows();
    bool ValidateShopRows();
    bool StoreShopPatternFromGrid();

    void cmdAddNewPattern_Click();
    void cmdTempSave_Click();
    void cmdDeletePattern_Click();
    void cmdForwardSelection_Click();
    void cmdBackwardSelection_Click();
    void cmdForwardAll_Click();
    void cmdBackwardAll_Click();
    void cmdSaveSingleCalExceptionToFile_Click();
    void cmdSaveAllToFile_Click();
    void cmdSavePatternShop_Click();
    void cmdSaveCalExceptionToFileShop_Click();
    void cmdClose_Click();
    // The date picker of a Start Time or End Time cell of either grid.
    void pickPeriodDate(GridView& grid, GridTable& table, int row, int column);

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPeriodColumns(GridView& grid, GridTable& table);
    void fillResourceList(QListWidget& list, const std::vector<int>& resources);
    void moveSelected(QListWidget& from, QListWidget& to);
    void moveAll(QListWidget& from, QListWidget& to);
    static void sortList(QListWidget& list);
    static std::vector<int> listResources(const QListWidget& list);
    static QStringList listIds(const QListWidget& list);
    bool validateRows(GridView& grid, GridTable& table, const QString& suffix);
    bool commitGrids();
    void setThreeBlankRows();

    QPointer<CalExceptionsView> ui_;
    EditState editState_ = EditState::None;
    int shownPattern_ = 0;
};
