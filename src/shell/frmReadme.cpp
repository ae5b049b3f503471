/*
 * Shows the tips window. The fixed guide paragraphs are joined into strReadme on the first load
 * and put into a scrolling text box. The window is then placed at a fixed offset with a fixed size
 * in twips. A resize rule keeps the text box filling the window, less fixed gaps on the right and
 * bottom.
 */
#include "shell/frmReadme.h"

#include "gui/GridColumns.h"
#include "shell/TwipsForm.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace {
// All sizes here are twips, converted to pixels only when widgets are sized.
constexpr double ScreenOffset = 300; // twips from the screen's left and top
constexpr double WindowWidth = 9600, WindowHeight = 8400;
constexpr double TextLeft = 120, TextTop = 120;
constexpr double RightGap = 300, BottomGap = 700;

// The guide, one paragraph each: captions are those of the menus, windows and buttons.
const char* const TipParagraphs[] = {
    "Corvane lets you try out quickly what happens on a production line when orders, resources or "
    "calendars change. Every product follows a routing template: the list of operations, with their "
    "times and the resources they need, from which its work orders are made.",

    "To make a plan, open \"PlanByQty\" from the menu bar, enter how many units of each routing "
    "template you need with their release and due dates, and press \"Generate WO\" to turn the plan into "
    "work orders. Press \"Schedule\" to schedule them and look at the result in the \"Resource "
    "Schedule Chart\" (toolbar button \"Resource Chart\"). \"Reduce WIP\" on the toolbar then lowers the "
    "work in process; the method it uses is chosen in the \"Options\" window, where \"Method 1\" is "
    "selected when the program starts.",

    "Resources, resource groups and the mapping of resources to groups are all edited in the "
    "\"Resources\" window (menu \"Resources\"). An operation asks for its resources by a resource ID or "
    "by a group ID. Each resource works to a weekly calendar, numbered 1, 2, 3 and so on, which you give "
    "it in the \"Cal #\" column. The calendars themselves are edited in the \"Resource Calendars\" window "
    "(menu \"Calendars\"); what you store there with \"Save Cal\" holds for the current run.",

    "Routing templates are kept in the \"Edit Routing Templates\" window (menu \"Rt. Templates\"). To make "
    "a new template, pick one of the given templates from the list, change its operations in the grid, "
    "type a new name into the \"Routing Name\" box and press \"Save\": the program asks whether to save "
    "it as a new routing, and the template you started from stays as it was.",

    "Work orders are made in two places: in the \"Production Plan by Quantity\" window (menu "
    "\"PlanByQty\") from a plan of quantities with \"Generate WO\", and one by one in the \"Work Order "
    "Information\" window (toolbar button \"Edit Work Order\"). The user manual describes both windows "
    "in detail.",

    "The \"Schedule\" button, on the toolbar or in the \"Data Input\" window, schedules the selected work "
    "orders from the start time shown there. The \"Schedule Output\" window (toolbar button \"Output\") "
    "lists the result, and the \"Gantt Chart\" and \"Resource Chart\" buttons draw it by work order and by "
    "resource. \"Reduce WIP\" then starts work orders later, so that fewer pieces wait on the shop floor "
    "between their first and last operation. \"Method 1\" starts an order later only where no order "
    "finishes later for it; it schedules all the orders again for every try, and takes long on thousands "
    "of orders. \"Method 2\" is fast, but orders may finish later than in the schedule it started from, "
    "and the whole plan may end later.",

    "After a change, \"Compare\" on the menu bar shows how the completion times of the orders moved "
    "against the schedule before: which orders now finish earlier or later, and by how much.",
};
} // namespace

frmReadme::frmReadme(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry) {}

void frmReadme::FillTipsText()
{
    QStringList paragraphs;
    for (const char* p : TipParagraphs)
        paragraphs << QString::fromUtf8(p);
    // The result starts with a newline and separates paragraphs by a blank line:
    // "\nP1\n\nP2\n\n…".
    strReadme = QStringLiteral("\n") + paragraphs.join(QStringLiteral("\n\n"));
}

QWidget* frmReadme::createView()
{
    auto* v = new TwipsForm;
    form_ = v;
    v->setWindowTitle(QStringLiteral("Tips"));
    auto* t = scrollingTextBox(v->canvas(), QStringLiteral("txtReadme"), 16);
    text_ = t;
    // The initial text box is 9600 − 120 − 300 = 9180 twips wide and 8400 − 120 − 700 = 7580 twips
    // high, the same gaps that applySizeRule keeps.
    v->place(t, TextLeft, TextTop, WindowWidth - TextLeft - RightGap, WindowHeight - TextTop - BottomGap);
    v->setResizeRule([this] { applySizeRule(); });
    return v;
}

void frmReadme::onLoaded()
{
    // A strReadme that is already filled is shown as it stands.
    if (strReadme.isEmpty())
        FillTipsText();
    text_->setPlainText(strReadme);
    // Placed on every load, so each opening resets the window's position and size.
    placeWindow(view(), ScreenOffset, ScreenOffset, WindowWidth, WindowHeight);
}

void frmReadme::applySizeRule()
{
    // The text box follows the window both ways.
    const QSizeF window = form_->windowTwips();
    // Example: a 9600-twip window with the box at 120 gives 9600 − 120 − 300 = 9180 twips. A
    // window narrower than the left edge plus the gap would give a negative size, which is clamped
    // to 0.
    const int width = twipsToPixels(window.width() - leftTwips(text_) - RightGap);
    const int height = twipsToPixels(window.height() - topTwips(text_) - BottomGap);
    text_->resize(std::max(width, 0), std::max(height, 0));
}
