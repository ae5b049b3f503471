/*
 * Builds the plan-by-quantity window: a row of plan file commands and a row of work-order
 * generation options on the left, three hint labels and Exit on the right, and the plan grid
 * filling the rest. Replace and Add share one button group, so only one is checked at a time, and
 * Replace starts checked. Simulation starts ticked and the replicate count starts at 5. No signal
 * is connected here; the widgets are public for the owning window.
 */
#include "planning/PlanByQtyView.h"

#include "gui/GridView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Works for any widget type with a (caption, parent) constructor; for a line edit, the caption
// becomes its starting text.
template <typename T> T* named(QWidget* parent, const char* name, const QString& caption)
{
    auto* w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* hint(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    // Word wrap lets the long hints break inside the narrow hints column.
    label->setWordWrap(true);
    return label;
}

} // namespace

PlanByQtyView::PlanByQtyView(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Production Plan by Quantity"));

    cmdRestore = named<QPushButton>(this, "cmdRestore", QStringLiteral("&Restore"));
    cmdSave = named<QPushButton>(this, "cmdSave", QStringLiteral("&Save to File"));
    cmdExcelInput = named<QPushButton>(this, "cmdExcelInput", QStringLiteral("Excel Input"));
    lblWait = named<QLabel>(this, "lblWait", QStringLiteral("Wait"));
    // Created hidden.
    lblWait->hide();
    cmdClose = named<QPushButton>(this, "cmdClose", QStringLiteral("&Exit"));

    cmdGenerateJobs = named<QPushButton>(this, "cmdGenerateJobs", QStringLiteral("&Generate WO"));
    cmdGenerateJobs->setToolTip(QStringLiteral("  Generate Work Orders  "));
    chkSimulate = named<QCheckBox>(this, "chkSimulate", QStringLiteral("And Simulate"));
    chkSimulate->setChecked(true);
    auto* lblRunCount = new QLabel(QStringLiteral("Replicates"), this);
    // The count field begins with the text 5.
    txtRunCount = named<QLineEdit>(this, "txtRunCount", QStringLiteral("5"));
    // Narrowed to the width of eight digits in the current font.
    txtRunCount->setMaximumWidth(txtRunCount->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    lblRunCount->setBuddy(txtRunCount);
    optReplace = named<QRadioButton>(this, "optReplace", QStringLiteral("Replace"));
    optAdd = named<QRadioButton>(this, "optAdd", QStringLiteral("Add"));
    optReplace->setChecked(true);
    // The group makes the two options exclusive and is owned by the view, so it lives as long as
    // the view does.
    auto* mode = new QButtonGroup(this);
    mode->addButton(optReplace);
    mode->addButton(optAdd);

    TDBGplan = new GridView(this);
    TDBGplan->setObjectName(QStringLiteral("TDBGplan"));

    auto* plan = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdRestore, cmdSave, cmdExcelInput, lblWait})
        plan->addWidget(w);
    plan->addStretch();

    auto* generation = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdGenerateJobs, chkSimulate, lblRunCount, txtRunCount,
                                                      optReplace, optAdd})
        generation->addWidget(w);
    generation->addStretch();

    auto* commands = new QVBoxLayout;
    commands->addLayout(plan);
    commands->addLayout(generation);

    auto* hints = new QVBoxLayout;
    hints->setSpacing(0);
    hints->addWidget(hint(this, "Click on column header for sorting"));
    hints->addWidget(hint(this, "For block changes select rows and right click on table"));
    hints->addWidget(hint(this, "Unselected rows will be ignored in job generation."));
    hints->addStretch();

    auto* exit = new QVBoxLayout;
    exit->addWidget(cmdClose);
    exit->addStretch();

    auto* top = new QHBoxLayout;
    // Stretch factor 1 gives the command rows all spare width, while the hints and Exit keep their
    // natural size.
    top->addLayout(commands, 1);
    top->addSpacing(12);
    top->addLayout(hints);
    top->addLayout(exit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Stretch factor 1 gives the plan grid all spare height under the top strip.
    layout->addWidget(TDBGplan, 1);
}
