#pragma once
// Everything the core asks of the user interface goes through this interface: the GUI
// implements it with real dialogs and windows, tests with a scripted fake. Texts are
// the system's own and passed as they stand.
#include <QString>
#include <QStringList>
#include <optional>

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class Answer { Yes, No, Cancel };

class UiService
{
public:
    virtual ~UiService() = default;

    virtual void messageBox(const QString& text, const QString& title = QString(),
                            MsgIcon icon = MsgIcon::None) = 0;
    virtual bool askYesNo(const QString& text, const QString& title = QString()) = 0;
    virtual Answer askYesNoCancel(const QString& text, const QString& title = QString()) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title = QString(),
                                            const QString& defaultText = QString()) = 0;
    // kind "XLS", "ACC", "CSV", "DAT" or "OUT"; mode "open" or "save". Empty when cancelled.
    virtual QString showFileDialog(const QString& kind, const QString& mode, const QString& defaultName) = 0;
    // The date and time picker: nullopt when closed without a change.
    virtual std::optional<double> pickDate(double initial) = 0;
    // A modal picker (the Locate list and the like): the chosen item, nullopt when none.
    virtual std::optional<QString> pickItem(const QString& picker, const QStringList& items) = 0;

    // The hourglass pointer, kept on a count so nested work restores correctly.
    virtual void setBusy(bool busy) = 0;
    // Progress of long work: percent 0..100; done() hides it.
    virtual void showProgress(const QString& text, int percent) = 0;
    virtual void hideProgress() = 0;

    // Main window status bar panels (1-based, as the status bar numbers them).
    virtual void setStatusPanel(int panel, const QString& text) = 0;

    // Window requests by window name ("frmSimOutput", "frmJobsChart" ...).
    virtual void showWindow(const QString& window) = 0;
    virtual void unloadWindow(const QString& window) = 0;
    // A public method of a window the core cannot see (for example a chart's redraw).
    // Returns false when the window does not answer it.
    virtual bool callWindow(const QString& window, const QString& method, int argument = 0) = 0;
    // A control's visibility or caption that the core changes (wait labels, menu items).
    virtual void setControlVisible(const QString& window, const QString& control, bool visible) = 0;
    virtual void setControlText(const QString& window, const QString& control, const QString& text) = 0;
};

// Answers every question with its default and shows nothing: for the headless tools.
class SilentUiService : public UiService
{
public:
    void messageBox(const QString&, const QString&, MsgIcon) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString showFileDialog(const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<double> pickDate(double) override { return std::nullopt; }
    std::optional<QString> pickItem(const QString&, const QStringList&) override { return std::nullopt; }
    void setBusy(bool) override {}
    void showProgress(const QString&, int) override {}
    void hideProgress() override {}
    void setStatusPanel(int, const QString&) override {}
    void showWindow(const QString&) override {}
    void unloadWindow(const QString&) override {}
    bool callWindow(const QString&, const QString&, int) override { return false; }
    void setControlVisible(const QString&, const QString&, bool) override {}
    void setControlText(const QString&, const QString&, const QString&) override {}
};

// Shows the busy pointer for the life of a scope, on every exit.
class BusyScope
{
public:
    explicit BusyScope(UiService& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyScope() { ui_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    UiService& ui_;
};
