/*
 * Runs the modal block-change dialog. onLoaded fills the routing list from the template names, and
 * each button sets ChangeStatus before unloading, so the plan window reads the result once the
 * dialog has gone. Commit copies every field and check box into the inherited PlanBlockChanges
 * values and sets ChangeStatus to 1. Delete sets -1 only after a yes. Exit, a refused delete and
 * the close box leave 0. closedByButton_ tells onUnloading whether a button has already set the
 * status.
 */
#include "planning/frmPlanBlockChanges.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "editors/resources/BlockChanges.h"
#include "planning/PlanBlockChangesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmPlanBlockChanges::frmPlanBlockChanges(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmPlanBlockChanges::~frmPlanBlockChanges() = default;

QWidget* frmPlanBlockChanges::createView()
{
    auto* v = new PlanBlockChangesView;
    ui_ = v;
    connect(v->cmdCommit, &QPushButton::clicked, this, [this] { cmdCommit_Click(); });
    connect(v->cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    return v;
}

void frmPlanBlockChanges::onLoaded()
{
    closedByButton_ = false;
    PlanBlockChangesView& v = *ui_;
    v.lblNote->setText(
        QStringLiteral("To make an entry anywhere in this window, check the corresponding checkbox first."));
    const QStringList& names = state().TemplateNames;
    v.cmbRoutingID->clear();
    // Entry 0 of TemplateNames is skipped, so the list holds the names from index 1 on; an empty
    // list leaves no current item (-1).
    v.cmbRoutingID->addItems(names.mid(1));
    v.cmbRoutingID->setCurrentIndex(v.cmbRoutingID->count() > 0 ? 0 : -1);
    v.adjustSize();
}

void frmPlanBlockChanges::onUnloading()
{
    // The close box bypasses close(), so the flag is still false here and the result is reset to
    // "no change".
    if (!closedByButton_)
        ChangeStatus = 0;
}

void frmPlanBlockChanges::cmdCommit_Click()
{
    CollectBlockChanges();
    close();
}

void frmPlanBlockChanges::cmdDelete_Click()
{
    // Reset before asking, so a "no" closes with no change rather than with the status of the
    // previous closing.
    ChangeStatus = 0;
    if (state().dialogs().askYesNo(QStringLiteral("Are you sure to delete selected rows in Plan table?")))
        ChangeStatus = -1;
    close();
}

void frmPlanBlockChanges::cmdClose_Click()
{
    ChangeStatus = 0;
    close();
}

void frmPlanBlockChanges::CollectBlockChanges()
{
    // Reset first, so an early return (window not loaded, bad count) closes with no change and the
    // plan window applies nothing.
    ChangeStatus = 0;
    if (!isLoaded())
        return;
    PlanBlockChangesView& v = *ui_;
    // Every field is read, ticked or not; a count no Integer holds stops the commit.
    const std::optional<std::int16_t> count = toInteger(leadingNumber(v.txtCount->text()));
    if (!count) {
        state().dialogs().messageBox(BlockChangeError);
        return;
    }
    strRouting = v.cmbRoutingID->currentText().trimmed();
    strPartNumber = v.txtPartNumber->text().trimmed();
    // Qty and Priority take the leading number of their text, so "12 pcs" gives 12; unlike the
    // count, a bad value here does not stop the commit.
    Qty1 = float(leadingNumber(v.txtQty->text()));
    strReleaseDate1 = v.txtReleaseDate->text().trimmed();
    strDueDate1 = v.txtDueDate->text().trimmed();
    JbCt = *count;
    Priority1 = float(leadingNumber(v.txtPriority->text()));

    // "Row Selection" without a choice counts as not ticked.
    if (!v.optSelected->isChecked() && !v.optUnselected->isChecked())
        v.chkSelected->setChecked(false);
    if (v.chkSelected->isChecked())
        SelectJobs = v.optSelected->isChecked() ? -1 : 0;

    blnRouting = v.chkRoutingID->isChecked();
    blnPartNumber = v.chkPartNumber->isChecked();
    blnQty = v.chkQty->isChecked();
    blnReleaseDate = v.chkReleaseDate->isChecked();
    blnDueDate = v.chkDueDate->isChecked();
    blnCount = v.chkCount->isChecked();
    blnPriority = v.chkPriority->isChecked();
    blnSelect = v.chkSelected->isChecked();
    ChangeStatus = 1;
}

void frmPlanBlockChanges::close()
{
    // Set before unload, so onUnloading keeps the status this button chose.
    closedByButton_ = true;
    unload();
}
