#pragma once
// Everything modal that returns an answer goes through this interface: messages,
// questions, the input box, the file dialog, the pickers, the busy pointer and
// progress. The GUI implements it with real dialogs, tests with a scripted fake, the
// command-line tools silently. Texts are the system's own and passed as they stand.
#include "common/WindowRequests.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class Answer { Yes, No, Cancel };

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual void messageBox(const QString& text, const QString& title = QString(),
                            MsgIcon icon = MsgIcon::None) = 0;
    virtual bool askYesNo(const QString& text, const QString& title = QString()) = 0;
    virtual Answer askYesNoCancel(const QString& text, const QString& title = QString()) = 0;
    // An OK/Cancel question: true for OK.
    virtual bool askOkCancel(const QString& text, const QString& title = QString()) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title = QString(),
                                            const QString& defaultText = QString()) = 0;
    // kind "XLS", "ACC", "CSV", "DAT" or "OUT"; mode "open" or "save". Empty when cancelled.
    virtual QString showFileDialog(const QString& kind, const QString& mode, const QString& defaultName) = 0;
    // The date and time picker: nullopt when closed without a change.
    virtual std::optional<double> pickDate(double initial) = 0;
    // A modal item picker (the Locate list), named by its window, over the list the
    // program state's LocateItemType names: the chosen row's own number (its column 0),
    // nullopt when nothing was chosen.
    virtual std::optional<int> pickItem(Window picker) = 0;

    // The hourglass pointer, kept on a count so nested work restores correctly.
    virtual void setBusy(bool busy) = 0;
    // Progress of long work: percent 0..100; hideProgress() ends it.
    virtual void showProgress(const QString& text, int percent) = 0;
    virtual void hideProgress() = 0;
};

// Answers every question with its default and shows nothing: for the headless tools.
class SilentDialogs : public Dialogs
{
public:
    void messageBox(const QString&, const QString&, MsgIcon) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString showFileDialog(const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<double> pickDate(double) override { return std::nullopt; }
    std::optional<int> pickItem(Window) override { return std::nullopt; }
    void setBusy(bool) override {}
    void showProgress(const QString&, int) override {}
    void hideProgress() override {}
};

// The lines a listing message shows before it only counts the rest.
inline constexpr int ListedLines = 20;

// Adds the line `make` builds while a listing message would still show it; past that
// only an empty line is kept, which the message counts, so that a long list costs no
// text (or look-up) for lines nobody sees.
template <typename MakeLine> void appendListed(QStringList& lines, MakeLine make)
{
    lines << (lines.size() < ListedLines ? make() : QString());
}

// One message of a headline and the lines it lists, one per line; a long list is cut after
// `shown` lines with a line saying how many more there are.
inline QString listMessage(const QString& headline, const QStringList& lines, int shown = ListedLines)
{
    QString text = headline;
    for (qsizetype i = 0; i < lines.size() && i < shown; ++i)
        text += QStringLiteral("\r\n") + lines[i];
    if (lines.size() > shown)
        text += QStringLiteral("\r\n... and %1 more").arg(lines.size() - shown);
    return text;
}

// Shows the busy pointer for the life of a scope, on every exit.
class BusyScope
{
public:
    explicit BusyScope(Dialogs& dialogs) : dialogs_(dialogs) { dialogs_.setBusy(true); }
    ~BusyScope() { dialogs_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Dialogs& dialogs_;
};

// Progress of long work for the life of a scope: show() passes the share done on when
// its percentage changes; the progress is hidden on every exit once shown.
class ProgressScope
{
public:
    ProgressScope(Dialogs& dialogs, QString text) : dialogs_(dialogs), text_(std::move(text)) {}
    ~ProgressScope()
    {
        if (percent_ >= 0)
            dialogs_.hideProgress();
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void show(long long done, long long total)
    {
        const int percent = total > 0 ? static_cast<int>(std::clamp(done, 0LL, total) * 100 / total) : 100;
        if (percent == percent_)
            return;
        percent_ = percent;
        dialogs_.showProgress(text_, percent);
    }

private:
    Dialogs& dialogs_;
    QString text_;
    int percent_ = -1;
};
