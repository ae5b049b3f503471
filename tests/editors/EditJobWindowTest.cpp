// The work-order editor on the small shop: opening on a work order, the list and the
// locate box, new work orders, the date and resource buttons, transfer batches, Save
// All, Schedule and Exit.
#include "EditJobFixture.h"

#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "editors/resources/WcMcSelectionView.h"
#include "editors/resources/frmWcMcSelection.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/RefusedWrites.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

namespace Row = JobHeaderRow;
namespace Op = OperationColumn;

// Work orders whose IDs share prefixes and differ in letter case; job numbers follow
// this order (A-10 is 1 ... ab-50 is 5).
std::vector<ShopOrder> prefixOrders()
{
    return {{QStringLiteral("A-10"), -1, 1, QStringLiteral("2027-01-15 16:00:00")},
            {QStringLiteral("AB-20"), -1, 1, QStringLiteral("2027-01-15 16:00:00")},
            {QStringLiteral("AC-30"), 0, 1, QStringLiteral("2027-01-15 16:00:00")},
            {QStringLiteral("B-40"), -1, 1, QStringLiteral("2027-01-15 16:00:00")},
            {QStringLiteral("ab-50"), -1, 1, QStringLiteral("2027-01-15 16:00:00")}};
}

// The Work Order ID on the list's current row.
QString listId(const GridView* list)
{
    // With no current row the result is empty, so an expectation naming an ID fails with a
    // readable value instead of reading row -1.
    const int row = list->currentRow();
    return row < 0 ? QString() : list->gridModel().cellDisplayText(row, JobLocateColumn::WorkOrderId);
}

} // namespace

TEST_F(EditJobTest, OpensOnTheChosenWorkOrder)
{
    start();
    // Job numbers follow the reading order, by ID: WO-A 1 ... WO-E 5.
    struct Case
    {
        // 0 names no work order; the first case expects that to open on WO-A, job number 1.
        int selectJbn;
        const char* id;
        const char* select;
    } const cases[] = {{0, "WO-A", "1"}, {3, "WO-C", "0"}, {5, "WO-E", "1"}};
    // Each case opens the editor afresh, because the Exit at the end of the case unloads it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        frmEditJob& e = openEditor(c.selectJbn);
        EXPECT_TRUE(e.blnFormOpen);
        EXPECT_EQ(e.view()->windowTitle(), QStringLiteral("Work Order Information"));
        EXPECT_EQ(shownJobId(), QLatin1String(c.id));
        // The expected name is "Order " plus the ID, so this row checks that the header came from
        // the same work order as the ID row.
        EXPECT_EQ(headerValue(Row::Name), QStringLiteral("Order ") + QLatin1String(c.id));
        // A stored -1 shows as 1.
        EXPECT_EQ(headerValue(Row::Select), QLatin1String(c.select));
        EXPECT_EQ(headerValue(Row::Penalty), QStringLiteral("10"));
        EXPECT_EQ(headerValue(Row::Qty), QStringLiteral("5"));
        EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::TaskNum), (QStringList{"10", "20"}));
        EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::TaskDesc), (QStringList{"Cutting", "Drilling"}));
        EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::JobId), (QStringList{c.id, c.id}));
        // The caption puts three spaces between "WO" and the ID, and the comparison is exact.
        EXPECT_EQ(grid("TDBGRoutingInfo")->caption(), QStringLiteral("Operational Details of WO   ") + c.id);
        EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), QLatin1String(c.id));
        EXPECT_EQ(listId(grid("TDBGLocateJob")), QLatin1String(c.id));
        click("cmdClose");
        // Exit unloads the window and returns blnFormOpen and selectJbn to false and 0.
        EXPECT_FALSE(registry.isLoaded(Window::frmEditJob));
        EXPECT_FALSE(e.blnFormOpen);
        EXPECT_EQ(e.selectJbn, 0);
    }
}

TEST_F(EditJobTest, GridsAndControlsAsDesigned)
{
    start();
    openEditor();
    // The header grid lists fourteen attribute captions in this order, one row per field.
    EXPECT_EQ(shownColumn("TDBGSingleJob", JobHeaderColumn::Caption),
              (QStringList{"Work Order Name", "Work Order ID", "Select", "Priority", "Penalty",
                           "Release date", "Due Date", "Qty", "Demand", "Customer Name", "Part Number",
                           "Part Description", "Sales Order", "Revenue"}));
    GridView* header = grid("TDBGSingleJob");
    EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Attribute"));
    EXPECT_EQ(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // Only the value column carries a cell button; the date and resource tests below press it.
    EXPECT_TRUE(header->column(JobHeaderColumn::Value)->button);

    GridView* routing = grid("TDBGRoutingInfo");
    QStringList captions;
    for (int c = 0; c < Op::Count; ++c)
        captions << routing->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Proj ID", "Opr #", "Operation Description", "Setup Time", "Cycle Time",
                                     "Qty for Setup", "Predecessors", "Ext Preced", "Resource Requirements",
                                     "Batch Size", "Batch Type", "ES Time", "Same Resource", "Init RTN"}));
    for (int c = 0; c < Op::Count; ++c) {
        // Four routing columns stay hidden: the job ID, both predecessor columns and the ES time.
        const bool hidden = c == Op::JobId || c == Op::Predecessors || c == Op::ExtPreced || c == Op::ESTime;
        EXPECT_EQ(routing->isColumnHidden(c), hidden) << c;
        // Each column is checked against a single exception: only InitRtn is locked and only
        // ResRqmt has a button.
        EXPECT_EQ(routing->column(c)->locked, c == Op::InitRtn) << c;
        EXPECT_EQ(routing->column(c)->button, c == Op::ResRqmt) << c;
    }

    GridView* list = grid("TDBGLocateJob");
    EXPECT_TRUE(list->isColumnHidden(JobLocateColumn::RowIndex));
    EXPECT_TRUE(list->isColumnHidden(JobLocateColumn::Select));
    EXPECT_TRUE(list->column(JobLocateColumn::WorkOrderId)->locked);
    EXPECT_EQ(list->model()->headerData(JobLocateColumn::WorkOrderId, Qt::Horizontal).toString(),
              QStringLiteral("Work Order ID"));
    EXPECT_EQ(shownColumn("TDBGLocateJob", JobLocateColumn::WorkOrderId),
              (QStringList{"WO-A", "WO-B", "WO-C", "WO-D", "WO-E"}));
    // The unselected work order stands out in red and bold, the others are black.
    const QModelIndex c = list->gridModel().index(2, JobLocateColumn::WorkOrderId);
    const QModelIndex d = list->gridModel().index(3, JobLocateColumn::WorkOrderId);
    EXPECT_EQ(c.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(c.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(d.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
    EXPECT_FALSE(d.data(Qt::FontRole).value<QFont>().bold());

    EXPECT_EQ(editorControl<QLabel>("lblTimeUnit")->text(), QStringLiteral("Time Unit: Minute"));
    EXPECT_FALSE(editorControl<QLabel>("lblWaitforSave")->isVisible());
    EXPECT_EQ(editorControl<QLineEdit>("txtBatchSize")->text(), QStringLiteral("5"));
    EXPECT_EQ(editorControl<QCheckBox>("chkAllOrders")->text(), QStringLiteral("For all orders"));
    EXPECT_EQ(editorControl<QPushButton>("cmdCreateJob")->toolTip(), QStringLiteral("Create New Job"));
    const std::pair<const char*, const char*> buttons[] = {{"cmdCreateJob", "&Create WO"},
                                                           {"cmdSaveJob", "&Temp Save"},
                                                           {"cmdFileSave", "&Save to File"},
                                                           {"cmdSaveAllProjects", "Save &All"},
                                                           {"cmdDeleteJob", "&Delete from File"},
                                                           {"cmdSchedule", "Sche&dule"},
                                                           {"cmdClose", "&Exit"},
                                                           {"cmdBatch", "Batch"}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(editorControl<QPushButton>(name)->text(), QLatin1String(caption)) << name;
    EXPECT_NE(editorControl<QComboBox>("cmbRoutings"), nullptr);
    EXPECT_NE(editorControl<GridView>("TDBGgroups"), nullptr);
    // A window of its own, without minimise and maximise buttons, at the designed width
    // where the screen has room for it.
    QWidget* view = editor().view();
    EXPECT_TRUE(view->isWindow());
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    // In integer arithmetic 16000 / 15 is 1066, plus 1 gives 1067, the width a later test resizes
    // to as the designed size; on a narrower screen the expected width is the screen's available
    // width instead.
    EXPECT_EQ(view->width(), std::min(16000 / 15 + 1, view->screen()->availableGeometry().width()));
}

TEST_F(EditJobTest, TimeUnitCaptionFollowsTheInputUnit)
{
    start();
    // Exact counts of 1, 60, 3600 and 86400 seconds name their unit; any other count, here 7,
    // expects "Time unit: Hour" with a lower-case "unit".
    const std::pair<int, const char*> cases[] = {{1, "Time Unit: Second"},
                                                 {60, "Time Unit: Minute"},
                                                 {3600, "Time Unit: Hour"},
                                                 {86400, "Time Unit: Day"},
                                                 {7, "Time unit: Hour"}};
    for (const auto& [seconds, caption] : cases) {
        state.TimeUnitSeconds = seconds;
        openEditor();
        EXPECT_EQ(editorControl<QLabel>("lblTimeUnit")->text(), QLatin1String(caption)) << seconds;
        // Unloading makes the next openEditor build the window again, so it reads the new
        // TimeUnitSeconds.
        registry.unload(Window::frmEditJob);
    }
}

TEST_F(EditJobTest, WithoutInputTheWindowIsEmptyAndCreatesNothing)
{
    // start is not called, so no input is loaded: the window still loads, but blnFormOpen stays
    // false.
    frmEditJob& e = openEditor();
    EXPECT_TRUE(registry.isLoaded(Window::frmEditJob));
    EXPECT_FALSE(e.blnFormOpen);
    EXPECT_EQ(grid("TDBGSingleJob")->gridModel().table(), nullptr);
    EXPECT_EQ(grid("TDBGRoutingInfo")->gridModel().table(), nullptr);
    // Without loaded input, Create leaves the routing grid without a table and the editor's
    // routing table empty.
    click("cmdCreateJob");
    EXPECT_EQ(grid("TDBGRoutingInfo")->gridModel().table(), nullptr);
    EXPECT_EQ(e.routingTable().rowCount(), 0);
}

TEST_F(EditJobTest, InputWithoutWorkOrdersOpensOnANewOne)
{
    // An empty order list still loads input, so the editor opens on a new work order with job
    // number 0.
    start({});
    frmEditJob& e = openEditor();
    EXPECT_TRUE(e.blnFormOpen);
    EXPECT_EQ(e.currentJobNum(), 0);
    QStringList numbers;
    // k from 1 to 15 gives the operation numbers 10, 20, ... 150 that a new work order's blank
    // routing starts with.
    for (int k = 1; k <= 15; ++k)
        numbers << QString::number(10 * k);
    EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::TaskNum), numbers);
    EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::BatchSize), QStringList(15, QStringLiteral("1")));
    EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::BatchType), QStringList(15, QStringLiteral("0")));
    EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::TaskDesc), QStringList(15, QString()));
    EXPECT_EQ(shownJobId(), QString());
    EXPECT_EQ(headerValue(Row::Select), QStringLiteral("1"));
    // Column 1 of the header table is the value column; the due date comes from the fixture's
    // constant today.
    EXPECT_EQ(e.headerTable().value(Row::DueDate, 1).toDateTime(), fromSerial(today()));
    EXPECT_EQ(grid("TDBGLocateJob")->gridModel().rowCount(), 0);
}

TEST_F(EditJobTest, CreateWorkOrderKeepsTheNameAndResetsTheRest)
{
    start();
    // Opens on job 2, WO-B, and edits three header fields so that Create's reset can be seen on
    // them.
    frmEditJob& e = openEditor(2);
    GridTable& h = e.headerTable();
    h.setValue(Row::Customer, 1, QStringLiteral("Acme"));
    h.setValue(Row::Revenue, 1, 1200);
    h.setValue(Row::Demand, 1, 3);
    click("cmdCreateJob");
    EXPECT_EQ(e.currentJobNum(), 0);
    // The name is the one field Create keeps; every other field is reset to the values in the
    // cases below, both dates to today.
    EXPECT_EQ(headerValue(Row::Name), QStringLiteral("Order WO-B"));
    struct Case
    {
        int row;
        QVariant value;
    } const cases[] = {{Row::Id, QString()},
                       {Row::Select, 1},
                       {Row::Priority, 1},
                       {Row::Penalty, 0},
                       {Row::Qty, 0},
                       {Row::Demand, 0},
                       {Row::Customer, QString()},
                       {Row::PartNumber, QString()},
                       {Row::SalesOrder, QString()},
                       {Row::Revenue, 0},
                       {Row::ReleaseDate, fromSerial(today())},
                       {Row::DueDate, fromSerial(today())}};
    for (const Case& c : cases)
        EXPECT_EQ(h.value(c.row, 1), c.value) << c.row;
    EXPECT_EQ(e.routingTable().rowCount(), 15);
    // There are fifteen operations numbered by tens, so the last row, index 14, holds 150.
    EXPECT_EQ(shown("TDBGRoutingInfo", 14, Op::TaskNum), QStringLiteral("150"));
    // The list, the locate box and the routing caption stay on the work order shown before.
    EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), QStringLiteral("WO-B"));
    EXPECT_EQ(grid("TDBGRoutingInfo")->caption(), QStringLiteral("Operational Details of WO   WO-B"));
    EXPECT_EQ(listId(grid("TDBGLocateJob")), QStringLiteral("WO-B"));
}

TEST_F(EditJobTest, ListClicksShowWorkOrdersAndHeaderClicksSort)
{
    start();
    frmEditJob& e = openEditor();
    // Row 4 is WO-E in ID order, job number 5; releasing the button over it is enough to show it.
    releaseOn("TDBGLocateJob", 4); // WO-E
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-E"));
    EXPECT_EQ(e.currentJobNum(), 5);
    EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), QStringLiteral("WO-E"));
    // The routing grid's current row goes back to the first operation of the work order just
    // shown.
    EXPECT_EQ(grid("TDBGRoutingInfo")->currentRow(), 0);
    // Any button shows the work order; below the last row nothing happens.
    releaseOn("TDBGLocateJob", 1, Qt::RightButton);
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-B"));
    // Row -1 makes the helper release ten pixels below the last row, where there is no row.
    releaseOn("TDBGLocateJob", -1);
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-B"));

    // A double click shows the current row without touching the locate box.
    GridView* list = grid("TDBGLocateJob");
    list->setCurrentRow(0);
    // The signal is emitted directly with row 0 already current, so no mouse press or release
    // reaches the list first.
    emit list->cellDoubleClicked(0, JobLocateColumn::WorkOrderId);
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-A"));
    EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), QStringLiteral("WO-B"));

    // Header clicks: selected work orders first, then back to ID order; the current row
    // keeps its number and no work order is shown.
    list->setCurrentRow(2);
    QHeaderView* hv = list->horizontalHeader();
    const QPoint onHeader(hv->sectionViewportPosition(JobLocateColumn::WorkOrderId) + 4, hv->height() / 2);
    QTest::mouseClick(hv->viewport(), Qt::LeftButton, {}, onHeader);
    EXPECT_EQ(shownColumn("TDBGLocateJob", JobLocateColumn::WorkOrderId),
              (QStringList{"WO-A", "WO-B", "WO-D", "WO-E", "WO-C"}));
    // Row 2 now holds WO-D, yet the shown work order is still WO-A: sorting moves the list, not
    // the editor.
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-A"));
    QTest::mouseClick(hv->viewport(), Qt::LeftButton, {}, onHeader);
    EXPECT_EQ(shownColumn("TDBGLocateJob", JobLocateColumn::WorkOrderId),
              (QStringList{"WO-A", "WO-B", "WO-C", "WO-D", "WO-E"}));

    // Closing puts the list back in job-number order.
    QTest::mouseClick(hv->viewport(), Qt::LeftButton, {}, onHeader);
    click("cmdClose");
    QStringList byNumber;
    // RowIndex holds each work order's job number, so reading it from top to bottom gives the
    // order of state.JobLocateTable.
    for (int r = 0; r < state.JobLocateTable.rowCount(); ++r)
        byNumber << state.JobLocateTable.text(r, JobLocateColumn::RowIndex);
    EXPECT_EQ(byNumber, (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(EditJobTest, LocateBoxSearchesByPrefixAndShowsExactMatches)
{
    // Uses the prefix IDs instead of the small shop's, so that prefix matching and letter-case
    // matching can be told apart.
    start(prefixOrders());
    openEditor();
    GridView* list = grid("TDBGLocateJob");
    auto* box = editorControl<QLineEdit>("txtLocateJob");
    // The list is in exact ID order: upper case before lower case.
    EXPECT_EQ(shownColumn("TDBGLocateJob", JobLocateColumn::WorkOrderId),
              (QStringList{"A-10", "AB-20", "AC-30", "B-40", "ab-50"}));
    // Cleared first so that the key steps build the box text from nothing.
    box->clear();
    struct Step
    {
        std::function<void()> key;
        const char* listOn;
        const char* boxText;
    } const steps[] = {
        {[&] { QTest::keyClicks(box, QStringLiteral("A")); }, "A-10", "A"},
        {[&] { QTest::keyClicks(box, QStringLiteral("B")); }, "AB-20", "AB"},
        {[&] { QTest::keyClick(box, Qt::Key_Backspace); }, "A-10", "A"},
        {[&] { QTest::keyClick(box, Qt::Key_Backspace); }, "A-10", ""},
        {[&] { QTest::keyClicks(box, QStringLiteral("ab")); }, "ab-50", "ab"},
        {[&] { QTest::keyClicks(box, QStringLiteral("x")); }, "ab-50", "abx"}, // no match: no move
    };
    // After each key the expected list row is the first ID in list order that begins with the box
    // text, letter case counted: "AB" lands on AB-20, not ab-50, and an emptied box or one that no
    // ID begins with leaves the row where it was.
    for (const Step& s : steps) {
        s.key();
        EXPECT_EQ(listId(list), QLatin1String(s.listOn)) << s.boxText;
        EXPECT_EQ(box->text(), QLatin1String(s.boxText));
    }
    // Typing moves the list only; the shown work order stays.
    EXPECT_EQ(shownJobId(), QStringLiteral("A-10"));
    // No step produced a message: only Enter or a double click in the box reports a text that
    // matches no ID.
    EXPECT_TRUE(ui.messages.empty());

    // Enter on a text no ID equals: the message, then the list on the prefix match.
    box->setText(QStringLiteral("AB"));
    // Enter looks for an exact ID; failing that, it reports the text and still moves the list by
    // prefix, while the shown work order stays A-10.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("No job with ID  AB"));
    EXPECT_EQ(listId(list), QStringLiteral("AB-20"));
    EXPECT_EQ(shownJobId(), QStringLiteral("A-10"));
    // Enter on an exact ID shows that work order.
    box->setText(QStringLiteral(" AC-30 "));
    // Spaces around the text are dropped before matching, so " AC-30 " finds AC-30 and shows it.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(shownJobId(), QStringLiteral("AC-30"));
    EXPECT_EQ(listId(list), QStringLiteral("AC-30"));
    // Letter case counts: "b-40" is no ID.
    ui.messages.clear();
    box->setText(QStringLiteral("b-40"));
    // A double click in the box acts like Enter; "b-40" differs from B-40 only in letter case and
    // is refused.
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("No job with ID  b-40"));
    EXPECT_EQ(shownJobId(), QStringLiteral("AC-30"));
    box->setText(QStringLiteral("B-40"));
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(shownJobId(), QStringLiteral("B-40"));
    // Messages were cleared before the double clicks, so a single message means only "b-40"
    // produced one and B-40 was shown without a message.
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(EditJobTest, DateButtonsPickDatesOnTheDateRowsOnly)
{
    start();
    frmEditJob& e = openEditor();
    // Other rows' buttons do nothing.
    clickCellButton("TDBGSingleJob", Row::Qty, JobHeaderColumn::Value);
    EXPECT_TRUE(ui.datePickerOpenings.empty());

    // A cancelled pick on an empty cell leaves today's date in it.
    e.headerTable().setValue(Row::DueDate, 1, QVariant());
    // nullopt is the scripted answer for a cancelled pick.
    ui.dateAnswers.push_back(std::nullopt);
    clickCellButton("TDBGSingleJob", Row::DueDate, JobHeaderColumn::Value);
    ASSERT_EQ(ui.datePickerOpenings.size(), 1u);
    // With the cell emptied, the picker starts on the fixture's today, and the cancel leaves that
    // date in the cell.
    EXPECT_EQ(ui.datePickerOpenings[0], today());
    EXPECT_EQ(e.headerTable().value(Row::DueDate, 1).toDateTime(), fromSerial(today()));

    // A picked date replaces the release date; the picker opened on the date held.
    ui.dateAnswers.push_back(toSerial(2027, 2, 3, 7, 30));
    clickCellButton("TDBGSingleJob", Row::ReleaseDate, JobHeaderColumn::Value);
    ASSERT_EQ(ui.datePickerOpenings.size(), 2u);
    EXPECT_EQ(ui.datePickerOpenings[1], toSerial(2027, 1, 4, 6, 0));
    EXPECT_EQ(e.headerTable().value(Row::ReleaseDate, 1).toDateTime(),
              fromSerial(toSerial(2027, 2, 3, 7, 30)));
    // The grid shows the date as formatDateTime formats it, with surrounding spaces trimmed.
    EXPECT_EQ(headerValue(Row::ReleaseDate), formatDateTime(toSerial(2027, 2, 3, 7, 30), false).trimmed());
}

TEST_F(EditJobTest, ResourceButtonPutsThePickedIdInTheCell)
{
    // The resource picker's windows are not among the families the fixture registers, so this test
    // registers them before anything loads.
    registerResourceEditorWindows(registry, state);
    // The planner double-clicks the picker's second entry (G-M2: the groups come
    // first), then cancels the next pick; other modal windows just show.
    std::function<void(WcMcSelectionView&)> planner;
    // Every modal window still shows without waiting; only when it is the picker and a script is
    // set does the script act on the picker's view.
    registry.setModalRunner([&planner](WindowController& w) {
        showWithoutWaiting(w);
        // planner stays empty until after start and openEditor, so modal windows opened while
        // loading are only shown.
        if (auto* picker = dynamic_cast<frmWcMcSelection*>(&w); picker && planner)
            planner(*picker->ui());
    });
    start();
    frmEditJob& e = openEditor();
    QStringList groupsThenResources;
    for (int r = 0; r < state.GroupTable.rowCount(); ++r)
        groupsThenResources << state.GroupTable.text(r, GroupColumn::Id);
    for (int r = 0; r < state.ResourceTable.rowCount(); ++r)
        groupsThenResources << state.ResourceTable.text(r, ResourceColumn::Id);
    // Four IDs in all; the picker must offer them in this order, groups before resources.
    EXPECT_EQ(groupsThenResources.size(), 4);
    QStringList offered;
    planner = [&](WcMcSelectionView& v) {
        for (int i = 0; i < v.lstResources->count(); ++i)
            offered << v.lstResources->item(i)->text();
        // Item 1 is the second entry offered, G-M2, and a double click on it picks it.
        emit v.lstResources->itemDoubleClicked(v.lstResources->item(1));
    };
    clickCellButton("TDBGRoutingInfo", 0, Op::ResRqmt);
    EXPECT_EQ(offered, groupsThenResources);
    // The pick lands both in the editor's routing table and in what the routing grid displays for
    // row 0.
    EXPECT_EQ(e.routingTable().text(0, Op::ResRqmt), QStringLiteral("G-M2"));
    EXPECT_EQ(shown("TDBGRoutingInfo", 0, Op::ResRqmt), QStringLiteral("G-M2"));
    // Cancelled: the cell keeps its text.
    planner = [](WcMcSelectionView& v) {
        // A row is made current before Close so the test shows that Close does not take it.
        v.lstResources->setCurrentRow(0);
        v.cmdClose->click();
    };
    clickCellButton("TDBGRoutingInfo", 1, Op::ResRqmt);
    EXPECT_EQ(e.routingTable().text(1, Op::ResRqmt), QStringLiteral("M2"));
    // The input tables change only with a commit.
    EXPECT_EQ(state.OperationTable.text(0, Op::ResRqmt), QStringLiteral("M1"));
}

TEST_F(EditJobTest, BatchSetsTransferBatches)
{
    start();
    struct Case
    {
        const char* text;
        int size;
    } const cases[] = {{"7", 7}, {"0", 1}, {"abc", 1}, {"-4", 1}, {"2.5", 2}, {"3.5 pcs", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frmEditJob& e = openEditor();
        GridTable& r = e.routingTable();
        // Operation 1 gets batch type 2 with size 9 and operation 0 no type, so the expectations
        // show that Batch skips type-2 operations and gives the others type 1.
        r.setValue(1, Op::BatchType, 2);
        r.setValue(1, Op::BatchSize, 9);
        r.setValue(0, Op::BatchType, QVariant());
        editorControl<QLineEdit>("txtBatchSize")->setText(QLatin1String(c.text));
        click("cmdBatch");
        EXPECT_EQ(r.number(0, Op::BatchSize), c.size);
        EXPECT_EQ(r.number(0, Op::BatchType), 1);
        EXPECT_EQ(r.number(1, Op::BatchSize), 9);
        EXPECT_EQ(r.number(1, Op::BatchType), 2);
        EXPECT_EQ(shown("TDBGRoutingInfo", 0, Op::BatchSize), QString::number(c.size));
        // Unloading between cases discards the editor's routing changes, and the check after the
        // loop shows that none of them reached state.OperationTable.
        registry.unload(Window::frmEditJob);
    }
    // Only this work order's routing, unless "For all orders" is ticked.
    EXPECT_EQ(state.OperationTable.number(0, Op::BatchSize), 1);
    openEditor();
    // Row 5 of state.OperationTable is made type 2 to show that the all-orders path also skips
    // type-2 operations.
    state.OperationTable.setValue(5, Op::BatchType, 2);
    editorControl<QLineEdit>("txtBatchSize")->setText(QStringLiteral("4"));
    editorControl<QCheckBox>("chkAllOrders")->setChecked(true);
    click("cmdBatch");
    // Every other operation of every work order gets size 4 and type 1.
    for (int row = 0; row < state.OperationTable.rowCount(); ++row) {
        const bool kept = row == 5;
        EXPECT_EQ(state.OperationTable.number(row, Op::BatchSize), kept ? 1 : 4) << row;
        EXPECT_EQ(state.OperationTable.number(row, Op::BatchType), kept ? 2 : 1) << row;
    }
}

TEST_F(EditJobTest, SaveAllWritesTheCommittedTablesInOneTransaction)
{
    start();
    openEditor();
    // -99 stands for no row or several rows; no priority set in this test takes that value.
    auto priorityInDb = [&](const QString& id) {
        auto rs = state.InputDbConnection->select(
            QStringLiteral("SELECT Priority FROM Jobs WHERE Job_ID = ?"), {id});
        return rs && rs->rowCount() == 1 ? rs->value(0, 0).toInt() : -99;
    };
    int row = 0;
    // Finds WO-D's row by ID instead of assuming its position.
    while (state.JobTable.text(row, JobColumn::Id) != QLatin1String("WO-D"))
        ++row;
    state.JobTable.setValue(row, JobColumn::Priority, 7);
    click("cmdSaveAllProjects");
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("All projects saved to Access file successfully"));
    EXPECT_EQ(priorityInDb(QStringLiteral("WO-D")), 7);
    // Five work orders with two operations each give ten TASKS rows.
    EXPECT_EQ(db.count(QStringLiteral("TASKS")), 10);
    EXPECT_FALSE(editorControl<QLabel>("lblWaitforSave")->isVisible());
    // Every busy start was ended, and at least one happened, so the save ran under the busy
    // indicator.
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_GT(ui.busyCalls, 0);

    // A save that fails leaves the database as it was, without the success message.
    ui.messages.clear();
    // A valid priority of 8 is paired with a due date that cannot be written, so the save of both
    // must fail together.
    state.JobTable.setValue(row, JobColumn::Priority, 8);
    state.JobTable.setValue(row, JobColumn::DueDate, QStringLiteral("no date"));
    click("cmdSaveAllProjects");
    EXPECT_FALSE(
        ui.messageTexts().contains(QStringLiteral("All projects saved to Access file successfully")));
    // The priority is still 7 in the database: the valid 8 was not written on its own, as a single
    // transaction requires.
    EXPECT_EQ(priorityInDb(QStringLiteral("WO-D")), 7);
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), 5);

    // Without a database path nothing is written, and the planner is told why.
    ui.messages.clear();
    // The due date is made valid again, so the missing path is the only reason the save is
    // refused.
    state.JobTable.setValue(row, JobColumn::DueDate, fromSerial(toSerial(2027, 1, 15, 16, 0)));
    state.AccessInputPath.clear();
    click("cmdSaveAllProjects");
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Data not saved to file\r\nNo input database is open")});
    EXPECT_EQ(priorityInDb(QStringLiteral("WO-D")), 7);
}

// A database that refuses the save is named with its reason: the planner must not
// believe the orders were written.
TEST_F(EditJobTest, SaveAllTheDatabaseRefusesSaysSoWithTheDatabasesReason)
{
    start();
    openEditor();
    // Priority 9 on every work order marks the rows the refused save would have written.
    for (int r = 0; r < state.JobTable.rowCount(); ++r)
        state.JobTable.setValue(r, JobColumn::Priority, 9);
    for (Refusal refusal : {Refusal::Locked, Refusal::ReadOnly}) {
        // refuseWrites returns the database's own reason text, which the message must carry after
        // its first line.
        const QString reason = refuseWrites(db, *state.InputDbConnection, refusal);
        ui.messages.clear();
        click("cmdSaveAllProjects");
        EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Data not saved to file\r\n") + reason});
        EXPECT_FALSE(editorControl<QLabel>("lblWaitforSave")->isVisible());
        EXPECT_EQ(ui.busyDepth, 0);
        // Writes are allowed again before the read-back, so the count and the query run on the
        // same database.
        allowWrites(db, *state.InputDbConnection, refusal);
        EXPECT_EQ(db.count(QStringLiteral("Jobs")), 5);
        // No row with priority 9 means nothing of the refused save was written.
        EXPECT_EQ(state.InputDbConnection->select(QStringLiteral("SELECT * FROM Jobs WHERE Priority = 9"))
                      ->rowCount(),
                  0);
    }
}

TEST_F(EditJobTest, ScheduleClosesTheEditorOnSuccessOnly)
{
    start();
    openEditor();
    // A start time that is not a time makes Schedule fail, and the editor stays loaded.
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(QStringLiteral("not a time"));
    click("cmdSchedule");
    EXPECT_TRUE(registry.isLoaded(Window::frmEditJob));
    EXPECT_NE(state.ScheduleAvailable, TruthTrue);
    // SmallShopStart is a valid start time; the messages are printed if scheduling still fails.
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(SmallShopStart);
    click("cmdSchedule");
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(registry.isLoaded(Window::frmEditJob));
}

TEST_F(EditJobTest, OpenersShowTheEditorModelessOrModalOnARow)
{
    start();
    // The toolbar shows the editor as it is: modeless, on job number 1.
    QAction* toolbar = control<QAction>(Window::mdifrmMain, "Toolbar1_2");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->text(), QStringLiteral("Edit Work Order"));
    toolbar->trigger();
    ASSERT_TRUE(registry.isLoaded(Window::frmEditJob));
    EXPECT_EQ(editor().view()->windowModality(), Qt::NonModal);
    // With no job number chosen, the toolbar opener shows job number 1, WO-A.
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-A"));

    // A double click on a row of the Data Input window's work-order grid closes the open
    // editor and opens it modally on that row's work order.
    GridView* jobs = control<GridView>(Window::frmFileInput, "TDBGJobBasicInfo");
    ASSERT_NE(jobs, nullptr);
    // WO-C's row is found by ID, because the double click must name the grid row that holds it.
    int rowOfC = -1;
    for (int r = 0; r < state.JobTable.rowCount(); ++r)
        if (state.JobTable.text(r, JobColumn::Id) == QLatin1String("WO-C"))
            rowOfC = r;
    ASSERT_GE(rowOfC, 0);
    QWidget* before = editor().view();
    // The double click is made on the Priority column of that row.
    emit jobs->cellDoubleClicked(rowOfC, JobColumn::Priority);
    QCoreApplication::processEvents();
    ASSERT_TRUE(registry.isLoaded(Window::frmEditJob));
    // A different view shows that the modeless editor was closed and a new window was built for
    // the modal opening.
    EXPECT_NE(editor().view(), before);
    EXPECT_EQ(editor().view()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-C"));
    // Another opener naming a work order replaces the modal editor.
    editor().showWorkOrder(4);
    EXPECT_EQ(editor().view()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-D"));
    click("cmdClose");
    // Shown from the toolbar again, it is modeless once more.
    toolbar->trigger();
    EXPECT_EQ(editor().view()->windowModality(), Qt::NonModal);
}

TEST_F(EditJobTest, LooksWholeBesideSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    // The main window starts at the small size, which is also the first size in the loop.
    start(smallShopOrders(), QSize(820, 600));
    openEditor(3);
    QWidget* view = editor().view();
    // The main window is resized while the editor stays its own top-level window; the checks show
    // that its controls stay whole at both sizes.
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        registry.get<mdifrmMain>().view()->resize(size);
        QCoreApplication::processEvents();
        grabs.save(view, QStringLiteral("frmEditJob_%1").arg(size.width()));
        // Every command shows whole inside the window.
        for (const char* name :
             {"cmdCreateJob", "cmdSaveJob", "cmdFileSave", "cmdSaveAllProjects", "cmdDeleteJob",
              "cmdSchedule", "cmdClose", "cmdBatch", "chkAllOrders", "cmbRoutings"}) {
            auto* w = editorControl<QWidget>(name);
            // Maps the control's origin into the editor view, so its rectangle can be tested
            // against the view's rectangle.
            const QRect inView(w->mapTo(view, QPoint(0, 0)), w->size());
            EXPECT_TRUE(view->rect().contains(inView)) << name << " at " << size.width();
            // A width below the size hint would clip the caption.
            EXPECT_GE(w->width(), w->sizeHint().width()) << name;
        }
    }
    // At its designed size, beyond what the offscreen screen offers.
    view->resize(1067, 573);
    QCoreApplication::processEvents();
    grabs.save(view, QStringLiteral("frmEditJob_design"));
}

TEST_F(EditJobTest, TempSaveCommitsANewWorkOrderIntoTheInputTables)
{
    start();
    frmEditJob& e = openEditor(2);
    // Create starts a new work order on top of WO-B, with an empty ID.
    click("cmdCreateJob");
    // Without an ID the commit is refused with both messages.
    click("cmdSaveJob");
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{"No Job ID:  Failed to Save", "Errors in basic or routing data"}));
    // The refused commit leaves the five loaded work orders in state.JobTable.
    EXPECT_EQ(state.JobTable.rowCount(), 5);

    ui.messages.clear();
    // The spaces around the ID are dropped on commit, so the stored ID is WO-F.
    e.headerTable().setValue(Row::Id, 1, QStringLiteral(" WO-F "));
    // Only the first three of the fifteen operations are kept.
    for (int r = 3; r < 15; ++r)
        e.routingTable().setValue(r, Op::TaskNum, QString());
    e.routingTable().setValue(0, Op::ResRqmt, QStringLiteral("M1"));
    click("cmdSaveJob");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    // WO-F becomes job number 6, after the five loaded work orders.
    EXPECT_EQ(e.currentJobNum(), 6);
    EXPECT_EQ(e.currentJobId(), QStringLiteral("WO-F"));
    EXPECT_EQ(state.JobTable.rowCount(), 6);
    // Ten loaded operations plus WO-F's three give 13, and the last entry of JobOpRowEnds ends
    // there.
    EXPECT_EQ(state.OperationTable.rowCount(), 13);
    EXPECT_EQ(state.JobOpRowEnds.back(), 13);
    EXPECT_EQ(shownColumn("TDBGRoutingInfo", Op::TaskNum), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(grid("TDBGRoutingInfo")->caption(), QStringLiteral("Operational Details of WO   WO-F"));
    EXPECT_EQ(listId(grid("TDBGLocateJob")), QStringLiteral("WO-F"));
    EXPECT_EQ(grid("TDBGLocateJob")->gridModel().rowCount(), 6);
    // The Data Input window shows the new rows at once.
    EXPECT_EQ(control<GridView>(Window::frmFileInput, "TDBGJobBasicInfo")->gridModel().rowCount(), 6);
    // The Data Input window's grids show the new work order and its operations without a reload.
    EXPECT_EQ(control<GridView>(Window::frmFileInput, "TDBGJobTimes")->gridModel().rowCount(), 13);

    // A committed work order changed and saved again is replaced in place.
    e.routingTable().setValue(1, Op::CycleTime, 4);
    e.routingTable().appendRows(1);
    e.routingTable().setValue(3, Op::TaskNum, 40);
    click("cmdSaveJob");
    EXPECT_EQ(state.JobTable.rowCount(), 6);
    // There are still six work orders, and WO-F's operations, now four, are rows 10 to 13: row 11
    // is its second operation with cycle time 4, and row 13 is the appended one.
    EXPECT_EQ(state.OperationTable.rowCount(), 14);
    EXPECT_EQ(state.OperationTable.number(11, Op::CycleTime), 4);
    EXPECT_EQ(state.OperationTable.text(13, Op::JobId), QStringLiteral("WO-F"));

    // Renamed and answered No: only the commit's own message.
    e.headerTable().setValue(Row::Id, 1, QStringLiteral("WO-G"));
    // A changed ID brings the question whether to save as a new job; the answer No refuses the
    // commit with only the general message.
    ui.yesNoAnswers.push_back(false);
    click("cmdSaveJob");
    EXPECT_EQ(ui.questions, QStringList{QStringLiteral("Save as new job?")});
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Errors in basic or routing data")});
    EXPECT_EQ(state.JobTable.rowCount(), 6);
}

TEST_F(EditJobTest, SaveToFileCommitsThenWritesThisWorkOrderOnly)
{
    start();
    frmEditJob& e = openEditor();
    click("cmdCreateJob");
    // Save to File commits first, so a work order without an ID is refused before anything is
    // written; its second message carries the file-save prefix.
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), (QStringList{"No Job ID:  Failed to Save",
                                              "Data not saved to file\r\nErrors in basic or routing data"}));
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), 5);

    ui.messages.clear();
    e.headerTable().setValue(Row::Id, 1, QStringLiteral("WO-F"));
    // Keeping only operations 10 and 20 gives WO-F two operations, so TASKS grows from 10 to 12.
    for (int r = 2; r < 15; ++r)
        e.routingTable().setValue(r, Op::TaskNum, QString());
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    EXPECT_EQ(state.JobTable.rowCount(), 6);
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), 6);
    EXPECT_EQ(db.count(QStringLiteral("TASKS")), 12);
    EXPECT_FALSE(editorControl<QLabel>("lblWaitforSave")->isVisible());
    EXPECT_EQ(ui.busyDepth, 0);

    // Without a database path the work order is committed only, and the planner is told.
    ui.messages.clear();
    state.AccessInputPath.clear();
    // A third operation is added while there is no database path: the commit raises
    // state.OperationTable to 13, while TASKS stays at 12.
    e.routingTable().appendRows(1);
    e.routingTable().setValue(2, Op::TaskNum, 30);
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Data not saved to file\r\nNo input database is open")});
    EXPECT_EQ(state.OperationTable.rowCount(), 13);
    EXPECT_EQ(db.count(QStringLiteral("TASKS")), 12);
}

TEST_F(EditJobTest, DeleteFromFileRemovesTheChosenWorkOrdersEverywhere)
{
    start();
    // Marked available so that the test can see the delete clear it.
    state.ScheduleAvailable = TruthTrue;
    frmEditJob& e = openEditor(3);
    GridView* list = grid("TDBGLocateJob");
    // With nothing selected, the delete works from the current row, WO-C in row 2.
    list->clearSelection();
    // Nothing selected, answered No: nothing goes, the current row is now selected.
    ui.yesNoAnswers.push_back(false);
    click("cmdDeleteJob");
    EXPECT_EQ(ui.questions, QStringList{QStringLiteral("Are you to delete the project permanently?")});
    EXPECT_EQ(list->selectedRows(), std::vector<int>{2});
    EXPECT_EQ(state.JobTable.rowCount(), 5);
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), 5);

    // Selected and answered Yes: gone from the database and the tables.
    list->selectionModel()->select(list->gridModel().index(0, JobLocateColumn::WorkOrderId),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 0, WO-A, was added to the selection of row 2, so the answer Yes deletes both WO-A and
    // WO-C.
    ui.yesNoAnswers.push_back(true);
    click("cmdDeleteJob");
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Are you to delete the selected projects permanently?"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Project(s) deleted from Access file"));
    // Five work orders less two give 3; ten operations less their four give 6.
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), 3);
    EXPECT_EQ(db.count(QStringLiteral("TASKS")), 6);
    EXPECT_EQ(shownColumn("TDBGLocateJob", JobLocateColumn::WorkOrderId),
              (QStringList{"WO-B", "WO-D", "WO-E"}));
    // JobOpRowEnds holds a leading 0 and then the end row of each remaining work order in the
    // operation table, with two operations apiece.
    EXPECT_EQ(state.JobOpRowEnds, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(control<GridView>(Window::frmFileInput, "TDBGJobBasicInfo")->gridModel().rowCount(), 3);
    EXPECT_EQ(control<GridView>(Window::frmFileInput, "TDBGJobTimes")->gridModel().rowCount(), 6);
    // The editor shows the first remaining work order; the last schedule is gone.
    EXPECT_EQ(shownJobId(), QStringLiteral("WO-B"));
    EXPECT_EQ(e.currentJobNum(), 1);
    EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), QStringLiteral("WO-B"));
    // Deleting work orders drops the schedule that was marked available.
    EXPECT_EQ(state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(ui.busyDepth, 0);

    // Without a database path: in memory only, without a message; all gone empties the
    // editor.
    ui.messages.clear();
    state.AccessInputPath.clear();
    // Every remaining row is chosen; with no path the tables change in memory only, and the
    // database keeps its three work orders.
    list->selectAll();
    ui.yesNoAnswers.push_back(true);
    click("cmdDeleteJob");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(db.count(QStringLiteral("Jobs")), 3);
    // With no work orders left, the locate box and both editor grids are empty.
    EXPECT_EQ(state.JobTable.rowCount(), 0);
    EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), QString());
    EXPECT_EQ(grid("TDBGSingleJob")->gridModel().rowCount(), 0);
    EXPECT_EQ(grid("TDBGRoutingInfo")->gridModel().rowCount(), 0);
}
