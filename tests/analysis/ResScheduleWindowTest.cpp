// frmResSchedule after a run on the small shop, driven by its controls' names: the
// toolbar opens it on the first resource, a list click, the slider and the scroll bar
// redraw, "Order by Util. %" moves only the list, Table View lists the resource, the
// mark line; grabbed at a small and a large main window.
#include "analysis/frmResSchedule.h"
#include "gui/ChartCanvas.h"
#include "shell/SmallShopProgram.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Each test starts the small-shop program and works the window only through control names.
class ResScheduleWindow : public SmallShopProgram
{
protected:
    // Starts the program at `size`, schedules the small shop through the Data Input
    // window and opens the window from the toolbar.
    void start(QSize size)
    {
        startAndSchedule(size);
        // Drops messages from scheduling so later checks see only what the window reports.
        ui.messages.clear();
        openFromToolbar();
    }
    void openFromToolbar()
    {
        clickToolbar(QStringLiteral("Daily Schedule"));
        ASSERT_TRUE(window().isLoaded());
        // Lets events queued while opening run before controls are inspected.
        QCoreApplication::processEvents();
    }

    frmResSchedule& window() { return registry.get<frmResSchedule>(); }
    template <typename T> T* named(const char* name) const
    {
        return control<T>(Window::frmResSchedule, name);
    }
    QMdiSubWindow* frame() { return qobject_cast<QMdiSubWindow*>(window().outerWidget()); }
    // x is in twips and converts at 15 twips a pixel, so 3000 hits pixel 200 and 4500 pixel 300; y
    // stays at pixel 100.
    void mouse(QEvent::Type type, double x, Qt::MouseButton button)
    {
        ChartCanvas* c = named<ChartCanvas>("PicGanttChart");
        const QPointF at(x / 15.0, 100);
        // A release reports no button held, as Qt does for a real release.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, c->mapToGlobal(at), button, held, Qt::NoModifier);
        // Sent synchronously, so the chart has handled the event when this returns.
        QCoreApplication::sendEvent(c, &event);
    }
};

TEST_F(ResScheduleWindow, TheToolbarShowsTheFirstResourcesDays)
{
    start(QSize(1280, 900));
    frmResSchedule& w = window();
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(frame()->isVisible());
    auto* list = named<QListWidget>("lstResources");
    ASSERT_EQ(list->count(), state.ResourceRowCount);
    // Row 0 shows resource 1's ID; each item keeps its resource number under Qt::UserRole.
    EXPECT_EQ(list->item(0)->text(), state.ResourceRecords[1].ResID);
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(w.selectedResource(), 1);
    EXPECT_EQ(w.dailyOperations().rows.size(), std::size_t(state.ResourceRecords[1].taskCount()));
    EXPECT_TRUE(
        frame()->windowTitle().startsWith(state.ResourceRecords[1].ResID + QStringLiteral(":    01/04/27")))
        << frame()->windowTitle().toStdString();
    // 65 is the slider value that dayColumnWidth turns into 1850-twip columns.
    EXPECT_EQ(named<QSlider>("sldTimeScale")->value(), 65);
    EXPECT_EQ(named<QScrollBar>("hScrInitTime")->value(), 1);
    EXPECT_EQ(named<QScrollBar>("hScrInitTime")->maximum(), 32000);
    EXPECT_TRUE(named<QCheckBox>("chkDottedLines")->isChecked());
    EXPECT_FALSE(named<QLineEdit>("txtSelectTime")->isVisible());
    // Columns 1850 twips wide: the frame's header band, and a bar of the first order.
    const QImage& image = named<ChartCanvas>("PicGanttChart")->image();
    // Pixel (30, 36) is twips (450, 540), inside the 600-twip header band.
    EXPECT_EQ(image.pixelColor(30, 36), QColor(200, 200, 200));
    EXPECT_GT(w.formWidth, 0.0);
}

TEST_F(ResScheduleWindow, ListSliderAndScrollBarRedraw)
{
    start(QSize(1280, 900));
    frmResSchedule& w = window();
    auto* list = named<QListWidget>("lstResources");
    list->setCurrentRow(1);
    EXPECT_EQ(w.selectedResource(), 2);
    EXPECT_TRUE(frame()->windowTitle().startsWith(state.ResourceRecords[2].ResID + QStringLiteral(":")));

    ChartCanvas* chart = named<ChartCanvas>("PicGanttChart");
    named<QSlider>("sldTimeScale")->setValue(10);
    // 200-twip columns: the separator right of column 1 at 1200 twips.
    const auto separators = [&] {
        int n = 0;
        for (const DrawItem& item : chart->drawing().items)
            if (const auto* b = std::get_if<FilledBox>(&item); b && b->colour == QColor(75, 75, 75))
                ++n;
        return n;
    };
    // Apart from the two frame boxes each separator closes a day column, one fewer than the column
    // count Int((width - 1000) / 200) + 2.
    EXPECT_EQ(separators() - 2, int((chart->widthTwips() - 1000) / 200) + 1);

    auto* days = named<QScrollBar>("hScrInitTime");
    days->setValue(3);
    EXPECT_EQ(days->value(), 3);
    // QScrollBar clamps to its minimum, which here is day 1.
    days->setValue(0);
    EXPECT_EQ(days->value(), 1) << "day 0 becomes day 1";
    EXPECT_TRUE(ui.messages.empty());

    // The mark line: the right button only, no time shown.
    auto* line = chart->findChild<ChartMarkLine*>(QStringLiteral("lnMark"));
    mouse(QEvent::MouseButtonPress, 3000, Qt::LeftButton);
    EXPECT_FALSE(line->isVisible());
    mouse(QEvent::MouseButtonPress, 3000, Qt::RightButton);
    EXPECT_TRUE(line->isVisible());
    mouse(QEvent::MouseMove, 4500, Qt::RightButton);
    // 4500 twips / 15 = 300 pixels.
    EXPECT_EQ(line->x(), 300);
    mouse(QEvent::MouseButtonRelease, 4500, Qt::RightButton);
    EXPECT_FALSE(line->isVisible());
}

TEST_F(ResScheduleWindow, OrderByUtilisationMovesOnlyTheList)
{
    start(QSize(1280, 900));
    frmResSchedule& w = window();
    auto* list = named<QListWidget>("lstResources");
    list->setCurrentRow(1);
    ASSERT_EQ(w.selectedResource(), 2);
    const std::size_t drawn = named<ChartCanvas>("PicGanttChart")->drawing().items.size();
    named<QCheckBox>("chkResOrder")->setChecked(true);
    // Ordering rebuilds the list, so the current row returns to the top and the top item is
    // ResourceUtilOrder[1].
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), state.ResourceUtilOrder[1]);
    EXPECT_EQ(w.selectedResource(), 2) << "the chart keeps its resource";
    EXPECT_EQ(named<ChartCanvas>("PicGanttChart")->drawing().items.size(), drawn);

    // Without a ranking of the current resources the list keeps the resource order.
    state.ResourceUtilOrder.assign(std::size_t(state.ResourceRowCount) + 1, 0);
    named<QCheckBox>("chkResOrder")->setChecked(false);
    named<QCheckBox>("chkResOrder")->setChecked(true);
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), 1);
}

TEST_F(ResScheduleWindow, TableViewListsTheSelectedResource)
{
    start(QSize(1280, 900));
    frmResSchedule& w = window();
    named<QPushButton>("cmdTableView")->click();
    // A listing exists only when the resource had a schedule to list.
    ASSERT_TRUE(w.scheduleListing.has_value());
    EXPECT_EQ(w.scheduleListing->Resid, 1);
    EXPECT_TRUE(w.scheduleListing->caption.startsWith(
        QStringLiteral("Schedule of Res:  ") + state.ResourceRecords[1].ResID + QStringLiteral("   (")));
    EXPECT_EQ(w.scheduleListing->txtSt, state.showDateTime(state.ScheduleStart));
    EXPECT_GT(state.ResourceScheduleTable.rowCount(), 0);

    // A resource without tasks.
    w.scheduleListing.reset();
    auto& tasks = state.ResourceRecords[2];
    // A zero first task job makes resource 2 count as having no schedule.
    tasks.TaskJob[0] = 0;
    named<QListWidget>("lstResources")->setCurrentRow(1);
    named<QPushButton>("cmdTableView")->click();
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("No schedule on Resource:  ") + tasks.ResID);
    EXPECT_FALSE(w.scheduleListing.has_value());
}

TEST_F(ResScheduleWindow, ClosingKeepsTheSliderAndTheSize)
{
    start(QSize(1280, 900));
    named<QSlider>("sldTimeScale")->setValue(30);
    named<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(window().isLoaded());
    // The form object keeps the slider value while unloaded, and reopening restores it.
    EXPECT_EQ(window().sldTimeVal, 30.0);
    openFromToolbar();
    EXPECT_EQ(named<QSlider>("sldTimeScale")->value(), 30);
}

TEST_F(ResScheduleWindow, FitsTheMainWindowSmallAndLarge)
{
    WindowGrabs grabs;
    // The first size starts the program; the second resizes the running main window and reopens.
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        if (size.width() == 820) {
            start(size);
        } else {
            // As a program started at this size presets it (the window keeps the size
            // it last had otherwise).
            auto& main = registry.get<mdifrmMain>();
            main.view()->resize(size);
            QCoreApplication::processEvents();
            // Presets the window at 95% of the main window's width and 83% of its height, in
            // twips.
            window().formWidth = 0.95 * main.widthTwips();
            window().formHeight = 0.83 * main.heightTwips();
            openFromToolbar();
        }
        QMdiArea* area = control<QMdiArea>(Window::mdifrmMain, "MDIClient");
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame()->geometry()));
        for (const char* name : {"cmdTableView", "cmdClose", "chkResOrder", "hScrInitTime", "lstResources"}) {
            QWidget* c = named<QWidget>(name);
            // Each control's rectangle, mapped into frame coordinates, must lie within the frame.
            const QRect inFrame(c->mapTo(frame(), QPoint(0, 0)), c->size());
            EXPECT_TRUE(frame()->rect().contains(inFrame)) << name;
        }
        grabs.save(registry.get<mdifrmMain>().view(),
                   QStringLiteral("i56_daily_schedule_%1").arg(size.width()));
        // Unloading makes the next pass load the window afresh at the new size.
        registry.unload(Window::frmResSchedule);
    }
}

} // namespace
