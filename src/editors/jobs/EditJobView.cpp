/*
 * Builds the work-order editor page inside a scroll area: on the left a search box above the
 * work-order list, on the right the single-job grid with a command panel beside it, above the
 * routing and groups grids. The widgets are public members created here with object names and
 * parented to the page. The "Please Wait" label starts hidden.
 */
#include "editors/jobs/EditJobView.h"

#include "gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// For widgets whose constructor takes a caption first; QLineEdit takes it as its text, so
// txtBatchSize starts at "5".
template <typename T> T* named(QWidget* parent, const char* name, const QString& caption)
{
    auto* w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The grids have no caption, so they get their own helper.
GridView* namedGrid(QWidget* parent, const char* name)
{
    auto* g = new GridView(parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

} // namespace

EditJobView::EditJobView(QWidget* parent) : QScrollArea(parent)
{
    setWindowTitle(QStringLiteral("Work Order Information"));
    setFrameShape(QFrame::NoFrame);
    // The page fills the area, and scroll bars appear only when it is smaller.
    setWidgetResizable(true);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));

    auto* lblSelect = new QLabel(QStringLiteral("Select"), page);
    txtLocateJob = new QLineEdit(page);
    txtLocateJob->setObjectName(QStringLiteral("txtLocateJob"));
    lblSelect->setBuddy(txtLocateJob);
    TDBGLocateJob = namedGrid(page, "TDBGLocateJob");
    // A click in the list selects the whole row.
    TDBGLocateJob->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGSingleJob = namedGrid(page, "TDBGSingleJob");
    // The list and the header need no row numbers: each row names itself.
    TDBGLocateJob->verticalHeader()->hide();
    TDBGSingleJob->verticalHeader()->hide();
    TDBGRoutingInfo = namedGrid(page, "TDBGRoutingInfo");
    TDBGgroups = namedGrid(page, "TDBGgroups");

    auto* lblTemplates = new QLabel(QStringLiteral("Routing Templates"), page);
    cmbRoutings = new QComboBox(page);
    cmbRoutings->setObjectName(QStringLiteral("cmbRoutings"));
    // The list of templates is at least 14 characters wide.
    cmbRoutings->setMinimumContentsLength(14);
    lblTemplates->setBuddy(cmbRoutings);
    lblTimeUnit = named<QLabel>(page, "lblTimeUnit", QStringLiteral("Time unit: Hour"));
    lblWaitforSave = named<QLabel>(page, "lblWaitforSave", QStringLiteral("Please Wait"));
    lblWaitforSave->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblWaitforSave->hide();

    cmdCreateJob = named<QPushButton>(page, "cmdCreateJob", QStringLiteral("&Create WO"));
    cmdCreateJob->setToolTip(QStringLiteral("Create New Job"));
    cmdSaveJob = named<QPushButton>(page, "cmdSaveJob", QStringLiteral("&Temp Save"));
    cmdFileSave = named<QPushButton>(page, "cmdFileSave", QStringLiteral("&Save to File"));
    cmdSaveAllProjects = named<QPushButton>(page, "cmdSaveAllProjects", QStringLiteral("Save &All"));
    cmdDeleteJob = named<QPushButton>(page, "cmdDeleteJob", QStringLiteral("&Delete from File"));
    cmdSchedule = named<QPushButton>(page, "cmdSchedule", QStringLiteral("Sche&dule"));
    cmdClose = named<QPushButton>(page, "cmdClose", QStringLiteral("&Exit"));

    cmdBatch = named<QPushButton>(page, "cmdBatch", QStringLiteral("Batch"));
    txtBatchSize = named<QLineEdit>(page, "txtBatchSize", QStringLiteral("5"));
    // The batch size box is at most the width of six zeros.
    txtBatchSize->setMaximumWidth(txtBatchSize->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    chkAllOrders = named<QCheckBox>(page, "chkAllOrders", QStringLiteral("For all orders"));

    // The work-order list down the left side.
    auto* list = new QVBoxLayout;
    list->addWidget(lblSelect);
    list->addWidget(txtLocateJob);
    list->addWidget(TDBGLocateJob, 1);
    // Measured in the view's font. The search box and the list share this fixed width, so the list
    // never widens with the window, while its stretch of 1 gives it the spare height.
    const int listWidth = fontMetrics().horizontalAdvance(QStringLiteral("Work Order ID WWW")) + 24;
    txtLocateJob->setFixedWidth(listWidth);
    TDBGLocateJob->setFixedWidth(listWidth);

    // The commands beside the header and requirement grids.
    auto* commands = new QGridLayout;
    int row = 0;
    // row moves on after each full row: caption 0, combo 1, button pairs 2 to 4, batch 5, labels
    // 6.
    commands->addWidget(lblTemplates, row++, 0, 1, 2);
    commands->addWidget(cmbRoutings, row++, 0, 1, 2);
    commands->addWidget(cmdCreateJob, row, 0);
    commands->addWidget(cmdSaveJob, row++, 1);
    commands->addWidget(cmdFileSave, row, 0);
    commands->addWidget(cmdSaveAllProjects, row++, 1);
    commands->addWidget(cmdDeleteJob, row, 0);
    commands->addWidget(cmdSchedule, row++, 1);
    auto* batch = new QHBoxLayout;
    batch->addWidget(cmdBatch);
    batch->addWidget(txtBatchSize);
    batch->addWidget(chkAllOrders);
    batch->addStretch();
    commands->addLayout(batch, row++, 0, 1, 2);
    commands->addWidget(lblTimeUnit, row, 0);
    commands->addWidget(lblWaitforSave, row++, 1);
    // Empty row 7 takes the spare height, so Exit in row 8 sits at the bottom of the panel.
    commands->setRowStretch(row, 1);
    commands->addWidget(cmdClose, ++row, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(TDBGSingleJob);
    top->addSpacing(8);
    top->addLayout(commands);
    // The trailing stretch keeps the grid and commands at the left.
    top->addStretch();

    // The requirements of the operation clicked stand beside the routing.
    auto* bottom = new QHBoxLayout;
    // The routing grid takes the spare width; the groups grid keeps its own.
    bottom->addWidget(captionedGrid(TDBGRoutingInfo, page), 1);
    bottom->addWidget(captionedGrid(TDBGgroups, page));

    auto* right = new QVBoxLayout;
    right->addLayout(top);
    // The lower grids take the spare height.
    right->addLayout(bottom, 1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(list);
    // The right side takes the spare width; the list keeps its fixed width.
    layout->addLayout(right, 1);
    setWidget(page);
}
