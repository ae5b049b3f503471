/*
 * Runs the row popup of the routing grids. Moving the pointer over the popup's background
 * highlights the item whose height band it is in. Releasing the mouse over an enabled item label
 * runs that item on the editor that blnDirectEditRouting selects, then closes the popup. popUp
 * unloads any loaded popup, sets the flag and shows a fresh one, whose loading enables the
 * template item from that flag.
 */
#include "editors/routings/frmSplash.h"

#include "common/ProgramState.h"
#include "editors/routings/RoutingRows.h"
#include "editors/routings/SplashView.h"
#include "gui/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <stdexcept>

namespace {

const QColor Highlight{192, 192, 192};

} // namespace

// The bands in twips are: 160–560 save as template, 620–1040 append, up to 1400 insert, up to 1760
// delete, and up to 2060 cancel. For example, y = 900 gives Append, while y = 590 (in the gap) or
// y = 100 keeps current.
int highlightedPopupItem(double y, int current)
{
    if (y < 160)
        return current;
    if (y <= 560)
        return PopupItem::SaveAsTemplate;
    if (y <= 620)
        return current;
    if (y <= 1040)
        return PopupItem::Append;
    if (y <= 1400)
        return PopupItem::Insert;
    if (y <= 1760)
        return PopupItem::Delete;
    if (y <= 2060)
        return PopupItem::Cancel;
    return current;
}

frmSplash::frmSplash(ProgramState& state, WindowRegistry& registry) : WindowController(Id, state, registry) {}

frmSplash::~frmSplash() = default;

void frmSplash::popUp(WindowRegistry& registry, bool templateEditor)
{
    auto* popup = registry.tryGet<frmSplash>();
    // Unloading first gives a fresh popup; if the loaded one refuses to unload, nothing opens. The
    // flag is set after unloading, because onUnloading clears it, and before showing, because
    // onLoaded reads it.
    if (!popup || !popup->unload())
        return;
    popup->blnDirectEditRouting = templateEditor;
    popup->show();
}

QWidget* frmSplash::createView()
{
    auto* view = new SplashView;
    ui_ = view;
    // The view gets moves for the highlight, and each label gets releases for running its item.
    view->installEventFilter(this);
    for (QLabel* label : view->lblOperation)
        label->installEventFilter(this);
    return view;
}

void frmSplash::onLoaded()
{
    hoverIndex_ = 0;
    // The template editor saves its own grid with its own command.
    ui_->lblOperation[PopupItem::SaveAsTemplate]->setEnabled(!blnDirectEditRouting);
}

void frmSplash::onUnloading()
{
    blnDirectEditRouting = false;
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (ui_ && watched == ui_ && event->type() == QEvent::MouseMove) {
        // Only the background highlights; the labels and boxes do not.
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint at = move->position().toPoint();
        // The pointer's height is turned into twips, so it can be compared with the bands of
        // highlightedPopupItem.
        const double y = ui_->toTwips(at.y());
        if (!ui_->childAt(at) && y >= 160)
            highlight(highlightedPopupItem(y, hoverIndex_));
    } else if (ui_ && event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < PopupItem::Count; ++i) {
            QLabel* label = ui_->lblOperation[std::size_t(i)];
            const auto* release = static_cast<QMouseEvent*>(event);
            // A release counts only on an enabled label and inside its rectangle, so dragging off
            // the label before releasing runs nothing. A counted release is consumed.
            if (watched == label && label->isEnabled() &&
                label->rect().contains(release->position().toPoint())) {
                chooseItem(i);
                return true;
            }
        }
    }
    return WindowController::eventFilter(watched, event);
}

void frmSplash::highlight(int item)
{
    hoverIndex_ = item;
    for (int i = 0; i < PopupItem::Count; ++i) {
        QLabel* label = ui_->lblOperation[std::size_t(i)];
        QPalette p = label->palette();
        // Only the highlighted label gets the grey background; every other label takes the view's
        // button colour.
        p.setColor(QPalette::Window, i == item ? Highlight : ui_->palette().color(QPalette::Button));
        label->setPalette(p);
    }
}

void frmSplash::chooseItem(int item)
{
    // An index outside the items, or a view that is gone, is ignored.
    if (!ui_ || item < 0 || item >= PopupItem::Count)
        return;
    try {
        runItem(item);
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Operation aborted due to error."));
        return;
    }
    unload();
}

void frmSplash::runItem(int item)
{
    const int appendCount = rowCountFromText(ui_->txtAppendRowCount->text());
    const int insertCount = rowCountFromText(ui_->txtInsertRowCount->text());
    if (item == PopupItem::Cancel)
        return;
    if (item == PopupItem::SaveAsTemplate) {
        // Only the work-order editor's routing is named through frmRoutingName; for the template
        // editor this item does nothing.
        if (!blnDirectEditRouting)
            registry().show(Window::frmRoutingName);
        return;
    }
    // The editor is looked up by window id and must be a RoutingEditor. If none is found, the
    // throw makes chooseItem report an error and keep the popup open.
    auto* editor = dynamic_cast<RoutingEditor*>(
        registry().find(blnDirectEditRouting ? Window::frmRoutings : Window::frmEditJob));
    if (!editor)
        throw std::runtime_error("no routing editor");
    RoutingRowOperations& rows = editor->routingRows();
    // Append or Insert with a count of zero or less changes nothing, but the popup still closes.
    if (item == PopupItem::Append && appendCount > 0) {
        rows.AppendRow(appendCount);
        rows.RefreshRoutingTable();
    } else if (item == PopupItem::Insert && insertCount > 0) {
        rows.InsertRows(insertCount);
        rows.RefreshRoutingTable();
    } else if (item == PopupItem::Delete) {
        rows.DeleteRows();
        rows.RefreshRoutingTable();
    }
}
