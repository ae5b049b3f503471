#pragma once
// "Setup Times": the sequence-dependent setup times the next run uses, edited in place;
// tasks and part numbers are picked from lists, Save writes them to the input database.
#include "gui/WindowController.h"
#include "planning/SetupTimesView.h"

#include <QPointer>
#include <QString>

class frmSetupTimes : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmSetupTimes;

    frmSetupTimes(ProgramState& state, WindowRegistry& registry);
    ~frmSetupTimes() override;

    QString strTask; // the task last picked from the task list
    QString strPrt;  // the part number last picked from the part list

    // Fills both pick lists: the last run's part numbers and the operations' distinct
    // task descriptions.
    bool FindDistinctTasks();
    bool SaveSetupTimes();

    SetupTimesView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void cellButtonClicked(int row, int column);
    void taskPicked(const QString& task);
    void partPicked(const QString& part);
    void headerClicked(int column);
    void hideLists();
    // A row the planner added gets its number and no indices yet.
    void numberNewRow(int row);

    QPointer<SetupTimesView> ui_;
    int pickRow_ = -1; // the cell whose button was clicked last
    int pickColumn_ = -1;
};
