/*
 * Builds the plan-by-periods window: the period grid, its Save button and Exit across the top, the
 * part-number plan grid in the middle, and a bottom row with the read-only operation count, Save
 * Plan, Commit Plan, the Replace or Add choice and the workbook file controls. The file label,
 * path field and select button are created hidden but are still placed in the bottom row. Nothing
 * is connected here.
 */
#include "planning/PlanView.h"

#include "gui/GridView.h"
#include "gui/Named.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PlanView::PlanView(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Production Plan By Periods"));

    TDBGPeriods = named(new GridView(this), "TDBGPeriods");
    cmdSavePeriods = named(new QPushButton(QStringLiteral("Sa&ve"), this), "cmdSavePeriods");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), this), "cmdClose");
    TDBGpartNumbers = named(new GridView(this), "TDBGpartNumbers");

    txtOpsCt = named(new QLineEdit(this), "txtOpsCt");
    // Read-only and centred, because the count is shown to the user and not typed.
    txtOpsCt->setReadOnly(true);
    txtOpsCt->setAlignment(Qt::AlignCenter);
    // Limited to the width of thirteen digits in the current font.
    txtOpsCt->setMaximumWidth(txtOpsCt->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    cmdSavePlanData = named(new QPushButton(QStringLiteral("&Save Plan"), this), "cmdSavePlanData");
    cmdGenerateJobs = named(new QPushButton(QStringLiteral("&Commit Plan"), this), "cmdGenerateJobs");
    optReplace = named(new QRadioButton(QStringLiteral("Replace"), this), "optReplace");
    optAdd = named(new QRadioButton(QStringLiteral("Add"), this), "optAdd");
    // Replace starts checked, and the button group keeps only one of the two checked at a time.
    optReplace->setChecked(true);
    auto* mode = new QButtonGroup(this);
    mode->addButton(optReplace);
    mode->addButton(optAdd);

    lblExcelFile = new QLabel(QStringLiteral("Excel File"), this);
    txtExcelFileName = named(new QLineEdit(this), "txtExcelFileName");
    cmdFileSelect = named(new QPushButton(QStringLiteral("...."), this), "cmdFileSelect");
    cmdFileSelect->setToolTip(QStringLiteral("Select File"));
    // Hidden here but still added to the bottom row below, so showing them needs no layout change.
    for (QWidget* w : std::initializer_list<QWidget*>{lblExcelFile, txtExcelFileName, cmdFileSelect})
        w->hide();

    auto* periodCommands = new QVBoxLayout;
    periodCommands->addWidget(cmdSavePeriods);
    periodCommands->addStretch();

    auto* exit = new QVBoxLayout;
    exit->addWidget(cmdClose);
    exit->addStretch();

    auto* top = new QHBoxLayout;
    // The period grid takes three parts of the top row's spare width and the stretch after the
    // Save column takes two, so the grid does not span the whole window.
    top->addWidget(TDBGPeriods, 3);
    top->addLayout(periodCommands);
    top->addStretch(2);
    top->addLayout(exit);

    auto* commands = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtOpsCt, cmdSavePlanData, cmdGenerateJobs, optReplace, optAdd})
        commands->addWidget(w);
    commands->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{lblExcelFile, txtExcelFileName, cmdFileSelect})
        commands->addWidget(w);

    auto* layout = new QVBoxLayout(this);
    // The top row and the plan grid share spare height in the ratio 1 to 3.
    layout->addLayout(top, 1);
    layout->addWidget(TDBGpartNumbers, 3);
    layout->addLayout(commands);
}
