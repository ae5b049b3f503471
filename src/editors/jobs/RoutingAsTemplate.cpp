// The work-order editor's routing saved as a routing template.
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "data/RoutingTemplateRows.h"
#include "data/RoutingValidation.h"
#include "data/TemplatePlanReader.h"
#include "editors/jobs/EditJobView.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/GridView.h"

#include <QComboBox>

namespace {

// Writes one value into the work-order ID column of every routing row; an empty routing is left as
// it is.
void fillWorkOrderColumn(GridTable& routing, const QVariant& value)
{
    for (int r = 0; r < routing.rowCount(); ++r)
        routing.setValue(r, OperationColumn::JobId, value);
}

} // namespace

// The names in the template list, in the list's order; empty while the window has no view.
QStringList frmEditJob::templateComboItems() const
{
    QStringList names;
    for (int i = 0; ui_ && i < ui_->cmbRoutings->count(); ++i)
        names << ui_->cmbRoutings->itemText(i);
    return names;
}

// Commits open grid edits, labels every routing row with the template name, checks the rows, then
// writes them in one transaction. After a good write the templates are reread and the list
// refilled. Returns true only when the write succeeded; a refused check, a failed write or an
// exception all give false.
bool frmEditJob::SaveRoutingToFile(const QString& strRtName, bool blnExistingTemplate)
{
    // An existing template and a new one are saved alike: the name's stored rows, if
    // any, are replaced.
    (void)blnExistingTemplate;
    ProgramState& s = state();
    GridTable& routing = xArrRouting_;
    // Row 0's work-order ID is kept so the routing can be relabelled afterwards; an empty routing
    // keeps a null value.
    const QVariant workOrderId =
        routing.rowCount() > 0 ? routing.value(0, OperationColumn::JobId) : QVariant();
    bool saved = false;
    try {
        commitEdits();
        fillWorkOrderColumn(routing, strRtName);
        if (ValidateRoutingTable(routing, s.dialogs(), s.DayFirstDates,
                                 QStringLiteral("Routing ") + strRtName)) {
            if (ui_)
                ui_->TDBGRoutingInfo->refresh();
            saved = WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
                return WriteTemplateRecords(db, strRtName, routing, s.dialogs(), s.DayFirstDates);
            });
            if (saved) {
                // Rereading the templates first lets the refilled list include the name just
                // written.
                ReadRoutingTemplates(s);
                FillTemplateCombo();
            } else {
                s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Routing not saved to file"),
                                                          s.InputDbConnection.get()));
            }
        }
    } catch (...) {
        saved = false;
    }
    // The routing is the work order's again, whatever happened.
    fillWorkOrderColumn(routing, workOrderId);
    if (ui_)
        ui_->TDBGRoutingInfo->refresh();
    return saved;
}
