/*
 * Stands in for UiService in tests: every effect lands in a public field that a test reads
 * afterwards, and every answer comes from a public queue that a test fills beforehand. Control
 * state is keyed by "window.control" and status text by panel number, and a later write to the
 * same key replaces the earlier one. Progress calls are dropped. The .cpp methods consume each
 * queue front to back, one answer per call.
 */
#pragma once
// A scripted UI service for tests: records every message and request, answers
// questions from queues of preset answers (then from the defaults), never blocks.
#include "common/UiService.h"

#include <QMap>
#include <QStringList>
#include <deque>

class FakeUiService : public UiService
{
public:
    // One messageBox call with its title and icon, in the order shown.
    struct Message
    {
        QString text, title;
        MsgIcon icon;
    };

    std::vector<Message> messages;
    QStringList questions;
    QStringList shownWindows, unloadedWindows, windowCalls;
    // The last text set for each panel number.
    QMap<int, QString> statusPanels;
    QMap<QString, bool> controlVisible;
    QMap<QString, QString> controlText;
    // Net setBusy nesting: 0 once every true has been matched by a false.
    int busyDepth = 0;
    int busyCalls = 0;

    std::deque<bool> yesNoAnswers;         // default No
    std::deque<Answer> yesNoCancelAnswers; // default Cancel
    // This queue, dateAnswers and pickAnswers answer with an empty optional once they run out.
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<QString> fileDialogAnswers; // default cancelled ("")
    std::deque<std::optional<double>> dateAnswers;
    std::deque<std::optional<QString>> pickAnswers;
    // One entry per showFileDialog call, as kind|mode|defaultName.
    QStringList fileDialogRequests;

    QStringList messageTexts() const;
    // The text of the latest message, or an empty string when none has been shown.
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    void messageBox(const QString& text, const QString& title, MsgIcon icon) override;
    bool askYesNo(const QString& text, const QString& title) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString showFileDialog(const QString& kind, const QString& mode, const QString& defaultName) override;
    std::optional<double> pickDate(double initial) override;
    std::optional<QString> pickItem(const QString& picker, const QStringList& items) override;
    void setBusy(bool busy) override;
    void showProgress(const QString&, int) override {}
    void hideProgress() override {}
    void setStatusPanel(int panel, const QString& text) override { statusPanels[panel] = text; }
    void showWindow(const QString& window) override { shownWindows << window; }
    void unloadWindow(const QString& window) override { unloadedWindows << window; }
    bool callWindow(const QString& window, const QString& method, int argument) override;
    void setControlVisible(const QString& window, const QString& control, bool visible) override
    {
        // Keyed "window.control"; a repeat for the same control overwrites the earlier value.
        controlVisible[window + u'.' + control] = visible;
    }
    void setControlText(const QString& window, const QString& control, const QString& text) override
    {
        controlText[window + u'.' + control] = text;
    }
};
