/*
 * Builds a full program over a temporary copy of the demo shop for the planning tests. The
 * constructor fills the database from the demo script, links the fake UI and the program state,
 * writes the remembered input file that names the database, and registers the windows of the
 * shell, output, chart, analysis and planning subsystems. startProgram then loads and shows the
 * main window, which collects that input. The helpers drive grid editors and header sections
 * directly.
 */
#include "PlanningProgram.h"

#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "data/InputConnection.h"
#include "gui/GridView.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "shell/ShellWindows.h"
#include "shell/mdifrmMain.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {
const QString DemoStart = QStringLiteral(" 01/04/27 06:00 AM ");
}

PlanningProgram::PlanningProgram()
{
    // The script runs first because every later step reads the database or its folder.
    db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
    ui.attachTo(state);
    state.setProgramFolder(db.folder());
    // EXPECT rather than ASSERT: a failed write is reported, but construction continues.
    EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
    registerShellWindows(registry, state, defaultShellServices());
    registerOutputWindows(registry, state);
    registerChartWindows(registry, state);
    registerAnalysisWindows(registry, state);
    registerPlanningWindows(registry, state);
}

PlanningProgram::~PlanningProgram()
{
    // Delivers pending deleteLater requests, so windows closed during a test are destroyed before
    // the fixture's members are torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PlanningProgram::startProgram(QSize size)
{
    mdifrmMain& main = registry.get<mdifrmMain>();
    main.load();
    main.view()->resize(size);
    main.view()->show();
    QCoreApplication::processEvents(); // the document area takes its new size
    // If no input was collected, the failure shows every message raised, joined with '|'. The
    // assertion then returns early, so the start time is left unset.
    ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(DemoStart);
}

void PlanningProgram::typeInto(GridView* grid, int row, int column, const QString& text)
{
    const QModelIndex at = grid->gridModel().index(row, column);
    grid->setCurrentIndex(at);
    grid->edit(at);
    // The open editor is looked up as the cell's index widget. Anything other than a QLineEdit
    // fails the assertion and nothing is typed.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
}

void PlanningProgram::clickHeader(GridView* grid, int column)
{
    QHeaderView* header = grid->horizontalHeader();
    // The click lands 4 pixels inside the section's left edge, at half the header's height, so it
    // hits the section itself rather than its border with the previous one.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}
