#include "gui/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

namespace {
constexpr int ButtonWidth = 16;

QRect buttonRectIn(const QRect& cell)
{
    const int w = std::min(ButtonWidth, cell.width());
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}
} // namespace

// Draws the button of button columns at the cell's right edge and reports its clicks.
class CellButtonDelegate : public QStyledItemDelegate
{
public:
    explicit CellButtonDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const GridColumn* col = view_.gridModel().column(index.column());
        if (!col || !col->button)
            return;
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
        if (col && col->button &&
            (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonDblClick)) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton &&
                buttonRectIn(option.rect).contains(me->position().toPoint())) {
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
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            combo->setEditText(text);
        } else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    GridView& view_;
};

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this))
{
    setModel(model_);
    setItemDelegate(new CellButtonDelegate(*this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setAlternatingRowColors(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < model_->columnCount())
            emit headerClicked(section);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                const int row = current.isValid() ? current.row() : -1;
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
    lastRow_ = -1;
    model_->bind(table);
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
        if (!col->hidden)
            setColumnWidth(c, twipsToPixels(col->widthTwips));
    }
    emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, model_->columnCount() - 1));
}

int GridView::currentRow() const
{
    const QModelIndex i = currentIndex();
    if (!i.isValid() || i.row() >= model_->rowCount())
        return -1;
    return i.row();
}

std::vector<int> GridView::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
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

void GridView::commitEdit()
{
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QRect GridView::cellButtonRect(int row, int column) const
{
    const GridColumn* col = model_->column(column);
    if (!col || !col->button || row < 0 || row >= model_->rowCount())
        return QRect();
    return buttonRectIn(visualRect(model_->index(row, column)));
}

void GridView::emitButton(int row, int column)
{
    if (row < 0 || row >= model_->rowCount() || !model_->column(column))
        return;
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

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && deleteGuard_) {
        deleteSelectedRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit rightMouseReleased();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && i.row() < model_->rowCount())
        emit cellDoubleClicked(i.row(), i.column());
}
