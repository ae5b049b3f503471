/*
 * Builds the schedule output window: three tabs above a row holding the multi-line text box and
 * the Exit button. Each tab comes from its own private function, which creates a fresh page,
 * parents its widgets to it, arranges them in layouts and returns it for the constructor to add.
 * Several controls are created, named and laid out but hidden, so they exist and keep their place
 * in the layout without showing. The six labels of the time-window bar are placed by absolute
 * geometry in twips rather than by a layout.
 */
#include "output/SimOutputView.h"

#include "gui/ChartCanvas.h"
#include "gui/GridColumns.h"
#include "gui/GridView.h"
#include "gui/Named.h"
#include "output/WindowBar.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A named line edit with no size rules of its own.
QLineEdit* box(QWidget* parent, const char* name)
{
    return named(new QLineEdit(parent), name);
}

// A box that shows a schedule time in the box format: wide enough for all of it.
QLineEdit* timeBox(QWidget* parent, const char* name)
{
    // The minimum width is the sample's pixel advance plus two frame widths plus 8 pixels; with an
    // advance of 140 and a frame of 1 the box is at least 150 pixels wide, and the spaces in the
    // sample leave a margin at each end.
    QLineEdit* e = box(parent, name);
    const QString widest = QStringLiteral(" 12/28/2028 10:58 AM ");
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(widest) +
                       2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

// Boxes start unticked unless the caller asks otherwise.
QCheckBox* check(QWidget* parent, const char* name, const char* caption, bool ticked = false)
{
    auto* c = named(new QCheckBox(QString::fromUtf8(caption), parent), name);
    c->setChecked(ticked);
    return c;
}

// Labels made here carry no object name; callers that need one wrap the result in named.
QLabel* label(QWidget* parent, const char* caption)
{
    return new QLabel(QString::fromUtf8(caption), parent);
}

void setBackground(QWidget* w, const QColor& colour)
{
    // The palette's Window colour is painted only when automatic background filling is switched
    // on, which Qt labels leave off by default.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Height of one row of the bar; the bar has two rows, so it is 510 twips high.
constexpr int BarRowTwips = 255;

} // namespace

SimOutputView::SimOutputView()
{
    setWindowTitle(QStringLiteral("Schedule Output"));
    // Tabs take indexes 0, 1 and 2 in the order they are added here.
    SSTabSimOutput = named(new QTabWidget(this), "SSTabSimOutput");
    SSTabSimOutput->addTab(detailsTab(), QStringLiteral("&WO Schedule Details"));
    SSTabSimOutput->addTab(summaryTab(), QStringLiteral("&WO Schedule Summary"));
    SSTabSimOutput->addTab(resourcesTab(), QStringLiteral("Resource Summary"));

    cmdClose = button(this, "cmdClose", "Exit");
    // Lines are not wrapped and both scroll bars always show, so long output scrolls sideways; the
    // height is capped at 900 twips, converted to pixels.
    txtMultiMcSimOutput = named(new QPlainTextEdit(this), "txtMultiMcSimOutput");
    txtMultiMcSimOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMultiMcSimOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMultiMcSimOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMultiMcSimOutput->setMaximumHeight(twipsToPixels(900));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(txtMultiMcSimOutput, 1);
    // The text box takes all spare width, and Exit keeps its own size, aligned to the row's
    // bottom.
    bottom->addWidget(cmdClose, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    // The tab widget gets all spare height, since the row below it is capped.
    layout->addWidget(SSTabSimOutput, 1);
    layout->addLayout(bottom);
}

QWidget* SimOutputView::detailsTab()
{
    auto* tab = new QWidget;
    TDBGridDetailSchedule = named(new GridView(tab), "TDBGridDetailSchedule");
    txtNofJobs = box(tab, "txtNofJobs");
    // The job count box is capped at 800 twips.
    txtNofJobs->setMaximumWidth(twipsToPixels(800));
    chkSort = check(tab, "chkSort", "Sort by start time");
    cmdShowSchedule = button(tab, "cmdShowSchedule", "&Show Schedule");

    auto* frame = new QGroupBox(QStringLiteral("Job Selection by Time Intervals"), tab);
    QPalette blue = frame->palette();
    // A group box draws its caption with WindowText, and Qt passes a parent's palette on to its
    // children, hence the reset below.
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    frame->setPalette(blue);
    txtT1 = timeBox(frame, "txtT1");
    txtT2 = timeBox(frame, "txtT2");
    optAA = named(new QRadioButton(QStringLiteral("Start and finish before T1"), frame), "optAA");
    optAB = named(new QRadioButton(QStringLiteral("Start before T1, finsh between"), frame), "optAB");
    optAC = named(new QRadioButton(QStringLiteral("Start before T1, finish after T2"), frame), "optAC");
    optBB = named(new QRadioButton(QStringLiteral("Start && finish between T1 && T2"), frame), "optBB");
    optBC = named(new QRadioButton(QStringLiteral("Start between, finish after T2"), frame), "optBC");
    optCC = named(new QRadioButton(QStringLiteral("Start and finish after T2"), frame), "optCC");
    optAll = named(new QRadioButton(QStringLiteral("All"), frame), "optAll");
    // The seven radio buttons share the frame as parent, so Qt keeps them exclusive; All is chosen
    // at start.
    optAll->setChecked(true);
    // Only the frame's caption is blue; what it holds keeps the tab's text colour.
    QPalette plain = blue;
    // The copy keeps the frame's other colours and only puts back the tab's text colour.
    plain.setColor(QPalette::WindowText, tab->palette().color(QPalette::WindowText));
    for (QRadioButton* o : {optAA, optAB, optAC, optBB, optBC, optCC, optAll})
        o->setPalette(plain);

    // The bar's labels are placed by twips, as the window scales them.
    windowBar = new QWidget(frame);
    // The bar is as wide as WindowBarTwips plus 120 twips on each side, and two rows high.
    windowBar->setFixedSize(twipsToPixels(WindowBarTwips + 2 * 120), twipsToPixels(2 * BarRowTwips));
    const char* const names[6] = {"lbl11", "lbl12", "lbl13", "lbl21", "lbl22", "lbl23"};
    // Indexes 0 to 2 fill the top row and 3 to 5 the bottom one, each label 800 twips wide at 0,
    // 800 and 1600 from the left; lbl22 at index 4 goes to left 800, top 255. barLabels keeps the
    // same order as the names.
    for (int i = 0; i < 6; ++i) {
        QLabel* l = named(new QLabel(windowBar), names[i]);
        l->setFrameShape(QFrame::Box);
        setBackground(l, WindowBarWhite);
        const int top = i < 3 ? 0 : BarRowTwips;
        // The expression reads as (i % 3) * 800.0, so the column, not the index, sets the left
        // edge.
        l->setGeometry(twipsToPixels(i % 3 * 800.0), twipsToPixels(top), twipsToPixels(800),
                       twipsToPixels(BarRowTwips));
        barLabels[size_t(i)] = l;
    }

    // Rows 0 and 1 hold T1 and T2 with their boxes, rows 2 to 8 the seven radio buttons, row 9 the
    // bar and row 10 the Show Schedule button, each of the last spanning both columns.
    auto* frameLayout = new QGridLayout(frame);
    QLabel* t1 = label(frame, "T1");
    QLabel* t2 = label(frame, "T2");
    // The T1 and T2 captions also keep the tab's text colour, not the frame's blue.
    t1->setPalette(plain);
    t2->setPalette(plain);
    frameLayout->addWidget(t1, 0, 0);
    frameLayout->addWidget(txtT1, 0, 1);
    frameLayout->addWidget(t2, 1, 0);
    frameLayout->addWidget(txtT2, 1, 1);
    int row = 2;
    for (QRadioButton* o : {optAA, optAB, optAC, optBB, optBC, optCC, optAll})
        frameLayout->addWidget(o, row++, 0, 1, 2);
    frameLayout->addWidget(windowBar, row++, 0, 1, 2);
    frameLayout->addWidget(cmdShowSchedule, row, 0, 1, 2);

    auto* side = new QVBoxLayout;
    auto* jobs = new QHBoxLayout;
    jobs->addWidget(label(tab, "Jobs :"));
    jobs->addWidget(txtNofJobs);
    // The stretch keeps the job count box next to its label instead of spreading across the side
    // column.
    jobs->addStretch();
    side->addLayout(jobs);
    side->addWidget(chkSort);
    side->addWidget(frame);
    // The closing stretch holds the side column's controls at its top.
    side->addStretch();

    auto* layout = new QHBoxLayout(tab);
    // The grid takes all spare width; the side column keeps its preferred width.
    layout->addWidget(TDBGridDetailSchedule, 1);
    layout->addLayout(side);
    return tab;
}

QWidget* SimOutputView::summaryTab()
{
    auto* tab = new QWidget;
    TDBGridSummary = named(new GridView(tab), "TDBGridSummary");
    // These labels hold only their caption prefix at start.
    lblTotalJobs = named(label(tab, "Orders: "), "lblTotalJobs");
    lblTotalOperations = named(label(tab, " Operations: "), "lblTotalOperations");
    lblMakespan = named(label(tab, "Makespan: "), "lblMakespan");
    lblAveWIP = named(label(tab, "Ave. WIP:  "), "lblAveWIP");
    txtLateJobCount = box(tab, "txtLateJobCount");
    QPalette red = txtLateJobCount->palette();
    // A line edit draws its text with the Text role, so the late-job count shows in red; it is
    // also bold and at most 800 twips wide.
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    txtLateJobCount->setPalette(red);
    QFont bold = txtLateJobCount->font();
    bold.setBold(true);
    txtLateJobCount->setFont(bold);
    txtLateJobCount->setMaximumWidth(twipsToPixels(800));
    txtSchedStTime = timeBox(tab, "txtSchedStTime");
    txtSchedFnTime = timeBox(tab, "txtSchedFnTime");
    txtProdInterval = box(tab, "txtProdInterval");
    txtRev = box(tab, "txtRev");
    auto* revenueLabel = label(tab, "Revenue");
    // Hidden widgets take no space in a Qt layout, so the revenue pair is still added below but
    // leaves no gap until it is shown.
    txtRev->setVisible(false);
    revenueLabel->setVisible(false);
    cmdSelectAllJobs = button(tab, "cmdSelectAllJobs", "Select &All Jobs");
    cmdUndoSelectAllJobs = button(tab, "cmdUndoSelectAllJobs", "&Undo");
    cmdLocateJob = button(tab, "cmdLocateJob", "&Locate Job");
    cmdJobSummary = button(tab, "cmdJobSummary", "Pri&nt");
    cmdSaveJobSummary = button(tab, "cmdSaveJobSummary", "Sav&e");
    chkSortJobsBySelection = check(tab, "chkSortJobsBySelection", "Sort by Selection");
    chkSortJobsBySelection->setVisible(false);

    auto* totals = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(lblTotalJobs), static_cast<QWidget*>(lblTotalOperations),
                       static_cast<QWidget*>(lblMakespan), static_cast<QWidget*>(lblAveWIP)})
        totals->addWidget(w);
    totals->addWidget(label(tab, "Late Jobs"));
    totals->addWidget(txtLateJobCount);
    totals->addStretch();

    auto* times = new QHBoxLayout;
    times->addWidget(label(tab, "Duration"));
    times->addWidget(txtSchedStTime);
    times->addWidget(label(tab, " To"));
    times->addWidget(txtSchedFnTime);
    times->addWidget(label(tab, "Prod. Interval"));
    times->addWidget(txtProdInterval);
    times->addWidget(revenueLabel);
    times->addWidget(txtRev);
    times->addStretch();

    auto* commands = new QHBoxLayout;
    // The widgets are of different classes, so each is cast to QWidget* to let the braced list
    // become one initializer_list.
    for (QWidget* w : {static_cast<QWidget*>(cmdSelectAllJobs), static_cast<QWidget*>(cmdUndoSelectAllJobs),
                       static_cast<QWidget*>(chkSortJobsBySelection), static_cast<QWidget*>(cmdJobSummary),
                       static_cast<QWidget*>(cmdSaveJobSummary)})
        commands->addWidget(w);
    commands->addStretch();
    // The stretch pushes Locate Job to the right end of the row, away from the others.
    commands->addWidget(cmdLocateJob);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(totals);
    layout->addLayout(times);
    // The summary grid takes all spare height between the rows above and the buttons below.
    layout->addWidget(TDBGridSummary, 1);
    layout->addLayout(commands);
    return tab;
}

QWidget* SimOutputView::resourcesTab()
{
    auto* tab = new QWidget;
    TDBGResourceList = named(new GridView(tab), "TDBGResourceList");
    TDBGridResSchedule = named(new GridView(tab), "TDBGridResSchedule");
    picUtil = named(new ChartCanvas(tab), "picUtil");
    // The chart stays at least 1500 twips wide.
    picUtil->setMinimumWidth(twipsToPixels(1500));
    workerCaption = named(new QLabel(tab), "TDBGridResScheduleCaption");
    workerCaption->setAlignment(Qt::AlignCenter);
    workerCaption->setFrameShape(QFrame::StyledPanel);
    txtSt = timeBox(tab, "txtSt");
    txtFn = timeBox(tab, "txtFn");
    txtResourceID = box(tab, "txtResourceID");
    QPalette blue = txtResourceID->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    txtResourceID->setPalette(blue);
    // The resource ID box is read-only to the user by being disabled, and it shows blue text.
    txtResourceID->setEnabled(false);
    cmdShowUtilGraph = button(tab, "cmdShowUtilGraph", "Show Util. Graph");
    cmdComputeMcHours = button(tab, "cmdComputeMcHours", "Compute Hours");
    cmdSelectAllMachines = button(tab, "cmdSelectAllMachines", "Select All &Machines");
    cmdUndoSelectAllMachines = button(tab, "cmdUndoSelectAllMachines", "Undo");
    cmdSelectResource = button(tab, "cmdSelectResource", "&Select Resource");
    cmdSaveResourceSummary = button(tab, "cmdSaveResourceSummary", "Save");
    cmdPrintTable = button(tab, "cmdPrintTable", "P&rint Res. List");
    cmdPrintTodaySchedulesForAllRes = button(tab, "cmdPrintTodaySchedulesForAllRes", "Prin&t Schedules");
    cmdPrint = button(tab, "cmdPrint", "&Print");
    chkWorkerSchedule = check(tab, "chkWorkerSchedule", "Worker Schedule", true);
    chkSortResourcesBySelection = check(tab, "chkSortResourcesBySelection", "Sort by Selection");
    chkFirstDay = check(tab, "chkFirstDay", "For First day", true);
    chkSelectedResources = check(tab, "chkSelectedResources", "Selected Resources", true);
    // These seven are hidden at start but are still added to the command row below, where they
    // appear if shown.
    for (QWidget* w :
         {static_cast<QWidget*>(txtResourceID), static_cast<QWidget*>(cmdSelectAllMachines),
          static_cast<QWidget*>(cmdUndoSelectAllMachines), static_cast<QWidget*>(cmdSelectResource),
          static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(chkWorkerSchedule),
          static_cast<QWidget*>(chkSortResourcesBySelection)})
        w->setVisible(false);

    auto* window = new QHBoxLayout;
    window->addWidget(label(tab, "Duration"));
    window->addWidget(txtSt);
    window->addWidget(label(tab, "To"));
    window->addWidget(txtFn);
    window->addWidget(cmdComputeMcHours);
    window->addWidget(cmdShowUtilGraph);
    window->addStretch();

    auto* lists = new QHBoxLayout;
    // Spare width is shared 3:1:4 between the resource list, the chart and the worker column; of
    // 1600 spare pixels that is roughly 600, 200 and 800, subject to the chart's minimum width.
    lists->addWidget(TDBGResourceList, 3);
    lists->addWidget(picUtil, 1);
    auto* worker = new QVBoxLayout;
    // Zero spacing keeps the worker caption directly on top of its grid.
    worker->setSpacing(0);
    worker->addWidget(workerCaption);
    worker->addWidget(TDBGridResSchedule, 1);
    lists->addLayout(worker, 4);

    auto* commands = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(cmdSaveResourceSummary), static_cast<QWidget*>(cmdPrintTable),
          static_cast<QWidget*>(cmdPrintTodaySchedulesForAllRes), static_cast<QWidget*>(chkFirstDay),
          static_cast<QWidget*>(chkSelectedResources), static_cast<QWidget*>(cmdSelectAllMachines),
          static_cast<QWidget*>(cmdUndoSelectAllMachines), static_cast<QWidget*>(cmdSelectResource),
          static_cast<QWidget*>(chkSortResourcesBySelection), static_cast<QWidget*>(chkWorkerSchedule),
          static_cast<QWidget*>(txtResourceID), static_cast<QWidget*>(cmdPrint)})
        commands->addWidget(w);
    commands->addStretch();

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(window);
    // The lists row takes all spare height; the time-window row and the command row keep their own
    // heights.
    layout->addLayout(lists, 1);
    layout->addLayout(commands);
    return tab;
}
