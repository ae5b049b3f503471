#include "shell/frmErrorReport.h"

#include "gui/GridColumns.h"
#include "shell/TwipsForm.h"

#include <QPlainTextEdit>

namespace {
const QString DesignCaption = QStringLiteral("Errors in resource info");
constexpr double WindowSide = 8000; // twips, both ways
constexpr double TextLeft = 120, TextTop = 120;
constexpr double BottomGap = 500, RightGap = 300;
} // namespace

frmErrorReport::frmErrorReport(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

void frmErrorReport::showErrors(const QString& caption, const QString& errors)
{
    // A fresh window, so that the text box shows these errors whatever was open before.
    unload();
    caption_ = caption;
    strErrors = errors;
    show();
    caption_.clear();
}

QWidget* frmErrorReport::createView()
{
    auto* v = new TwipsForm;
    form_ = v;
    v->setWindowTitle(caption_.isEmpty() ? DesignCaption : caption_);
    auto* t = scrollingTextBox(v->canvas(), QStringLiteral("txtErrors"), 9.75);
    text_ = t;
    v->place(t, TextLeft, TextTop, WindowSide - TextLeft - RightGap, WindowSide - TextTop - BottomGap);
    v->setResizeRule([this] { applyHeightRule(); });
    return v;
}

void frmErrorReport::onLoaded()
{
    text_->setPlainText(strErrors);
    placeWindow(view(), 500, 200, WindowSide, WindowSide);
}

void frmErrorReport::applyHeightRule()
{
    // Taller than designed: the text box takes the new height; smaller: it keeps its
    // height and the window scrolls.
    const double height = form_->windowTwips().height();
    if (height <= WindowSide)
        return;
    text_->resize(text_->width(), twipsToPixels(height - topTwips(text_) - BottomGap));
}
