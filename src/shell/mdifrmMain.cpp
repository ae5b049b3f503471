/*
 * Builds and drives the main frame. MainWindowView lays out the MDI area, the toolbar, six status
 * labels, a hidden progress bar and the menus, and gives each action an object name so the
 * controller can find it again through action(). mdifrmMain keeps the panel texts in panels_, so
 * they survive while no view exists, and copies them into each new view. Toolbar clicks are routed
 * by caption through runToolbarCommand, and menu items through the handlers set up in
 * connectMenus. Most commands check ScheduleAvailable or InputCollected before asking the registry
 * for a window.
 */
#include "shell/mdifrmMain.h"

#include "analysis/frmResSchedule.h"
#include "analysis/frmResUtilization.h"
#include "charts/frmJobsChart.h"
#include "charts/frmMachineChart.h"
#include "output/frmSimOutput.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/ScheduleExport.h"
#include "data/TextScheduleReports.h"
#include "gui/GridColumns.h"
#include "gui/WindowRegistry.h"
#include "output/ExcelOutput.h"
#include "output/frmCompareDeliveryTimes.h"
#include "shell/StartupDefaults.h"
#include "shell/frmFileInput.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {
// These captions are both the button texts and the strings runToolbarCommand compares against, so
// a rename must be made in both places. Object names Toolbar1_1 to Toolbar1_12 follow this order,
// so Toolbar1_10, which onLoaded disables, is "Group Schedule".
const QStringList ToolbarCaptions = {
    QStringLiteral("Input"),          QStringLiteral("Edit Work Order"),  QStringLiteral("Cal. Exceptions"),
    QStringLiteral("Schedule"),       QStringLiteral("Reduce WIP"),       QStringLiteral("Output"),
    QStringLiteral("Gantt Chart"),    QStringLiteral("Resource Chart"),   QStringLiteral("Daily Schedule"),
    QStringLiteral("Group Schedule"), QStringLiteral("Res. Utilization"), QStringLiteral("Save Schedule")};

// Index 0 is unused, so the indices match the panel numbers 1 to 6. The panels pair a caption with
// a value: the input file, the execution time and the makespan.
const char* const PanelTexts[7] = {"",     "Input File", "Not loaded", "Execution Time",
                                   "0.00", "Makespan",   "0.00"};
} // namespace

class MainWindowView : public QMainWindow
{
public:
    MainWindowView()
    {
        setWindowTitle(QStringLiteral("Corvane - For Production Line Simulation"));
        area = new QMdiArea(this);
        area->setObjectName(QStringLiteral("MDIClient"));
        area->setBackground(QColor(0xE0, 0xE0, 0xE0));
        setCentralWidget(area);

        toolbar = addToolBar(QStringLiteral("Toolbar1"));
        toolbar->setObjectName(QStringLiteral("Toolbar1"));
        toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toolbar->setMovable(false);
        for (int i = 0; i < ToolbarCaptions.size(); ++i) {
            QAction* a = toolbar->addAction(ToolbarCaptions[i]);
            a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
        }

        auto* bar = new QStatusBar(this);
        bar->setObjectName(QStringLiteral("StatusBar1"));
        setStatusBar(bar);
        // Only panel 2 gets stretch factor 1, so the input-file value takes any spare width in the
        // status bar.
        for (int i = 1; i <= 6; ++i) {
            panels[i] = new QLabel(QLatin1String(PanelTexts[i]), bar);
            panels[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
            panels[i]->setFrameShape(QFrame::Panel);
            panels[i]->setFrameShadow(QFrame::Sunken);
            bar->addWidget(panels[i], i == 2 ? 1 : 0);
        }
        progress = new QProgressBar(bar);
        progress->setObjectName(QStringLiteral("prgProgress"));
        progress->setRange(0, 100);
        // The bar starts hidden and appears only through showProgress. As a permanent widget it
        // sits at the right end of the status bar.
        progress->setVisible(false);
        bar->addPermanentWidget(progress);

        QMenu* file = addMenu("mnuFile", QStringLiteral("&File"));
        addItem(file, "mnuOpen", QStringLiteral("Ope&n"));
        addItem(file, "mnuSaveOutputInAccess", QStringLiteral("&Save Output in Access"));
        addItem(file, "mnuPrintResSchedules", QStringLiteral("Print Res S&chedules"));
        addItem(file, "mnuExit", QStringLiteral("&Exit"));
        QMenu* view = addMenu("mnuView", QStringLiteral("&View"));
        addItem(view, "mnuGroupSchedules", QStringLiteral("&Group Schedules"));
        addItem(view, "mnuWaitTimes", QStringLiteral("Wait &Times"));
        addItem(view, "mnuChangeoverTimes", QStringLiteral("Changeo&ver Times"));
        addItem(view, "mnuRevenue", QStringLiteral("Revenue Projection"));
        // A null menu puts the item directly on the menu bar as a top-level command. The bar's
        // order follows creation order, so these items fall between View and Windows, and Readme
        // and About come after Windows.
        addItem(nullptr, "mnuRoutingTemplates", QStringLiteral("Rt. &Templates"));
        addItem(nullptr, "mnuResources", QStringLiteral("&Resources"));
        addItem(nullptr, "mnuCalendars", QStringLiteral("&Calendars"));
        addItem(nullptr, "mnuPlanByPeriods", QStringLiteral("Plan&ByPeriods"));
        addItem(nullptr, "mnuPlanByQty", QStringLiteral("PlanByQty"));
        addItem(nullptr, "mnuCompare", QStringLiteral("Com&pare"));
        addItem(nullptr, "mnuOptions", QStringLiteral("&Options"));
        windows = addMenu("mnuWindows", QStringLiteral("&Windows"));
        addItem(nullptr, "mnuReadme", QStringLiteral("Read&me"));
        addItem(nullptr, "mnuAbout", QStringLiteral("&About"));
    }

    // Looks up an action by object name among all descendants. The names passed to it in this file
    // are exactly the ones set in the constructor.
    QAction* action(const QString& name) const { return findChild<QAction*>(name); }

    QMdiArea* area;
    QToolBar* toolbar;
    // Element 0 stays null; only panels 1 to 6 are created.
    QLabel* panels[7] = {};
    QProgressBar* progress;
    QMenu* windows;

private:
    QMenu* addMenu(const char* name, const QString& caption)
    {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        // The menu's own bar action gets the suffix "Item", so findChild can tell the menu and its
        // bar action apart.
        m->menuAction()->setObjectName(QLatin1String(name) + QLatin1String("Item"));
        return m;
    }
    QAction* addItem(QMenu* menu, const char* name, const QString& caption)
    {
        QAction* a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    }
};

// panels_ is seeded from PanelTexts so that statusPanel answers before any view exists.
mdifrmMain::mdifrmMain(ProgramState& state, WindowRegistry& registry, ShellServices services)
    : WindowController(Id, state, registry), services_(std::move(services))
{
    for (int i = 1; i <= 6; ++i)
        panels_[i] = QLatin1String(PanelTexts[i]);
}

mdifrmMain::~mdifrmMain() = default;

// Out-of-range panels are ignored. The text is stored even without a view, and createView applies
// it later.
void mdifrmMain::setStatusPanel(int panel, const QString& text)
{
    if (panel < 1 || panel > 6)
        return;
    panels_[panel] = text;
    if (ui_)
        ui_->panels[panel]->setText(text);
}

QString mdifrmMain::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 6 ? panels_[panel] : QString();
}

void mdifrmMain::showProgress(const QString& text, int percent)
{
    if (!ui_)
        return;
    // %p is Qt's placeholder for the percentage. Empty text shows only the percentage, for example
    // "40%".
    const QString format = text.isEmpty() ? QStringLiteral("%p%") : text + QStringLiteral(" %p%");
    ui_->progress->setFormat(format);
    // Wide enough for the text at 100 %, so that it never wraps inside the bar.
    const QFontMetrics metrics = ui_->progress->fontMetrics();
    QString widest = format;
    // For example, the text "Loading" gives the format "Loading %p%" and the widest string
    // "Loading 100%". Two line heights are added to that width as padding.
    widest.replace(QStringLiteral("%p"), QStringLiteral("100"));
    ui_->progress->setMinimumWidth(metrics.horizontalAdvance(widest) + 2 * metrics.height());
    // Out-of-range values are clamped: 130 shows as 100 and -5 shows as 0.
    ui_->progress->setValue(std::clamp(percent, 0, 100));
    ui_->progress->setVisible(true);
    // Long work runs inside one command without returning to the event loop: the bar
    // takes its place in the status bar (the panels make room) and paints now.
    QStatusBar* bar = ui_->statusBar();
    // activate recomputes the status-bar layout at once, because the event loop will not run until
    // the command returns.
    if (QLayout* layout = bar->layout())
        layout->activate();
    bar->repaint();
}

void mdifrmMain::showChangeoverTimesMenu()
{
    if (ui_)
        ui_->action(QStringLiteral("mnuChangeoverTimes"))->setVisible(true);
}

void mdifrmMain::hideProgress()
{
    // isHidden, not isVisible: before the window first shows (the load at start-up) the
    // bar is shown but not yet visible, and must be put away all the same.
    if (!ui_ || ui_->progress->isHidden())
        return;
    ui_->progress->setVisible(false);
    QStatusBar* bar = ui_->statusBar();
    if (QLayout* layout = bar->layout())
        layout->activate();
    bar->repaint();
}

// Uses the frame's pixel width times TwipsPerPixel while the frame is visible. Otherwise it uses
// the available width of the primary screen, and 0 when there is no screen.
double mdifrmMain::widthTwips() const
{
    if (ui_ && ui_->isVisible())
        return ui_->width() * double(TwipsPerPixel);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() * double(TwipsPerPixel) : 0.0;
}

double mdifrmMain::heightTwips() const
{
    if (ui_ && ui_->isVisible())
        return ui_->height() * double(TwipsPerPixel);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() * double(TwipsPerPixel) : 0.0;
}

QWidget* mdifrmMain::createView()
{
    auto* v = new MainWindowView;
    // ui_ must be set before the panel loop and before connectMenus, because both read it.
    ui_ = v;
    for (int i = 1; i <= 6; ++i)
        v->panels[i]->setText(panels_[i]);
    registry().setDocumentArea(v->area);
    // The toolbar passes the action's text, so a click runs the command whose caption matches that
    // text.
    connect(v->toolbar, &QToolBar::actionTriggered, this, [this](QAction* a) { toolbarCommand(a->text()); });
    connectMenus();
    return v;
}

void mdifrmMain::onLoaded()
{
    ProgramState& s = state();
    try {
        // Defaults are set first so that the Data Input window opened below sees them. If this
        // throws, the catch skips every later step: no action is disabled or hidden, and no window
        // opens.
        setStartupDefaults(s);
        // Commands that stay off for the whole run.
        for (const char* name :
             {"Toolbar1_10", "mnuOpen", "mnuSaveOutputInAccess", "mnuPrintResSchedules", "mnuRevenue"})
            ui_->action(QLatin1String(name))->setEnabled(false);
        // Hidden; the input reader shows the changeover times when there are any.
        for (const char* name :
             {"mnuChangeoverTimes", "mnuPlanByPeriods", "mnuGroupSchedules", "mnuWaitTimes"})
            ui_->action(QLatin1String(name))->setVisible(false);
        registry().show(Window::frmFileInput);
        // Runs after the input window is shown. While the frame is not yet visible, the chart
        // sizes come from the screen.
        presetChartWindows();
    } catch (...) {
        // Errors while loading the main window end its start-up silently.
    }
}

void mdifrmMain::presetChartWindows()
{
    // Each chart gets 95% of the frame width and 83% of its height. For example, a frame 20000
    // twips wide gives a chart 19000 twips wide. The lambda is generic so that both chart types
    // can share it.
    auto preset = [this](auto& chart) {
        chart.formWidth = widthTwips() * 0.95;
        chart.formHeight = heightTwips() * 0.83;
        chart.sldTimeVal = 65.0;
    };
    preset(registry().get<frmJobsChart>());
    preset(registry().get<frmResSchedule>());
}

// Closing is never refused: the method returns true even when a step throws. A throw skips the
// remaining steps. The order is loaded child windows, then RunWindows, then the four listed
// windows, then the input database.
bool mdifrmMain::queryUnload()
{
    ProgramState& s = state();
    s.MainFormClosed = true;
    try {
        for (WindowController* child : registry().loadedChildWindows())
            child->unload();
        for (Window w : RunWindows)
            registry().unload(w);
        for (Window w : {Window::frmLocateJob, Window::frmOptions, Window::frmEditJob, Window::frmReadme})
            registry().unload(w);
        // The database service is optional, and the step is skipped when it is empty.
        if (services_.closeInputDatabase)
            services_.closeInputDatabase(s);
    } catch (...) {
        // Errors during shutdown are ignored.
    }
    return true;
}

void mdifrmMain::onUnloading()
{
    // Takes the MDI area back from the registry as the frame unloads.
    registry().setDocumentArea(nullptr);
}

bool mdifrmMain::scheduleAvailable()
{
    // Any nonzero value passes this check. The menu handlers below compare against TruthTrue
    // instead.
    if (state().ScheduleAvailable != 0)
        return true;
    state().dialogs().messageBox(QStringLiteral("Schedule not available"));
    return false;
}

void mdifrmMain::toolbarCommand(const QString& caption)
{
    // Any exception from a command ends with one generic message, whatever command it came from.
    try {
        runToolbarCommand(caption);
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Error in this operation"));
    }
}

void mdifrmMain::runToolbarCommand(const QString& caption)
{
    ProgramState& s = state();
    WindowRegistry& windows = registry();
    if (caption == QLatin1String("Input")) {
        windows.show(Window::frmFileInput);
    } else if (caption == QLatin1String("Edit Work Order")) {
        windows.show(Window::frmEditJob);
    } else if (caption == QLatin1String("Cal. Exceptions")) {
        // Without collected input, the click does nothing and shows no message.
        if (s.InputCollected == TruthTrue)
            windows.show(Window::frmCalExceptionsWrkr);
    } else if (caption == QLatin1String("Schedule")) {
        // The BusyScope lasts until the branch ends, so it covers the whole scheduling run.
        BusyScope busy(s.dialogs());
        windows.get<frmFileInput>().CommitAndSchedule();
    } else if (caption == QLatin1String("Reduce WIP")) {
        BusyScope busy(s.dialogs());
        if (services_.reduceWip)
            services_.reduceWip(s);
    } else if (caption == QLatin1String("Gantt Chart")) {
        if (scheduleAvailable()) {
            // The search index is reset so the chart opens without a searched job.
            s.JobIndex_in_Search = 0;
            windows.show(Window::frmJobsChart);
        }
    } else if (caption == QLatin1String("Resource Chart")) {
        if (scheduleAvailable()) {
            windows.get<frmMachineChart>().McIndex_in_Search = 0;
            windows.show(Window::frmMachineChart);
        }
    } else if (caption == QLatin1String("Daily Schedule")) {
        if (scheduleAvailable())
            windows.show(Window::frmResSchedule);
    } else if (caption == QLatin1String("Group Schedule")) {
        if (scheduleAvailable())
            windows.show(Window::frmGroupSchedule);
    } else if (caption == QLatin1String("Res. Utilization")) {
        if (scheduleAvailable()) {
            auto& chart = windows.get<frmResUtilization>();
            chart.McIndex_in_Search = 0;
            chart.show();
            chart.DrawResUtilization();
        }
    } else if (caption == QLatin1String("Save Input")) {
        s.dialogs().messageBox(
            QStringLiteral("Input saving in text file is disabled.\r\nNo inputting through text files."));
    } else if (caption == QLatin1String("Output")) {
        if (scheduleAvailable()) {
            windows.show(Window::frmSimOutput);
            windows.get<frmSimOutput>().clearMessageText();
        }
    } else if (caption == QLatin1String("Save Schedule")) {
        // The window is unloaded first, so every click reloads it instead of returning the one
        // left open.
        windows.unload(Window::frmSaveOptions);
        if (s.ScheduleAvailable == TruthTrue)
            windows.show(Window::frmSaveOptions);
        else
            s.dialogs().messageBox(QStringLiteral("Schedule not available"));
    } else if (caption == QLatin1String("File Output")) {
        // A report that could not be written says so; the workbook is still offered.
        QString failure;
        if (!WriteScheduleOutFile(s, &failure))
            s.dialogs().messageBox(failure);
        CreateExcelOutput(s, windows);
    }
}

void mdifrmMain::connectMenus()
{
    MainWindowView* v = ui_;
    // Using this as the connection context means each connection is dropped when the controller is
    // destroyed.
    auto on = [this, v](const char* name, auto handler) {
        connect(v->action(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    ProgramState& s = state();
    WindowRegistry& windows = registry();
    // whenInput ignores a click when no input has been collected, while planWindow shows an error
    // message instead. Both closures hold s and windows by reference.
    auto whenInput = [&s, &windows](Window window) {
        return [&s, &windows, window] {
            if (s.InputCollected == TruthTrue)
                windows.show(window);
        };
    };
    auto planWindow = [&s, &windows](Window window) {
        return [&s, &windows, window] {
            if (s.InputCollected == TruthTrue)
                windows.show(window);
            else
                s.dialogs().messageBox(QStringLiteral("Error: Data not available"));
        };
    };
    on("mnuOpen", [&s, &windows] {
        // The flags are set before loading so that the reader asks for a file and assumes there is
        // no sales-order column until it finds one.
        s.AskForInputFile = TruthTrue;
        s.HasSalesOrderColumn = TruthFalse;
        windows.get<frmFileInput>().LoadInputFile();
    });
    on("mnuSaveOutputInAccess", [&s] { SaveOutputInAccessCommand(s); });
    on("mnuPrintResSchedules", [&s] {
        QString failure;
        // Because of the short-circuit, nothing is written without a schedule. A message appears
        // only when writing fails.
        if (s.ScheduleAvailable == TruthTrue && !WriteTestOutFile(s, &failure))
            s.dialogs().messageBox(failure);
    });
    on("mnuExit", [v] { v->close(); });
    on("mnuGroupSchedules", [&s, &windows] {
        if (s.ScheduleAvailable == TruthTrue)
            windows.show(Window::frmGroupSchedule);
    });
    on("mnuWaitTimes", [&s, &windows] {
        if (s.ScheduleAvailable == TruthTrue)
            windows.show(Window::frmWaitingTimes);
    });
    on("mnuChangeoverTimes", whenInput(Window::frmSetupTimes));
    on("mnuRevenue", [this, &windows] {
        if (scheduleAvailable())
            windows.show(Window::frmRevenue);
    });
    on("mnuRoutingTemplates", whenInput(Window::frmRoutings));
    on("mnuResources", whenInput(Window::frmResources));
    on("mnuCalendars", whenInput(Window::frmDesignResCalendar));
    on("mnuPlanByPeriods", planWindow(Window::frmPlan));
    on("mnuPlanByQty", planWindow(Window::frmPlanByQty));
    on("mnuCompare", [&s, &windows] {
        if (s.ScheduleAvailable != TruthTrue)
            return;
        // Compared with the schedule of the previous Schedule command.
        if (auto* compare = windows.tryGet<frmCompareDeliveryTimes>())
            compare->SelectPurpose = 1;
        windows.show(Window::frmCompareDeliveryTimes);
    });
    on("mnuOptions", [&windows] { windows.show(Window::frmOptions); });
    on("mnuReadme", [&windows] { windows.show(Window::frmReadme); });
    on("mnuAbout", [this] { showAbout(); });
    // The Windows menu is rebuilt each time it opens, so it always lists the current sub-windows.
    connect(v->windows, &QMenu::aboutToShow, this, &mdifrmMain::fillWindowsMenu);
}

void mdifrmMain::showAbout()
{
    WindowController* about = registry().find(Window::frmAbout);
    if (!about || !ui_)
        return;
    about->show();
    QWidget* outer = about->outerWidget();
    if (!outer)
        return;
    // Centred across, a quarter of the free height down; never above or left of the area.
    const QSize room = ui_->area->viewport()->size();
    // For example, a 1000 by 800 viewport and a 400 by 200 dialog place the dialog at (300, 150).
    // A dialog wider than the viewport is placed at x = 0.
    outer->move(std::max(0, (room.width() - outer->width()) / 2),
                std::max(0, (room.height() - outer->height()) / 4));
}

void mdifrmMain::fillWindowsMenu()
{
    if (!ui_)
        return;
    QMenu* menu = ui_->windows;
    // clear drops the previous entries before the list is rebuilt from the area's sub-windows.
    menu->clear();
    for (QMdiSubWindow* sub : ui_->area->subWindowList()) {
        QAction* a = menu->addAction(sub->windowTitle());
        QMdiArea* area = ui_->area;
        // The sub-window is the connection context, so the entry stops working if that sub-window
        // is destroyed.
        connect(a, &QAction::triggered, sub, [area, sub] { area->setActiveSubWindow(sub); });
    }
}
