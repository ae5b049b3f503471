#include "editors/jobs/frmCreateNewJobs.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/JobsFromTemplateSaving.h"
#include "editors/jobs/CreateNewJobsView.h"
#include "gui/GridView.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"
#include "shell/frmFileInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr double DesignWidthTwips = 6570, DesignHeightTwips = 5805;

DateSerial midnightToday()
{
    return toSerial(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// The largest priority, quantity and number of copies a new work order takes: each is
// an Integer.
constexpr int MostOfABox = 32767;

// A box's number taken to a whole number, halves to the even neighbour; nullopt when
// it lies outside the Integer range. A text that is no number as a whole ("1,000",
// "12 pcs") gives 0, which its check refuses, rather than the number it begins with.
std::optional<int> wholeNumber(const QLineEdit* box)
{
    if (!readsAsNumber(box->text()))
        return 0;
    const auto n = toInteger(roundHalfEven(leadingNumber(box->text())));
    return n ? std::optional<int>(*n) : std::nullopt;
}

// The line after a check's message that names a box's number beyond what it takes.
QString beyondTheBox(const char* label, const QLineEdit* box)
{
    return QStringLiteral("\r\n") + QLatin1String(label) + QStringLiteral(": ") +
           shownValue(QVariant(box->text().trimmed())) +
           QStringLiteral(" is not a whole number from 1 to %1.").arg(MostOfABox);
}

} // namespace

frmCreateNewJobs::frmCreateNewJobs(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry), today_(midnightToday)
{
}

frmCreateNewJobs::~frmCreateNewJobs() = default;

CreateNewJobsView* frmCreateNewJobs::ui() const
{
    return ui_.data();
}

QWidget* frmCreateNewJobs::createView()
{
    auto* view = new CreateNewJobsView;
    ui_ = view;
    view->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The designed size, or what the controls need when the font asks for more.
    const QSize need = view->widget()->sizeHint();
    view->resize(std::max(twipsToPixels(DesignWidthTwips), need.width()),
                 std::max(twipsToPixels(DesignHeightTwips), need.height()));
    connect(view->cmdCreateJobs, &QPushButton::clicked, this, [this] { cmdCreateJobs_Click(); });
    connect(view->cmdClose, &QPushButton::clicked, this, &frmCreateNewJobs::cmdClose_Click);
    return view;
}

QString frmCreateNewJobs::templateName() const
{
    const QStringList& names = state().TemplateNames;
    return RtNumber >= 1 && RtNumber < names.size() ? names[RtNumber] : QString();
}

void frmCreateNewJobs::onLoaded()
{
    const ProgramState& s = state();
    CreateNewJobsView& v = *ui_;
    copyCount = 0;
    const DateSerial today = std::floor(today_());
    v.txtPriority->setText(QString::number(s.JobTable.rowCount() + 1));
    v.txtQty->setText(QStringLiteral("1"));
    v.txtESTime->setText(s.showDate(today));
    v.txtDueDate->setText(s.showDateTime(today + 1 + 17.0 / 24));
    v.txtItemNum->setText(templateName());
    v.txtCopyCount->setText(QStringLiteral("1"));
    v.setWindowTitle(QStringLiteral("Create jobs from routing template: ") + templateName());
}

std::optional<NewJobsRequest> frmCreateNewJobs::checkedRequest()
{
    ProgramState& s = state();
    CreateNewJobsView& v = *ui_;
    auto refuse = [&s](const char* message, const QString& why = QString()) -> std::optional<NewJobsRequest> {
        s.dialogs().messageBox(QString::fromLatin1(message) + why);
        return std::nullopt;
    };
    NewJobsRequest r;
    r.jobId = v.txtJobIDForCopies->text().trimmed();
    if (r.jobId.isEmpty())
        return refuse("Error: Job ID not given");
    // A whole number beyond the Integer range has the check's message and the range.
    const auto priority = wholeNumber(v.txtPriority);
    if (!priority)
        return refuse("Error: Improper priority", beyondTheBox("Priority", v.txtPriority));
    if (*priority <= 0)
        return refuse("Error: Improper priority");
    const auto qty = wholeNumber(v.txtQty);
    if (!qty)
        return refuse("Error: Improper quantity", beyondTheBox("Qty", v.txtQty));
    if (*qty <= 0)
        return refuse("Error: Improper quantity");
    const auto esTime = s.readDate(v.txtESTime->text());
    if (!esTime)
        return refuse("Error: Improper ES Time");
    const auto dueDate = s.readDate(v.txtDueDate->text());
    if (!dueDate)
        return refuse("Error: Improper Due Date");
    const auto copies = wholeNumber(v.txtCopyCount);
    if (!copies)
        return refuse("Error: Improper number of copies", beyondTheBox("# Copies", v.txtCopyCount));
    if (*copies <= 0)
        return refuse("Error: Improper number of copies");
    // The last copy's priority must be a priority too: past the limit no run could take it.
    if (v.chkPriorityIncrement->isChecked() && *priority + *copies - 1 > MostOfABox)
        return refuse(
            "Error: Improper priority",
            QStringLiteral("\r\nPriority: %1 with the increment gives copy %2 the priority %3, above %4.")
                .arg(shownValue(QVariant(v.txtPriority->text().trimmed())), QString::number(*copies),
                     QString::number(*priority + *copies - 1), QString::number(MostOfABox)));
    r.priority = *priority;
    r.priorityIncrement = v.chkPriorityIncrement->isChecked();
    r.qty = *qty;
    r.esTime = *esTime;
    r.dueDate = *dueDate;
    r.itemNumber = v.txtItemNum->text().trimmed();
    r.itemDescription = v.txtItemDescription->text().trimmed();
    r.copies = *copies;
    if (const auto clash = clashingWorkOrderId(s.JobTable, r.jobId, r.copies)) {
        s.dialogs().messageBox(QStringLiteral("Error: A new job will coincide with the existing job: ") +
                               *clash);
        return std::nullopt;
    }
    return r;
}

bool frmCreateNewJobs::cmdCreateJobs_Click()
{
    if (!ui_)
        return false;
    const std::optional<NewJobsRequest> request = checkedRequest();
    if (!request)
        return false;
    // A template the store does not hold leaves the dialog open, as it is.
    const std::optional<GridTable> operations = LoadTemplateOperations(state(), RtNumber);
    if (!operations)
        return false;
    const bool appended = appendNewJobs(*request, *operations);
    unload();
    return appended;
}

bool frmCreateNewJobs::appendNewJobs(const NewJobsRequest& request, const GridTable& operations)
{
    ProgramState& s = state();
    const int firstRow = s.JobTable.rowCount();
    if (!AppendNewJobsToTables(s, request, operations)) {
        s.dialogs().messageBox(QStringLiteral("Error: New job info NOT updated"));
        return false;
    }
    copyCount = request.copies;
    refreshDataInputGrids();
    if (ui_ && ui_->chkFileSave->isChecked())
        SaveNewJobsToFile(s, firstRow);
    return true;
}

void frmCreateNewJobs::refreshDataInputGrids()
{
    auto* input = registry().tryGet<frmFileInput>();
    if (!input)
        return;
    for (GridView* grid : {input->jobGrid(), input->operationGrid()})
        if (grid)
            grid->refresh();
}

void frmCreateNewJobs::cmdClose_Click()
{
    unload();
}
