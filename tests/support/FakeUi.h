#pragma once
// Scripted dialogs and recorded window requests for tests: records every message and
// request, answers questions from queues of preset answers (then from the defaults),
// never blocks.
#include "common/Dialogs.h"
#include "common/WindowRequests.h"
#include "support/QtPrinters.h"

#include <QMap>
#include <QStringList>
#include <deque>

struct ProgramState;

class FakeUi : public Dialogs, public WindowRequests
{
public:
    struct Message
    {
        QString text, title;
        MsgIcon icon;
    };

    std::vector<Message> messages;
    QStringList questions;
    // Window names; window method calls as "frmJobsChart.CopyJobSeq(0)".
    QStringList shownWindows, unloadedWindows, windowCalls;
    QMap<int, QString> statusPanels;
    // Control states the core set, as "window.control".
    QMap<QString, bool> controlVisible;
    int busyDepth = 0;
    int busyCalls = 0;
    // Progress shown, as "text percent"; the progress is on view while progressShown.
    QStringList progress;
    bool progressShown = false;

    std::deque<bool> yesNoAnswers;         // default No
    std::deque<Answer> yesNoCancelAnswers; // default Cancel
    std::deque<bool> okCancelAnswers;      // default Cancel (false)
    // The title of each question and input box, in step with `questions`.
    QStringList questionTitles;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileDialogAnswers; // default cancelled ("")
    std::deque<std::optional<double>> dateAnswers;
    std::deque<std::optional<int>> pickAnswers;
    QStringList fileDialogRequests;
    // The item pickers asked for, by window name.
    QStringList pickRequests;
    // The date each date picker opened on.
    std::vector<double> datePickerOpenings;

    // Both seams of the state lead here.
    void attachTo(ProgramState& state);

    QStringList messageTexts() const;
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    // Dialogs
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
    void showProgress(const QString& text, int percent) override
    {
        progress << text + QLatin1Char(' ') + QString::number(percent);
        progressShown = true;
    }
    void hideProgress() override { progressShown = false; }

    // WindowRequests
    void show(Window window) override { shownWindows << windowName(window); }
    void unload(Window window) override { unloadedWindows << windowName(window); }
    void setStatusPanel(int panel, const QString& text) override { statusPanels[panel] = text; }
    void showChangeoverTimesMenu() override;
    void setInputWaitVisible(bool visible) override;
    void refreshJobGrid() override;
    void copyJobSeq() override;
    void updateJobOpnList(int operation) override;
    void drawGanttChart() override;
    void drawResourceChart() override;
    void showJobSchedule(int job) override;

private:
    void call(Window window, const char* method, int argument = 0);
};
