#include "planning/frmPlanByQty.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/NewOrdersImport.h"
#include "data/Workbook.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PlanColumnDesign
{
    int column;
    const char* caption;
    bool hidden;
    double widthTwips;
};

// The grid's columns over the plan; the dates are wide enough for a date with its time.
constexpr PlanColumnDesign PlanGridColumns[] = {
    {PlanQtyColumn::Row, " # ", false, 600},
    {PlanQtyColumn::TemplateId, "Template_ID", false, 1440},
    {PlanQtyColumn::TemplateIndex, "Index", true, 1440},
    {PlanQtyColumn::WorkOrderId, "Work Order ID", false, 1440},
    {PlanQtyColumn::PartNumber, "Part Number", false, 1440},
    {PlanQtyColumn::Qty, "Qty", false, 900},
    {PlanQtyColumn::ReleaseDate, "Release_Date", false, 2100},
    {PlanQtyColumn::DueDate, "Due_Date", false, 2100},
    {PlanQtyColumn::BatchCount, "Batch Count", true, 1440},
    {PlanQtyColumn::Priority, "Priority", false, 900},
    {PlanQtyColumn::Selected, "Selected", false, 900},
};

// Hides "Wait" on every way out of the import.
struct WaitLabel
{
    QLabel* label;
    explicit WaitLabel(QLabel* l) : label(l)
    {
        if (label) {
            label->show();
            label->repaint();
        }
    }
    ~WaitLabel()
    {
        if (label)
            label->hide();
    }
};

} // namespace

frmPlanByQty::frmPlanByQty(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmPlanByQty::createView()
{
    auto* view = new QWidget;
    view->setWindowTitle(QStringLiteral("Production Plan by Quantity"));

    cmdExcelInput = new QPushButton(QStringLiteral("Excel Input"), view);
    cmdExcelInput->setObjectName(QStringLiteral("cmdExcelInput"));
    lblWait = new QLabel(QStringLiteral("Wait"), view);
    lblWait->setObjectName(QStringLiteral("lblWait"));
    lblWait->hide();
    TDBGplan = new GridView(view);
    TDBGplan->setObjectName(QStringLiteral("TDBGplan"));

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdExcelInput);
    commands->addWidget(lblWait);
    commands->addStretch();
    auto* layout = new QVBoxLayout(view);
    layout->addLayout(commands);
    layout->addWidget(TDBGplan, 1);

    connect(cmdExcelInput, &QPushButton::clicked, this, [this] { cmdExcelInput_Click(); });
    return view;
}

void frmPlanByQty::onLoaded()
{
    placeWindow();
    ProgramState& s = state();
    TDBGplan->gridModel().setDayFirst(s.DayFirstDates);
    TDBGplan->bind(&s.PlanQtyTable);
    for (const PlanColumnDesign& design : PlanGridColumns) {
        if (GridColumn* column = TDBGplan->column(design.column)) {
            column->caption = QString::fromLatin1(design.caption);
            column->hidden = design.hidden;
            column->widthTwips = design.widthTwips;
        }
    }
    TDBGplan->applyColumns();
    blnFormOpen = true;
}

void frmPlanByQty::onUnloading()
{
    blnFormOpen = false;
}

void frmPlanByQty::placeWindow()
{
    // Left 100, top 200, 13100 wide and 9000 high (twips), reduced to fit the
    // document area.
    QWidget* outer = view();
    if (outer && outer->parentWidget() && qobject_cast<QMdiSubWindow*>(outer->parentWidget()))
        outer = outer->parentWidget();
    if (!outer)
        return;
    QRect place(twipsToPixels(100), twipsToPixels(200), twipsToPixels(13100), twipsToPixels(9000));
    if (QMdiArea* area = registry().documentArea(); area && area->viewport()->width() > 0) {
        const QSize room = area->viewport()->size();
        place.setWidth(std::min(place.width(), room.width()));
        place.setHeight(std::min(place.height(), room.height()));
        place.moveLeft(std::min(place.left(), room.width() - place.width()));
        place.moveTop(std::min(place.top(), room.height() - place.height()));
    }
    outer->setGeometry(place);
}

bool frmPlanByQty::OpenExcelFile()
{
    Workbook book;
    return OpenNewOrdersWorkbook(state(), book);
}

bool frmPlanByQty::ReadNewOrdersSheet()
{
    return ::ReadNewOrdersSheet(state());
}

void frmPlanByQty::cmdExcelInput_Click()
{
    WaitLabel wait(lblWait);
    BusyScope busy(state().dialogs());
    if (ReadNewOrdersSheet() && TDBGplan) {
        TDBGplan->bind(&state().PlanQtyTable);
        TDBGplan->refresh();
    }
}
