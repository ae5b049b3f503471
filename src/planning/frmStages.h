#pragma once
// "Production Stages": the numbered stages of the shop's flow, checked and saved to the
// input database; a successful save makes them the program's stages.
#include "common/GridTable.h"
#include "gui/WindowController.h"
#include "planning/StagesView.h"

#include <QPointer>

class frmStages : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmStages;

    frmStages(ProgramState& state, WindowRegistry& registry);
    ~frmStages() override;

    // "" when the stage table is valid, otherwise its findings (see StageValidation).
    QString ValidateStageData();

    const GridTable& stageTable() const { return stages_; }
    StagesView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void cmdSort_Click();
    void cmdSave_Click();

    QPointer<StagesView> ui_;
    GridTable stages_;
};
