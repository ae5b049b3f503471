/*
 * Applies one common value to many rows. `strContext` picks the path: JOBINFO reads the job fields
 * into a `JobBlockChanges`, RESINFO reads the resource fields into a `ResourceBlockChanges`. That
 * record and the whole rows selected in the Data Input job grid or the resources grid go to the
 * matching apply function. The grid is then bound again and refreshed. Any exception shows
 * `BlockChangeError`, and any other context applies nothing.
 */
#include "editors/resources/frmJobResChanges.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "editors/resources/BlockChanges.h"
#include "editors/resources/JobResChangesView.h"
#include "editors/resources/frmResources.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "shell/frmFileInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmJobResChanges::frmJobResChanges(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmJobResChanges::createView()
{
    auto* v = new JobResChangesView;
    ui_ = v;
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    return v;
}

void frmJobResChanges::onLoaded()
{
    ui_->showContext(strContext);
    ui_->adjustSize();
}

void frmJobResChanges::cmdClose_Click()
{
    // Runs before `unload()` because `ApplyBlockChanges` returns at once when the window is no
    // longer loaded, and it reads the fields from `ui_`.
    ApplyBlockChanges();
    unload();
}

void frmJobResChanges::ApplyBlockChanges()
{
    if (!isLoaded())
        return;
    try {
        if (strContext == JobContext)
            applyJobChanges();
        else if (strContext == ResourceContext)
            applyResourceChanges();
    } catch (...) {
        state().dialogs().messageBox(BlockChangeError);
    }
}

void frmJobResChanges::applyJobChanges()
{
    JobResChangesView& v = *ui_;
    JobBlockChanges c;
    c.priority = v.chkCommonPriority->isChecked();
    c.priorityText = v.txtPriority->text();
    c.releaseDate = v.chkReleaseDate->isChecked();
    c.releaseDateText = ReleaseDate = v.txtReleaseDate->text();
    c.dueDate = v.chkDueDate->isChecked();
    c.dueDateText = DueDate = v.txtDueDate->text();
    // With neither option picked, the tick is cleared so `ScheduleDecision` stays 1 (no change);
    // with the tick and Schedule it becomes -1, with the tick and the other option 0.
    if (!v.optSchedule->isChecked() && !v.optNoSchedule->isChecked())
        v.chkJobScheduleDecision->setChecked(false);
    ScheduleDecision = 1;
    if (v.chkJobScheduleDecision->isChecked())
        ScheduleDecision = v.optSchedule->isChecked() ? -1 : 0;
    c.scheduleDecision = ScheduleDecision;

    GridView* grid = registry().get<frmFileInput>().jobGrid();
    // With no grid there are no rows; the apply call still runs with the empty list.
    const std::vector<int> rows = grid ? grid->selectedWholeRows() : std::vector<int>{};
    const QString error = ApplyJobBlockChanges(state().JobTable, rows, c);
    if (!error.isEmpty()) {
        state().dialogs().messageBox(error);
        return;
    }
    // Read only after the apply reported no error; "12 high" would give 12.
    CommonPriority = int(*toInteger(leadingNumber(c.priorityText)));
    if (grid) {
        grid->bind(&state().JobTable);
        grid->refresh();
    }
}

void frmJobResChanges::applyResourceChanges()
{
    JobResChangesView& v = *ui_;
    ResourceBlockChanges c;
    c.calendar = v.chkResCalNum->isChecked();
    c.calendarText = v.txtResCalNum->text();
    c.availableDate = v.chkAvailableDate->isChecked();
    c.availableDateText = AvailableDate = v.txtAvailableDate->text();
    c.capacity = v.chkCapacity->isChecked();
    c.capacityText = v.txtCapacity->text();
    if (!v.optAvailable->isChecked() && !v.optUnavailable->isChecked())
        v.chkResAvailability->setChecked(false);
    ResAvailable = 1;
    if (v.chkResAvailability->isChecked())
        ResAvailable = v.optAvailable->isChecked() ? -1 : 0;
    c.available = ResAvailable;

    GridView* grid = registry().get<frmResources>().resourcesGrid();
    const std::vector<int> rows = grid ? grid->selectedWholeRows() : std::vector<int>{};
    // The resource apply also gets the day-first setting, which it needs to read the
    // available-date text.
    const QString error = ApplyResourceBlockChanges(state().ResourceTable, rows, c, state().DayFirstDates);
    if (!error.isEmpty()) {
        state().dialogs().messageBox(error);
        return;
    }
    ResCalNum = int(*toInteger(leadingNumber(c.calendarText)));
    // `Capty` takes the leading number of the capacity text, like `ResCalNum` above.
    Capty = float(leadingNumber(c.capacityText));
    if (grid) {
        grid->bind(&state().ResourceTable);
        grid->refresh();
    }
}
