/*
 * Builds the Save Options page and puts it inside this scroll area. A grid lists the five file
 * check boxes: the first shares its row with the file-name box and browse button, and each of the
 * others sits beside a label naming its file. Below the grid come the Report Type group and a
 * right-aligned Save and Exit row. Every file box starts ticked and Normal is the chosen report
 * type.
 */
#include "output/SaveOptionsView.h"

#include "gui/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Every file box is created ticked, so by default all five outputs are selected.
QCheckBox* ticked(QWidget* parent, const char* name, const char* caption)
{
    auto* c = named(new QCheckBox(QString::fromLatin1(caption), parent), name);
    c->setChecked(true);
    return c;
}

QLabel* label(QWidget* parent, const char* name, const char* caption)
{
    return named(new QLabel(QString::fromLatin1(caption), parent), name);
}

} // namespace

SaveOptionsView::SaveOptionsView()
{
    setWindowTitle(QStringLiteral("Save Options"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;

    Label1 = label(page, "Label1", "Output to be saved");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    txtFileName = named(new QLineEdit(page), "txtFileName");
    cmdSelectFile = named(new QPushButton(QStringLiteral("..."), page), "cmdSelectFile");
    // The browse button is fixed to the width of four dots plus 16 pixels, so it stays narrow
    // while the name box takes the spare width.
    cmdSelectFile->setFixedWidth(cmdSelectFile->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    chkProjectSummary = ticked(page, "chkProjectSummary", "Schedule Summary by Orders");
    chkResourceSummary = ticked(page, "chkResourceSummary", "Resource Summary");
    chkProjectSchedules = ticked(page, "chkProjectSchedules", "All Order Schedules");
    chkResSchedules = ticked(page, "chkResSchedules", "All Resource Schedules");
    chkGroupSchedules = ticked(page, "chkGroupSchedules", "All Group Schedules");
    Label2 = label(page, "Label2", "ResourceSummary.csv");
    Label3 = label(page, "Label3", "OrderSchedules.csv");
    Label4 = label(page, "Label4", "ResourceSchedules.csv");
    Label5 = label(page, "Label5", "GroupSchedules.csv");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), page), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), page), "cmdClose");

    fraReportType = named(new QGroupBox(QStringLiteral("Report Type"), page), "fraReportType");
    optPivot = named(new QRadioButton(QStringLiteral("Pivot Table"), fraReportType), "optPivot");
    optNormalized = named(new QRadioButton(QStringLiteral("Normal"), fraReportType), "optNormalized");
    // The two radio buttons share the group box as parent, so Qt makes them exclusive; Normal is
    // the one chosen at start.
    optNormalized->setChecked(true);
    cmdSaveProdPlan =
        named(new QPushButton(QStringLiteral("Save Production Plan"), fraReportType), "cmdSaveProdPlan");
    auto* plan = new QHBoxLayout(fraReportType);
    plan->addWidget(optPivot);
    plan->addWidget(optNormalized);
    plan->addStretch(1);
    plan->addWidget(cmdSaveProdPlan);

    // The files: each box with the file it writes; the summary's file is named in the box.
    auto* files = new QGridLayout;
    // Only column 1 stretches, so the file-name box and the file labels in that column take any
    // extra width.
    files->setColumnStretch(1, 1);
    // The heading spans all three columns of row 0.
    files->addWidget(Label1, 0, 0, 1, 3);
    files->addWidget(chkProjectSummary, 1, 0);
    files->addWidget(txtFileName, 1, 1);
    files->addWidget(cmdSelectFile, 1, 2);
    const std::pair<QCheckBox*, QLabel*> further[] = {{chkResourceSummary, Label2},
                                                      {chkProjectSchedules, Label3},
                                                      {chkResSchedules, Label4},
                                                      {chkGroupSchedules, Label5}};
    // Rows 0 and 1 hold the heading and the summary, so the further boxes take rows 2 to 5; each
    // label spans columns 1 and 2, under the name box and browse button.
    int row = 2;
    for (const auto& [box, name] : further) {
        files->addWidget(box, row, 0);
        files->addWidget(name, row, 1, 1, 2);
        ++row;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(files);
    layout->addSpacing(8);
    layout->addWidget(fraReportType);
    // The stretch pushes the Save and Exit row to the bottom when the page is taller than its
    // contents.
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The page is set last, once its layout is complete; with setWidgetResizable on, it follows
    // the viewport's size and scrolls only when the viewport is smaller than it needs.
    setWidget(page);
}
