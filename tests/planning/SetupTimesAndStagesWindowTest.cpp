// The setup-time and production-stage windows over the demo shop, driven by their
// control names: picking tasks and part numbers into cells, header sorts, saving to the
// input database and reading it back; checking, saving and keeping the stages.
#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "planning/TaskList.h"
#include "planning/frmSetupTimes.h"
#include "planning/frmStages.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellWindows.h"
#include "shell/frmErrorReport.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"

#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace Col = SeqDepSetupColumn;

class PlanningTables : public SmallShopProgram
{
protected:
    PlanningTables() : SmallShopProgram(Shop::Demo) {}

    void start(QSize size = QSize(1280, 900)) { startProgram(size); }
    template <typename T> T* setup(const char* name) const { return control<T>(Window::frmSetupTimes, name); }
    GridView& setupGrid() const { return *setup<GridView>("TDBGsetup"); }
    void grab(const char* name)
    {
        QCoreApplication::processEvents();
        grabs.save(registry.get<mdifrmMain>().view(), QLatin1String(name));
    }
    WindowGrabs grabs;
    // A button click on a cell, then a double click on an entry of the list it shows.
    void pick(const char* list, int row, int column, const QString& entry, int currentColumn)
    {
        GridView& g = setupGrid();
        emit g.cellButtonClicked(row, column);
        g.setCurrentIndex(g.gridModel().index(row, currentColumn));
        QListWidget* l = setup<QListWidget>(list);
        ASSERT_TRUE(l->isVisibleTo(g.window()));
        const QList<QListWidgetItem*> found = l->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        emit l->itemDoubleClicked(found.first());
        EXPECT_FALSE(l->isVisibleTo(g.window()));
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < state.SeqDepSetupTable.rowCount(); ++r)
            texts << state.SeqDepSetupTable.text(r, c);
        return texts;
    }
};

TEST_F(PlanningTables, SetupTimesArePickedSortedAndSaved)
{
    start(QSize(820, 600));
    control<QAction>(Window::mdifrmMain, "mnuChangeoverTimes")->trigger();
    ASSERT_TRUE(registry.isLoaded(Window::frmSetupTimes));
    EXPECT_EQ(registry.get<frmSetupTimes>().view()->windowTitle(), QStringLiteral("Setup Times"));
    GridView& g = setupGrid();
    for (int c : {Col::TaskIndex, Col::PartIndex, Col::PrecedingIndex, Col::Mark})
        EXPECT_TRUE(g.isColumnHidden(c)) << c;
    for (int c : {Col::Task, Col::Part, Col::PrecedingPart})
        EXPECT_TRUE(g.column(c)->button) << c;
    // Before a run there are no part numbers; the tasks are the operations' own, once each.
    EXPECT_EQ(setup<QListWidget>("lstPartNumbers")->count(), 0);
    QStringList tasks;
    for (int i = 0; i < setup<QListWidget>("lstTasks")->count(); ++i)
        tasks << setup<QListWidget>("lstTasks")->item(i)->text();
    EXPECT_EQ(tasks, distinctTaskDescriptions(state.OperationTable));
    ASSERT_GE(tasks.size(), 2);
    EXPECT_LT(tasks[0], tasks[1]);
    grab("frmSetupTimes_main_820");

    // A task picked while the current column is the Task column fills the cell.
    pick("lstTasks", 0, Col::Task, tasks.last(), Col::Task);
    EXPECT_EQ(state.SeqDepSetupTable.text(0, Col::Task), tasks.last());
    EXPECT_EQ(registry.get<frmSetupTimes>().strTask, tasks.last());
    EXPECT_EQ(setup<QLabel>("lblTasksOrParts")->text(), QStringLiteral("Tasks"));
    // Another current column: no cell changes, the list hides all the same.
    const QString before = state.SeqDepSetupTable.text(1, Col::Task);
    pick("lstTasks", 1, Col::Task, tasks.first(), Col::Part);
    EXPECT_EQ(state.SeqDepSetupTable.text(1, Col::Task), before);

    // Header sorts: Task and Part # by task, part, preceding part; Prec. Part # swaps the last two.
    emit g.headerClicked(Col::Part);
    QStringList byPart = column(Col::Task);
    EXPECT_TRUE(std::is_sorted(byPart.begin(), byPart.end()));
    emit g.headerClicked(Col::PrecedingPart);
    const QStringList byPreceding = column(Col::Task);
    EXPECT_TRUE(std::is_sorted(byPreceding.begin(), byPreceding.end()));

    setup<QPushButton>("cmdSave")->click();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Sequence-dependent times saved to Access file successfully"));
    const auto rs = state.InputDbConnection->select(
        QStringLiteral("SELECT Task_Description FROM SeqDepTimes ORDER BY rowid"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->rowCount(), state.SeqDepSetupTable.rowCount());
    for (int r = 0; r < rs->rowCount(); ++r)
        EXPECT_EQ(rs->value(r, 0).toString(), state.SeqDepSetupTable.text(r, Col::Task)) << r;
}

TEST_F(PlanningTables, AfterARunThePartNumbersAreOffered)
{
    start();
    state.PartCollections.resize(3);
    state.PartCollections[1].PartNumber = QStringLiteral("P-100");
    state.PartCollections[2].PartNumber = QStringLiteral("P-200");
    control<QAction>(Window::mdifrmMain, "mnuChangeoverTimes")->trigger();
    pick("lstPartNumbers", 0, Col::PrecedingPart, QStringLiteral("P-200"), Col::PrecedingPart);
    EXPECT_EQ(state.SeqDepSetupTable.text(0, Col::PrecedingPart), QStringLiteral("P-200"));
    EXPECT_EQ(setup<QLabel>("lblTasksOrParts")->text(), QStringLiteral("Part Numbers / Products"));
    EXPECT_EQ(registry.get<frmSetupTimes>().strPrt, QStringLiteral("P-200"));
    grab("frmSetupTimes_main_1280");
}

TEST_F(PlanningTables, StagesAreCheckedSavedAndKept)
{
    start(QSize(1600, 1000));
    EXPECT_EQ(state.StageCount, 0); // the load empties them
    registry.show(Window::frmStages);
    auto& stages = registry.get<frmStages>();
    ASSERT_TRUE(stages.isLoaded());
    GridView& g = *control<GridView>(Window::frmStages, "TDBGridStages");
    EXPECT_EQ(g.gridModel().rowCount(), 0);
    EXPECT_TRUE(control<QLabel>(Window::frmStages, "lblCaution")->text().startsWith("If any changes"));

    // Three stages entered through Insert: 2, 10 and one without number or ID.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&g, Qt::Key_Insert);
    ASSERT_EQ(g.gridModel().rowCount(), 3);
    GridModel& m = g.gridModel();
    m.setData(m.index(0, StageColumn::Number), QStringLiteral("2"), Qt::EditRole);
    m.setData(m.index(0, StageColumn::Id), QStringLiteral("LATHES"), Qt::EditRole);
    m.setData(m.index(1, StageColumn::Number), QStringLiteral("10"), Qt::EditRole);
    m.setData(m.index(1, StageColumn::Id), QStringLiteral("MILLS"), Qt::EditRole);
    control<QPushButton>(Window::frmStages, "cmdSave")->click();
    ASSERT_TRUE(registry.isLoaded(Window::frmErrorReport));
    EXPECT_EQ(registry.get<frmErrorReport>().strErrors.trimmed(),
              QStringLiteral("Error in row 1: Stage number missing\nError in row 1: Stage ID missing"));
    EXPECT_EQ(state.StageCount, 0);

    // The refused save left the rows in the text order of their numbers: the empty row,
    // 10, then 2. Without the empty row and with 10 renumbered 1, the stages are saved.
    EXPECT_EQ(stages.stageTable().text(1, StageColumn::Number), QStringLiteral("10"));
    g.setCurrentRow(0);
    g.selectRow(0);
    ASSERT_TRUE(g.deleteSelectedRow());
    m.setData(m.index(0, StageColumn::Number), QStringLiteral("1"), Qt::EditRole);
    control<QPushButton>(Window::frmStages, "cmdSort")->click();
    EXPECT_EQ(stages.stageTable().text(0, StageColumn::Number), QStringLiteral("1"));
    control<QPushButton>(Window::frmStages, "cmdSave")->click();
    ASSERT_EQ(state.StageCount, 2);
    EXPECT_EQ(state.Stages[1].StageNum, 1);
    EXPECT_EQ(state.Stages[2].StageNum, 2);
    registry.unload(Window::frmErrorReport);
    grab("frmStages_main_1600");

    // Repeated neighbours are named; stages keep their last saved values.
    m.setData(m.index(1, StageColumn::Number), QStringLiteral("1"), Qt::EditRole);
    control<QPushButton>(Window::frmStages, "cmdSave")->click();
    EXPECT_TRUE(
        registry.get<frmErrorReport>().strErrors.contains("Error in row 2: Repetition of stage number 1"));
    EXPECT_EQ(state.Stages[2].StageNum, 2);
}

} // namespace
