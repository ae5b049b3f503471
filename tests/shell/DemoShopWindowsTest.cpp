// The program's windows over the demo shop on a small main window: every child window
// opens inside the document area, every header of the input and output grids shows
// whole, a refused entry never reaches the database, and a work order that cannot be
// built is named.
#include "RoutedFakeUi.h"
#include "ShellFixture.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "gui/GridView.h"
#include "gui/GuiDialogs.h"
#include "gui/WindowRegistry.h"
#include "output/frmSimOutput.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/TempDatabase.h"
#include "support/WindowGrabs.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DemoShopWindows : public ::testing::Test
{
protected:
    DemoShopWindows()
    {
        ui.attachTo(state);
        db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
        state.setProgramFolder(db.folder());
        EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
        registerProgramWindows(registry, state);
    }
    ~DemoShopWindows() override
    {
        state.MainFormClosed = true;
        if (QWidget* v = registry.find(Window::mdifrmMain)->view())
            v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program as the planner starts it, on a main window of the given size.
    QWidget* start(int width, int height)
    {
        QWidget* main = registry.get<mdifrmMain>().load();
        main->resize(width, height);
        main->show();
        QApplication::processEvents();
        EXPECT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
        return main;
    }
    QRect documentRoom() const { return QRect(QPoint(0, 0), registry.documentArea()->viewport()->size()); }
    // Whether a loaded child window lies wholly inside the document area.
    bool inside(Window w) const
    {
        QWidget* outer = registry.find(w)->outerWidget();
        return outer && documentRoom().contains(outer->geometry());
    }
    frmFileInput& input() { return registry.get<frmFileInput>(); }
    // The Qty stored for a work order.
    QVariant storedQty(const QString& id)
    {
        auto rs =
            state.InputDbConnection->select(QStringLiteral("SELECT Qty FROM Jobs WHERE Job_ID = ?"), {id});
        return rs && rs->rowCount() == 1 ? rs->value(0, 0) : QVariant();
    }

    TempDatabase db;
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};

TEST_F(DemoShopWindows, EveryWindowOpensInsideTheDocumentAreaOfASmallMainWindow)
{
    start(800, 600);
    ASSERT_TRUE(input().CommitAndSchedule()) << ui.messageTexts().join(u'|').toStdString();
    int opened = 0;
    for (int i = 0; i < WindowCount; ++i) {
        const Window w = Window(i);
        WindowController* c = registry.find(w);
        if (!c || !c->isChildWindow())
            continue;
        c->show();
        QApplication::processEvents();
        ASSERT_TRUE(c->isLoaded()) << windowName(w).toStdString();
        EXPECT_TRUE(inside(w)) << windowName(w).toStdString() << " at " << c->outerWidget()->geometry().x()
                               << "," << c->outerWidget()->geometry().y() << " " << c->outerWidget()->width()
                               << "x" << c->outerWidget()->height();
        ++opened;
    }
    EXPECT_GE(opened, 6);
}

TEST_F(DemoShopWindows, TheDataInputWindowStaysReachableWhenTheMainWindowShrinks)
{
    QWidget* main = start(1600, 1000);
    EXPECT_TRUE(inside(Window::frmFileInput));
    main->resize(800, 600);
    QApplication::processEvents();
    EXPECT_TRUE(inside(Window::frmFileInput));
    ui.yesNoAnswers = {true};
    ASSERT_TRUE(input().unload());
    registry.show(Window::frmFileInput);
    QApplication::processEvents();
    EXPECT_TRUE(inside(Window::frmFileInput));
}

TEST_F(DemoShopWindows, NoHeaderOfTheInputAndOutputGridsIsWiderThanItsColumn)
{
    start(800, 600);
    ASSERT_TRUE(input().CommitAndSchedule()) << ui.messageTexts().join(u'|').toStdString();
    registry.show(Window::frmSimOutput);
    QList<GridView*> grids = input().view()->findChildren<GridView*>();
    grids += registry.get<frmSimOutput>().view()->findChildren<GridView*>();
    ASSERT_EQ(grids.size(), 6);
    for (GridView* g : grids) {
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            EXPECT_LE(g->horizontalHeader()->sectionSizeHint(c), g->columnWidth(c))
                << g->objectName().toStdString() << " column " << c << " "
                << g->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
    }
}

TEST_F(DemoShopWindows, QtyTextIsRefusedAndSaveToFileLeavesTheStoredRow)
{
    start(800, 600);
    GridView& jobs = *input().jobGrid();
    const int row = 0;
    const QString id = state.JobTable.text(row, JobColumn::Id);
    const QVariant stored = storedQty(id);
    ASSERT_TRUE(stored.isValid());

    const QModelIndex qty = jobs.gridModel().index(row, JobColumn::Qty);
    jobs.setCurrentIndex(qty);
    jobs.edit(qty);
    QTest::keyClicks(jobs.indexWidget(qty), QStringLiteral("abc"));
    auto* save = input().view()->findChild<QPushButton*>(QStringLiteral("cmdSaveBasicJobInfo"));
    save->click();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Qty of work order %1: \"abc\" is not a number; the "
                                         "cell keeps its value.")
                              .arg(id)});
    EXPECT_EQ(storedQty(id), stored);

    save->click();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Project Basic Info saved to Access file successfully"));
    EXPECT_EQ(storedQty(id), stored);
}

// A quantity that is no number leaves its work order out of the run, named; the run goes
// on with every other work order.
TEST_F(DemoShopWindows, AWorkOrderThatCannotBeBuiltIsNamedAndLeftOutOfTheRun)
{
    start(800, 600);
    // A quantity that no entry lets through, as another reader might leave it.
    const int row = 3;
    const QString id = state.JobTable.text(row, JobColumn::Id);
    state.JobTable.setValue(row, JobColumn::Select, -1);
    state.JobTable.setValue(row, JobColumn::Qty, QStringLiteral("abc"));
    EXPECT_TRUE(input().CommitAndSchedule());
    const QStringList messages = ui.messageTexts();
    // Named as the load names such a cell.
    const QString named = QStringLiteral("Warning: these selected work orders hold values that are no "
                                         "numbers and are not scheduled:\r\nWork order %1, Qty: \"abc\"")
                              .arg(id);
    EXPECT_EQ(messages.indexOf(named), 0) << messages.join(u'|').toStdString();
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_GT(state.JobCount, 0);
    for (int j = 1; j <= state.JobCount; ++j)
        EXPECT_NE(state.JobRecords[j].JobID, id);
}

TEST_F(DemoShopWindows, DialogsBelongToTheMainWindowWhenNoWindowIsActive)
{
    QWidget* main = start(800, 600);
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    // A message box opened now centres on the main window, not on the screen.
    EXPECT_EQ(dialogParent(), main);
}

} // namespace

// A long reduction shows its progress in the status bar, whole on a small and a large
// main window, and hides it when done.
TEST_F(DemoShopWindows, ReductionProgressShowsWholeInTheStatusBar)
{
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        QWidget* main = start(size.width(), size.height());
        mdifrmMain& shell = registry.get<mdifrmMain>();
        shell.showProgress(QStringLiteral("Reduce WIP"), 40);
        QApplication::processEvents();
        auto* bar = main->findChild<QProgressBar*>(QStringLiteral("prgProgress"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->text(), QStringLiteral("Reduce WIP 40%"));
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->text()), bar->width());
        EXPECT_TRUE(
            QRect(QPoint(0, 0), main->size()).contains(QRect(bar->mapTo(main, QPoint(0, 0)), bar->size())));
        grabs.save(main, QStringLiteral("i23_progress_%1").arg(size.width()));
        shell.hideProgress();
        EXPECT_FALSE(bar->isVisible());
    }
}
