/*
 * Shows a GridModel in a table view and adds the grid behaviour on top. CellButtonDelegate paints
 * check boxes for Truth columns and a "..." button for button columns, and offers value lists in a
 * combo box. The view sets column widths from the designed twips scaled to the font, turns the
 * current cell's changes into rowChanged only when the row changes, and opens the editor of a
 * clicked current cell through its own timer. A refused entry is kept in pendingRefusal_ until
 * commitEdit or a queued call shows it. Key presses delete rows through deleteGuard_ or append
 * rows when allowAddNew_ is set, and setCommitOnFocusLoss can make focus leaving the grid commit
 * the open editor.
 */
#include "gui/GridView.h"

#include "common/DateTime.h"
#include "common/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Pixel width of the cell button; drawing, hit testing and column sizing all use this one value.
constexpr int ButtonWidth = 16;
// Designed widths were measured in a system font whose letters average six pixels
// (at 15 twips to the pixel); a font with wider letters needs wider columns.
constexpr double DesignedLetterWidth = 6.0;

bool isTruth(const GridColumn* col)
{
    return col && col->kind == ColumnKind::Truth;
}

QRect buttonRectIn(const QRect& cell)
{
    // The button takes the rightmost pixels of the cell: a cell from x 0 to 99 gets a button from
    // 84 to 99, and a cell narrower than the button is covered whole.
    const int w = std::min(ButtonWidth, cell.width());
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}
} // namespace

// Draws the button of button columns at the cell's right edge and reports its clicks.
class CellButtonDelegate : public QStyledItemDelegate
{
public:
    // The view is also the delegate's QObject parent, so the reference stays valid as long as the
    // delegate does.
    explicit CellButtonDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const GridColumn* col = view_.gridModel().column(index.column());
        // Truth cells get only the centred check box, never the text or the standard indicator.
        if (isTruth(col)) {
            paintCheckBox(painter, option, index);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
        if (!col || !col->button)
            return;
        // The button is drawn over the ordinary cell, so the cell's text can run beneath it.
        QStyleOptionButton button;
        button.rect = buttonRectIn(option.rect);
        button.text = QStringLiteral("...");
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const GridColumn* col = view_.gridModel().column(index.column());
        if (isTruth(col))
            return truthEvent(event, option, index);
        if (col && col->button &&
            (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonDblClick)) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton &&
                buttonRectIn(option.rect).contains(me->position().toPoint())) {
                // Press and double click on the button are swallowed so they neither start editing
                // nor reach the view; only the release reports the click.
                if (event->type() == QEvent::MouseButtonRelease)
                    view_.emitButton(index.row(), index.column());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

    // Columns with a value list offer their values in a drop-down combo box; a value
    // that is not in the list can still be typed, and one already in the cell stays.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const GridColumn* col = view_.gridModel().column(index.column());
        if (!col || col->valueList.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        // NoInsert keeps typed text out of the list; setModelData still passes that text to the
        // model.
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(col->valueList);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data(Qt::EditRole).toString();
            // A text that is not in the list selects index -1, and setEditText still puts it in
            // the edit field, so the cell's current value stays as it was.
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            combo->setEditText(text);
        } else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // For an editable combo currentText is the edited text, which the model then maps from a
        // shown value to its stored value.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // A truth cell shows a check box in its middle.
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem opt = option;
        // initStyleOption fills in the check state from the model; the standard indicator and text
        // are then removed so that the style draws only the background and selection.
        initStyleOption(&opt, index);
        const Qt::CheckState state = opt.checkState;
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QStyleOptionViewItem check = opt;
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, widget);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, widget);
        check.rect = QRect(option.rect.center().x() - w / 2, option.rect.center().y() - h / 2, w, h);
        // Focus and selection states are cleared so the box itself looks the same on the current
        // and selected rows.
        check.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        check.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
    }

    // A click anywhere in a truth cell, or the space bar on it, toggles it.
    bool truthEvent(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // Locked Truth columns and rows from bindRows are not checkable, so their events fall
        // through unhandled.
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // The press has made the cell current; its release toggles.
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton || !option.rect.contains(me->position().toPoint()))
                return false;
            view_.toggleTruth(index);
            return true;
        }
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            // Keypad space counts, but any other modifier leaves the key to the view.
            if ((ke->key() != Qt::Key_Space && ke->key() != Qt::Key_Select) ||
                (ke->modifiers() & ~Qt::KeypadModifier))
                return false;
            view_.toggleTruth(index);
            return true;
        }
        default:
            return false;
        }
    }

    GridView& view_;
};

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this))
{
    setModel(model_);
    setItemDelegate(new CellButtonDelegate(*this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key typed into the current cell edits it, as F2 does. A click on the current
    // cell opens its editor too, but through our own timer: the view's own delayed
    // editing swallows keys typed right after such a click into a keyboard search.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    clickEdit_.setSingleShot(true);
    // The edit happens only if the clicked cell is still current and the view is idle; a double
    // click or a key press stops the timer first.
    connect(&clickEdit_, &QTimer::timeout, this, [this] {
        if (clickEditIndex_.isValid() && clickEditIndex_ == currentIndex() && state() == NoState)
            edit(currentIndex());
    });
    connect(model_, &GridModel::entryRefused, this,
            [this](int, int, const QString& message) { entryWasRefused(message); });
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed height of one text line plus padding for every row.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setAlternatingRowColors(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // A click on the header area past the last column is not reported.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < model_->columnCount())
            emit headerClicked(section);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                const int row = current.isValid() ? current.row() : -1;
                // Moving between cells of one row emits nothing; moving to no current cell forgets
                // the row without emitting, so the next valid row is reported with -1 as the
                // previous one.
                if (row == lastRow_)
                    return;
                const int previous = lastRow_;
                lastRow_ = row;
                if (row >= 0)
                    emit rowChanged(previous, row);
            });
}

void GridView::bind(GridTable* table)
{
    // The new model has no current row yet, so the next current cell always counts as a row
    // change.
    lastRow_ = -1;
    model_->bind(table);
    applyColumns();
}

void GridView::bindRows(int rows, int columns, std::function<QVariant(int, int)> cell)
{
    lastRow_ = -1;
    model_->bindRows(rows, columns, std::move(cell));
    applyColumns();
}

void GridView::refresh()
{
    const int row = currentRow();
    const int col = currentIndex().isValid() ? currentIndex().column() : -1;
    lastRow_ = -1;
    model_->refresh();
    applyColumns();
    if (row >= 0 && row < model_->rowCount()) {
        // The signal blocker restores the current cell without emitting rowChanged, and lastRow_
        // is set by hand so that later moves compare against it; a refresh therefore never reports
        // a row change.
        QSignalBlocker block(selectionModel());
        setCurrentIndex(model_->index(row, std::max(col, 0)));
        lastRow_ = row;
    }
}

void GridView::applyColumns()
{
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridColumn* col = model_->column(c);
        if (!col)
            continue;
        setColumnHidden(c, col->hidden);
    }
    // The header is told about the captions before widths are computed, because designedWidth asks
    // it for each section's size hint.
    emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, model_->columnCount() - 1));
    // Hidden columns keep whatever width they had.
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, designedWidth(c));
}

double GridView::fontScale() const
{
    // If the letters average 7.2 pixels the scale is 1.2; a narrower font keeps scale 1, so
    // columns never shrink below their designed width.
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double average = fontMetrics().horizontalAdvance(letters) / double(letters.size());
    return std::max(1.0, average / DesignedLetterWidth);
}

int GridView::designedWidth(int c) const
{
    const GridColumn* col = model_->column(c);
    if (!col)
        return 0;
    // If TwipsPerPixel is 15, a 1440-twip column at scale 1.2 gives 96 × 1.2 + 0.5, which
    // truncates to 115 pixels, and then grows to fit the header caption.
    int width = int(col->widthTwips / TwipsPerPixel * fontScale() + 0.5);
    width = std::max(width, horizontalHeader()->sectionSizeHint(c));
    QString typical = col->typicalText;
    // A Date column without typical text is sized to fit one formatted date-time.
    if (typical.isEmpty() && col->kind == ColumnKind::Date)
        typical = formatDateTime(toSerial(2028, 12, 28, 10, 58), false).trimmed();
    if (!typical.isEmpty()) {
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        // The text gets the focus-frame margin plus one pixel on each side, one more pixel each
        // side while the grid lines show (showGrid() counts as 0 or 1), and the button's width in
        // button columns.
        int needed = fontMetrics().horizontalAdvance(typical) + 2 * margin + 2 * showGrid();
        if (col->button)
            needed += ButtonWidth;
        width = std::max(width, needed);
    }
    return width;
}

int GridView::currentRow() const
{
    const QModelIndex i = currentIndex();
    // A current index past the model's rows counts as no current row and gives -1.
    if (!i.isValid() || i.row() >= model_->rowCount())
        return -1;
    return i.row();
}

std::vector<int> GridView::selectedRows() const
{
    std::vector<int> rows;
    // Every row with at least one selected cell, sorted and without duplicates.
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (i.row() >= 0 && i.row() < model_->rowCount())
            rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<int> GridView::selectedWholeRows() const
{
    std::vector<int> rows;
    // Only rows whose cells are all selected, sorted and without duplicates.
    for (const QModelIndex& i : selectionModel()->selectedRows())
        if (i.row() >= 0 && i.row() < model_->rowCount())
            rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void GridView::setCurrentRow(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    int col = currentIndex().isValid() ? currentIndex().column() : 0;
    // The current column is kept unless it is hidden; then the first visible column is used, and
    // with every column hidden the hidden one stays.
    if (isColumnHidden(col)) {
        for (int c = 0; c < model_->columnCount(); ++c)
            if (!isColumnHidden(c)) {
                col = c;
                break;
            }
    }
    setCurrentIndex(model_->index(row, col));
    scrollTo(currentIndex());
}

bool GridView::commitEdit()
{
    // The editor's text goes through setData, which may refuse it synchronously; the refusal then
    // waits in pendingRefusal_, is shown here, and makes the result false.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return !showPendingRefusal();
}

void GridView::entryWasRefused(const QString& message)
{
    pendingRefusal_ = message;
    emit entryRefused(message);
    // The message box opens later from the event loop, not inside the setData call that refused;
    // whichever runs first, this queued call or commitEdit, shows it, and the other finds nothing
    // pending.
    QMetaObject::invokeMethod(
        this, [this] { showPendingRefusal(); }, Qt::QueuedConnection);
}

bool GridView::showPendingRefusal()
{
    if (pendingRefusal_.isEmpty())
        return false;
    // The message is cleared before the dialog opens, so a nested call cannot show it twice;
    // without dialogs_ it is dropped but still counts as shown.
    const QString message = std::exchange(pendingRefusal_, QString());
    if (dialogs_)
        dialogs_->messageBox(message, QString(), MsgIcon::Exclamation);
    return true;
}

void GridView::toggleTruth(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= model_->rowCount())
        return;
    // The new state is the opposite of what the model reports; the model's own checks still decide
    // whether it is stored.
    const bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    model_->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool GridView::hasEditableColumn() const
{
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridColumn* col = model_->column(c);
        // A visible column without settings counts as editable too.
        if (!isColumnHidden(c) && (!col || !col->locked))
            return true;
    }
    return false;
}

QRect GridView::cellButtonRect(int row, int column) const
{
    const GridColumn* col = model_->column(column);
    if (!col || !col->button || row < 0 || row >= model_->rowCount())
        return QRect();
    // An empty rectangle for columns without a button or rows outside the model, which contains no
    // point.
    return buttonRectIn(visualRect(model_->index(row, column)));
}

void GridView::emitButton(int row, int column)
{
    if (row < 0 || row >= model_->rowCount() || !model_->column(column))
        return;
    // A pending edit is committed before the handler runs, and the clicked cell becomes current so
    // the handler can read it.
    commitEdit();
    setCurrentIndex(model_->index(row, column));
    emit cellButtonClicked(row, column);
}

bool GridView::deleteSelectedRow()
{
    GridTable* table = model_->table();
    if (!deleteGuard_ || !table)
        return false;
    const std::vector<int> selected = selectedRows();
    // Only one row is deleted: the lowest selected row, or the current row when nothing is
    // selected; deleteGuard_ can still refuse it.
    const int row = selected.empty() ? currentRow() : selected.front();
    if (row < 0 || row >= table->rowCount())
        return false;
    if (!deleteGuard_(row))
        return false;
    commitEdit();
    table->deleteRows(row);
    refresh();
    emit rowDeleted(row);
    return true;
}

bool GridView::appendRow()
{
    GridTable* table = model_->table();
    // A refused entry in the open editor blocks the new row.
    if (!allowAddNew_ || !table || !commitEdit())
        return false;
    table->appendRows();
    refresh();
    const int row = table->rowCount() - 1;
    int column = 0;
    // The new row opens in its first visible column.
    while (column < table->columnCount() && isColumnHidden(column))
        ++column;
    setCurrentIndex(model_->index(row, column));
    emit rowAdded(row);
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // Any key cancels a pending click edit, so a key typed right after a click goes to the
    // key-driven editor.
    clickEdit_.stop();
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && deleteGuard_) {
        deleteSelectedRow();
        return;
    }
    // Insert, or Down on the last row of a table, appends a row only while no editor is open and
    // no modifier is held.
    if (allowAddNew_ && state() != QAbstractItemView::EditingState && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Down && model_->table() &&
                                            currentRow() == model_->table()->rowCount() - 1))) {
        appendRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Grids whose visible columns are all locked keep the usual search.
void GridView::keyboardSearch(const QString& search)
{
    // In a grid the planner edits, typed keys belong to the current cell: a search
    // must never move it to another row.
    if (!hasEditableColumn())
        QTableView::keyboardSearch(search);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    clickEdit_.stop();
    // A right press keeps the selection and the current cell: the popups that the right
    // release opens act on the rows selected before.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    // Decided before the base class moves the current cell: only a plain left press on the cell
    // that was already current may lead to a click edit.
    pressOnCurrent_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
                      at.isValid() && at == currentIndex() && state() == NoState;
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex at = indexAt(pos);
    // A release on the cell's button starts no edit, since the button reports its own click.
    if (pressOnCurrent_ && at.isValid() && at == currentIndex() && (model_->flags(at) & Qt::ItemIsEditable) &&
        !cellButtonRect(at.row(), at.column()).contains(pos)) {
        clickEditIndex_ = at;
        clickEdit_.start(QApplication::doubleClickInterval());
    }
    pressOnCurrent_ = false;
    if (event->button() == Qt::RightButton)
        emit rightMouseReleased();
    // The row is -1 when the release is below the last row.
    emit mouseReleased(event->button(), rowAtY(pos.y()));
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // The double click cancels the timer started by the first click, so the editor does not open
    // as well.
    clickEdit_.stop();
    pressOnCurrent_ = false;
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && i.row() < model_->rowCount())
        emit cellDoubleClicked(i.row(), i.column());
}

void GridView::setCaption(const QString& caption)
{
    // Setting the same caption again emits nothing.
    if (caption == caption_)
        return;
    caption_ = caption;
    emit captionChanged(caption_);
}

int GridView::rowAtY(int y) const
{
    const int row = rowAt(y);
    // Points below the last row, or on rows the model no longer holds, give -1.
    return row >= 0 && row < model_->rowCount() ? row : -1;
}

GridView::~GridView()
{
    // The focus leaves the editor while Qt takes the grid apart: nothing to commit then.
    disconnect(focusWatch_);
}

void GridView::setCommitOnFocusLoss(bool on)
{
    // Any earlier connection is dropped first, so turning this on twice still commits only once.
    disconnect(focusWatch_);
    if (!on)
        return;
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The editor lives inside the view, so focus moving from the editor to another cell stays
        // inside and commits nothing here.
        const bool wasInside = old && (old == this || isAncestorOf(old));
        const bool isInside = now && (now == this || isAncestorOf(now));
        if (!wasInside || isInside)
            return;
        commitEdit();
        // The repaint shows the committed value once the editor has closed.
        viewport()->update();
    });
}

QWidget* captionedGrid(GridView* grid, QWidget* parent)
{
    // The grid is moved into a box below a raised label that follows captionChanged; the label's
    // object name is the grid's plus "_caption".
    auto* box = new QWidget(parent);
    auto* bar = new QLabel(grid->caption(), box);
    bar->setObjectName(grid->objectName() + QStringLiteral("_caption"));
    bar->setAlignment(Qt::AlignCenter);
    bar->setFrameShape(QFrame::Panel);
    bar->setFrameShadow(QFrame::Raised);
    bar->setMargin(2);
    QObject::connect(grid, &GridView::captionChanged, bar, &QLabel::setText);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    grid->setParent(box);
    // A stretch of 1 gives the grid all spare height, leaving the label at its natural height.
    layout->addWidget(grid, 1);
    return box;
}
