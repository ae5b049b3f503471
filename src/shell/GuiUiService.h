#pragma once
// The user interface service of the running program: real message boxes, questions,
// input boxes and file dialogs, the busy pointer, and window requests carried to the
// windows of the registry.
#include "common/UiService.h"
#include "shell/WindowRequests.h"

#include <QMap>
#include <functional>

class QWidget;

// The filters a file kind offers ("XLS", "ACC", "CSV", "DAT", "OUT", exact upper
// case), the first preselected; nullopt for any other kind.
std::optional<QStringList> fileDialogFilters(const QString& kind);

class GuiUiService : public UiService
{
public:
    explicit GuiUiService(WindowRegistry& registry);
    ~GuiUiService() override;

    // The modal pickers register here when they exist; until then a pick answers
    // "nothing chosen".
    void setDatePicker(std::function<std::optional<double>(double)> picker)
    {
        datePicker_ = std::move(picker);
    }
    void setItemPicker(const QString& picker, std::function<std::optional<QString>(const QStringList&)> f)
    {
        itemPickers_[picker] = std::move(f);
    }

    void messageBox(const QString& text, const QString& title, MsgIcon icon) override;
    bool askYesNo(const QString& text, const QString& title) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString showFileDialog(const QString& kind, const QString& mode, const QString& defaultName) override;
    std::optional<double> pickDate(double initial) override;
    std::optional<QString> pickItem(const QString& picker, const QStringList& items) override;
    void setBusy(bool busy) override;
    void showProgress(const QString& text, int percent) override { requests_.showProgress(text, percent); }
    void hideProgress() override { requests_.hideProgress(); }
    void setStatusPanel(int panel, const QString& text) override { requests_.setStatusPanel(panel, text); }
    void showWindow(const QString& window) override { requests_.showWindow(window); }
    void unloadWindow(const QString& window) override { requests_.unloadWindow(window); }
    bool callWindow(const QString& window, const QString& method, int argument) override
    {
        return requests_.callWindow(window, method, argument);
    }
    void setControlVisible(const QString& window, const QString& control, bool visible) override
    {
        requests_.setControlVisible(window, control, visible);
    }
    void setControlText(const QString& window, const QString& control, const QString& text) override
    {
        requests_.setControlText(window, control, text);
    }

    int busyDepth() const { return busyDepth_; }

private:
    QWidget* dialogParent() const;

    WindowRequests requests_;
    std::function<std::optional<double>(double)> datePicker_;
    QMap<QString, std::function<std::optional<QString>(const QStringList&)>> itemPickers_;
    QStringList fileFilters_;
    int busyDepth_ = 0;
};
