#pragma once
// The dialogs of the running program: real message boxes, questions, input boxes and
// file dialogs, the registered pickers, the busy pointer, and progress shown where the
// main window puts it.
#include "common/Dialogs.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <functional>

// The filters a file kind offers ("XLS", "ACC", "CSV", "DAT", "OUT", exact upper
// case), the first preselected; nullopt for any other kind.
std::optional<QStringList> fileDialogFilters(const QString& kind);

class GuiDialogs : public Dialogs
{
public:
    using DatePicker = std::function<std::optional<double>(double)>;
    using ItemPicker = std::function<std::optional<int>()>;
    // Shows progress (percent 0..100), or hides it when percent is below 0.
    using ProgressDisplay = std::function<void(const QString& text, int percent)>;

    GuiDialogs() = default;
    ~GuiDialogs() override;
    GuiDialogs(const GuiDialogs&) = delete;
    GuiDialogs& operator=(const GuiDialogs&) = delete;

    // The modal pickers register here when they exist; until then a pick answers
    // "nothing chosen".
    void setDatePicker(DatePicker picker) { datePicker_ = std::move(picker); }
    void setItemPicker(Window picker, ItemPicker f) { itemPickers_[picker] = std::move(f); }
    void setProgressDisplay(ProgressDisplay display) { progress_ = std::move(display); }

    void messageBox(const QString& text, const QString& title, MsgIcon icon) override;
    bool askYesNo(const QString& text, const QString& title) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    bool askOkCancel(const QString& text, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString showFileDialog(const QString& kind, const QString& mode, const QString& defaultName) override;
    std::optional<double> pickDate(double initial) override;
    std::optional<int> pickItem(Window picker) override;
    void setBusy(bool busy) override;
    void showProgress(const QString& text, int percent) override;
    void hideProgress() override;

    int busyDepth() const { return busyDepth_; }

private:
    DatePicker datePicker_;
    QMap<Window, ItemPicker> itemPickers_;
    ProgressDisplay progress_;
    QStringList fileFilters_;
    int busyDepth_ = 0;
    // The window the last answered question belonged to, given the activation back.
    QPointer<QWidget> answeredTo_;
};

// Where dialogs belong, so that they open centred on it: the modal dialog in front,
// else the active window, else the main window that shows.
QWidget* dialogParent();

// Makes `window` the active one again, in front, when it still shows: after a modal box
// or window over it closed, the platform activates the box's parent, the main window or
// nothing, and a window that asked its question would stay behind.
void giveActivationBack(QWidget* window);
