// The resource, group or template picker driven by its control names: the list of
// group then resource IDs and what each way of closing hands back, the hidden
// selection table read from the caller's requirement text, its header sorts, and the
// numbered templates picked by a double click.
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "editors/resources/ResourceRequirements.h"
#include "editors/resources/WcMcSelectionView.h"
#include "editors/resources/frmWcMcSelection.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "support/FakeUi.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The ID column of each row of a table, in order.
QStringList ids(const GridTable& t, int column)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, column);
    return out;
}

class WcMcSelection : public ::testing::Test
{
protected:
    WcMcSelection()
    {
        ui.attachTo(state);
        registry.setModalRunner(showWithoutWaiting);
        registry.add(std::make_unique<frmWcMcSelection>(state, registry));
        // Groups G1, G2 and M1 (a group named like a resource), then resources M1, M2
        // and one whose ID was never set.
        state.GroupTable = GridTable(3, GroupColumn::Count);
        const char* groups[] = {"G1", "G2", "M1"};
        for (int g = 0; g < 3; ++g)
            state.GroupTable.setValue(g, GroupColumn::Id, QString::fromLatin1(groups[g]));
        state.ResourceTable = GridTable(3, ResourceColumn::Count);
        state.ResourceTable.setValue(0, ResourceColumn::Id, QStringLiteral("M1"));
        state.ResourceTable.setValue(0, ResourceColumn::Capacity, 2);
        state.ResourceTable.setValue(1, ResourceColumn::Id, QStringLiteral("M2"));
        state.ResourceTable.setValue(1, ResourceColumn::Capacity, 1);
    }
    ~WcMcSelection() override
    {
        registry.unload(Window::frmWcMcSelection);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmWcMcSelection& picker() { return registry.get<frmWcMcSelection>(); }
    WcMcSelectionView& view() { return *picker().ui(); }
    QListWidget& list() { return *view().lstResources; }
    GridView& grid() { return *view().TDBGridResSelection; }
    void openResources(const QString& text)
    {
        picker().unload();
        picker().blnResGroups = true;
        picker().strSelResID = text;
        picker().show();
        ASSERT_TRUE(picker().isLoaded());
    }
    void openTemplates(int count)
    {
        state.TemplateNames = {QString()};
        for (int t = 1; t <= count; ++t)
            state.TemplateNames << QStringLiteral("RT%1").arg(t);
        picker().unload();
        picker().blnResGroups = false;
        picker().show();
        ASSERT_TRUE(picker().isLoaded());
    }
    void clickEntry(int row)
    {
        const QRect at = list().visualItemRect(list().item(row));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, at.center());
    }
    void doubleClickEntry(int row)
    {
        const QRect at = list().visualItemRect(list().item(row));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, at.center());
    }

    ProgramState state;
    FakeUi ui;
    WindowRegistry registry;
};

TEST_F(WcMcSelection, ResourceModeListsGroupsThenResources)
{
    openResources(QStringLiteral("M2"));
    EXPECT_EQ(view().windowTitle(), QStringLiteral("Resource selection"));
    EXPECT_EQ(view().cmdClose->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(view().cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(view().lblMessage->isVisibleTo(&view()));
    EXPECT_TRUE(view().lblMessage->font().bold());
    EXPECT_EQ(view().lblMessage->text(), QStringLiteral("Double click on the list for selection"));
    EXPECT_TRUE(list().isVisibleTo(&view()));
    EXPECT_FALSE(grid().isVisibleTo(&view()));
    // A resource whose ID was never set is listed as an empty entry.
    QStringList entries;
    for (int i = 0; i < list().count(); ++i)
        entries << list().item(i)->text();
    EXPECT_EQ(entries, (QStringList{"G1", "G2", "M1", "M1", "M2", ""}));
    EXPECT_EQ(list().currentRow(), 4);
    EXPECT_FALSE(picker().blnNoRtClick);
    EXPECT_EQ(picker().strResTemp, QStringLiteral("M2"));
}

// Each way of leaving the list, from the caller's text: what strSelResID holds after.
TEST_F(WcMcSelection, EachWayOfClosingHandsBackItsText)
{
    enum class Act { Ok, Cancel, CloseBox, ClickThenOk, ClickThenCancel, DoubleClick, FocusThenOk };
    struct Case
    {
        const char* text;
        int current; // the entry current on opening, -1 for none
        Act act;
        int entry; // the entry clicked
        const char* result;
    } const cases[] = {
        {"M1;2", -1, Act::Ok, 0, ""},
        {"M1;2", -1, Act::Cancel, 0, "M1;2"},
        {"M1;2", -1, Act::CloseBox, 0, "M1;2"},
        {"M1;2", -1, Act::FocusThenOk, 0, ""}, // the list's focus makes no entry current
        {"m2", -1, Act::Ok, 0, ""},            // exact letters and case
        {" M2", -1, Act::Ok, 0, ""},           // no trimming
        {"M1", 2, Act::Ok, 0, "M1"},           // the group entry comes first
        {"G2", 1, Act::ClickThenOk, 4, "M2"},
        {"G2", 1, Act::ClickThenCancel, 4, "G2"},
        {"G2", 1, Act::CloseBox, 0, "G2"},
        {"", 5, Act::DoubleClick, 0, "G1"}, // the never-set ID is an empty entry too
        {"M2", 4, Act::DoubleClick, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " act " + std::to_string(int(c.act)));
        openResources(QString::fromLatin1(c.text));
        EXPECT_EQ(list().currentRow(), c.current);
        EXPECT_EQ(picker().strSelResID, QString::fromLatin1(c.text)); // opening is no click
        switch (c.act) {
        case Act::Ok:
            view().cmdOK->click();
            break;
        case Act::Cancel:
            view().cmdClose->click();
            break;
        case Act::CloseBox:
            view().close();
            break;
        case Act::ClickThenOk:
        case Act::ClickThenCancel:
            clickEntry(c.entry);
            EXPECT_EQ(picker().strSelResID, list().item(c.entry)->text());
            (c.act == Act::ClickThenOk ? view().cmdOK : view().cmdClose)->click();
            break;
        case Act::DoubleClick:
            doubleClickEntry(c.entry);
            break;
        case Act::FocusThenOk: {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&list(), &in);
            EXPECT_EQ(list().currentRow(), -1);
            view().cmdOK->click();
            break;
        }
        }
        EXPECT_FALSE(picker().isLoaded());
        EXPECT_EQ(picker().strSelResID, QString::fromLatin1(c.result));
    }
}

TEST_F(WcMcSelection, TheValuesOutliveTheWindow)
{
    openResources(QStringLiteral("G1"));
    clickEntry(1);
    view().cmdOK->click();
    // A caller that leaves strSelResID as it was opens on the last pick and gets it
    // back when it cancels.
    picker().blnResGroups = true;
    picker().show();
    EXPECT_EQ(list().currentRow(), 1);
    view().cmdClose->click();
    EXPECT_EQ(picker().strSelResID, QStringLiteral("G2"));
    EXPECT_EQ(picker().strResTemp, QStringLiteral("G2"));
}

// The caller's requirement text read into the hidden selection table.
TEST_F(WcMcSelection, TheSelectionTableHoldsTheRequirementsQuantities)
{
    openResources(QStringLiteral("G2 ; 3 , M2"));
    ASSERT_TRUE(picker().selectionTable().has_value());
    const GridTable& t = *picker().selectionTable();
    EXPECT_EQ(grid().gridModel().table(), &t);
    EXPECT_EQ(grid().caption(), QStringLiteral("Selection of Resources & Groups"));
    // The rows with a quantity first, then number order.
    EXPECT_EQ(ids(t, SelectionColumn::Id), (QStringList{"G2", "M2", "G1", "M1", "M1", ""}));
    EXPECT_EQ(ids(t, SelectionColumn::Number), (QStringList{"2", "5", "1", "3", "4", "6"}));
    EXPECT_EQ(t.number(0, SelectionColumn::Qty), 3);
    EXPECT_EQ(t.number(1, SelectionColumn::Qty), 1);
    EXPECT_TRUE(t.value(2, SelectionColumn::Qty).isNull());
    EXPECT_EQ(ids(t, SelectionColumn::IsGroup), (QStringList{"-1", "0", "-1", "-1", "0", "0"}));
    EXPECT_EQ(ids(t, SelectionColumn::Capacity), (QStringList{"", "1", "", "", "2", ""}));
    // Shown: the number, the ID, the group flag, the capacity and the quantity, which
    // alone takes entries.
    for (int c = 0; c < SelectionColumn::Count; ++c) {
        SCOPED_TRACE(c);
        const bool shown = c == 0 || c == 2 || c == 4 || c == 7 || c == 8;
        EXPECT_EQ(grid().column(c)->hidden, !shown);
        EXPECT_EQ(grid().column(c)->locked, c != SelectionColumn::Qty);
    }
    EXPECT_EQ(grid().column(SelectionColumn::Id)->widthTwips, 3200);
    EXPECT_EQ(grid().column(SelectionColumn::Capacity)->caption, QStringLiteral("Capacity"));
    EXPECT_EQ(grid().column(SelectionColumn::Qty)->caption, QStringLiteral("Qty"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WcMcSelection, HeadersSortTheSelectionTableAndGoToTheFirstRow)
{
    // Before any opening in resource mode there is no selection table: headers 0 and 8
    // do nothing at all, the others still go to the first row.
    openTemplates(8);
    grid().setCurrentRow(5);
    emit grid().headerClicked(SelectionColumn::Number);
    emit grid().headerClicked(SelectionColumn::Qty);
    EXPECT_EQ(grid().currentRow(), 5);
    emit grid().headerClicked(1);
    EXPECT_EQ(grid().currentRow(), 0);

    openResources(QStringLiteral("M2;2,G1"));
    const GridTable& t = *picker().selectionTable();
    EXPECT_EQ(ids(t, SelectionColumn::Id).mid(0, 2), (QStringList{"M2", "G1"}));
    grid().setCurrentRow(3);
    emit grid().headerClicked(SelectionColumn::Number);
    EXPECT_EQ(ids(t, SelectionColumn::Id), (QStringList{"G1", "G2", "M1", "M1", "M2", ""}));
    EXPECT_EQ(grid().currentRow(), 0);
    // A quantity typed into the grid counts in the next sort by quantity.
    ASSERT_TRUE(
        grid().gridModel().setData(grid().gridModel().index(2, SelectionColumn::Qty), 5, Qt::EditRole));
    grid().setCurrentRow(3);
    emit grid().headerClicked(SelectionColumn::Qty);
    EXPECT_EQ(ids(t, SelectionColumn::Id).mid(0, 3), (QStringList{"M1", "M2", "G1"}));
    EXPECT_EQ(grid().currentRow(), 0);
}

TEST_F(WcMcSelection, BuildsTheRequirementTextFromTheQuantities)
{
    openResources(QStringLiteral("X9"));
    GridModel& m = grid().gridModel();
    emit grid().headerClicked(SelectionColumn::Number); // G1 G2 M1(group) M1 M2 ""
    // Quantities below 1 leave strSelResID as it was.
    ASSERT_TRUE(m.setData(m.index(1, SelectionColumn::Qty), 0.5, Qt::EditRole));
    picker().BuildResourceRequirements();
    EXPECT_EQ(picker().strSelResID, QStringLiteral("X9"));
    ASSERT_TRUE(m.setData(m.index(3, SelectionColumn::Qty), 1, Qt::EditRole));
    ASSERT_TRUE(m.setData(m.index(1, SelectionColumn::Qty), 2.5, Qt::EditRole));
    emit grid().headerClicked(SelectionColumn::Qty); // G2 (2.5) before M1 (1)
    picker().BuildResourceRequirements();
    EXPECT_EQ(picker().strSelResID, QStringLiteral("G2;2.5,M1"));
    emit grid().headerClicked(SelectionColumn::Number);
    picker().BuildResourceRequirements();
    EXPECT_EQ(picker().strSelResID, QStringLiteral("G2;2.5,M1"));
    // Read back, the text gives the same quantities.
    EXPECT_TRUE(picker().ParseResourceRequirements());
    EXPECT_EQ(picker().selectionTable()->number(0, SelectionColumn::Qty), 2.5);
    EXPECT_EQ(picker().selectionTable()->text(1, SelectionColumn::Id), QStringLiteral("M1"));
    EXPECT_EQ(picker().selectionTable()->number(1, SelectionColumn::Number), 3); // the group M1
}

TEST_F(WcMcSelection, TemplateModePicksANumberedTemplateByDoubleClick)
{
    openTemplates(120);
    EXPECT_EQ(view().windowTitle(), QStringLiteral("Routing Selection"));
    EXPECT_EQ(view().cmdClose->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(list().isVisibleTo(&view()));
    EXPECT_FALSE(view().lblMessage->isVisibleTo(&view()));
    EXPECT_TRUE(grid().isVisibleTo(&view()));
    EXPECT_EQ(grid().caption(), QStringLiteral("Double click required routing"));
    EXPECT_EQ(grid().column(1)->caption, QStringLiteral("Routing"));
    EXPECT_EQ(grid().column(1)->widthTwips, 4500);
    const GridModel& m = grid().gridModel();
    ASSERT_EQ(m.rowCount(), 120);
    EXPECT_EQ(m.cellDisplayText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(m.cellDisplayText(119, 0), QStringLiteral("120"));
    EXPECT_EQ(m.cellDisplayText(4, 1), QStringLiteral("RT5"));

    struct Case
    {
        const char* act;
        int selected;
    } const cases[] = {{"double-click row 5", 5}, {"Exit", 0}, {"OK", 0}, {"close box", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        openTemplates(120);
        EXPECT_EQ(picker().SelectedWcMc, 0); // every opening starts from none
        const QString act = QString::fromLatin1(c.act);
        if (act.startsWith(QLatin1String("double"))) {
            view().show();
            grid().scrollTo(grid().gridModel().index(4, 1));
            const QRect at = grid().visualRect(grid().gridModel().index(4, 1));
            QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at.center());
        } else if (act == QLatin1String("Exit")) {
            view().cmdClose->click();
        } else if (act == QLatin1String("OK")) {
            view().cmdOK->click();
            EXPECT_EQ(picker().strSelResID, QString());
        } else {
            view().close();
        }
        EXPECT_FALSE(picker().isLoaded());
        EXPECT_EQ(picker().SelectedWcMc, c.selected);
    }
}

// The callers' entries: a runner plays the planner while the picker shows.
TEST_F(WcMcSelection, PicksHandBackTheChoiceOrTheCallersText)
{
    std::function<void()> planner;
    registry.setModalRunner([&](WindowController& w) {
        showWithoutWaiting(w);
        if (planner)
            planner();
    });
    planner = [&] { doubleClickEntry(4); };
    EXPECT_EQ(picker().pickResource(QStringLiteral("M1;2")), QStringLiteral("M2"));
    planner = [&] {
        clickEntry(0);
        view().cmdClose->click();
    };
    EXPECT_EQ(picker().pickResource(QStringLiteral("M1;2")), QStringLiteral("M1;2"));

    state.TemplateNames = {QString(), "A", "B", "C"};
    planner = [&] {
        const QRect at = grid().visualRect(grid().gridModel().index(2, 1));
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at.center());
    };
    EXPECT_EQ(picker().pickTemplate(), 3);
    planner = [&] { view().cmdClose->click(); };
    EXPECT_EQ(picker().pickTemplate(), 0);
}

// --- The requirement text and the selection table, without the window ----------------

GridTable shopSelection()
{
    GridTable groups(2, GroupColumn::Count), resources(3, ResourceColumn::Count);
    groups.setValue(0, GroupColumn::Id, QStringLiteral("G2"));
    groups.setValue(1, GroupColumn::Id, QStringLiteral("G3"));
    resources.setValue(0, ResourceColumn::Id, QStringLiteral("M1"));
    resources.setValue(1, ResourceColumn::Id, QStringLiteral("M2"));
    resources.setValue(2, ResourceColumn::Id, QStringLiteral("M1"));
    return selectionTable(groups, resources);
}

TEST(ResourceRequirements, ReadAsTheirTextsSay)
{
    struct Case
    {
        const char* text;
        // ID=quantity of each row with a quantity, in the sorted order (quantities
        // descending, then number order), then "|" and the rest in number order.
        const char* rows;
    } const cases[] = {
        {"M1", "M1=1|G2 G3 M2 M1"},        {"G2 ; 3 , M1", "G2=3 M1=1|G3 M2 M1"},
        {"M1;0", "M1=1|G2 G3 M2 M1"},      {"M1;x", "M1=1|G2 G3 M2 M1"},
        {"M1;-4", "M1=1|G2 G3 M2 M1"},     {"M1;  2.5kg;7", "M1=2.5|G2 G3 M2 M1"},
        {"M1,,M2", "M1=1 M2=1|G2 G3 M1"},  {" , ;4, M2 ", "M2=1|G2 G3 M1 M1"},
        {"M1;2,M1;3", "M1=3|G2 G3 M2 M1"}, // a repeated ID keeps its last quantity
        {"m1,X9", "|G2 G3 M1 M2 M1"},      // exact IDs only
        {"", "|G2 G3 M1 M2 M1"},           {"M2;2,G3;2", "G3=2 M2=2|G2 M1 M1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GridTable t = shopSelection();
        t.setValue(0, SelectionColumn::Qty, 9); // quantities of an earlier text go
        readRequirements(t, QString::fromLatin1(c.text));
        QStringList with, without;
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString id = t.text(r, SelectionColumn::Id);
            if (t.value(r, SelectionColumn::Qty).isNull())
                without << id;
            else
                with << id + u'=' + t.text(r, SelectionColumn::Qty);
        }
        EXPECT_EQ(with.join(u' ') + u'|' + without.join(u' '), QString::fromLatin1(c.rows));
    }
}

TEST(ResourceRequirements, WrittenFromTheQuantitiesInTableOrder)
{
    struct Case
    {
        std::vector<QVariant> quantities; // per row G2 G3 M1 M2 M1
        const char* text;
    } const cases[] = {
        {{QVariant(), QVariant(), 1, QVariant(), QVariant()}, "M1"},
        {{2.5, QVariant(), 1, QVariant(), QVariant()}, "G2;2.5,M1"},
        {{QVariant(), 3, 0.5, 0, -2}, "G3;3"},
        {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, ""},
        {{1.0000001, QVariant(), QVariant(), 12.25, QVariant()}, "G2;1,M2;12.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GridTable t = shopSelection();
        for (int r = 0; r < t.rowCount(); ++r)
            t.setValue(r, SelectionColumn::Qty, c.quantities[std::size_t(r)]);
        EXPECT_EQ(requirementText(t), QString::fromLatin1(c.text));
    }
    // The rows M1 (1) and G2 (2.5), in that order.
    GridTable t = shopSelection();
    t.setValue(2, SelectionColumn::Qty, 1);
    t.setValue(0, SelectionColumn::Qty, 2.5);
    t.sort({{SelectionColumn::Qty, GridTable::Order::Ascending, GridTable::Compare::Number}});
    EXPECT_EQ(requirementText(t), QStringLiteral("M1,G2;2.5"));
}

} // namespace
