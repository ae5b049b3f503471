/*
 * Drives the modal locate list. pick() unloads any earlier opening, shows the window and returns
 * the row chosen while it was open. On loading, the state's LocateItemType decides between a
 * searchable list (work orders, jobs, machines or workers), bound to its table in the program
 * state with locked columns and that kind's captions, and the read-only job details. Key presses
 * in the search box reach the search before the box applies them. Enter, or a double click in the
 * box or the grid, chooses a row: its column 0 becomes SelectedItem and the window unloads. While
 * details are shown, searching and choosing do nothing.
 */
#include "shell/frmLocateJob.h"

#include "common/LocateList.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "gui/DoubleClick.h"
#include "gui/GridView.h"
#include "gui/GuiDialogs.h"
#include "gui/WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Colour of the Delay value in the job details.
const QColor DelayRed{255, 0, 0};

// One kind of searched list: its table, captions, grid caption and label.
struct LocateList
{
    GridTable* table;
    const char* idCaption;
    const char* nameCaption; // nullptr: column 2 is hidden
    const char* gridCaption;
    const char* label;
};

// Machines and PickMachine share ResourceLocateTable and differ only in the label and the name
// caption's spelling. Any unlisted kind gives nullopt, which showKind turns into the empty list.
std::optional<LocateList> locateList(ProgramState& s, int kind)
{
    switch (kind) {
    case LocateKind::WorkOrders:
        return LocateList{&s.JobLocateTable, "Work Order", nullptr, "Job List", "Locate Job"};
    case LocateKind::Jobs:
        return LocateList{&s.JobIdLocateTable, "Job ID", nullptr, "Job List", "Locate Job"};
    case LocateKind::Machines:
        return LocateList{&s.ResourceLocateTable, "Res. ID", "Res. Name", "Resource List", "Locate Res."};
    case LocateKind::PickMachine:
        return LocateList{&s.ResourceLocateTable, "Res. ID", "Res Name", "Resource List", "Select Res."};
    case LocateKind::Workers:
        return LocateList{&s.WorkerLocateTable, "Worker ID", "Worker Name", "Worker List", "Locate Worker"};
    default:
        return std::nullopt;
    }
}

// Hands the search box's key presses to the window before the box takes them.
class SearchKeys : public QObject
{
public:
    SearchKeys(QObject* parent, std::function<void(int key, const QString& text)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

protected:
    // The handler runs before the base filter, which returns false, so the box still takes the key
    // afterwards. The handler therefore sees the text without this key, and searchKey adds or
    // removes the key itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            handler_(key->key(), key->text());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int, const QString&)> handler_;
};

} // namespace

frmLocateJob::frmLocateJob(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmLocateJob::~frmLocateJob() = default;

// Unloading first makes onLoaded run again, so the list of the current LocateItemType is bound
// afresh. Clearing chosen_ makes an opening that closes without a choice return nullopt.
std::optional<int> frmLocateJob::pick()
{
    unload(); // every pick opens a fresh list
    chosen_.reset();
    show();
    return chosen_;
}

QWidget* frmLocateJob::createView()
{
    auto* v = new LocateView;
    ui_ = v;
    connect(v->TDBGLocateJob, &GridView::cellDoubleClicked, this, [this](int row, int) { chooseRow(row); });
    v->txtLocateJob->installEventFilter(
        new SearchKeys(v->txtLocateJob, [this](int key, const QString& text) { searchKey(key, text); }));
    // A double click in the box acts like Enter on its trimmed text.
    onDoubleClick(v->txtLocateJob, [this] { searchOrChoose(ui_->txtLocateJob->text().trimmed(), true); });
    return v;
}

void frmLocateJob::onLoaded()
{
    // Reset on every load so that callers reading SelectedItem get 1 when nothing is chosen.
    SelectedItem = 1;
    chosen_.reset();
    GridView& grid = *ui_->TDBGLocateJob;
    grid.setDialogs(&state().dialogs());
    try {
        const int kind = state().LocateItemType;
        if (kind == LocateKind::JobDetails)
            showJobDetails();
        else
            showKind(kind);
    } catch (...) {
        // An opening that failed leaves the list as far as it came.
    }
}

void frmLocateJob::showKind(int kind)
{
    LocateView& v = *ui_;
    GridView& grid = *v.TDBGLocateJob;
    detailsShown_ = false;
    const auto k = locateList(state(), kind);
    // For an unlisted kind, the empty list (0 rows, 3 columns) keeps the grid and the search
    // working on a table. The captions then fall back to "Work Order", the name column stays
    // hidden and the labels stay empty.
    list_ = k ? k->table : &emptyList_;
    grid.bind(list_);
    for (int c = 0; c < list_->columnCount(); ++c)
        if (GridColumn* col = grid.column(c))
            col->locked = true; // a list to choose from, never to edit
    // Column 0 holds the number that chooseRow hands back, so it is bound but hidden.
    if (GridColumn* number = grid.column(0)) {
        number->caption = QStringLiteral("WO #");
        number->hidden = true;
    }
    if (GridColumn* id = grid.column(1))
        id->caption = QString::fromLatin1(k ? k->idCaption : "Work Order");
    if (GridColumn* name = grid.column(2)) {
        name->hidden = !k || !k->nameCaption;
        if (k && k->nameCaption)
            name->caption = QString::fromLatin1(k->nameCaption);
    }
    grid.applyColumns();
    grid.refresh();
    v.gridCaption->setText(k ? QString::fromLatin1(k->gridCaption) : QString());
    v.Label4->setText(k ? QString::fromLatin1(k->label) : QString());
}

// list_ is left untouched, so a later opening of a list kind searches its own table again.
void frmLocateJob::showJobDetails()
{
    ProgramState& s = state();
    LocateView& v = *ui_;
    GridView& grid = *v.TDBGLocateJob;
    detailsShown_ = true;
    v.setWindowTitle(QStringLiteral("Job Attributes"));
    // The details are shown, not searched: the searched list stays as it was.
    grid.bind(&s.JobDetailTable);
    if (GridColumn* caption = grid.column(JobDetailColumn::Caption)) {
        caption->caption = QStringLiteral("Attributes");
        caption->widthTwips = 2200;
        caption->locked = true;
        caption->hidden = false;
    }
    if (GridColumn* value = grid.column(JobDetailColumn::Value)) {
        value->caption = QStringLiteral("Values");
        value->locked = true; // shown read-only
        value->hidden = false;
        value->typicalText = QStringLiteral(" 12/28/28 10:58 AM Wed");
    }
    // Only the value cell of the Delay row is styled: red and bold when that row's caption reads
    // "Delay", black otherwise.
    grid.gridModel().setCellStyle([&s](int row, int column) {
        CellStyle style;
        if (row == JobDetailRow::Delay && column == JobDetailColumn::Value) {
            const bool delay = s.JobDetailTable.text(row, JobDetailColumn::Caption) == QLatin1String("Delay");
            style.foreground = delay ? DelayRed : QColor(Qt::black);
            style.bold = delay;
        }
        return style;
    });
    grid.applyColumns();
    v.gridCaption->setText(QStringLiteral("Details for Job: ") +
                           s.JobDetailTable.text(JobDetailRow::WorkOrderId, JobDetailColumn::Value));
    grid.refresh();
    v.Label4->clear();
    v.txtLocateJob->setVisible(false); // out of sight
}

// Example: the box holds "WO1". Typing "2" moves to the first row beginning with "WO12" without
// choosing. Backspace searches "WO". Enter chooses on "WO1". Backspace always drops the last
// character, wherever the cursor is.
void frmLocateJob::searchKey(int key, const QString& typed)
{
    const QString box = ui_->txtLocateJob->text().trimmed();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        searchOrChoose(box, true);
    else if (key == Qt::Key_Backspace)
        searchOrChoose(box.left(box.size() - 1), false);
    else
        searchOrChoose(box + typed, false);
}

void frmLocateJob::searchOrChoose(const QString& text, bool choose)
{
    if (detailsShown_ || !list_ || !ui_)
        return;
    try {
        // One pass: the first row equal to the text, and the first that begins with it.
        int equal = -1, prefix = -1;
        // Example with IDs "A10" then "A1" and the text "A1". When choosing, row 0 sets prefix and
        // row 1 sets equal, so row 1 is chosen. When not choosing, the loop breaks at row 0, which
        // becomes current. An empty text is a prefix of every ID, so it selects the first row.
        for (int r = 0; r < list_->rowCount() && equal < 0; ++r) {
            const QString id = list_->text(r, 1);
            if (choose && id == text)
                equal = r;
            if (prefix < 0 && id.startsWith(text))
                prefix = r;
            if (!choose && prefix >= 0)
                break;
        }
        if (equal >= 0) {
            ui_->TDBGLocateJob->setCurrentRow(equal);
            chooseRow(equal);
        } else if (prefix >= 0) {
            ui_->TDBGLocateJob->setCurrentRow(prefix);
        }
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Error in locating"));
    }
}

void frmLocateJob::chooseRow(int row)
{
    if (detailsShown_ || !list_ || row < 0 || row >= list_->rowCount())
        return;
    // Column 0 is rounded half to even, so 2.5 gives 2 and 3.5 gives 4.
    SelectedItem = int(roundHalfEven(list_->number(row, 0)));
    chosen_ = SelectedItem;
    unload();
}

void pickItemsWithLocateList(GuiDialogs& dialogs, WindowRegistry& registry)
{
    // The picker returns nullopt when the registry holds no locate window.
    dialogs.setItemPicker(Window::frmLocateJob, [&registry]() -> std::optional<int> {
        auto* locate = registry.tryGet<frmLocateJob>();
        return locate ? locate->pick() : std::nullopt;
    });
}
