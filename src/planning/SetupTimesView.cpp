/*
 * Builds the setup-time window: the setup grid on the left, a label over two lists on the right,
 * and a bottom row with the workbook import button, the Replace or Append choice, Save and Exit.
 * The label, both lists, the import button and the option box start hidden, so only the grid, Save
 * and Exit appear at first. The class has no Q_OBJECT and connects nothing itself.
 */
#include "planning/SetupTimesView.h"

#include "gui/GridView.h"
#include "gui/Named.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SetupTimesView::SetupTimesView()
{
    setWindowTitle(QStringLiteral("Setup Times"));
    TDBGsetup = named(new GridView(this), "TDBGsetup");
    // The label's caption starts as Tasks.
    lblTasksOrParts = named(new QLabel(QStringLiteral("Tasks"), this), "lblTasksOrParts");
    lstTasks = named(new QListWidget(this), "lstTasks");
    lstPartNumbers = named(new QListWidget(this), "lstPartNumbers");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), this), "cmdClose");
    cmdExcelImport = named(new QPushButton(QStringLiteral("Import from Excel"), this), "cmdExcelImport");
    fraOption = named(new QGroupBox(QStringLiteral("Option"), this), "fraOption");
    optReplace = named(new QRadioButton(QStringLiteral("Replace"), fraOption), "optReplace");
    optReplace->setToolTip(QStringLiteral("Replace table content with Excel data"));
    // Replace starts checked; the two options are exclusive because they share the group box as
    // their parent.
    optReplace->setChecked(true);
    optAppend = named(new QRadioButton(QStringLiteral("Append"), fraOption), "optAppend");
    optAppend->setToolTip(QStringLiteral("Bring Excel data to the table"));
    auto* options = new QHBoxLayout(fraOption);
    options->addWidget(optReplace);
    options->addWidget(optAppend);
    for (QWidget* w : {static_cast<QWidget*>(lblTasksOrParts), static_cast<QWidget*>(lstTasks),
                       static_cast<QWidget*>(lstPartNumbers), static_cast<QWidget*>(cmdExcelImport),
                       static_cast<QWidget*>(fraOption)})
        w->hide();

    // The two lists take the same place beside the grid; one shows at a time.
    auto* lists = new QVBoxLayout;
    lists->addWidget(lblTasksOrParts);
    lists->addWidget(lstTasks, 1);
    lists->addWidget(lstPartNumbers, 1);

    auto* body = new QHBoxLayout;
    // The grid takes three parts of the width and the list column takes one.
    body->addWidget(TDBGsetup, 3);
    body->addLayout(lists, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdExcelImport);
    buttons->addWidget(fraOption);
    // The stretch pushes Save and Exit to the right end of the row.
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}
