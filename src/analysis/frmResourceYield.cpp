/*
 * Sets up the production-by-day window. createView places a fixed grid and an Exit button in
 * twips. Each load places the outer frame, refills ProductionByDayTable from the program state,
 * and binds the grid to it by row count and a cell callback that computes cells as the grid asks
 * for them. It then gives each column the caption, width and typical text from Columns and locks
 * it.
 */
#include "analysis/frmResourceYield.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "gui/GridView.h"
#include "gui/Twips.h"
#include "measures/ProductionByDay.h"

#include <QMdiArea>
#include <QPushButton>

namespace {

// One grid column: its caption, its width in twips and the typical text handed to the grid.
struct ColumnDesign
{
    const char* caption;
    double widthTwips;
    const char* typical;
};
// In ProductionByDayColumn order.
const ColumnDesign Columns[ProductionByDayColumn::Count] = {
    {"S.No.", 700, "99999"},          {"Part #", 1500, "PART-0000"},
    {"Job ID", 1500, "WO-00000"},     {"Operation", 2400, "10 - Drill"},
    {"Resource", 1300, "M100"},       {"Day", 900, "Day 100"},
    {"Time (Min)", 1200, "99999.00"}, {"Qty", 800, "99999"},
    {"Due Date", 1400, ""},           {"Customer", 1500, ""}};

} // namespace

frmResourceYield::frmResourceYield(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmResourceYield::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(QStringLiteral("Production by day"));
    // Placed controls: a window reduced to fit the document area scrolls them.
    view->setMinimumSize(twipsToPixels(16200 - 180), twipsToPixels(9000 - 450));
    view->resize(view->minimumSize());
    TDBGridResYield_ = new GridView(view);
    TDBGridResYield_->setObjectName(QStringLiteral("TDBGridResYield"));
    TDBGridResYield_->setGeometry(twipsToPixels(75), twipsToPixels(120), twipsToPixels(15135),
                                  twipsToPixels(7815));
    auto* close = new QPushButton(QStringLiteral("&Exit"), view);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(twipsToPixels(15360), twipsToPixels(600), twipsToPixels(495), twipsToPixels(975));
    connect(close, &QPushButton::clicked, this, [this] { unload(); });
    return view;
}

void frmResourceYield::onLoaded()
{
    // The outer frame is sized only when the view sits inside one, then fitted into the document
    // area.
    if (QWidget* outer = outerWidget(); outer && outer != view()) {
        outer->setGeometry(twipsToPixels(200), twipsToPixels(200), twipsToPixels(16200), twipsToPixels(9000));
        fitIntoDocumentArea();
    }
    // The rows are rebuilt at every load, so the grid shows the last run's records.
    ProductionByDayTable.fill(state());
    TDBGridResYield_->bindRows(
        ProductionByDayTable.rowCount(), ProductionByDayColumn::Count,
        [this](int row, int column) { return ProductionByDayTable.cell(state(), row, column); });
    for (int c = 0; c < ProductionByDayColumn::Count; ++c) {
        // A column the grid does not return is left as it is.
        if (GridColumn* column = TDBGridResYield_->column(c)) {
            column->caption = QString::fromLatin1(Columns[c].caption);
            column->widthTwips = Columns[c].widthTwips;
            column->typicalText = QString::fromLatin1(Columns[c].typical);
            column->locked = true;
        }
    }
    // The settings take effect only after every column has been set.
    TDBGridResYield_->applyColumns();
}
