/*
 * Gives FakeUiService its scripted behaviour. Each question is logged to questions, each file
 * dialog to fileDialogRequests and each window call to windowCalls. It is then answered from the
 * front of its own queue, or from a fixed default once that queue is empty. Messages are kept
 * whole in call order, and setBusy keeps a running nesting depth.
 */
#include "support/FakeUiService.h"

namespace {
// Pops and returns the front answer, or returns fallback and leaves the queue as it is when it is
// empty, so a test may preload fewer answers than it asks questions.
template <typename T> T takeOr(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}
} // namespace

QStringList FakeUiService::messageTexts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

void FakeUiService::messageBox(const QString& text, const QString& title, MsgIcon icon)
{
    messages.push_back({text, title, icon});
}

bool FakeUiService::askYesNo(const QString& text, const QString&)
{
    questions << text;
    return takeOr(yesNoAnswers, false);
}

Answer FakeUiService::askYesNoCancel(const QString& text, const QString&)
{
    questions << text;
    return takeOr(yesNoCancelAnswers, Answer::Cancel);
}

std::optional<QString> FakeUiService::inputBox(const QString& prompt, const QString&, const QString&)
{
    questions << prompt;
    return takeOr(inputAnswers, std::optional<QString>());
}

QString FakeUiService::showFileDialog(const QString& kind, const QString& mode, const QString& defaultName)
{
    // Kept as kind|mode|defaultName: kind "K", mode "M" and name "n.csv" are logged as
    // "K|M|n.csv".
    fileDialogRequests << kind + u'|' + mode + u'|' + defaultName;
    return takeOr(fileDialogAnswers, QString());
}

std::optional<double> FakeUiService::pickDate(double)
{
    // Neither the initial date nor the request is recorded; only the queued answer, or no date,
    // comes back.
    return takeOr(dateAnswers, std::optional<double>());
}

std::optional<QString> FakeUiService::pickItem(const QString&, const QStringList&)
{
    return takeOr(pickAnswers, std::optional<QString>());
}

void FakeUiService::setBusy(bool busy)
{
    // True adds 1 and false subtracts 1, so balanced calls leave 0 and an unmatched false takes
    // the depth below 0; busyCalls counts only the true calls.
    busyDepth += busy ? 1 : -1;
    if (busy)
        ++busyCalls;
}

bool FakeUiService::callWindow(const QString& window, const QString& method, int argument)
{
    // Logged as window.method(argument), e.g. "W.m(3)"; the call reports success whatever is
    // asked.
    windowCalls << window + u'.' + method + u'(' + QString::number(argument) + u')';
    return true;
}
