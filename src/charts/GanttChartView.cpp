/*
 * Builds the Gantt chart window's controls at design positions given in twips and keeps the layout
 * of the chart areas. The constructor creates the buttons, check boxes, labels, slider, legend,
 * canvases, scroll bars and splitter bars on the form's canvas. applyLayout then places the
 * picture boxes, slider, scroll bars and splitters from designGanttLayout. Finally, any listed
 * control whose caption needs more room is widened. applyLayout stores the layout it is given, so
 * layoutTwips returns the twips rectangles the widgets were placed from. Later calls, such as a
 * splitter release, replace that stored layout.
 */
#include "charts/GanttChartView.h"

#include "gui/ChartCanvas.h"
#include "gui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
// The widget is created as a child of parent, so Qt's parent ownership deletes it with the form.
// It fits any type with a (caption, parent) constructor, such as QPushButton, QCheckBox and
// QLabel.
template <typename T> T* named(QWidget* parent, const char* name, const QString& caption = QString())
{
    auto* w = new T(caption, parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Only the size and weight change: 8.25 points and bold, with the family and other attributes
// taken from base.
QFont boldSansSerif(const QFont& base)
{
    QFont f = base;
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// A plain widget painted in its Window colour. It starts hidden; startSplitter shows it while a
// label column's edge is dragged.
QWidget* splitterBar(QWidget* parent, const char* name, const QColor& colour)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, colour);
    bar->setPalette(p);
    bar->hide();
    return bar;
}
} // namespace

GanttChartView::GanttChartView(QWidget* parent) : TwipsForm(parent)
{
    setWindowTitle(QStringLiteral("Gantt Chart"));
    QWidget* c = canvas();
    // The window's own small font, which its designed sizes were made for.
    QFont small = font();
    // The small font is set on the form, so the controls created below inherit it unless they set
    // their own.
    small.setPointSizeF(8.25);
    setFont(small);

    // Each button is created on the canvas c and placed in twips as left, top, width, height.
    auto button = [this, c](const char* name, const QString& caption, double l, double t, double w,
                            double h) {
        auto* b = named<QPushButton>(c, name, caption);
        place(b, l, t, w, h);
        return b;
    };
    cmdLocateJob = button("cmdLocateJob", QStringLiteral("&Locate Job"), 7080, 40, 1050, 400);
    cmdShowCompTimeChanges =
        button("cmdShowCompTimeChanges", QStringLiteral("&Show Changes"), 8400, 40, 1290, 400);
    cmdUndoDrag = button("cmdUndoDrag", QStringLiteral("Undo Drag"), 9960, 40, 1170, 400);
    cmdClose = button("cmdClose", QStringLiteral("&Exit"), 13080, 40, 975, 375);
    cmdReduceWIP = button("cmdReduceWIP", QStringLiteral("&Reduce WIP"), 14400, 120, 1335, 400);
    // Created and placed but hidden from the start, like chkShowOffTimes and msfgLegend below.
    cmdReduceWIP->hide();
    cmdReprioritizeJobs =
        button("cmdReprioritizeJobs", QStringLiteral("Reprioritize Jobs"), 9360, 600, 1815, 400);

    txtSelectTime = new QLineEdit(c);
    txtSelectTime->setObjectName(QStringLiteral("txtSelectTime"));
    txtSelectTime->setFont(boldSansSerif(txtSelectTime->font()));
    QPalette grey = txtSelectTime->palette();
    grey.setColor(QPalette::Text, QColor(128, 128, 128)); // the application-workspace colour
    txtSelectTime->setPalette(grey);
    place(txtSelectTime, 3480, 25, 2355, 285);

    auto check = [this, c](const char* name, const QString& caption, double l, double t, double w, double h,
                           const QString& tip = QString()) {
        auto* b = named<QCheckBox>(c, name, caption);
        b->setToolTip(tip);
        place(b, l, t, w, h);
        return b;
    };
    chkJobInfo = check("chkJobInfo", QStringLiteral("Job Info"), 6000, 50, 925, 255);
    chkFullView = check("chkFullView", QStringLiteral("Full View"), 2760, 600, 975, 195);
    chkShowWCLabels = check("chkShowWCLabels", QStringLiteral("Labels"), 3840, 600, 800, 255,
                            QStringLiteral("Resource Labels"));
    chkDueDates =
        check("chkDueDates", QStringLiteral("DD"), 4800, 600, 600, 255, QStringLiteral("Show Due Dates"));
    chkJobFlowTimes =
        check("chkJobFlowTimes", QStringLiteral("LT"), 5520, 600, 600, 225, QStringLiteral("Job Lead Times"));
    chkShowOffTimes = check("chkShowOffTimes", QStringLiteral("Breaks"), 6240, 600, 850, 255);
    chkShowOffTimes->hide();
    chkDottedLines = check("chkDottedLines", QStringLiteral("Days"), 7320, 600, 680, 255);
    chkEarlyFinish = check("chkEarlyFinish", QStringLiteral("Er.Finish"), 8160, 600, 975, 255);
    // chkJobSeq is read elsewhere to refuse drags and "Undo Drag" while the chart stands by
    // priority.
    chkJobSeq = check("chkJobSeq", QStringLiteral("By Priority"), 12360, 600, 1335, 255);

    Label1 = named<QLabel>(c, "Label1", QStringLiteral("Ave. Inv"));
    place(Label1, 13920, 600, 825, 255);
    lblAvePieceInv = named<QLabel>(c, "lblAvePieceInv");
    lblAvePieceInv->setFont(boldSansSerif(lblAvePieceInv->font()));
    QPalette blue = lblAvePieceInv->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblAvePieceInv->setPalette(blue);
    place(lblAvePieceInv, 14760, 600, 885, 255);
    Label10 = named<QLabel>(c, "Label10", QStringLiteral("Time Scale"));
    place(Label10, 2760, 900, 810, 225);

    sldTimeScale = new QSlider(Qt::Horizontal, c);
    sldTimeScale->setObjectName(QStringLiteral("sldTimeScale"));
    // The slider runs from 0 to 5000 and starts at 1500. An arrow key moves it by 5 and a page
    // step by 50.
    sldTimeScale->setRange(0, 5000);
    sldTimeScale->setValue(1500);
    sldTimeScale->setSingleStep(5);
    sldTimeScale->setPageStep(50);
    sldTimeScale->setTickInterval(200);
    sldTimeScale->setTickPosition(QSlider::TicksBelow);

    msfgLegend = new QTableWidget(c);
    msfgLegend->setObjectName(QStringLiteral("msfgLegend"));
    place(msfgLegend, 20, 10, 2655, 1335);
    msfgLegend->hide();

    // The canvases start at a 1×1 twip placeholder; applyLayout below gives them their real
    // places.
    picJobs = addChartCanvas(c, QStringLiteral("picJobs"), 0, 0, 1, 1);
    picOprs = addChartCanvas(c, QStringLiteral("picOprs"), 0, 0, 1, 1);
    PicGanttChart = addChartCanvas(c, QStringLiteral("PicGanttChart"), 0, 0, 1, 1);
    lnMark = PicGanttChart->addMarkLine(QStringLiteral("lnMark"));
    imgJobFlow = PicGanttChart->addDragFrame(QStringLiteral("imgJobFlow"));

    vScroll1 = new QScrollBar(Qt::Vertical, c);
    vScroll1->setObjectName(QStringLiteral("vScroll1"));
    // A range of 1 to 1 leaves the row scroll bar with no travel until a real range is set.
    vScroll1->setRange(1, 1);
    vScroll1->setPageStep(10);
    hScrInitTime = new QScrollBar(Qt::Horizontal, c);
    hScrInitTime->setObjectName(QStringLiteral("hScrInitTime"));
    hScrInitTime->setRange(0, 9600);
    hScrInitTime->setSingleStep(1);
    hScrInitTime->setPageStep(10);

    pic1 = splitterBar(c, "pic1", QColor(255, 128, 0));
    pic2 = splitterBar(c, "pic2", QColor(0, 255, 255));

    // This must come after every widget in applyLayout's list exists, because applyLayout
    // dereferences each of them.
    applyLayout(designGanttLayout());

    // A caption longer than its designed box widens the box rightwards: the next
    // control stands far enough away for the captions of this window.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmdLocateJob, cmdShowCompTimeChanges, cmdUndoDrag, cmdClose, cmdReduceWIP, cmdReprioritizeJobs,
             chkJobInfo, chkFullView, chkShowWCLabels, chkDueDates, chkJobFlowTimes, chkShowOffTimes,
             chkDottedLines, chkEarlyFinish, chkJobSeq, Label1, lblAvePieceInv, Label10}) {
        // sizeHint is in pixels while place takes twips, so the larger size is multiplied by
        // TwipsPerPixel. Only width and height grow; left and top keep their current twips values.
        const QSize hint = w->sizeHint();
        if (hint.width() > w->width() || hint.height() > w->height())
            place(w, leftTwips(w), topTwips(w), std::max(w->width(), hint.width()) * double(TwipsPerPixel),
                  std::max(w->height(), hint.height()) * double(TwipsPerPixel));
    }
}

void GanttChartView::applyLayout(const GanttChartLayout& l)
{
    // The layout is stored before placing, so layoutTwips keeps the exact twips values rather than
    // the widgets' pixel-rounded geometry.
    layout_ = l;
    const std::pair<QWidget*, QRectF> places[] = {
        {picJobs, l.picJobs},      {picOprs, l.picOprs},  {PicGanttChart, l.chart}, {sldTimeScale, l.slider},
        {hScrInitTime, l.hScroll}, {vScroll1, l.vScroll}, {pic1, l.pic1},           {pic2, l.pic2}};
    for (const auto& [control, r] : places)
        place(control, r.left(), r.top(), std::max(r.width(), 15.0), std::max(r.height(), 15.0));
}
