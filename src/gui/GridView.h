#pragma once
// The data grid of every window: a QTableView over one GridModel. Adds column widths
// in twips, hidden columns, buttons in cells, header clicks, the current row and its
// change, and guarded row deletion. Indices handed out are checked against the table.
// Typing into a cell edits that cell; an entry its column refuses is reported through
// the dialogs and the cell keeps its value; truth columns toggle with a click or Space.
#include "gui/GridModel.h"

#include <QPersistentModelIndex>
#include <QTableView>
#include <QTimer>
#include <functional>

class Dialogs;

class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    GridModel& gridModel() const { return *model_; }
    // Binds the table and shows it with the column settings.
    void bind(GridTable* table);
    // Binds rows that no table holds (GridModel::bindRows) and shows them likewise.
    void bindRows(int rows, int columns, std::function<QVariant(int row, int column)> cell);
    // Shows the table afresh after it changed; the current row stays when it still exists.
    void refresh();
    // Applies the column settings (captions, widths, hidden) to the view.
    void applyColumns();
    // The width in pixels column c takes: its designed twips scaled by the font, and
    // never less than its header or its typical value needs.
    int designedWidth(int c) const;

    GridColumn* column(int c) { return model_->column(c); }

    // The current row of the table, -1 when none.
    int currentRow() const;
    void setCurrentRow(int row);
    // The rows with a selected cell, ascending (a row counts when one of its cells is
    // selected).
    std::vector<int> selectedRows() const;
    // The rows selected as whole rows (by their row header), ascending.
    std::vector<int> selectedWholeRows() const;
    // Writes a pending edit into the table. False when the edit (or one just made) was
    // refused; its message has been shown, and the command that asked should stop.
    bool commitEdit();

    // Where refused entries are reported (a window's grids report through the program's
    // dialogs); without one they are only signalled.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    // Where the button of a button cell is drawn (empty when the cell has none).
    QRect cellButtonRect(int row, int column) const;

    // Deleting rows with the Delete key: allowed only when a guard is set; the guard
    // gets the first selected row and returns whether the deletion may go on.
    void setDeleteGuard(std::function<bool(int row)> guard) { deleteGuard_ = std::move(guard); }
    // Deletes the first selected row (or the current one) through the guard.
    bool deleteSelectedRow();
    // Adding rows: when allowed, Insert, or Down on the last row, appends a blank row to
    // the table and makes its first visible cell current.
    void setAllowAddNew(bool allow) { allowAddNew_ = allow; }
    bool appendRow();

    // The grid's caption, shown in a bar above it by captionedGrid().
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The table row at a vertical position of the viewport: the first visible row plus
    // the rows above the position; -1 below the last row.
    int rowAtY(int y) const;
    // The table row shown at the top, -1 when the table is empty.
    int firstVisibleRow() const { return rowAtY(0); }
    // A pending edit is written into the table when the focus leaves the grid (and its
    // editor), and the grid shows the table afresh.
    void setCommitOnFocusLoss(bool on);

signals:
    void headerClicked(int column);
    void rowChanged(int previousRow, int row);
    void cellButtonClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void rightMouseReleased();
    // Any mouse button released over the cells, with the row under the pointer (-1 below
    // the last row).
    void mouseReleased(Qt::MouseButton button, int row);
    void captionChanged(const QString& caption);
    void rowDeleted(int row);
    void rowAdded(int row);
    // An entry was refused (the message names the column and the row).
    void entryRefused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CellButtonDelegate;
    void emitButton(int row, int column);
    void toggleTruth(const QModelIndex& index);
    bool hasEditableColumn() const;
    // The refusal waits until the editor has closed, so that the message box never
    // takes the focus from an editor in the middle of its commit.
    void entryWasRefused(const QString& message);
    bool showPendingRefusal();
    double fontScale() const;

    GridModel* model_;
    std::function<bool(int)> deleteGuard_;
    bool allowAddNew_ = false;
    int lastRow_ = -1;
    Dialogs* dialogs_ = nullptr;
    QString pendingRefusal_;
    // A click on the current cell opens its editor once no double click follows.
    QTimer clickEdit_;
    QPersistentModelIndex clickEditIndex_;
    bool pressOnCurrent_ = false;
    QString caption_;
    QMetaObject::Connection focusWatch_;
};

// A grid under a caption bar that follows the grid's caption.
QWidget* captionedGrid(GridView* grid, QWidget* parent = nullptr);
