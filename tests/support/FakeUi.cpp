/*
 * Implements the fake dialogs and window requests by appending each message or request to the
 * public lists declared in the header. Each question takes the next preset answer from its queue,
 * or the default once the queue is empty. Requests to run a method of a window are recorded by
 * call as a single string. None of these methods shows anything or waits.
 */
#include "support/FakeUi.h"

#include "common/ProgramState.h"

namespace {
// Takes the front answer and removes it, so each preset answer is used once, in order; an empty
// queue gives the fallback every time.
template <typename T> T takeOr(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}
} // namespace

void FakeUi::attachTo(ProgramState& state)
{
    // Both seams of the state point to this one object, so dialogs and window requests are
    // recorded together.
    state.setDialogs(*this);
    state.setWindows(*this);
}

QStringList FakeUi::messageTexts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

void FakeUi::messageBox(const QString& text, const QString& title, MsgIcon icon)
{
    messages.push_back({text, title, icon});
}

bool FakeUi::askYesNo(const QString& text, const QString& title)
{
    // A question and its title are always appended together, so the same index in both lists
    // belongs to one question.
    questions << text;
    questionTitles << title;
    return takeOr(yesNoAnswers, false);
}

Answer FakeUi::askYesNoCancel(const QString& text, const QString& title)
{
    questions << text;
    questionTitles << title;
    return takeOr(yesNoCancelAnswers, Answer::Cancel);
}

bool FakeUi::askOkCancel(const QString& text, const QString& title)
{
    questions << text;
    questionTitles << title;
    return takeOr(okCancelAnswers, false);
}

std::optional<QString> FakeUi::inputBox(const QString& prompt, const QString& title, const QString&)
{
    questions << prompt;
    questionTitles << title;
    // The empty optional fallback acts as a cancelled input box once the preset answers run out.
    return takeOr(inputAnswers, std::optional<QString>());
}

QString FakeUi::showFileDialog(const QString& kind, const QString& mode, const QString& defaultName)
{
    // Recorded as one string, for example kind "a", mode "b" and name "c" give "a|b|c".
    fileDialogRequests << kind + u'|' + mode + u'|' + defaultName;
    return takeOr(fileDialogAnswers, QString());
}

std::optional<double> FakeUi::pickDate(double initial)
{
    datePickerOpenings.push_back(initial);
    return takeOr(dateAnswers, std::optional<double>());
}

std::optional<int> FakeUi::pickItem(Window picker)
{
    pickRequests << windowName(picker);
    return takeOr(pickAnswers, std::optional<int>());
}

void FakeUi::setBusy(bool busy)
{
    // busyDepth follows the nesting of calls: two busy calls and one not-busy call leave it at 1,
    // while busyCalls counts only the busy calls.
    busyDepth += busy ? 1 : -1;
    if (busy)
        ++busyCalls;
}

void FakeUi::showChangeoverTimesMenu()
{
    // Keyed as "window.control", the same form the header gives for controlVisible.
    controlVisible[QStringLiteral("mdifrmMain.mnuChangeoverTimes")] = true;
}

void FakeUi::setInputWaitVisible(bool visible)
{
    controlVisible[QStringLiteral("frmFileInput.lblWait")] = visible;
}

void FakeUi::refreshJobGrid()
{
    call(Window::frmFileInput, "RefreshJobGrid");
}

void FakeUi::copyJobSeq()
{
    call(Window::frmJobsChart, "CopyJobSeq");
}

void FakeUi::updateJobOpnList(int operation)
{
    call(Window::frmJobsChart, "UpdateJobOpnList", operation);
}

void FakeUi::drawGanttChart()
{
    call(Window::frmJobsChart, "DrawGanttChart");
}

void FakeUi::drawResourceChart()
{
    call(Window::frmMachineChart, "DrawResourceChart");
}

void FakeUi::showJobSchedule(int job)
{
    // Recorded both as a shown window and as a Show call carrying the job, for example
    // "frmJobSchedule.Show(5)".
    shownWindows << windowName(Window::frmJobSchedule);
    call(Window::frmJobSchedule, "Show", job);
}

void FakeUi::call(Window window, const char* method, int argument)
{
    // For example call(frmJobsChart, "UpdateJobOpnList", 3) records
    // "frmJobsChart.UpdateJobOpnList(3)"; calls without an argument record "(0)".
    windowCalls << windowName(window) + u'.' + QLatin1String(method) + u'(' + QString::number(argument) +
                       u')';
}
