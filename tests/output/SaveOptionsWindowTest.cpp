// The export window "Save Options" opened offscreen from the main window's toolbar over
// a finished schedule; the files it writes are read back with the project's CSV reader.
#include "OutputFixture.h"

#include "data/CsvReader.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "output/SaveOptionsView.h"
#include "output/frmSaveOptions.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh schedule in `o`, a temporary folder used as the program folder, and a
// registry holding the output windows and the main shell window. `SetUp` shows the schedule output
// window before any test opens Save Options, so the save window always opens over a listed
// schedule.
struct SaveOptionsWindow : ::testing::Test
{
    // `o` carries the built schedule and the recording user interface (`messages`,
    // `fileDialogAnswers`, `fileDialogRequests`) that the tests read back. `s` is its program
    // state.
    OutputSchedule o;
    ProgramState& s = o.s;
    // The folder is removed when the fixture is destroyed, so no written file leaks into the next
    // test.
    QTemporaryDir folder;
    WindowRegistry registry;
    // Both raw pointers point into objects owned by the registry; they are valid only until
    // `TearDown` unloads and deletes them.
    mdifrmMain* main = nullptr;
    frmSaveOptions* window = nullptr;

    void SetUp() override
    {
        // A failed assertion in `SetUp` skips the test body.
        ASSERT_TRUE(folder.isValid());
        // The program folder is set before the windows are registered, so the default file name
        // the window shows resolves inside the temporary folder.
        s.setProgramFolder(folder.path());
        o.fillUtilizationTable();
        registerOutputWindows(registry, s);
        // The save window is taken from the registry, not created here. `openFromToolbar` only
        // loads it.
        window = &registry.get<frmSaveOptions>();
        main = &registry.add(std::make_unique<mdifrmMain>(s, registry, ShellServices{}));
        main->load();
        // At 1200x800 the whole form fits without scrolling. `FitsASmallDocumentAreaAndScrolls`
        // shrinks this to force scroll bars.
        main->view()->resize(1200, 800);
        main->view()->show();
        // The run shows the schedule output window, which lists the schedule.
        ASSERT_TRUE(registry.show(Window::frmSimOutput));
    }
    // Child windows are unloaded before the main window. Posted deferred deletions are then run so
    // that widgets released with `deleteLater` are destroyed while the registry and folder still
    // exist.
    void TearDown() override
    {
        registry.unload(Window::frmSaveOptions);
        registry.unload(Window::frmSimOutput);
        main->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Finds a child widget of the save window's view by object name. A missing view or child
    // records a non-fatal failure naming the control and returns null, so a caller that keeps the
    // pointer must assert on it first, as the check-box loop does.
    template <typename T> T* control(const char* name) const
    {
        T* w = window->view() ? window->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The assertion inside this void helper only ends the helper on failure; the calling test
    // keeps running.
    void openFromToolbar()
    {
        main->toolbarCommand(QStringLiteral("Save Schedule"));
        ASSERT_TRUE(window->isLoaded());
    }
    // Builds the absolute path of a file in the temporary folder, the same form as the default
    // name in `txtFileName`.
    QString file(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }
    // Pending events are processed first so layout and painting settle before the main window is
    // captured.
    void grab(const char* name)
    {
        QCoreApplication::processEvents();
        grabs.save(main->view(), QLatin1String(name));
    }
    WindowGrabs grabs;
};

TEST_F(SaveOptionsWindow, OpensFromTheToolbarWithEveryControlPreset)
{
    openFromToolbar();
    // The view's parent is a sub-window, so the form opens as a child of the main window's
    // document area.
    EXPECT_EQ(window->view()->windowTitle(), QStringLiteral("Save Options"));
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(window->view()->parentWidget()), nullptr);
    // The default name is the program folder joined with the summary file's name.
    EXPECT_EQ(control<QLineEdit>("txtFileName")->text(), file("OrderScheduleSummary.csv"));
    EXPECT_EQ(control<QPushButton>("cmdSelectFile")->text(), QStringLiteral("..."));
    const std::pair<const char*, const char*> boxes[] = {{"chkProjectSummary", "Schedule Summary by Orders"},
                                                         {"chkResourceSummary", "Resource Summary"},
                                                         {"chkProjectSchedules", "All Order Schedules"},
                                                         {"chkResSchedules", "All Resource Schedules"},
                                                         {"chkGroupSchedules", "All Group Schedules"}};
    // All five output boxes start ticked.
    for (const auto& [name, caption] : boxes) {
        QCheckBox* box = control<QCheckBox>(name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QLatin1String(caption));
        EXPECT_TRUE(box->isChecked()) << name;
    }
    const std::pair<const char*, const char*> labels[] = {{"Label1", "Output to be saved"},
                                                          {"Label2", "ResourceSummary.csv"},
                                                          {"Label3", "OrderSchedules.csv"},
                                                          {"Label4", "ResourceSchedules.csv"},
                                                          {"Label5", "GroupSchedules.csv"}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(control<QLabel>(name)->text(), QLatin1String(caption));
    EXPECT_EQ(control<QPushButton>("cmdSave")->text(), QStringLiteral("&Save"));
    EXPECT_EQ(control<QPushButton>("cmdClose")->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(control<QGroupBox>("fraReportType")->title(), QStringLiteral("Report Type"));
    EXPECT_EQ(control<QRadioButton>("optPivot")->text(), QStringLiteral("Pivot Table"));
    // The Normal layout is the preset choice, not Pivot.
    EXPECT_FALSE(control<QRadioButton>("optPivot")->isChecked());
    EXPECT_EQ(control<QRadioButton>("optNormalized")->text(), QStringLiteral("Normal"));
    EXPECT_TRUE(control<QRadioButton>("optNormalized")->isChecked());
    EXPECT_EQ(control<QPushButton>("cmdSaveProdPlan")->text(), QStringLiteral("Save Production Plan"));
    // With no resource `TimeFactor` changed, opening leaves the actual-hours flag false.
    // `SaveScheduleOpensItAnew` sets a factor of 1.25 and sees it become true.
    EXPECT_EQ(s.HasActualHoursColumn, TruthFalse);
    grab("i25_save_options_large");

    // Exit unloads the window rather than only hiding it.
    control<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(window->isLoaded());
}

TEST_F(SaveOptionsWindow, SaveWritesTheTickedFilesIntoTheSummarysFolder)
{
    // Only the order and resource schedule boxes stay ticked. The summary box is ticked again by
    // the save, and its file is written anyway.
    openFromToolbar();
    // The summary is written whatever its box shows.
    for (const char* name : {"chkProjectSummary", "chkResourceSummary", "chkGroupSchedules"})
        control<QCheckBox>(name)->setChecked(false);
    control<QPushButton>("cmdSave")->click();

    EXPECT_EQ(o.ui.messageTexts(), QStringList{"Saving successful"});
    EXPECT_TRUE(control<QCheckBox>("chkProjectSummary")->isChecked());
    // `strPath` is the folder part of the file name, and the other files are written there.
    EXPECT_EQ(window->strPath, folder.path());
    // Sorted by name, exactly three CSV files exist, so the unticked resource summary and group
    // schedules were not written.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name),
              (QStringList{"OrderScheduleSummary.csv", "OrderSchedules.csv", "ResourceSchedules.csv"}));

    const auto summary = readCsvFile(file("OrderScheduleSummary.csv"));
    ASSERT_TRUE(summary);
    // There is one summary row per work order: four orders, four rows.
    ASSERT_EQ(summary->rows.size(), 4u);
    EXPECT_EQ(summary->field(0, QStringLiteral("Work Order ID")), QStringLiteral("WO-1"));
    EXPECT_EQ(summary->field(0, QStringLiteral("Customer")), QStringLiteral("Customer 1"));
    // The time field keeps the leading space the schedule time text carries.
    EXPECT_EQ(summary->field(0, QStringLiteral("Start Time")), QStringLiteral(" 03/04/24 08:00 AM"));

    const auto orders = readCsvFile(file("OrderSchedules.csv"));
    ASSERT_TRUE(orders);
    // There is one row per operation. Row 1 is WO-1's second operation, run on both R1 and R2.
    EXPECT_EQ(orders->rows.size(), 5u);
    // The header is looked up with the spelling the written file uses.
    EXPECT_EQ(orders->field(1, QStringLiteral("Resouce Used")), QStringLiteral("R1,R2"));

    const auto resources = readCsvFile(file("ResourceSchedules.csv"));
    ASSERT_TRUE(resources);
    QStringList ids;
    // Resource IDs are collected in file order: R1 holds two operations and R2 one.
    for (size_t r = 0; r < resources->rows.size(); ++r)
        ids << resources->field(int(r), QStringLiteral("Resource ID"));
    EXPECT_EQ(ids, (QStringList{"R1", "R1", "R2"}));
}

TEST_F(SaveOptionsWindow, BrowseReplacesTheNameUnlessCancelled)
{
    openFromToolbar();
    QLineEdit* name = control<QLineEdit>("txtFileName");
    // The spaces around the name are trimmed before the dialog is asked, as the first recorded
    // request shows.
    name->setText(QStringLiteral("  /data/plan.csv "));
    // Answers are used in order. The empty second answer stands for a cancelled dialog.
    o.ui.fileDialogAnswers = {QStringLiteral("/data/other.csv"), QString()};
    control<QPushButton>("cmdSelectFile")->click();
    EXPECT_EQ(name->text(), QStringLiteral("/data/other.csv"));
    control<QPushButton>("cmdSelectFile")->click(); // cancelled
    EXPECT_EQ(name->text(), QStringLiteral("/data/other.csv"));
    // Each request carries the current name, so the second dialog starts from the name the first
    // one chose.
    EXPECT_EQ(o.ui.fileDialogRequests, (QStringList{"CSV|save|/data/plan.csv", "CSV|save|/data/other.csv"}));
}

TEST_F(SaveOptionsWindow, SaveScheduleOpensItAnew)
{
    openFromToolbar();
    // A bare name has no folder part. The save reports failure and nothing lands in the program
    // folder.
    control<QLineEdit>("txtFileName")->setText(QStringLiteral("elsewhere.csv"));
    control<QCheckBox>("chkResSchedules")->setChecked(false);
    control<QPushButton>("cmdSave")->click(); // no folder in the name
    EXPECT_EQ(o.ui.messageTexts(), QStringList{"Saving NOT successful"});
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.csv")}, QDir::Files).isEmpty());

    // A changed time factor on R1 is what turns the actual-hours flag on at the next opening.
    o.f.resource(o.r1).TimeFactor = 1.25f;
    // Running the toolbar command while the window is loaded resets the name and the boxes to
    // their presets.
    main->toolbarCommand(QStringLiteral("Save Schedule"));
    EXPECT_EQ(control<QLineEdit>("txtFileName")->text(), file("OrderScheduleSummary.csv"));
    EXPECT_TRUE(control<QCheckBox>("chkResSchedules")->isChecked());
    EXPECT_EQ(s.HasActualHoursColumn, TruthTrue);
    window->unload();
    EXPECT_EQ(s.HasActualHoursColumn, TruthTrue); // kept after the window closes
}

TEST_F(SaveOptionsWindow, FitsASmallDocumentAreaAndScrolls)
{
    // The main window is shrunk before opening, and the resize is processed, so the form is sized
    // against the small document area.
    main->view()->resize(520, 330);
    QCoreApplication::processEvents();
    openFromToolbar();
    QCoreApplication::processEvents();
    auto* frame = qobject_cast<QMdiSubWindow*>(window->view()->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The sub-window's geometry is in viewport coordinates, so containment means the frame fits
    // without overhanging.
    const QRect area = main->view()->findChild<QMdiArea*>()->viewport()->rect();
    EXPECT_TRUE(area.contains(frame->geometry()))
        << frame->geometry().width() << "x" << frame->geometry().height();
    // The view is assumed to be a scroll area. With the form larger than the frame, at least one
    // scroll bar must show.
    auto* view = static_cast<SaveOptionsView*>(window->view());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible() || view->horizontalScrollBar()->isVisible());
    grab("i25_save_options_small");
}

} // namespace

namespace {

TEST_F(SaveOptionsWindow, SaveProductionPlanWritesTheChosenLayout)
{
    openFromToolbar();
    // The production plan table is still empty, so saving the plan only reports that it is not
    // available.
    control<QPushButton>("cmdSaveProdPlan")->click();
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("Production plan NOT available"));

    // One plan row: job 1, operation 1 on R1, three units, dated on day 2.
    DailyPlanRow row;
    row.Job = 1;
    row.Op = 1;
    row.Resource = o.r1;
    row.Units = 3;
    row.Day = 2;
    row.Finish = SecondsPerDay; // dated on day 2, counted from the start's midnight
    // Flooring the schedule start gives the midnight of its first day, which is the base the
    // plan's day and finish are counted from.
    s.ProductionPlanTable.setDateBase(std::floor(s.ScheduleStart), false);
    s.ProductionPlanTable.append(row);
    s.DayCount = 2;
    struct Case
    {
        const char* option;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"optPivot", "ProdPlanPivot.csv", "Open the file 'ProdPlanPivot.csv' for production plan."},
        {"optNormalized", "ProdPlanNormal.csv", "Open the file 'ProdPlanNormal.csv' for production plan."}};
    // Each layout is chosen in turn. Its file must hold the single plan row, beginning with the
    // job's work order ID.
    for (const Case& c : cases) {
        control<QRadioButton>(c.option)->setChecked(true);
        control<QPushButton>("cmdSaveProdPlan")->click();
        EXPECT_EQ(o.ui.lastMessage(), QLatin1String(c.message));
        const auto table = readCsvFile(file(c.file));
        ASSERT_TRUE(table) << c.file;
        ASSERT_EQ(table->rows.size(), 1u) << c.file;
        EXPECT_EQ(table->rows[0].value(0), s.JobRecords[1].JobID) << c.file;
    }
    // The pivot layout puts the three units in column 8. The normal layout's column 7 begins with
    // "3; ".
    EXPECT_EQ(readCsvFile(file("ProdPlanPivot.csv"))->rows[0].value(8), QStringLiteral("3"));
    EXPECT_EQ(readCsvFile(file("ProdPlanNormal.csv"))->rows[0].value(7).left(3), QStringLiteral("3; "));
}

} // namespace
