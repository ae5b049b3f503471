// Drag editing on the Gantt chart over the small shop scheduled through the Data Input
// window: a job bar dragged to the front re-plans (new sequence, rebuilt rows, the
// Release Date cell, the resource chart reopened in its full view, the status bar, the
// output window and the saved files), an operation bar dragged records an earliest
// start without a run, a drop that keeps the job in its place changes nothing, nor does
// a click on a bar or a bar dropped where it stood, "Undo Drag", the refusals and the
// time mark; the window grabbed during and after a drag at a small and a large size; a
// drag and its undo, a drop in place after a drag, and a click, on the demo shop.
#include "charts/GanttChartView.h"
#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "gui/ChartCanvas.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "measures/ScheduleMeasures.h"
#include "model/WorkOrderTables.h"
#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

class GanttDragEditing : public SmallShopProgram
{
protected:
    explicit GanttDragEditing(Shop shop = Shop::Small) : SmallShopProgram(shop) {}

    // The program at `size`, the small shop scheduled through the Data Input window,
    // then "Gantt Chart" from the toolbar.
    void start(QSize size = QSize(1600, 1000))
    {
        startAndSchedule(size);
        ui.messages.clear();
        clickToolbar(QStringLiteral("Gantt Chart"));
        QCoreApplication::processEvents();
        ASSERT_TRUE(chart().isLoaded());
        // One twip a second: the small shop's bars are some 80 pixels long.
        chart().frame.TimeScale = 3600.0f;
        chart().DrawGanttChart();
        ui.windowCalls.clear();
        ui.shownWindows.clear();
    }

    frmJobsChart& chart() const { return registry.get<frmJobsChart>(); }
    GanttChartView& view() const { return *static_cast<GanttChartView*>(chart().view()); }
    std::vector<int> sequence() const { return {state.JobSequence.begin() + 1, state.JobSequence.end()}; }
    int jobNamed(const char* id) const
    {
        for (int j = 1; state.validJob(j); ++j)
            if (state.JobRecords[std::size_t(j)].JobID == QLatin1String(id))
                return j;
        return 0;
    }
    int positionOf(int job) const { return shownPositionOf(chart().rowList(), job); }
    // The slot of a shown row (1 = first row on screen): the pixel row in its middle.
    int slotY(int slot) const { return twipsToPixels(500 + 300 * slot - 100); }
    int xOf(double t) const { return twipsToPixels(chart().frame.viewShown(false).xAt(t)); }
    // The twips a pixel position stands for, as the canvas reports it.
    static double twipsAt(int pixels) { return ChartCanvas::toTwips(QPointF(pixels, 0)).x(); }

    // Mouse events on the chart area at pixel positions.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        ChartCanvas* c = view().PicGanttChart;
        QMouseEvent event(type, QPointF(at), c->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void moveHeld(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseMove, at, Qt::NoButton, button);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        moveHeld(to);
        release(to);
    }
    // Dragged through `via` first: a drag under way, whatever the drop.
    void dragVia(QPoint from, QPoint via, QPoint to)
    {
        press(from);
        moveHeld(via);
        moveHeld(to);
        release(to);
    }

    // What a drop that is no move leaves as it was: the schedule, the work orders, the
    // undo and the average inventory shown.
    struct Held
    {
        std::vector<int> sequence;
        // Each job's induction, start and completion, each operation's earliest start,
        // setup start and finish.
        std::vector<double> times;
        std::vector<QVariant> jobTable;
        Truth scheduleAvailable = TruthFalse, dragUndoAvailable = TruthFalse;
        std::vector<std::int64_t> previousInductions, savedInductions;
        std::vector<int> previousSequence;
        std::vector<double> lastCompletions;
        int editedJob = 0, editedOp = 0;
        std::int64_t editedES = 0;
        QString aveInv;
    };
    Held held() const
    {
        Held h{sequence(),
               {},
               {},
               state.ScheduleAvailable,
               state.DragUndoAvailable,
               state.PreviousInductionTimes,
               state.SavedInductionTimes,
               state.PreviousJobSequence,
               state.LastCompletionDates,
               state.PreviousESTime.Job,
               state.PreviousESTime.Op,
               state.PreviousESTime.ESTime,
               view().lblAvePieceInv->text()};
        for (int j = 1; state.validJob(j); ++j) {
            const JobRecord& job = state.JobRecords[std::size_t(j)];
            h.times.insert(h.times.end(), {job.InductionTime, job.StartTime, job.CompletionTime});
            for (int k = 1; k <= job.opUpper(); ++k) {
                const OperationRecord& op = job.Ops[std::size_t(k)];
                h.times.insert(h.times.end(),
                               {double(op.ESTime), double(op.SetupStart), double(op.OpFinish)});
            }
        }
        for (int r = 0; r < state.JobTable.rowCount(); ++r)
            for (int c = 0; c < state.JobTable.columnCount(); ++c)
                h.jobTable.push_back(state.JobTable.value(r, c));
        return h;
    }
    void expectHeld(const Held& before) const
    {
        const Held now = held();
        EXPECT_EQ(now.sequence, before.sequence);
        EXPECT_EQ(now.times, before.times);
        EXPECT_TRUE(now.jobTable == before.jobTable);
        EXPECT_EQ(now.scheduleAvailable, before.scheduleAvailable);
        EXPECT_EQ(now.dragUndoAvailable, before.dragUndoAvailable);
        EXPECT_EQ(now.previousInductions, before.previousInductions);
        EXPECT_EQ(now.savedInductions, before.savedInductions);
        EXPECT_EQ(now.previousSequence, before.previousSequence);
        EXPECT_EQ(now.lastCompletions, before.lastCompletions);
        EXPECT_EQ(now.editedJob, before.editedJob);
        EXPECT_EQ(now.editedOp, before.editedOp);
        EXPECT_EQ(now.editedES, before.editedES);
        EXPECT_EQ(now.aveInv, before.aveInv);
    }
    bool dragging() const { return view().imgJobFlow->isVisible(); }

    QString outputLabel(const char* name) const
    {
        return control<QLabel>(Window::frmSimOutput, name)->text();
    }
    QString outputBox(const char* name) const
    {
        return control<QLineEdit>(Window::frmSimOutput, name)->text();
    }
};

TEST_F(GanttDragEditing, AJobDraggedToTheFrontIsScheduledFirstAndItsReleaseDateWritten)
{
    start();
    // WO-A stands in the work-order table after the unselected WO-C, so its row index
    // and its job index differ.
    const int dragged = jobNamed("WO-A");
    ASSERT_GT(dragged, 0);
    const int rowIndex = state.JobRecords[std::size_t(dragged)].RowIndex;
    ASSERT_NE(rowIndex, dragged);
    const int pos = positionOf(dragged);
    ASSERT_GT(pos, 1) << "the small shop schedules WO-A after another job";
    std::vector<int> expected = sequence();
    expected.erase(expected.begin() + (pos - 1));
    expected.insert(expected.begin(), dragged);
    for (int r = 0; r < state.JobTable.rowCount(); ++r)
        state.JobTable.setValue(r, JobColumn::ReleaseDate, QStringLiteral("untouched"));
    view().lblAvePieceInv->setText(QStringLiteral("?"));

    const JobRecord& job = state.JobRecords[std::size_t(dragged)];
    const int left = xOf(job.StartTime);
    const QPoint grab(left + 3, slotY(pos));
    press(grab);
    ASSERT_TRUE(dragging());
    EXPECT_EQ(chart().SelectedJobPos, pos);
    // Far to the left: the new start lies before every job's start.
    moveHeld(QPoint(grab.x() - left - 5, grab.y()));
    EXPECT_NEAR(view().imgJobFlow->x(), -5, 1);
    EXPECT_NEAR(view().lnMark->x(), -5, 1);
    release(QPoint(grab.x() - left - 5, grab.y()));

    EXPECT_FALSE(dragging());
    EXPECT_FALSE(view().lnMark->isVisible());
    EXPECT_EQ(chart().jobDragged, dragged);
    EXPECT_EQ(chart().selJobExpanded, 0);
    EXPECT_EQ(chart().SelectedJobInductionTimeIncr,
              std::int64_t(std::nearbyint((twipsAt(-5) - twipsAt(left)) / chart().frame.TwipsPerSecond)));
    EXPECT_EQ(sequence(), expected);
    // The chart copied the new sequence and rebuilt its rows.
    EXPECT_EQ(chart().rowList().ShownJobs[1], dragged);
    EXPECT_EQ(positionOf(dragged), 1);
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(state.DragUndoAvailable, TruthTrue);
    EXPECT_EQ(view().lblAvePieceInv->text(), QString::number(double(state.AvePieceInv), 'f', 2));
    for (int r = 0; r < state.JobTable.rowCount(); ++r) {
        SCOPED_TRACE(r);
        if (int(state.JobTable.number(r, JobColumn::RowIndex)) == rowIndex)
            EXPECT_EQ(state.JobTable.text(r, JobColumn::ReleaseDate),
                      state.showDateTime(state.ScheduleStart + double(job.ReleaseTime) / 86400.0));
        else
            EXPECT_EQ(state.JobTable.text(r, JobColumn::ReleaseDate), QStringLiteral("untouched"));
    }
    EXPECT_TRUE(ui.windowCalls.contains(QStringLiteral("frmFileInput.RefreshJobGrid(0)")));
    EXPECT_TRUE(ui.windowCalls.contains(QStringLiteral("frmJobsChart.CopyJobSeq(0)")));
    EXPECT_TRUE(ui.windowCalls.contains(QStringLiteral("frmJobsChart.UpdateJobOpnList(0)")));
    // The resource chart reopened in its full view.
    auto& machines = registry.get<frmMachineChart>();
    ASSERT_TRUE(machines.isLoaded());
    EXPECT_EQ(machines.McIndex_in_Search, 0);
    EXPECT_FALSE(machines.blnFromJobChart);
    EXPECT_TRUE(control<QCheckBox>(Window::frmMachineChart, "chkFullView")->isChecked());
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

TEST_F(GanttDragEditing, ADropThatKeepsTheJobInPlaceRefreshesAndLeavesTheScheduleAvailable)
{
    start();
    const int first = state.JobSequence[1];
    const QPoint grab(xOf(state.JobRecords[std::size_t(first)].StartTime) + 4, slotY(1));
    const std::vector<int> before = sequence();
    // A little to the left, after a drag further out: still the first job.
    dragVia(grab, grab + QPoint(40, 0), grab - QPoint(2, 0));
    EXPECT_LT(chart().SelectedJobInductionTimeIncr, 0);
    EXPECT_EQ(sequence(), before);
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(state.DragUndoAvailable, TruthFalse);
    // Nothing was re-run, yet the resource chart shows the schedule afresh.
    EXPECT_FALSE(ui.windowCalls.contains(QStringLiteral("frmJobsChart.CopyJobSeq(0)")));
    EXPECT_TRUE(registry.isLoaded(Window::frmMachineChart));
    // The schedule is still there for the commands that need one; the chart stays usable.
    ui.messages.clear();
    clickToolbar(QStringLiteral("Gantt Chart"));
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    press(grab);
    EXPECT_TRUE(dragging());
    release(grab);
}

// A click on a bar (a press and release closer together than the drag distance), or a
// bar dragged away and back onto the start where it stood, is no move, for job and
// operation bars alike: nothing is re-run or written, the frame never leaves the bar
// during a click, the schedule stays available and "Undo Drag" still takes back the last
// real drag.
TEST_F(GanttDragEditing, AClickOrADropWhereTheBarStoodChangesNothing)
{
    WindowGrabs grabs;
    start();
    const Held beforeEdit = held();
    const int last = state.JobSequence[3];
    drag(QPoint(xOf(state.JobRecords[std::size_t(last)].StartTime) + 2, slotY(3)), QPoint(1, slotY(3)));
    ASSERT_EQ(state.JobSequence[1], last);
    ASSERT_EQ(state.DragUndoAvailable, TruthTrue);
    registry.unload(Window::frmMachineChart);
    view().vScroll1->setValue(1);
    // The second job's two operations shown in slots 3 and 4.
    QTest::mouseClick(view().picJobs, Qt::LeftButton, Qt::NoModifier, QPoint(5, slotY(2)));
    QCoreApplication::processEvents();
    ASSERT_EQ(chart().rowList().RowCount, 4 + 2);
    const Held edited = held();

    const int near = QApplication::startDragDistance() - 1;
    struct Case
    {
        const char* what;
        int slot; // 1, 2: job bars; 3, 4: the second job's operations
        QPoint via, drop;
    };
    const Case cases[] = {
        {"the first job, clicked", 1, {}, {}},
        {"the second job, clicked", 2, {}, {}},
        {"the second job, released short of the drag distance",
         2,
         {near / 2, 0},
         {near / 2, near - near / 2}},
        {"the second job, dragged away and back", 2, {60, 0}, {}},
        {"an operation, clicked", 3, {}, {}},
        {"an operation, released short of the drag distance", 4, {0, near}, {near, 0}},
        {"an operation, dragged away and back", 4, {-40, 0}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("gantt-click-%1-").arg(++n);
        const int job = state.JobSequence[c.slot == 1 ? 1 : 2];
        const JobRecord& record = state.JobRecords[std::size_t(job)];
        const auto [from, to] = c.slot <= 2
                                    ? std::pair(record.StartTime, record.CompletionTime)
                                    : std::pair(double(record.Ops[std::size_t(c.slot - 2)].SetupStart),
                                                double(record.Ops[std::size_t(c.slot - 2)].OpFinish));
        const QPoint grab((xOf(from) + xOf(to)) / 2, slotY(c.slot));
        ui.windowCalls.clear();
        press(grab);
        ASSERT_TRUE(dragging());
        const QPoint frameAt = view().imgJobFlow->pos();
        moveHeld(grab + c.via);
        if (c.via.manhattanLength() <= near) {
            EXPECT_EQ(view().imgJobFlow->pos(), frameAt);
        }
        grabs.save(chart().outerWidget(), name + QStringLiteral("held"));
        release(grab + c.drop);
        grabs.save(chart().outerWidget(), name + QStringLiteral("released"));
        EXPECT_FALSE(dragging());
        EXPECT_FALSE(view().lnMark->isVisible());
        expectHeld(edited);
        EXPECT_TRUE(ui.windowCalls.isEmpty()) << ui.windowCalls.join(u'|').toStdString();
        EXPECT_FALSE(registry.isLoaded(Window::frmMachineChart));
    }
    // The schedule is still there for the commands that need one.
    clickToolbar(QStringLiteral("Gantt Chart"));
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();

    view().cmdUndoDrag->click();
    EXPECT_EQ(sequence(), beforeEdit.sequence);
    EXPECT_EQ(held().times, beforeEdit.times);
}

// A drop that leaves the job in its place, with or without a re-run, changes no cell of
// the work orders: an order without a release date keeps none, so that "Save All" stores
// nothing the planner did not change.
TEST_F(GanttDragEditing, ADropThatLeavesTheJobInItsPlaceLeavesTheWorkOrderTableAsItWas)
{
    start();
    const int first = state.JobSequence[1];
    const int row = jobRowOfNumber(state.JobTable, state.JobRecords[std::size_t(first)].RowIndex);
    ASSERT_GE(row, 0);
    state.JobTable.setValue(row, JobColumn::ReleaseDate, QString());
    const auto cells = [this] {
        std::vector<QVariant> all;
        for (int r = 0; r < state.JobTable.rowCount(); ++r)
            for (int c = 0; c < state.JobTable.columnCount(); ++c)
                all.push_back(state.JobTable.value(r, c));
        return all;
    };
    const auto before = cells();
    const std::vector<int> order = sequence();
    const QPoint grab(xOf(state.JobRecords[std::size_t(first)].StartTime) + 4, slotY(1));
    struct Case
    {
        const char* what;
        int pixels;
        bool rerun; // the engine schedules again in the same order
    };
    // Each a drag under way, back to near where it began: still before the second job.
    for (const Case& c : {Case{"a little to the left", -2, false}, Case{"a little to the right", 2, true}}) {
        SCOPED_TRACE(c.what);
        ui.windowCalls.clear();
        dragVia(grab, grab + QPoint(40, 0), grab + QPoint(c.pixels, 0));
        ASSERT_EQ(chart().jobDragged, first);
        EXPECT_EQ(ui.windowCalls.contains(QStringLiteral("frmJobsChart.CopyJobSeq(0)")), c.rerun);
        EXPECT_EQ(sequence(), order);
        EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
        EXPECT_TRUE(cells() == before);
        EXPECT_TRUE(state.JobTable.text(row, JobColumn::ReleaseDate).isEmpty());
    }
}

TEST_F(GanttDragEditing, AnOperationDropRecordsItsEarliestStartWithoutARun)
{
    start();
    const int job = state.JobSequence[2];
    // Expand the second job from its name column.
    QTest::mouseClick(view().picJobs, Qt::LeftButton, Qt::NoModifier, QPoint(5, slotY(2)));
    QCoreApplication::processEvents();
    ASSERT_EQ(chart().rowList().RowCount, 4 + 2);
    const OperationRecord& first = state.JobRecords[std::size_t(job)].Ops[1];
    const std::int64_t setupStart = first.SetupStart;
    std::vector<double> starts;
    for (int j = 1; state.validJob(j); ++j)
        starts.push_back(state.JobRecords[std::size_t(j)].StartTime);

    // Slot 3 is the second job's first operation.
    const QPoint grab(xOf(double(setupStart)) + 1, slotY(3));
    press(grab);
    ASSERT_TRUE(dragging());
    EXPECT_EQ(chart().SelectedOperation, 1);
    release(grab + QPoint(20, 0));

    const std::int64_t shift = chart().SelectedOperESTimeIncr;
    EXPECT_EQ(shift, std::int64_t(std::nearbyint(twipsAt(20) / chart().frame.TwipsPerSecond)));
    EXPECT_EQ(first.ESTime, setupStart + shift);
    EXPECT_EQ(chart().selJobExpanded, 1);
    // No run: every job keeps its start, and the schedule waits for the next run.
    for (int j = 1; state.validJob(j); ++j)
        EXPECT_EQ(state.JobRecords[std::size_t(j)].StartTime, starts[std::size_t(j - 1)]);
    EXPECT_EQ(state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(state.DragUndoAvailable, TruthTrue);
    EXPECT_FALSE(registry.isLoaded(Window::frmMachineChart));
    // The job stands first on the screen, expanded.
    EXPECT_EQ(chart().rowList().jobOfRow(chart().frame.FirstRow), job);
    EXPECT_EQ(chart().rowList().row(chart().frame.FirstRow + 1).value_or(GanttRow{}).OpIndex, 1);

    // A job dropped in its own place afterwards keeps the schedule waiting for its run,
    // and the operation's earliest start for the undo.
    view().vScroll1->setValue(1);
    const int firstJob = state.JobSequence[1];
    const QPoint inPlace(xOf(state.JobRecords[std::size_t(firstJob)].StartTime) + 4, slotY(1));
    dragVia(inPlace, inPlace + QPoint(40, 0), inPlace - QPoint(2, 0));
    EXPECT_EQ(chart().jobDragged, firstJob);
    EXPECT_EQ(state.ScheduleAvailable, TruthFalse);
    EXPECT_EQ(state.DragUndoAvailable, TruthTrue);
    EXPECT_EQ(first.ESTime, setupStart + shift);
    EXPECT_EQ(state.PreviousESTime.Job, job);
}

TEST_F(GanttDragEditing, UndoDragReschedulesFromTheSavedInductions)
{
    start();
    const int dragged = state.JobSequence[3];
    const QPoint grab(xOf(state.JobRecords[std::size_t(dragged)].StartTime) + 2, slotY(3));
    drag(grab, QPoint(1, grab.y()));
    ASSERT_EQ(state.DragUndoAvailable, TruthTrue);
    registry.unload(Window::frmMachineChart);

    // "By Priority" ticked: the message only.
    control<QCheckBox>(Window::frmJobsChart, "chkJobSeq")->setChecked(true);
    view().cmdUndoDrag->click();
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Uncheck the box 'By Priority' and try again.")});
    EXPECT_EQ(state.DragUndoAvailable, TruthTrue);
    control<QCheckBox>(Window::frmJobsChart, "chkJobSeq")->setChecked(false);

    ui.messages.clear();
    ui.windowCalls.clear();
    ui.busyCalls = 0;
    view().lblAvePieceInv->setText(QStringLiteral("?"));
    view().cmdUndoDrag->click();
    // Under the hourglass, which is gone again.
    EXPECT_GT(ui.busyCalls, 0);
    EXPECT_EQ(ui.busyDepth, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(state.DragUndoAvailable, TruthFalse);
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(chart().selJobNum, 0);
    EXPECT_TRUE(ui.windowCalls.contains(QStringLiteral("frmJobsChart.CopyJobSeq(0)")));
    EXPECT_EQ(view().lblAvePieceInv->text(), QString::number(double(state.AvePieceInv), 'f', 2));
    // The resource chart reopened on its full view.
    auto& machines = registry.get<frmMachineChart>();
    ASSERT_TRUE(machines.isLoaded());
    ChartCanvas* resChart = control<ChartCanvas>(Window::frmMachineChart, "PicResChart");
    const QImage shown = resChart->image();
    machines.DrawResourceChartFullView();
    EXPECT_EQ(resChart->image(), shown);
    machines.DrawResourceChart();
    EXPECT_NE(resChart->image(), shown);
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();

    // Nothing left to undo: only the average inventory is shown afresh.
    registry.unload(Window::frmMachineChart);
    ui.windowCalls.clear();
    view().lblAvePieceInv->setText(QStringLiteral("?"));
    view().cmdUndoDrag->click();
    EXPECT_EQ(view().lblAvePieceInv->text(), QString::number(double(state.AvePieceInv), 'f', 2));
    EXPECT_TRUE(ui.windowCalls.isEmpty());
    EXPECT_FALSE(registry.isLoaded(Window::frmMachineChart));
}

// After a drop that re-plans, the status bar, the schedule output window (open or
// closed) and every file "Save Schedule" writes show the new schedule: the files are
// the same when saved again after the output window opened afresh.
TEST_F(GanttDragEditing, AfterADropEverythingShownAndSavedIsTheNewSchedule)
{
    start();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto previous = saveSchedule(folder.filePath(QStringLiteral("scheduled")));
    for (const bool outputOpen : {true, false}) {
        SCOPED_TRACE(outputOpen ? "output window open" : "output window closed");
        if (!outputOpen)
            registry.unload(Window::frmSimOutput);
        ASSERT_EQ(registry.isLoaded(Window::frmSimOutput), outputOpen);
        ui.statusPanels.remove(6);
        // The last job to the front.
        const int dragged = state.JobSequence[3];
        const QPoint grab(xOf(state.JobRecords[std::size_t(dragged)].StartTime) + 2, slotY(3));
        drag(grab, QPoint(1, grab.y()));
        ASSERT_EQ(state.JobSequence[1], dragged);

        EXPECT_EQ(ui.statusPanels.value(6), MakespanHoursText(state.Makespan));
        EXPECT_EQ(registry.isLoaded(Window::frmSimOutput), outputOpen);
        const QString tag = QString::fromLatin1(outputOpen ? "open" : "closed");
        const auto saved = saveSchedule(folder.filePath(tag + QStringLiteral("-dropped")));
        EXPECT_TRUE(saved != previous);
        const auto summary = [this] {
            return QStringList{outputLabel("lblMakespan"),   outputLabel("lblAveWIP"),
                               outputBox("txtLateJobCount"), outputBox("txtNofJobs"),
                               outputBox("txtT2"),           outputBox("txtFn")};
        };
        QStringList shown;
        if (outputOpen) {
            shown = summary();
            registry.unload(Window::frmSimOutput);
        }
        clickToolbar(QStringLiteral("Output"));
        ASSERT_TRUE(registry.isLoaded(Window::frmSimOutput));
        if (outputOpen) {
            EXPECT_EQ(shown, summary());
        }
        expectSameFiles(saved, saveSchedule(folder.filePath(tag + QStringLiteral("-reopened"))));
        previous = saved;
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

// The demo shop from 12/14/26 06:00 AM: WO-1002 dragged two days to the right goes
// behind seven orders, ahead of WO-1036, which becomes late, and so does WO-1007 (its
// grinding comes behind orders whose transfer batches wait for all their pieces);
// "Show Changes" compares with the schedule before the drag in its boxes too; "Undo
// Drag" gives that schedule back, saved byte for byte as before the drag, with the same
// average work in process.
class GanttDragOnTheDemoShop : public GanttDragEditing
{
protected:
    GanttDragOnTheDemoShop() : GanttDragEditing(Shop::Demo) {}

    void startOnTheDemoShop()
    {
        startProgram(QSize(1600, 1000));
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")
            ->setText(QStringLiteral(" 12/14/26 06:00 AM "));
        control<QPushButton>(Window::frmFileInput, "cmdCommit")->click();
        ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
        ui.messages.clear();
        clickToolbar(QStringLiteral("Gantt Chart"));
        ASSERT_TRUE(chart().isLoaded());
        // A pixel is an hour.
        chart().frame.TimeScale = float(TwipsPerPixel);
        chart().DrawGanttChart();
    }

    // The work order's bar, scrolled to the first row, grabbed in its middle and dropped
    // `pixels` (hours) to the side, after a drag `via` pixels out when that is not 0.
    void dragJobBy(const char* id, int pixels, int via = 0)
    {
        const int job = jobNamed(id);
        ASSERT_GT(job, 0) << id;
        view().vScroll1->setValue(positionOf(job));
        const JobRecord& record = state.JobRecords[std::size_t(job)];
        const QPoint grab((xOf(record.StartTime) + xOf(record.CompletionTime)) / 2, slotY(1));
        if (via != 0)
            dragVia(grab, grab + QPoint(via, 0), grab + QPoint(pixels, 0));
        else
            drag(grab, grab + QPoint(pixels, 0));
        ASSERT_EQ(chart().jobDragged, job);
    }
    QString finishOf(int job) const
    {
        return state
            .showDateTime(state.ScheduleStart + state.JobRecords[std::size_t(job)].CompletionTime / 86400.0)
            .trimmed();
    }
};

TEST_F(GanttDragOnTheDemoShop, WorkOrder1002TwoDaysLaterAndBackAgain)
{
    startOnTheDemoShop();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(ui.statusPanels.value(6), QStringLiteral("1273.07 hrs"));
    EXPECT_EQ(outputBox("txtLateJobCount"), QStringLiteral("6"));
    const QString wipBefore = outputLabel("lblAveWIP");
    const auto before = saveSchedule(folder.filePath(QStringLiteral("before")));

    const int wo1002 = jobNamed("WO-1002");
    const int wo1036 = jobNamed("WO-1036");
    const int pos = positionOf(wo1002);
    ASSERT_GT(wo1036, 0);
    ASSERT_GT(pos, 0);
    const JobRecord& job = state.JobRecords[std::size_t(wo1002)];
    const QPoint grab((xOf(job.StartTime) + xOf(job.CompletionTime)) / 2, slotY(pos));
    drag(grab, grab + QPoint(48, 0));
    ASSERT_EQ(chart().SelectedJobInductionTimeIncr, 2 * 86400);
    EXPECT_EQ(positionOf(wo1002), 8);
    EXPECT_GT(positionOf(wo1036), 8);
    EXPECT_EQ(ui.statusPanels.value(6), QStringLiteral("1274.09 hrs"));
    EXPECT_EQ(outputBox("txtLateJobCount"), QStringLiteral("8"));
    EXPECT_TRUE(saveSchedule(folder.filePath(QStringLiteral("dragged"))) != before);
    EXPECT_TRUE(registry.find(Window::frmSimOutput)
                    ->outerWidget()
                    ->grab()
                    .save(folder.filePath(QStringLiteral("frmSimOutput-dragged.png"))));

    view().cmdShowCompTimeChanges->click();
    auto* compare = registry.find(Window::frmCompareDeliveryTimes);
    ASSERT_TRUE(compare->isLoaded());
    EXPECT_EQ(QStringLiteral("Ave Inv: ") +
                  control<QLineEdit>(Window::frmCompareDeliveryTimes, "txtPrevWIP")->text(),
              wipBefore);
    EXPECT_EQ(QStringLiteral("Ave Inv: ") +
                  control<QLineEdit>(Window::frmCompareDeliveryTimes, "txtCurAveWIP")->text(),
              outputLabel("lblAveWIP"));
    EXPECT_TRUE(compare->view()->grab().save(folder.filePath(QStringLiteral("frmCompareDeliveryTimes.png"))));
    registry.unload(Window::frmCompareDeliveryTimes);

    view().cmdUndoDrag->click();
    EXPECT_EQ(outputLabel("lblAveWIP"), wipBefore);
    EXPECT_EQ(QStringLiteral("Ave Inv: ") + view().lblAvePieceInv->text(), wipBefore);
    EXPECT_EQ(positionOf(wo1002), pos);
    EXPECT_EQ(ui.statusPanels.value(6), QStringLiteral("1273.07 hrs"));
    EXPECT_EQ(outputBox("txtLateJobCount"), QStringLiteral("6"));
    expectSameFiles(saveSchedule(folder.filePath(QStringLiteral("undone"))), before);
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

// WO-1005 two days later re-plans; WO-1023 one day earlier afterwards keeps its place
// in the sequence: that drop changes nothing, so the first drag's schedule stays
// available to every command and is what "Save Schedule" writes, and "Undo Drag" still
// takes the first drag back.
TEST_F(GanttDragOnTheDemoShop, ADropInPlaceKeepsTheLastDragsScheduleAvailable)
{
    WindowGrabs grabs;
    startOnTheDemoShop();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto before = saveSchedule(folder.filePath(QStringLiteral("before")));

    dragJobBy("WO-1005", 48);
    ASSERT_EQ(chart().SelectedJobInductionTimeIncr, 2 * 86400);
    ASSERT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(ui.statusPanels.value(6), QStringLiteral("1273.10 hrs"));
    const auto dragged = saveSchedule(folder.filePath(QStringLiteral("dragged")));
    ASSERT_TRUE(dragged != before);
    clickToolbar(QStringLiteral("Gantt Chart"));
    ASSERT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();

    const std::vector<int> order = sequence();
    ui.windowCalls.clear();
    dragJobBy("WO-1023", -24);
    ASSERT_EQ(chart().SelectedJobInductionTimeIncr, -86400);
    EXPECT_EQ(sequence(), order);
    EXPECT_FALSE(ui.windowCalls.contains(QStringLiteral("frmJobsChart.CopyJobSeq(0)")));
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
    EXPECT_EQ(state.DragUndoAvailable, TruthTrue);
    for (const char* command : {"Output", "Gantt Chart"}) {
        SCOPED_TRACE(command);
        clickToolbar(QLatin1String(command));
        EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    }
    EXPECT_EQ(ui.statusPanels.value(6), QStringLiteral("1273.10 hrs"));
    expectSameFiles(saveSchedule(folder.filePath(QStringLiteral("in-place"))), dragged);
    grabs.save(registry.find(Window::mdifrmMain)->view(), QStringLiteral("gantt-drop-in-place"));

    view().cmdUndoDrag->click();
    EXPECT_EQ(ui.statusPanels.value(6), QStringLiteral("1273.07 hrs"));
    expectSameFiles(saveSchedule(folder.filePath(QStringLiteral("undone"))), before);
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

// WO-1016 stands first and WO-1020 second, though WO-1016 starts later. A click on
// WO-1020's bar, and WO-1036 dragged two days out and back onto where it stood, move no
// order: WO-1020 still finishes 01/18/27 12:39 PM, "Ave. Inv" stays 75.42, no Release
// Date is written and the schedule stays available.
TEST_F(GanttDragOnTheDemoShop, AClickOrADropWhereTheBarStoodMovesNoOrder)
{
    startOnTheDemoShop();
    const int wo1016 = jobNamed("WO-1016");
    const int wo1020 = jobNamed("WO-1020");
    ASSERT_EQ(positionOf(wo1016), 1);
    ASSERT_EQ(positionOf(wo1020), 2);
    ASSERT_GT(state.JobRecords[std::size_t(wo1016)].StartTime,
              state.JobRecords[std::size_t(wo1020)].StartTime);
    ASSERT_EQ(view().lblAvePieceInv->text(), QStringLiteral("75.42"));
    ASSERT_EQ(finishOf(wo1020), QStringLiteral("01/18/27 12:39 PM"));
    const Held before = held();
    ui.windowCalls.clear();

    dragJobBy("WO-1020", 0);
    expectHeld(before);
    dragJobBy("WO-1036", 0, 48);
    expectHeld(before);
    EXPECT_EQ(finishOf(wo1020), QStringLiteral("01/18/27 12:39 PM"));
    EXPECT_TRUE(ui.windowCalls.isEmpty()) << ui.windowCalls.join(u'|').toStdString();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
}

TEST_F(GanttDragEditing, FullViewAndByPriorityRefuseDragsButNotTheTimeMark)
{
    start();
    const int first = state.JobSequence[1];
    const QPoint grab(xOf(state.JobRecords[std::size_t(first)].StartTime) + 2, slotY(1));
    for (const char* box : {"chkJobSeq", "chkFullView"}) {
        SCOPED_TRACE(box);
        QCheckBox* tick = control<QCheckBox>(Window::frmJobsChart, box);
        tick->setChecked(true);
        const std::vector<int> before = sequence();
        if (QLatin1String(box) == QLatin1String("chkJobSeq"))
            drag(grab, QPoint(1, grab.y()));
        else
            drag(QPoint(2, slotY(1)), QPoint(1, slotY(1)));
        EXPECT_FALSE(dragging());
        EXPECT_EQ(sequence(), before);
        EXPECT_EQ(state.ScheduleAvailable, TruthTrue);
        EXPECT_EQ(chart().SelectedJobPos, 0);

        // The right button holds the time mark in every view.
        press(QPoint(40, 20), Qt::RightButton);
        EXPECT_TRUE(view().lnMark->isVisible());
        EXPECT_EQ(view().lnMark->x(), 40);
        const QString text = view().txtSelectTime->text();
        EXPECT_FALSE(text.isEmpty());
        mouse(QEvent::MouseMove, QPoint(80, 20), Qt::NoButton, Qt::RightButton);
        EXPECT_EQ(view().lnMark->x(), 80);
        EXPECT_NE(view().txtSelectTime->text(), text);
        release(QPoint(80, 20), Qt::RightButton);
        EXPECT_FALSE(view().lnMark->isVisible());
        EXPECT_TRUE(view().txtSelectTime->text().isEmpty());
        tick->setChecked(false);
    }
}

// The main window and the chart alone, during a drag and after the drop.
class GanttDragEditingGrabs : public GanttDragEditing
{
protected:
    void grabDuringAndAfter(QSize size)
    {
        WindowGrabs grabs;
        start(size);
        const int dragged = state.JobSequence[3];
        const int left = xOf(state.JobRecords[std::size_t(dragged)].StartTime);
        const QPoint grab(left + 3, slotY(3));
        const QPoint drop(grab.x() - left / 2, grab.y());
        press(grab);
        moveHeld(drop);
        QWidget* main = registry.find(Window::mdifrmMain)->view();
        const QString tag = QString::number(size.width());
        grabs.save(main, QStringLiteral("gantt-drag-during-%1").arg(tag));
        release(drop);
        grabs.save(main, QStringLiteral("gantt-drag-after-%1").arg(tag));
        grabs.save(chart().outerWidget(), QStringLiteral("gantt-drag-chart-%1").arg(tag));
        EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    }
};

TEST_F(GanttDragEditingGrabs, SmallMainWindow)
{
    grabDuringAndAfter(QSize(820, 600));
}

TEST_F(GanttDragEditingGrabs, LargeMainWindow)
{
    grabDuringAndAfter(QSize(1600, 1000));
}

} // namespace
