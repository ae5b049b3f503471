#pragma once
// The data grid of every window: a QTableView over one GridModel. Adds column widths
// in twips, hidden columns, buttons in cells, header clicks, the current row and its
// change, and guarded row deletion. Indices handed out are checked against the table.
#include "gui/GridModel.h"

#include <QTableView>
#include <functional>

class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    GridModel& gridModel() const { return *model_; }
    // Binds the table and shows it with the column settings.
    void bind(GridTable* table);
    // Shows the table afresh after it changed; the current row stays when it still exists.
    void refresh();
    // Applies the column settings (captions, widths, hidden) to the view.
    void applyColumns();

    GridColumn* column(int c) { return model_->column(c); }

    // The current row of the table, -1 when none.
    int currentRow() const;
    void setCurrentRow(int row);
    // The rows with a selected cell, ascending.
    std::vector<int> selectedRows() const;
    // Writes a pending edit into the table.
    void commitEdit();

    // Where the button of a button cell is drawn (empty when the cell has none).
    QRect cellButtonRect(int row, int column) const;

    // Deleting rows with the Delete key: allowed only when a guard is set; the guard
    // gets the first selected row and returns whether the deletion may go on.
    void setDeleteGuard(std::function<bool(int row)> guard) { deleteGuard_ = std::move(guard); }
    // Deletes the first selected row (or the current one) through the guard.
    bool deleteSelectedRow();

signals:
    void headerClicked(int column);
    void rowChanged(int previousRow, int row);
    void cellButtonClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void rightMouseReleased();
    void rowDeleted(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CellButtonDelegate;
    void emitButton(int row, int column);

    GridModel* model_;
    std::function<bool(int)> deleteGuard_;
    int lastRow_ = -1;
};
