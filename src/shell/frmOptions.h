#pragma once
// "Options": the general options and display settings, changed in memory until the
// program ends. Filled from the options when it opens, stored back when it closes.
// Modal. Also holds the command that makes the schedule start every work order's
// release date, and opens a work order's part document.
#include "gui/WindowController.h"
#include "shell/OptionsView.h"

#include <QPointer>
#include <QString>
#include <functional>

class frmOptions : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmOptions;

    using DocumentOpener = std::function<bool(const QString& path)>;
    frmOptions(ProgramState& state, WindowRegistry& registry, DocumentOpener openDocument);
    ~frmOptions() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // Applies the release and due dates of the date-override table to the work orders.
    void cmdSetStartTimeOptionsAsEST_Click();
    // Opens a part document in the desktop's viewer; false when it is no file or could
    // not be opened (the caller reports it).
    bool OpenPDFfile(const QString& strFlName);
    void setDocumentOpener(DocumentOpener openDocument) { openDocument_ = std::move(openDocument); }

    OptionsView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;
    void onUnloading() override;

private:
    void cmdSetCommonESTime_Click();

    QPointer<OptionsView> ui_;
    DocumentOpener openDocument_;
};
