/*
 * Builds the block-change dialog: a wrapping note label, eight check box and input pairs in a
 * two-column grid, and a row of Commit, Delete and Exit buttons. Each input starts disabled and
 * follows its check box through the toggled signal, so ticking enables it and unticking disables
 * it again. The row-selection input is a group box holding the Select and Unselect radio buttons,
 * and the routing input is an editable combo box. No button is connected here; the widgets are
 * public members for the code that runs the dialog.
 */
#include "planning/PlanBlockChangesView.h"

#include "gui/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Builds a captioned check box that is owned by parent and passes it through named with its object
// name.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption)
{
    return named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

QLineEdit* field(QWidget* parent, const char* name)
{
    return named(new QLineEdit(parent), name);
}

} // namespace

PlanBlockChangesView::PlanBlockChangesView()
{
    setWindowTitle(QStringLiteral("Block Changes"));
    lblNote = named(new QLabel(this), "lblNote");
    lblNote->setWordWrap(true);

    chkRoutingID = checkBox(this, "chkRoutingID", "Routing ID");
    cmbRoutingID = named(new QComboBox(this), "cmbRoutingID");
    cmbRoutingID->setEditable(true);
    // Typed text stays in the edit line; NoInsert keeps it from being added to the list of
    // choices.
    cmbRoutingID->setInsertPolicy(QComboBox::NoInsert);
    chkPartNumber = checkBox(this, "chkPartNumber", "Part Number");
    txtPartNumber = field(this, "txtPartNumber");
    chkQty = checkBox(this, "chkQty", "Qty");
    txtQty = field(this, "txtQty");
    chkReleaseDate = checkBox(this, "chkReleaseDate", "Release Date");
    txtReleaseDate = field(this, "txtReleaseDate");
    chkDueDate = checkBox(this, "chkDueDate", "Due Date");
    txtDueDate = field(this, "txtDueDate");
    chkCount = checkBox(this, "chkCount", "Count");
    txtCount = field(this, "txtCount");
    chkPriority = checkBox(this, "chkPriority", "Priority");
    txtPriority = field(this, "txtPriority");
    chkSelected = checkBox(this, "chkSelected", "Row Selection");
    // The group box is the row-selection input, so disabling it also disables both radio buttons
    // inside it.
    fraSelected = named(new QGroupBox(this), "fraSelected");
    optSelected = named(new QRadioButton(QStringLiteral("Select"), fraSelected), "optSelected");
    optUnselected = named(new QRadioButton(QStringLiteral("Unselect"), fraSelected), "optUnselected");
    // Neither option starts checked; the two are exclusive because they share the group box as
    // their parent.
    auto* options = new QHBoxLayout(fraSelected);
    options->addWidget(optSelected);
    options->addWidget(optUnselected);
    options->addStretch();

    // The order of this list is the order of the grid rows, from top to bottom.
    const std::pair<QCheckBox*, QWidget*> rows[] = {
        {chkRoutingID, cmbRoutingID},     {chkPartNumber, txtPartNumber}, {chkQty, txtQty},
        {chkReleaseDate, txtReleaseDate}, {chkDueDate, txtDueDate},       {chkCount, txtCount},
        {chkPriority, txtPriority},       {chkSelected, fraSelected},
    };
    auto* fields = new QGridLayout;
    int r = 0;
    for (const auto& [box, input] : rows) {
        fields->addWidget(box, r, 0);
        fields->addWidget(input, r++, 1);
        // Disabled to match the unticked box; a box ticked later enables its input through
        // toggled.
        input->setEnabled(false);
        QObject::connect(box, &QCheckBox::toggled, input, &QWidget::setEnabled);
    }
    // Only the input column stretches, so the check box captions keep their width.
    fields->setColumnStretch(1, 1);

    cmdCommit = named(new QPushButton(QStringLiteral("&Commit"), this), "cmdCommit");
    cmdDelete = named(new QPushButton(QStringLiteral("&Delete Selected Rows"), this), "cmdDelete");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCommit);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    // Passing this makes the outer layout the widget's own; the inner layouts become its children
    // through addLayout.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNote);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
}
