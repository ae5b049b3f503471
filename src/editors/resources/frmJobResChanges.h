#pragma once
// The what-if block changes, modal: one common value of the ticked fields is set on
// every row selected (as a whole row) in the Data Input window's work-order grid
// ("JOBINFO") or the resources editor's resource grid ("RESINFO"). "&Close" applies;
// the close box applies nothing.
#include "gui/WindowController.h"

#include <QPointer>

class JobResChangesView;

class frmJobResChanges : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmJobResChanges;
    static inline const QString JobContext = QStringLiteral("JOBINFO");
    static inline const QString ResourceContext = QStringLiteral("RESINFO");

    frmJobResChanges(ProgramState& state, WindowRegistry& registry);
    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // Which grid and table the changes go to; set before showing.
    QString strContext;

    // The values last read from the fields.
    int CommonPriority = 0;
    QString ReleaseDate;
    QString DueDate;
    int ScheduleDecision = 1; // 1 no change, -1 schedule, 0 do not schedule
    int ResAvailable = 1;     // 1 no change, -1 available, 0 unavailable
    QString AvailableDate;
    int ResCalNum = 0;
    float Capty = 0.0f;

    void cmdClose_Click();

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void ApplyBlockChanges();
    void applyJobChanges();
    void applyResourceChanges();

    QPointer<JobResChangesView> ui_;
};
