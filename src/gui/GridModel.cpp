#include "gui/GridModel.h"

#include "common/DateTime.h"
#include "common/Values.h"

#include <QFont>

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::bind(GridTable* table)
{
    beginResetModel();
    table_ = table;
    if (table_ && int(columns_.size()) < table_->columnCount())
        columns_.resize(table_->columnCount());
    endResetModel();
}

void GridModel::refresh()
{
    beginResetModel();
    if (table_ && int(columns_.size()) < table_->columnCount())
        columns_.resize(table_->columnCount());
    endResetModel();
}

GridColumn* GridModel::column(int c)
{
    if (c < 0 || c >= int(columns_.size()))
        return nullptr;
    return &columns_[c];
}

const GridColumn* GridModel::column(int c) const
{
    if (c < 0 || c >= int(columns_.size()))
        return nullptr;
    return &columns_[c];
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : table_->rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return table_ ? table_->columnCount() : int(columns_.size());
}

QString GridModel::cellDisplayText(int row, int column) const
{
    if (!table_ || !table_->inBounds(row, column))
        return QString();
    const QVariant& v = table_->value(row, column);
    if (cellText_)
        return cellText_(v, row, column);
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        if (auto d = cellDate(v, dayFirst_))
            return formatDateTime(*d, dayFirst_).trimmed();
    }
    return cellText(v);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !table_ || !table_->inBounds(index.row(), index.column()))
        return QVariant();
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellDisplayText(r, c);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole: {
        CellStyle style = cellStyle_ ? cellStyle_(r, c) : CellStyle{};
        if (role == Qt::ForegroundRole && style.foreground)
            return *style.foreground;
        if (role == Qt::BackgroundRole) {
            if (style.background)
                return *style.background;
            if (evenRow_ && r % 2 == 0)
                return *evenRow_;
        }
        if (role == Qt::FontRole && style.bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant GridModel::editedValue(const QVariant& old, const QString& text) const
{
    // Keep the cell's kind where the new text allows it, so that sorts and readers
    // see numbers as numbers and dates as dates.
    switch (old.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        if (readsAsNumber(text))
            return leadingNumber(text);
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        if (auto d = parseDateTime(text, dayFirst_))
            return fromSerial(*d);
        break;
    case QMetaType::Bool:
        if (readsAsNumber(text))
            return leadingNumber(text) != 0;
        break;
    default:
        break;
    }
    return text;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !table_ || !table_->inBounds(index.row(), index.column()))
        return false;
    const GridColumn* col = column(index.column());
    if (col && col->locked)
        return false;
    const QString text = value.toString();
    if (text == cellDisplayText(index.row(), index.column()))
        return true;
    table_->setValue(index.row(), index.column(),
                     editedValue(table_->value(index.row(), index.column()), text));
    emit dataChanged(index, index);
    emit cellEdited(index.row(), index.column());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn* col = column(section);
    return col ? col->caption : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn* col = column(index.column());
    if (!col || !col->locked)
        f |= Qt::ItemIsEditable;
    return f;
}
