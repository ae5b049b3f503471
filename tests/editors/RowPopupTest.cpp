// The work-order editor's routing row popup and its requirement grid, driven by control
// names on the small shop (two operations a work order: Cutting on M1, Drilling on M2).
#include "EditJobFixture.h"

#include "common/TableColumns.h"
#include "editors/routings/frmSplash.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {

namespace Op = OperationColumn;
namespace Req = RequirementColumn;

// Every helper finds a control of the frmSplash window or the editor by its name. The helpers that
// click process pending events before returning, so the popup has reacted by the time the test
// checks it.
class RowPopupTest : public EditJobTest
{
protected:
    void SetUp() override
    {
        // The program must be running before the editor opens on work order 1. Each test therefore
        // starts from the two-row routing, Task #s 10 and 20.
        start();
        openEditor(1);
    }
    frmSplash& popup() const { return registry.get<frmSplash>(); }
    // Opens the popup with a right release over the routing grid.
    void openPopup() const
    {
        // A right release over row 0 is the route that opens the popup. The assertion stops only
        // this helper, so a test that calls it goes on even when the popup failed to load.
        releaseOn("TDBGRoutingInfo", 0, Qt::RightButton);
        ASSERT_TRUE(popup().isLoaded());
    }
    void choose(int item) const
    {
        // Item numbers map to labels by name: item 3 is "lblOperation_3". A missing label fails
        // here and returns from this helper only.
        QLabel* label =
            control<QLabel>(Window::frmSplash, qPrintable(QStringLiteral("lblOperation_%1").arg(item)));
        ASSERT_NE(label, nullptr);
        // The click lands on the label's centre. Events are then processed so the chosen action,
        // and the popup's closing, finish before the caller asserts.
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCoreApplication::processEvents();
    }
    void setCount(const char* box, const QString& text) const
    {
        // A box that isn't found is skipped silently, so a misspelt name shows up only as an
        // unchanged count.
        if (auto* b = control<QLineEdit>(Window::frmSplash, box))
            b->setText(text);
    }
    // Selects whole rows of the routing grid, as clicks on their row headers do.
    void selectRows(const std::vector<int>& rows) const
    {
        // Select adds to the existing selection rather than replacing it. Passing {1, 5, 3} leaves
        // all three rows selected, in any order.
        GridView* g = grid("TDBGRoutingInfo");
        for (int r : rows)
            g->selectionModel()->select(g->gridModel().index(r, Op::TaskNum),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The routing as Task #s, blank rows as "".
    QStringList tasks() const { return shownColumn("TDBGRoutingInfo", Op::TaskNum); }
    // A routing of six operations, 10 to 60, in the editor.
    void sixOperations() const
    {
        // The routing table is replaced outright with six rows. Task # is 10 * (i + 1): 10 for i =
        // 0 up to 60 for i = 5. The refresh then makes the grid show the new table.
        GridTable& r = editor().routingTable();
        r = GridTable(6, Op::Count);
        for (int i = 0; i < 6; ++i)
            r.setValue(i, Op::TaskNum, 10 * (i + 1));
        editor().routingRows().RefreshRoutingTable();
    }
};

} // namespace

TEST_F(RowPopupTest, RightReleaseOpensAFreshPopupOnTheEditor)
{
    WindowGrabs grabs;
    openPopup();
    frmSplash& p = popup();
    EXPECT_FALSE(p.blnDirectEditRouting);
    // The captions are indexed by PopupItem value, so entry i must be the text of lblOperation_i.
    const char* const captions[] = {"Append rows", "Insert rows", "Delete selected rows", "Cancel",
                                    "Save Rt to File"};
    for (int i = 0; i < PopupItem::Count; ++i) {
        auto* label =
            control<QLabel>(Window::frmSplash, qPrintable(QStringLiteral("lblOperation_%1").arg(i)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QLatin1String(captions[i]));
        EXPECT_TRUE(label->isEnabled());
    }
    EXPECT_EQ(control<QLineEdit>(Window::frmSplash, "txtAppendRowCount")->text(), QStringLiteral("1"));
    grabs.save(p.view(), QStringLiteral("frmSplash"));
    grabs.save(editor().view(), QStringLiteral("frmEditJob_requirements"));
    // A count of 7 is typed and then cancelled. The routing must still hold only 10 and 20, which
    // shows that Cancel applies nothing.
    setCount("txtAppendRowCount", QStringLiteral("7"));
    choose(PopupItem::Cancel);
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(tasks(), (QStringList{"10", "20"}));
    // Every popup starts at "1" again.
    openPopup();
    EXPECT_EQ(control<QLineEdit>(Window::frmSplash, "txtAppendRowCount")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(Window::frmSplash, "txtInsertRowCount")->text(), QStringLiteral("1"));
}

TEST_F(RowPopupTest, AppendMakesTheFirstNewRowCurrent)
{
    openPopup();
    setCount("txtAppendRowCount", QStringLiteral("3"));
    choose(PopupItem::Append);
    EXPECT_FALSE(popup().isLoaded());
    // Three rows appended after the two existing ones fill rows 2 to 4. Row 2 is the first new row
    // and becomes current.
    EXPECT_EQ(tasks(), (QStringList{"10", "20", "", "", ""}));
    EXPECT_EQ(grid("TDBGRoutingInfo")->currentRow(), 2);
}

TEST_F(RowPopupTest, CountsThatAreNoCountDoNothing)
{
    // These texts cover zero, a negative number, a non-number and a count too large. Each one is
    // tried first as an append and then as an insert. The routing must stay 10, 20, and no message
    // may appear for any of them.
    for (const char* text : {"0", "-2", "abc", "40000"}) {
        SCOPED_TRACE(text);
        openPopup();
        setCount("txtAppendRowCount", QLatin1String(text));
        choose(PopupItem::Append);
        openPopup();
        setCount("txtInsertRowCount", QLatin1String(text));
        choose(PopupItem::Insert);
        EXPECT_FALSE(popup().isLoaded());
        EXPECT_EQ(tasks(), (QStringList{"10", "20"}));
    }
    EXPECT_TRUE(ui.messageTexts().isEmpty());
}

TEST_F(RowPopupTest, InsertAtTheCurrentRowMovesItDown)
{
    sixOperations();
    // Row 4 holds Task 50. Inserting two rows there pushes 50 and 60 down to rows 6 and 7, with
    // the blank rows at 4 and 5.
    grid("TDBGRoutingInfo")->setCurrentRow(4);
    openPopup();
    setCount("txtInsertRowCount", QStringLiteral("2"));
    choose(PopupItem::Insert);
    EXPECT_EQ(tasks(), (QStringList{"10", "20", "30", "40", "", "", "50", "60"}));
}

TEST_F(RowPopupTest, DeleteAsksAndRemovesExactlyTheSelectedRows)
{
    struct Case
    {
        std::vector<int> selected;
        bool yes;
        QStringList tasks;
        int questions;
    } const cases[] = {{{1, 5, 3}, true, {"10", "30", "50"}, 1},
                       {{1, 5, 3}, false, {"10", "20", "30", "40", "50", "60"}, 1},
                       {{}, true, {"10", "20", "30", "40", "50", "60"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tasks.join(u',').toStdString());
        // The routing and the question log are reset for each case, so earlier deletions don't
        // carry over.
        sixOperations();
        ui.questions.clear();
        ui.questionTitles.clear();
        ui.yesNoAnswers = {c.yes};
        grid("TDBGRoutingInfo")->clearSelection();
        selectRows(c.selected);
        // The right click that opens the popup keeps the selection.
        openPopup();
        choose(PopupItem::Delete);
        EXPECT_FALSE(popup().isLoaded());
        EXPECT_EQ(tasks(), c.tasks);
        ASSERT_EQ(ui.questions.size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(ui.questions.front(), QStringLiteral("Delete the selected rows"));
            EXPECT_EQ(ui.questionTitles.front(), QStringLiteral("Talvoro"));
        }
        // The busy depth must be back to zero after the delete, including after a "no" answer or
        // an empty selection.
        EXPECT_EQ(ui.busyDepth, 0);
    }
}

TEST_F(RowPopupTest, PointerHighlightsTheItemOfItsBand)
{
    openPopup();
    QWidget* view = popup().view();
    auto* append = control<QLabel>(Window::frmSplash, "lblOperation_0");
    auto* cancel = control<QLabel>(Window::frmSplash, "lblOperation_3");
    // Beside the labels, at the height of "Cancel".
    const QPoint at(view->width() - 3, cancel->geometry().top() + 1);
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    EXPECT_EQ(popup().hoverIndex(), PopupItem::Cancel);
    EXPECT_EQ(cancel->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_NE(append->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(RowPopupTest, SaveAsTemplateIsOfferedOnlyForTheWorkOrder)
{
    // Opened with the direct-edit flag, the popup disables item 4. Unloading clears the flag, so
    // the right-release route opens it with item 4 enabled.
    frmSplash::popUp(registry, true);
    EXPECT_TRUE(popup().blnDirectEditRouting);
    EXPECT_FALSE(control<QLabel>(Window::frmSplash, "lblOperation_4")->isEnabled());
    popup().unload();
    EXPECT_FALSE(popup().blnDirectEditRouting);
    openPopup();
    EXPECT_TRUE(control<QLabel>(Window::frmSplash, "lblOperation_4")->isEnabled());
    choose(PopupItem::Cancel);
}

TEST_F(RowPopupTest, RequirementGridShowsTheOperationClicked)
{
    GridView* groups = grid("TDBGgroups");
    ASSERT_NE(groups, nullptr);
    EXPECT_TRUE(groups->isColumnHidden(Req::Order));
    // The groups, then the resources, each in their table's order (the small shop reads
    // M2 before M1).
    const QStringList buildOrder{"G-M1", "G-M2", "M2", "M1"};
    EXPECT_EQ(shownColumn("TDBGgroups", Req::Id), buildOrder);
    // At the load: the first operation.
    EXPECT_EQ(groups->caption(), QStringLiteral("Res. Rqmts for Operation  Cutting"));
    // Row 3 of the groups grid is M1, so Cutting on M1 shows a quantity of 1 there and nothing in
    // the other rows.
    EXPECT_EQ(shownColumn("TDBGgroups", Req::Qty), (QStringList{"", "", "", "1"}));
    struct Case
    {
        int row;
        Qt::MouseButton button;
        const char* caption;
        QStringList qty;
    } const cases[] = {{1, Qt::LeftButton, "Drilling", {"", "", "1", ""}},
                       {0, Qt::RightButton, "Drilling", {"", "", "1", ""}}, // the popup, not the grid
                       {-1, Qt::LeftButton, "", {"", "", "", ""}},
                       {0, Qt::MiddleButton, "Cutting", {"", "", "", "1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        releaseOn("TDBGRoutingInfo", c.row, c.button);
        // This closes the popup that the right-release case opens, so the next case starts without
        // it.
        popup().unload();
        EXPECT_EQ(groups->caption(), QStringLiteral("Res. Rqmts for Operation  ") + QLatin1String(c.caption));
        EXPECT_EQ(shownColumn("TDBGgroups", Req::Qty), c.qty);
    }
    // A click on the "Qty" header puts the required ones first; the next operation shown
    // brings back the build order.
    editor().routingTable().setValue(1, Op::ResRqmt, QStringLiteral("M2;3, G-M1"));
    releaseOn("TDBGRoutingInfo", 1);
    emit groups->headerClicked(Req::Qty);
    EXPECT_EQ(shownColumn("TDBGgroups", Req::Id), (QStringList{"M2", "G-M1", "G-M2", "M1"}));
    EXPECT_EQ(groups->currentRow(), 0);
    releaseOn("TDBGRoutingInfo", 0);
    EXPECT_EQ(shownColumn("TDBGgroups", Req::Id), buildOrder);
    EXPECT_TRUE(ui.messageTexts().isEmpty());
}
