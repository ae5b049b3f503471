// The resources editor over the demo shop, driven by its control names: the grids and
// commands, the resource check on leaving the grid and on Save Resources, the group
// checks, Save Mapping read back from the database, the mapping's colours and sorts,
// the availability date picker, and what-if block changes on selected resources and
// work orders reaching the next schedule.
#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "editors/resources/frmJobResChanges.h"
#include "editors/resources/frmResources.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellWindows.h"
#include "shell/frmErrorReport.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"

#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Typed as text, spaces included, into the file-input start time before the editor opens.
const QString DemoStart = QStringLiteral(" 01/04/27 06:00 AM ");

QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

// Runs the demo shop and registers the resource editor windows on the shared registry and state,
// so the Resources menu item can load frmResources.
class ResourcesWindow : public SmallShopProgram
{
protected:
    ResourcesWindow() : SmallShopProgram(Shop::Demo) { registerResourceEditorWindows(registry, state); }

    // Starts the program at the given size, types the start time, opens the editor from the menu,
    // and checks that it loaded.
    void start(QSize size = QSize(1280, 900))
    {
        startProgram(size);
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(DemoStart);
        control<QAction>(Window::mdifrmMain, "mnuResources")->trigger();
        ASSERT_TRUE(registry.isLoaded(Window::frmResources));
    }
    // Looks up a named control on frmResources; grid and click are shorthands built on it.
    template <typename T> T* res(const char* name) const { return control<T>(Window::frmResources, name); }
    GridView* grid(const char* name) const { return res<GridView>(name); }
    void click(const char* name) { res<QPushButton>(name)->click(); }
    // Sends a FocusOut event straight to the grid. This runs its leave-grid check without moving
    // the real focus.
    void leave(GridView* g)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(g, &out);
    }
    // Clears the selection, then selects each listed row as a whole row, so rows that are not next
    // to each other can be chosen together.
    void selectWholeRows(GridView* g, const std::vector<int>& rows)
    {
        g->clearSelection();
        for (int r : rows)
            g->selectionModel()->select(g->gridModel().index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A right-button release inside the viewport; in the tests below, this opens the what-if
    // dialog.
    void rightRelease(GridView* g) { QTest::mouseRelease(g->viewport(), Qt::RightButton, {}, QPoint(5, 5)); }
    // Finds a row by Resource ID, or returns -1 if there is none. The what-if test uses it because
    // it reads its IDs from rows 0 and 2 and then looks them up again by ID after the change.
    int resourceRow(const QString& id) const
    {
        for (int r = 0; r < state.ResourceTable.rowCount(); ++r)
            if (state.ResourceTable.text(r, ResourceColumn::Id) == id)
                return r;
        return -1;
    }
};

TEST_F(ResourcesWindow, ShowsTheThreeGridsAndTheCommands)
{
    start();
    auto& window = registry.get<frmResources>();
    EXPECT_EQ(window.view()->windowTitle(), s_("Resources"));
    const std::pair<const char*, QString> buttons[] = {{"cmdSaveGroups", s_("Save &Groups")},
                                                       {"cmdSaveResources", s_("Save &Resources")},
                                                       {"cmdSaveMapping", s_("Save &Mapping")},
                                                       {"cmdValidate", s_("&Validate Mapping")},
                                                       {"cmdUpdate", s_("&Update")},
                                                       {"cmdClose", s_("&Exit")}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(res<QPushButton>(name)->text(), caption) << name;
        EXPECT_TRUE(res<QPushButton>(name)->isVisible()) << name;
    }
    // Update starts disabled when the editor opens.
    EXPECT_FALSE(res<QPushButton>("cmdUpdate")->isEnabled());
    EXPECT_EQ(res<QPushButton>("cmdUpdate")->toolTip(), s_("Update after changes to any table"));

    // The table a grid must show, the columns it hides, and the caption of its column 2.
    struct Bound
    {
        const char* grid;
        GridTable* table;
        std::vector<int> hidden;
        const char* caption2;
    };
    const Bound bound[] = {
        {"TDBGgroups", &state.GroupTable, {GroupColumn::Bottleneck}, "Group ID"},
        {"TDBGridResources",
         &state.ResourceTable,
         {ResourceColumn::Type, ResourceColumn::Select, ResourceColumn::Speed, ResourceColumn::Bottleneck},
         "Resource ID"},
        {"TDBGmapping",
         &state.ResourceGroupTable,
         {ResourceGroupColumn::ResIndex, ResourceGroupColumn::GroupIndex},
         "Group ID"},
    };
    for (const Bound& b : bound) {
        SCOPED_TRACE(b.grid);
        GridView* g = grid(b.grid);
        EXPECT_EQ(g->gridModel().table(), b.table);
        EXPECT_GT(g->gridModel().rowCount(), 0);
        for (int c : b.hidden)
            EXPECT_TRUE(g->isColumnHidden(c)) << c;
        EXPECT_EQ(g->gridModel().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromLatin1(b.caption2));
    }
    // The availability date column has a cell button; the date picker test below presses it.
    EXPECT_TRUE(grid("TDBGridResources")->column(ResourceColumn::AvailDate)->button);
    // The mapping's drop-downs list every resource and group.
    EXPECT_EQ(grid("TDBGmapping")->column(ResourceGroupColumn::ResourceId)->valueList.size(),
              state.ResourceTable.rowCount());
    EXPECT_EQ(grid("TDBGmapping")->column(ResourceGroupColumn::GroupId)->valueList.size(),
              state.GroupTable.rowCount());

    // Exit unloads the editor.
    click("cmdClose");
    EXPECT_FALSE(registry.isLoaded(Window::frmResources));
}

TEST_F(ResourcesWindow, LooksRightAtBothSizes)
{
    WindowGrabs grabs;
    // start is called again for each size, and the editor is unloaded at the end of the loop so
    // the next start can load it again.
    for (QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        start(size);
        QWidget* outer = registry.get<frmResources>().outerWidget();
        ASSERT_NE(outer, nullptr);
        const QRect area = registry.documentArea()->viewport()->rect();
        // The editor must fit inside the MDI document area at both sizes.
        EXPECT_TRUE(area.contains(outer->geometry())) << size.width();
        grabs.save(outer, QStringLiteral("frmResources_%1").arg(size.width()));
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("frmResources_main_%1").arg(size.width()));
        registry.unload(Window::frmResources);
    }
}

TEST_F(ResourcesWindow, ABadCapacityIsListedOnLeavingTheEditedGrid)
{
    start();
    GridView* g = grid("TDBGridResources");
    // Leaving without an edit checks nothing.
    leave(g);
    EXPECT_FALSE(registry.isLoaded(Window::frmErrorReport));

    // The ID is read before the edit so its row number can be found after the check re-sorts the
    // table.
    const QString id = state.ResourceTable.text(0, ResourceColumn::Id);
    // Editing through the model, not the table, is what marks the grid as edited.
    ASSERT_TRUE(
        g->gridModel().setData(g->gridModel().index(0, ResourceColumn::Capacity), s_("0"), Qt::EditRole));
    leave(g);
    ASSERT_TRUE(registry.isLoaded(Window::frmErrorReport));
    auto& report = registry.get<frmErrorReport>();
    EXPECT_EQ(report.view()->windowTitle(), s_("Errors in resource info"));
    // Rows are numbered in Resource ID order.
    QStringList ids;
    for (int r = 0; r < state.ResourceTable.rowCount(); ++r)
        ids << state.ResourceTable.text(r, ResourceColumn::Id);
    std::sort(ids.begin(), ids.end());
    // The expected row is this ID's place in the sorted ID list, counted from 1. For example, if
    // it sorts third, the message says row 3.
    const int n = int(ids.indexOf(id)) + 1;
    EXPECT_EQ(report.strErrors, s_("\r\nError: Incorrect capacity in row ") + QString::number(n));
    EXPECT_TRUE(control<QPlainTextEdit>(Window::frmErrorReport, "txtErrors")
                    ->toPlainText()
                    .contains(s_("Error: Incorrect capacity in row ")));

    // The flag was cleared: leaving again lists nothing new.
    registry.unload(Window::frmErrorReport);
    // The report was unloaded and no new edit was made, so this leave finds nothing to report.
    leave(g);
    EXPECT_FALSE(registry.isLoaded(Window::frmErrorReport));
}

TEST_F(ResourcesWindow, SaveResourcesChecksWritesNothingAndLeavesTheSequenceOrder)
{
    start();
    // The database row count is read first to show that Save Resources stores nothing.
    const int before = db.count(s_("Resources"));
    // A name change alone passes the check, so no report should open.
    state.ResourceTable.setValue(0, ResourceColumn::Name, s_("Renamed"));
    click("cmdSaveResources");
    EXPECT_FALSE(registry.isLoaded(Window::frmErrorReport)) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(db.count(s_("Resources")), before);
    // After the save the rows are in ascending sequence order.
    for (int r = 1; r < state.ResourceTable.rowCount(); ++r)
        EXPECT_LE(state.ResourceTable.number(r - 1, ResourceColumn::SeqNum),
                  state.ResourceTable.number(r, ResourceColumn::SeqNum));

    // A non-numeric sequence number makes the same button open the report.
    state.ResourceTable.setValue(0, ResourceColumn::SeqNum, s_("x"));
    click("cmdSaveResources");
    ASSERT_TRUE(registry.isLoaded(Window::frmErrorReport));
    EXPECT_TRUE(
        registry.get<frmErrorReport>().strErrors.contains(s_("Error: Incorrect sequence number in row ")));
}

TEST_F(ResourcesWindow, SaveGroupsReportsABlankIdThenARepeat)
{
    start();
    ASSERT_GE(state.GroupTable.rowCount(), 3);
    const QString third = state.GroupTable.text(2, GroupColumn::Id);
    // A single space counts as a blank ID, reported with the row numbered from 1 in its unsorted
    // position.
    state.GroupTable.setValue(2, GroupColumn::Id, s_(" "));
    // Messages are cleared before each click so only that click's message is compared.
    ui.messages.clear();
    click("cmdSaveGroups");
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Error: No Group ID in row 3")});

    // Copying row 0's ID into row 2 removes the blank and creates a repeat. The message shows the
    // ID with two spaces on each side.
    state.GroupTable.setValue(2, GroupColumn::Id, state.GroupTable.text(0, GroupColumn::Id));
    const QString repeated = state.GroupTable.text(0, GroupColumn::Id);
    ui.messages.clear();
    click("cmdSaveGroups");
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Error: Group ID  ") + repeated + s_("  repeated")});
    (void)third;
}

TEST_F(ResourcesWindow, SaveMappingRewritesTheTableAndColoursUnresolvedRows)
{
    start();
    GridTable& m = state.ResourceGroupTable;
    const int rows = m.rowCount();
    // Adds one row whose resource ID, once its spaces are trimmed, matches no resource in the
    // table.
    m.appendRows();
    m.setValue(rows, ResourceGroupColumn::ResourceId, s_(" GHOST "));
    m.setValue(rows, ResourceGroupColumn::GroupId, state.GroupTable.text(0, GroupColumn::Id));
    m.setValue(rows, ResourceGroupColumn::Pref, 0);
    // The other non-integer preference is on row 0, checking that fractions are stored as they
    // are.
    m.setValue(0, ResourceGroupColumn::Pref, 2.5);
    ui.messages.clear();
    click("cmdSaveMapping");
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Mapping info saved to file")});

    // The whole table is written back: the original rows plus the new one.
    EXPECT_EQ(db.count(s_("Resource_Group")), rows + 1);
    // The query asks for the trimmed ID, so the stored text has lost its spaces.
    auto ghost = state.InputDbConnection->select(
        s_("SELECT Group_ID, Preference FROM Resource_Group WHERE Resource_ID = ?"), {s_("GHOST")});
    ASSERT_TRUE(ghost && ghost->rowCount() == 1);
    EXPECT_DOUBLE_EQ(ghost->value(0, 1).toDouble(), 0.0);
    auto half =
        state.InputDbConnection->select(s_("SELECT COUNT(*) FROM Resource_Group WHERE Preference = 2.5"));
    ASSERT_TRUE(half);
    EXPECT_EQ(half->value(0, 0).toInt(), 1);
    // A depth of 0 means the save's transaction was closed.
    EXPECT_EQ(state.InputDbConnection->transactionDepth(), 0);

    // The ghost's ID shows red, its preference grey; a resolved row keeps the grid's colours.
    GridModel& model = grid("TDBGmapping")->gridModel();
    // The row is looked up by its trimmed ID after saving, not by the index it was added at.
    int ghostRow = -1;
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.text(r, ResourceGroupColumn::ResourceId) == s_("GHOST"))
            ghostRow = r;
    ASSERT_GE(ghostRow, 0);
    auto colour = [&](int r, int c) {
        return model.data(model.index(r, c), Qt::ForegroundRole).value<QBrush>().color();
    };
    // Red (255, 0, 0) marks the unresolved resource ID and grey (125, 125, 125) its preference.
    // The group ID is left out of the red marking.
    EXPECT_EQ(colour(ghostRow, ResourceGroupColumn::ResourceId), QColor(255, 0, 0));
    EXPECT_NE(colour(ghostRow, ResourceGroupColumn::GroupId), QColor(255, 0, 0));
    EXPECT_EQ(colour(ghostRow, ResourceGroupColumn::Pref), QColor(125, 125, 125));
    // Whichever of rows 0 and 1 is not the ghost stands for a resolved row; it sets no foreground
    // colour, so the grid uses its default.
    const int resolved = ghostRow == 0 ? 1 : 0;
    EXPECT_FALSE(
        model.data(model.index(resolved, ResourceGroupColumn::ResourceId), Qt::ForegroundRole).isValid());
}

TEST_F(ResourcesWindow, AFailedMappingWriteRollsBackAndSaysSo)
{
    start();
    // This trigger makes every insert into Resource_Group fail with the text no.
    state.InputDbConnection->exec(
        s_("CREATE TRIGGER keep BEFORE INSERT ON Resource_Group BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const int before = db.count(s_("Resource_Group"));
    ui.messages.clear();
    click("cmdSaveMapping");
    // The message ends with CR LF and the database's own error text.
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Errors in groups info: Data not saved to file\r\nno")});
    // The row count is unchanged, so the rows removed before the failed inserts came back when the
    // save was rolled back.
    EXPECT_EQ(db.count(s_("Resource_Group")), before);
    EXPECT_EQ(state.InputDbConnection->transactionDepth(), 0);
}

TEST_F(ResourcesWindow, MappingHeadersSort)
{
    start();
    GridView* g = grid("TDBGmapping");
    QHeaderView* header = g->horizontalHeader();
    // Clicks 4 pixels inside the ResourceId header section, halfway down the header.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(ResourceGroupColumn::ResourceId) + 4, header->height() / 2));
    const GridTable& m = state.ResourceGroupTable;
    for (int r = 1; r < m.rowCount(); ++r)
        EXPECT_LE(m.text(r - 1, ResourceGroupColumn::ResourceId), m.text(r, ResourceGroupColumn::ResourceId));
    // After sorting, the current row returns to the top.
    EXPECT_EQ(g->currentRow(), 0);
}

TEST_F(ResourcesWindow, TheDateButtonPicksIntoTheCell)
{
    start();
    GridView* g = grid("TDBGridResources");
    // The cell is emptied first, so any date found afterwards must come from the button.
    state.ResourceTable.setValue(0, ResourceColumn::AvailDate, QVariant());
    // The fake UI answers the next date dialog with nothing, as if it were cancelled.
    ui.dateAnswers.push_back(std::nullopt); // cancelled
    // Emitting the signal does what a press on the cell's button would do.
    emit g->cellButtonClicked(0, ResourceColumn::AvailDate);
    const auto d = state.readDate(state.ResourceTable.value(0, ResourceColumn::AvailDate));
    ASSERT_TRUE(d);
    // Even when cancelled, the cell holds a readable date, and only the first eight characters of
    // its shown text are checked.
    EXPECT_EQ(state.showDate(*d).trimmed().left(8), s_("01/01/10"));
}

TEST_F(ResourcesWindow, WhatIfChangesTheSelectedResourcesAndTheNextSchedule)
{
    start();
    GridView* g = grid("TDBGridResources");
    ASSERT_GE(state.ResourceTable.rowCount(), 3);
    // IDs are kept rather than row numbers, because the checks can reorder the table.
    const QString a = state.ResourceTable.text(0, ResourceColumn::Id);
    const QString b = state.ResourceTable.text(2, ResourceColumn::Id);
    const double untouched = state.ResourceTable.number(1, ResourceColumn::Capacity);

    // No selected row: nothing changes.
    g->clearSelection();
    // With nothing selected the dialog still opens, in the resource context.
    rightRelease(g);
    ASSERT_TRUE(registry.isLoaded(Window::frmJobResChanges));
    auto& changes = registry.get<frmJobResChanges>();
    EXPECT_EQ(changes.strContext, s_("RESINFO"));
    EXPECT_EQ(changes.view()->windowTitle(), s_("Block Changes for What-IF Analysis"));
    auto dialog = [&](const char* name) { return control<QWidget>(Window::frmJobResChanges, name); };
    EXPECT_FALSE(dialog("fraJobBasicInfo")->isVisibleTo(changes.view()));
    EXPECT_TRUE(dialog("fraResourceInfo")->isVisibleTo(changes.view()));
    EXPECT_FALSE(dialog("chkAvailableDate")->isVisibleTo(changes.view()));
    // The capacity box is enabled only while its tick box is checked.
    EXPECT_FALSE(dialog("txtCapacity")->isEnabled());
    control<QCheckBox>(Window::frmJobResChanges, "chkCapacity")->setChecked(true);
    EXPECT_TRUE(dialog("txtCapacity")->isEnabled());
    control<QLineEdit>(Window::frmJobResChanges, "txtCapacity")->setText(s_("1.5"));
    // cmdClose applies the ticked changes to the selected rows; with none selected, no row gets
    // 1.5.
    control<QPushButton>(Window::frmJobResChanges, "cmdClose")->click();
    EXPECT_FALSE(registry.isLoaded(Window::frmJobResChanges));
    for (int r = 0; r < state.ResourceTable.rowCount(); ++r)
        EXPECT_NE(state.ResourceTable.number(r, ResourceColumn::Capacity), 1.5) << r;

    // Two whole rows selected: capacity 2 on both, the row between keeps its own.
    selectWholeRows(g, {0, 2});
    rightRelease(g);
    ASSERT_TRUE(registry.isLoaded(Window::frmJobResChanges));
    control<QCheckBox>(Window::frmJobResChanges, "chkCapacity")->setChecked(true);
    control<QLineEdit>(Window::frmJobResChanges, "txtCapacity")->setText(s_("2"));
    control<QPushButton>(Window::frmJobResChanges, "cmdClose")->click();
    EXPECT_DOUBLE_EQ(state.ResourceTable.number(resourceRow(a), ResourceColumn::Capacity), 2.0);
    EXPECT_DOUBLE_EQ(state.ResourceTable.number(resourceRow(b), ResourceColumn::Capacity), 2.0);
    // Row 1 was not selected and keeps the capacity it had before.
    EXPECT_DOUBLE_EQ(state.ResourceTable.number(1, ResourceColumn::Capacity), untouched);

    // The next schedule builds its resources from the edited table.
    ASSERT_TRUE(registry.get<frmFileInput>().CommitAndSchedule())
        << ui.messageTexts().join(u'|').toStdString();
    // The loop starts at 1, so ResourceRecords slot 0 is never compared. Each of the two IDs must
    // be found exactly once with capacity 2.
    int found = 0;
    for (size_t i = 1; i < state.ResourceRecords.size(); ++i)
        if (state.ResourceRecords[i].ResID == a || state.ResourceRecords[i].ResID == b) {
            EXPECT_FLOAT_EQ(state.ResourceRecords[i].Capacity, 2.0f);
            ++found;
        }
    EXPECT_EQ(found, 2);
}

TEST_F(ResourcesWindow, WhatIfOnTheWorkOrderGrid)
{
    start();
    GridView* jobs = registry.get<frmFileInput>().jobGrid();
    ASSERT_NE(jobs, nullptr);
    ASSERT_GE(state.JobTable.rowCount(), 2);
    // One whole work-order row is selected on the file-input job grid.
    selectWholeRows(jobs, {1});
    rightRelease(jobs);
    ASSERT_TRUE(registry.isLoaded(Window::frmJobResChanges));
    auto& changes = registry.get<frmJobResChanges>();
    EXPECT_EQ(changes.strContext, s_("JOBINFO"));
    EXPECT_TRUE(control<QWidget>(Window::frmJobResChanges, "fraJobBasicInfo")->isVisibleTo(changes.view()));
    EXPECT_FALSE(control<QWidget>(Window::frmJobResChanges, "fraResourceInfo")->isVisibleTo(changes.view()));
    const QVariant selectBefore = state.JobTable.value(1, JobColumn::Select);
    control<QCheckBox>(Window::frmJobResChanges, "chkCommonPriority")->setChecked(true);
    // A priority of 3.5 is typed, and 4 is what gets stored in both the table and CommonPriority.
    control<QLineEdit>(Window::frmJobResChanges, "txtPriority")->setText(s_("3.5"));
    // "Job Schedule" ticked without an option leaves Select alone.
    control<QCheckBox>(Window::frmJobResChanges, "chkJobScheduleDecision")->setChecked(true);
    control<QPushButton>(Window::frmJobResChanges, "cmdClose")->click();
    EXPECT_EQ(state.JobTable.value(1, JobColumn::Priority).toInt(), 4);
    EXPECT_EQ(changes.CommonPriority, 4);
    // Ticking Job Schedule sets ScheduleDecision to 1, but with no option chosen it does not
    // change Select.
    EXPECT_EQ(changes.ScheduleDecision, 1);
    EXPECT_EQ(state.JobTable.value(1, JobColumn::Select), selectBefore);
}

} // namespace
