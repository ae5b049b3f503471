/*
 * Runs the whole program against a temporary database for the editor tests. The constructor routes
 * messages to the scripted UI, makes modal windows show without blocking and registers each window
 * family. A test calls start, which fills the database, remembers it as the input file and loads
 * the main window, before openEditor. The other helpers find editor widgets by object name, read
 * grid text through the grid's model and click at cell geometry.
 */
#include "EditJobFixture.h"

#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "editors/jobs/JobEditorWindows.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "shell/ShellWindows.h"
#include "shell/mdifrmMain.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

EditJobTest::EditJobTest()
{
    ui.attachTo(state);
    // Modal windows are shown through showWithoutWaiting, so the test goes on and drives them
    // itself.
    registry.setModalRunner(showWithoutWaiting);
    state.setProgramFolder(db.folder());
    registerShellWindows(registry, state, defaultShellServices());
    registerOutputWindows(registry, state);
    registerChartWindows(registry, state);
    registerAnalysisWindows(registry, state);
    registerPlanningWindows(registry, state);
    registerJobEditorWindows(registry, state);
    // Tests compare new work orders' dates with fromSerial(today()), so the date must not follow
    // the clock.
    editor().setToday(&EditJobTest::today);
}

EditJobTest::~EditJobTest()
{
    registry.unload(Window::frmEditJob);
    // Destroys objects already scheduled with deleteLater now, while registry and state, which are
    // destroyed after this body, still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EditJobTest::start(const std::vector<ShopOrder>& orders, QSize size)
{
    fillSmallShop(db, orders);
    ASSERT_TRUE(WriteRememberedInputFile(state, db.path()));
    mdifrmMain& main = registry.get<mdifrmMain>();
    main.load();
    main.view()->resize(size);
    main.view()->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
}

frmEditJob& EditJobTest::openEditor(int selectJbn)
{
    frmEditJob& e = editor();
    // Set before showing so the editor reads it while loading; 0 leaves the default work order.
    e.selectJbn = selectJbn;
    registry.show(Window::frmEditJob);
    QCoreApplication::processEvents();
    return e;
}

void EditJobTest::click(const char* button) const
{
    if (auto* b = editorControl<QAbstractButton>(button))
        b->click();
}

QString EditJobTest::shown(const char* gridName, int row, int column) const
{
    GridView* g = grid(gridName);
    return g ? g->gridModel().data(g->gridModel().index(row, column), Qt::DisplayRole).toString() : QString();
}

QStringList EditJobTest::shownColumn(const char* gridName, int column) const
{
    QStringList out;
    GridView* g = grid(gridName);
    for (int r = 0; g && r < g->gridModel().rowCount(); ++r)
        out << shown(gridName, r, column);
    return out;
}

void EditJobTest::releaseOn(const char* gridName, int row, Qt::MouseButton button) const
{
    GridView* g = grid(gridName);
    ASSERT_NE(g, nullptr);
    QPoint at;
    if (row >= 0) {
        g->scrollTo(g->gridModel().index(row, 1));
        at = g->visualRect(g->gridModel().index(row, 1)).center();
    } else {
        const int last = g->gridModel().rowCount() - 1;
        const QRect r = g->visualRect(g->gridModel().index(last, 1));
        // Ten pixels below the last row's bottom edge is empty viewport, so the release hits no
        // row.
        at = QPoint(r.center().x(), r.bottom() + 10);
    }
    QTest::mouseClick(g->viewport(), button, {}, at);
}

void EditJobTest::clickCellButton(const char* gridName, int row, int column) const
{
    GridView* g = grid(gridName);
    ASSERT_NE(g, nullptr);
    g->scrollTo(g->gridModel().index(row, column));
    const QRect button = g->cellButtonRect(row, column);
    ASSERT_TRUE(button.isValid()) << gridName << " " << row << " " << column;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, button.center());
}

QString EditJobTest::headerValue(int row) const
{
    return shown("TDBGSingleJob", row, JobHeaderColumn::Value);
}

QString EditJobTest::shownJobId() const
{
    return headerValue(JobHeaderRow::Id);
}
