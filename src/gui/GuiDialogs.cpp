#include "gui/GuiDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace {
const QString ProgramTitle = QStringLiteral("Corvane");

// Texts carry CR LF line breaks as designed; the dialogs want a bare line feed.
QString shown(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? ProgramTitle : title;
}

// A question asked under the busy pointer shows the ordinary pointer until it is
// answered; the busy pointer comes back with the work.
class ArrowWhileAsking
{
public:
    explicit ArrowWhileAsking(int busyDepth) : on_(busyDepth > 0)
    {
        if (on_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (on_)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool on_;
};

// The window a modal question belongs to. After an answer the platform makes the window
// active again only later (or never, offscreen), and nothing is active meanwhile: a
// question asked then belongs to the window the last answer went back to, not to the
// main window, which would otherwise come to the front over the window that asks.
QWidget* questionOwner(const QPointer<QWidget>& answeredTo)
{
    if (!QApplication::activeModalWidget() && !QApplication::activeWindow() && answeredTo &&
        answeredTo->isVisible())
        return answeredTo;
    return dialogParent();
}

// One modal question from asking to answer: the ordinary pointer while it waits, the
// window it belongs to, and that window in front again once it is answered.
class Question
{
public:
    Question(int busyDepth, QPointer<QWidget>& answeredTo)
        : arrow_(busyDepth), answeredTo_(answeredTo), owner_(questionOwner(answeredTo))
    {
    }
    ~Question()
    {
        giveActivationBack(owner_);
        answeredTo_ = owner_;
    }
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    QWidget* owner() const { return owner_; }

private:
    ArrowWhileAsking arrow_;
    QPointer<QWidget>& answeredTo_;
    QPointer<QWidget> owner_;
};

// The width a window needs for its title to show whole in a desktop's title bar: the
// title in a bold face beside the window's icon and its minimise, maximise and close
// buttons, each as wide as a bar that holds two lines of text is high.
int titleBarWidth(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int button =
        std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 2 * metrics.height());
    return metrics.horizontalAdvance(title) + 4 * button;
}

// A box sizes itself to its text, and a short text ("Saving successful") left it so
// narrow that the title bar cut its title short. A spacer as wide as the title needs
// (at most half the screen) keeps it wide enough: the box keeps its layout's width
// whenever it sizes itself.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    int width = titleBarWidth(box.windowTitle());
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

std::optional<QStringList> fileDialogFilters(const QString& kind)
{
    const QString all = QStringLiteral("All Files (*)");
    if (kind == QLatin1String("XLS"))
        return QStringList{QStringLiteral("Excel Files (*.xlsx)"), QStringLiteral("Data Files (*.dat)"), all};
    if (kind == QLatin1String("ACC"))
        return QStringList{QStringLiteral("Database Files (*.db *.DB)"), QStringLiteral("Data Files (*.dat)"),
                           all};
    if (kind == QLatin1String("CSV"))
        return QStringList{QStringLiteral("Data Files (*.csv)"), QStringLiteral("Text Files (*.txt)"), all};
    if (kind == QLatin1String("DAT"))
        return QStringList{QStringLiteral("Data Files (*.dat)"), QStringLiteral("Text Files (*.txt)"), all};
    if (kind == QLatin1String("OUT"))
        return QStringList{QStringLiteral("Output Files (*.out)"), QStringLiteral("Text Files (*.txt)"), all};
    return std::nullopt;
}

GuiDialogs::~GuiDialogs()
{
    while (busyDepth_ > 0)
        setBusy(false);
}

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Without an active window (before the first activation, or under a display that
    // activates nothing) a dialog still belongs over the main window, not the screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

void giveActivationBack(QWidget* window)
{
    if (!window || !window->isVisible() || window->isActiveWindow())
        return;
    window->raise();
    window->activateWindow();
}

void GuiDialogs::messageBox(const QString& text, const QString& title, MsgIcon icon)
{
    const Question question(busyDepth_, answeredTo_);
    QMessageBox box(boxIcon(icon), titleOr(title), shown(text), QMessageBox::Ok, question.owner());
    keepTitleWhole(box);
    box.exec();
}

bool GuiDialogs::askYesNo(const QString& text, const QString& title)
{
    const Question question(busyDepth_, answeredTo_);
    QMessageBox box(QMessageBox::Question, titleOr(title), shown(text), QMessageBox::Yes | QMessageBox::No,
                    question.owner());
    keepTitleWhole(box);
    return box.exec() == QMessageBox::Yes;
}

bool GuiDialogs::askOkCancel(const QString& text, const QString& title)
{
    const Question question(busyDepth_, answeredTo_);
    QMessageBox box(QMessageBox::Question, titleOr(title), shown(text), QMessageBox::Ok | QMessageBox::Cancel,
                    question.owner());
    keepTitleWhole(box);
    return box.exec() == QMessageBox::Ok;
}

Answer GuiDialogs::askYesNoCancel(const QString& text, const QString& title)
{
    const Question question(busyDepth_, answeredTo_);
    QMessageBox box(QMessageBox::Question, titleOr(title), shown(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, question.owner());
    keepTitleWhole(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> GuiDialogs::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    const Question question(busyDepth_, answeredTo_);
    bool ok = false;
    const QString text = QInputDialog::getText(question.owner(), titleOr(title), shown(prompt),
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString GuiDialogs::showFileDialog(const QString& kind, const QString& mode, const QString& defaultName)
{
    const Question question(busyDepth_, answeredTo_);
    // A kind not in the list keeps the filter of the previous call.
    if (auto filters = fileDialogFilters(kind))
        fileFilters_ = *filters;
    const QString filter = fileFilters_.join(QStringLiteral(";;"));
    QString selected = fileFilters_.isEmpty() ? QString() : fileFilters_.first();
    if (mode == QLatin1String("open"))
        return QFileDialog::getOpenFileName(question.owner(), QString(), defaultName, filter, &selected);
    return QFileDialog::getSaveFileName(question.owner(), QString(), defaultName, filter, &selected);
}

std::optional<double> GuiDialogs::pickDate(double initial)
{
    const Question question(busyDepth_, answeredTo_);
    return datePicker_ ? datePicker_(initial) : std::nullopt;
}

std::optional<int> GuiDialogs::pickItem(Window picker)
{
    const Question question(busyDepth_, answeredTo_);
    auto it = itemPickers_.constFind(picker);
    if (it == itemPickers_.cend() || !*it)
        return std::nullopt;
    return (*it)();
}

void GuiDialogs::setBusy(bool busy)
{
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

void GuiDialogs::showProgress(const QString& text, int percent)
{
    if (progress_)
        progress_(text, std::clamp(percent, 0, 100));
}

void GuiDialogs::hideProgress()
{
    if (progress_)
        progress_(QString(), -1);
}
