/*
 * Lets the user name the summary CSV file and tick further files, then passes that choice to the
 * free function SaveOutputInMultipleCSVfiles. onLoaded proposes OrderScheduleSummary.csv in the
 * program's folder, places the window and runs ComputeHasActualHoursColumn before any save. The
 * member SaveOutputInMultipleCSVfiles reads the widgets, so it loads the window first. It also
 * clears strPath and lets the writer fill it.
 */
#include "output/frmSaveOptions.h"

#include "common/ProgramState.h"
#include "data/ProductionPlanCsv.h"
#include "data/ScheduleCsvExport.h"
#include "data/ScheduleCsvWriters.h"
#include "output/SaveOptionsView.h"
#include "shell/TwipsForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr double WidthTwips = 10500;
constexpr double HeightTwips = 5500;
} // namespace

frmSaveOptions::frmSaveOptions(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmSaveOptions::~frmSaveOptions() = default;

QWidget* frmSaveOptions::createView()
{
    auto* v = new SaveOptionsView;
    ui_ = v;
    connect(v->cmdSelectFile, &QPushButton::clicked, this, [this] { cmdSelectFile_Click(); });
    connect(v->cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(v->cmdSaveProdPlan, &QPushButton::clicked, this, [this] { cmdSaveProdPlan_Click(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmSaveOptions::onLoaded()
{
    ProgramState& s = state();
    ui_->txtFileName->setText(s.programFile(QStringLiteral("OrderScheduleSummary.csv")));
    // The designed size where the document area puts the window, reduced to fit it.
    const QWidget* outer = ui_->parentWidget() ? ui_->parentWidget() : ui_.data();
    // The left and top come from the window's current outer position; only the size is the
    // designed one.
    placeWindow(ui_, leftTwips(outer), topTwips(outer), WidthTwips, HeightTwips);
    ComputeHasActualHoursColumn(s);
}

void frmSaveOptions::cmdSelectFile_Click()
{
    const QString chosen = state().dialogs().showFileDialog(QStringLiteral("CSV"), QStringLiteral("save"),
                                                            ui_->txtFileName->text().trimmed());
    // An empty result from the dialog keeps the name already in the box.
    if (!chosen.isEmpty())
        ui_->txtFileName->setText(chosen);
}

void frmSaveOptions::cmdSave_Click()
{
    ui_->chkProjectSummary->setChecked(true);
    if (SaveOutputInMultipleCSVfiles())
        state().dialogs().messageBox(QStringLiteral("Saving successful"));
}

void frmSaveOptions::cmdSaveProdPlan_Click()
{
    // The pivot option's tick decides the layout argument passed to SaveProductionPlan.
    SaveProductionPlan(state(), ui_->optPivot->isChecked());
}

bool frmSaveOptions::SaveOutputInMultipleCSVfiles()
{
    load();
    SaveOptionsView& v = *ui_;
    strPath.clear();
    const QString name = v.txtFileName->text().trimmed();
    // The trimmed name is written back, so the box shows the exact name used.
    v.txtFileName->setText(name);
    const ScheduleCsvChoice choice{v.chkResourceSummary->isChecked(), v.chkProjectSchedules->isChecked(),
                                   v.chkResSchedules->isChecked(), v.chkGroupSchedules->isChecked()};
    // The leading :: calls the free writer and not this member, which would otherwise call itself.
    return ::SaveOutputInMultipleCSVfiles(state(), name, choice, &strPath);
}
