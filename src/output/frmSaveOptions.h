#pragma once
// The export window "Save Options": writes a finished schedule as CSV files, the
// order summary to the file named in the window and the ticked further files into
// that file's folder. Opening it decides whether the order and group schedule files
// carry the "Actual Hours" column. Other windows call the writers themselves without
// opening it.
#include "gui/WindowController.h"
#include "output/SaveOptionsView.h"

#include <QPointer>
#include <QString>

class frmSaveOptions : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmSaveOptions;

    frmSaveOptions(ProgramState& state, WindowRegistry& registry);
    ~frmSaveOptions() override;

    // The folder of the last saved summary file; set by every Save.
    QString strPath;

    // Writes the summary and the ticked files, as the window shows them; true when
    // every file was written. Loads the window.
    bool SaveOutputInMultipleCSVfiles();

    // The widgets while the window is loaded, nullptr otherwise.
    SaveOptionsView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void cmdSelectFile_Click();
    void cmdSave_Click();
    void cmdSaveProdPlan_Click();

    QPointer<SaveOptionsView> ui_;
};
