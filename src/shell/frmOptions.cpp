/*
 * Moves the options between the program state and the Options window's controls. onLoaded shows
 * optionEntries, and onUnloading reads the controls back into an OptionEntries and stores it, with
 * a message when storing fails. The two start-time buttons change the work orders in JobTable, and
 * only after the input is collected. OpenPDFfile passes a regular file's absolute path to the
 * opener given at construction.
 */
#include "shell/frmOptions.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/SetupTimesReader.h"
#include "shell/OptionEntries.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void showEntries(OptionsView& v, const OptionEntries& e)
{
    // The time unit is kept in seconds: 1 for seconds, 60 for minutes, 3600 for hours.
    v.optSecond->setChecked(e.timeUnit == 1);
    v.optMinute->setChecked(e.timeUnit == 60);
    v.optHour->setChecked(e.timeUnit == 3600);
    v.txtNofCalCycles->setText(e.calendarCycles);
    v.txtCutoffDays->setText(e.cutoffDays);
    // Neither method shows for a value that is no method; exclusive buttons could not
    // be cleared otherwise.
    v.optMethod1->setAutoExclusive(false);
    v.optMethod2->setAutoExclusive(false);
    v.optMethod1->setChecked(e.wipMethod == 1);
    v.optMethod2->setChecked(e.wipMethod == 2);
    v.optMethod1->setAutoExclusive(true);
    v.optMethod2->setAutoExclusive(true);
    v.txtWaitingTimeLimit->setText(e.waitingTimeLimit);
    v.txtStartBeforeDuedate->setText(e.startBeforeDue);
    v.chkWT_until_DD->setChecked(e.waitUntilDueDate);
    v.optDateMmddyyyy->setChecked(!e.dayFirst);
    v.optDateDdmmyyyy->setChecked(e.dayFirst);
    v.chkDelayMaterial->setChecked(e.delayDueToMaterial);
    v.chkAddFixedQtyToDemand->setChecked(e.addFixedQtyToDemand);
    v.txtAccuracy->setText(e.accuracy);
    v.txtMaxIntv->setText(e.maxInterval);
    v.txtRunLength->setText(e.runLength);
    v.txtFixedLeadTime->setText(e.fixedLeadTimeDays);
    v.chkReprioritizeByDD->setChecked(e.reprioritizeByDueDate);
}

OptionEntries readEntries(const OptionsView& v)
{
    OptionEntries e;
    // When neither seconds nor minutes is checked, hours (3600) is read back. The WIP method is
    // read as 0 when neither method button is checked.
    e.timeUnit = v.optSecond->isChecked() ? 1 : v.optMinute->isChecked() ? 60 : 3600;
    e.calendarCycles = v.txtNofCalCycles->text();
    e.cutoffDays = v.txtCutoffDays->text();
    e.wipMethod = v.optMethod1->isChecked() ? 1 : v.optMethod2->isChecked() ? 2 : 0;
    e.waitingTimeLimit = v.txtWaitingTimeLimit->text();
    e.startBeforeDue = v.txtStartBeforeDuedate->text();
    e.waitUntilDueDate = v.chkWT_until_DD->isChecked();
    // Dates count as day-first only when dd/mm/yyyy is checked.
    e.dayFirst = v.optDateDdmmyyyy->isChecked();
    e.delayDueToMaterial = v.chkDelayMaterial->isChecked();
    e.addFixedQtyToDemand = v.chkAddFixedQtyToDemand->isChecked();
    e.accuracy = v.txtAccuracy->text();
    e.maxInterval = v.txtMaxIntv->text();
    e.runLength = v.txtRunLength->text();
    e.fixedLeadTimeDays = v.txtFixedLeadTime->text();
    e.reprioritizeByDueDate = v.chkReprioritizeByDD->isChecked();
    return e;
}

} // namespace

frmOptions::frmOptions(ProgramState& state, WindowRegistry& registry, DocumentOpener openDocument)
    : WindowController(Id, state, registry), openDocument_(std::move(openDocument))
{
}

frmOptions::~frmOptions() = default;

QWidget* frmOptions::createView()
{
    auto* v = new OptionsView;
    ui_ = v;
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(v->cmdSetCommonESTime, &QPushButton::clicked, this, [this] { cmdSetCommonESTime_Click(); });
    connect(v->cmdSetStartTimeOptionsAsEST, &QPushButton::clicked, this,
            [this] { cmdSetStartTimeOptionsAsEST_Click(); });
    return v;
}

void frmOptions::onLoaded()
{
    showEntries(*ui_, optionEntries(state()));
}

void frmOptions::onUnloading()
{
    // However the window closes, what it shows becomes the options.
    if (!storeOptionEntries(state(), readEntries(*ui_)))
        state().dialogs().messageBox(QStringLiteral("Error found in options"));
}

// Sets every work order's release date to the start time, parsed from StartTimeText with the
// state's day order. A start time that does not parse returns without a message, unlike input that
// is not yet collected.
void frmOptions::cmdSetCommonESTime_Click()
{
    ProgramState& s = state();
    if (s.InputCollected != TruthTrue) {
        s.dialogs().messageBox(QStringLiteral("Input not yet collected"));
        return;
    }
    const std::optional<DateSerial> start = parseDateTime(s.StartTimeText, s.DayFirstDates);
    if (!start)
        return;
    const QDateTime release = fromSerial(*start);
    for (int r = 0; r < s.JobTable.rowCount(); ++r)
        s.JobTable.setValue(r, JobColumn::ReleaseDate, release);
    // The Data Input grid is redrawn so it shows the new release dates.
    s.windows().refreshJobGrid();
}

void frmOptions::cmdSetStartTimeOptionsAsEST_Click()
{
    ProgramState& s = state();
    if (s.InputCollected == TruthTrue)
        ApplyJobDateOverrides(s);
    else
        s.dialogs().messageBox(QStringLiteral("Input not yet collected ") + QStringLiteral("\r\n") +
                               QStringLiteral("for changing job release times"));
}

bool frmOptions::OpenPDFfile(const QString& strFlName)
{
    // The document opens in the desktop's viewer; nothing of its name reaches a command line.
    const QFileInfo file(strFlName);
    // False when the path is no regular file or no opener was given. The opener always gets the
    // absolute path.
    if (!file.isFile() || !openDocument_)
        return false;
    return openDocument_(file.absoluteFilePath());
}
