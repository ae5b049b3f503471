/*
 * Builds the resources editor on a twips form: three grids bound straight to `GroupTable`,
 * `ResourceTable` and `ResourceGroupTable`, plus command buttons whose widths can push their
 * neighbours and the mapping grid to the right. `onLoaded` sizes the window and resolves the
 * mapping before binding. It then designs the columns, fills the mapping drop-downs and applies
 * the columns, in that order. Save Groups and Save Resources check their table and then run
 * `cmdValidate_Click`, which refills the drop-downs and resolves the mapping again. Save Mapping
 * writes only a resolved mapping, inside a transaction. Focus leaving a grid commits its edit, and
 * leaving the resources grid after an edit re-checks the resources. A right-click on that grid
 * opens the block changes.
 */
#include "editors/resources/frmResources.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "data/ResourceTableWriters.h"
#include "editors/resources/ResourceChecks.h"
#include "editors/resources/frmJobResChanges.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "gui/WindowRegistry.h"
#include "model/ResourceBuild.h"
#include "shell/TwipsForm.h"
#include "shell/frmErrorReport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QPushButton>
#include <algorithm>

namespace {

// One column's design: the grid column index it applies to, its caption, width in twips, hidden
// flag and value kind.
struct ColumnDesign
{
    int column;
    const char* caption;
    double widthTwips;
    bool hidden;
    ColumnKind kind;
};

constexpr ColumnDesign GroupColumns[] = {
    {GroupColumn::Row, "#", 500, false, ColumnKind::Integer},
    {GroupColumn::Description, "Group Description", 3200, false, ColumnKind::Text},
    {GroupColumn::Id, "Group ID", 2000, false, ColumnKind::Text},
    {GroupColumn::Bottleneck, "Bottleneck", 1000, true, ColumnKind::Truth},
};

constexpr ColumnDesign ResourceColumns[] = {
    {ResourceColumn::Row, "#", 500, false, ColumnKind::Integer},
    {ResourceColumn::Name, "Res. Name", 2000, false, ColumnKind::Text},
    {ResourceColumn::Id, "Resource ID", 1300, false, ColumnKind::Text},
    {ResourceColumn::Type, "Type", 600, true, ColumnKind::Integer},
    {ResourceColumn::Select, "Select", 600, true, ColumnKind::Truth},
    {ResourceColumn::AvailDate, "Avail_Date", 2300, false, ColumnKind::Date},
    {ResourceColumn::CalNum, "Cal #", 600, false, ColumnKind::Number},
    {ResourceColumn::Capacity, "Capacity", 800, false, ColumnKind::Single},
    {ResourceColumn::Speed, "Speed", 600, true, ColumnKind::Single},
    {ResourceColumn::SeqNum, "Seq #", 600, false, ColumnKind::Number},
    {ResourceColumn::TrialCal, "Trial Cal.", 800, false, ColumnKind::Number},
    {ResourceColumn::TrialCap, "Trial Cap.", 800, false, ColumnKind::Single},
    {ResourceColumn::Bottleneck, "Bottleneck", 1000, true, ColumnKind::Truth},
};

constexpr ColumnDesign MappingColumns[] = {
    {ResourceGroupColumn::Row, "#", 400, false, ColumnKind::Integer},
    {ResourceGroupColumn::ResourceId, "Resource ID", 1200, false, ColumnKind::Text},
    {ResourceGroupColumn::GroupId, "Group ID", 1200, false, ColumnKind::Text},
    {ResourceGroupColumn::Pref, "Pref.", 600, false, ColumnKind::Number},
    {ResourceGroupColumn::ResIndex, "Res. Index", 900, true, ColumnKind::Integer},
    {ResourceGroupColumn::GroupIndex, "Group Index", 900, true, ColumnKind::Integer},
};

// Columns the grid lacks are skipped. Column 0 is also locked, whether or not a design names it.
template <size_t N> void designColumns(GridView* grid, const ColumnDesign (&design)[N])
{
    for (const ColumnDesign& d : design) {
        if (GridColumn* c = grid->column(d.column)) {
            c->caption = QString::fromLatin1(d.caption);
            c->widthTwips = d.widthTwips;
            c->hidden = d.hidden;
            c->kind = d.kind;
        }
    }
    if (GridColumn* c = grid->column(0))
        c->locked = true;
}

// A cell with no date opens the picker on this day.
const QString DefaultAvailDate = QStringLiteral("01/01/2010");

// Designed places (twips).
constexpr double GroupsLeft = 120, GroupsTop = 120, GroupsWidth = 6915, GroupsHeight = 2895;
constexpr double ResourcesLeft = 120, ResourcesTop = 3120, ResourcesWidth = 9780, ResourcesHeight = 4770;
constexpr double MappingLeft = 9960, MappingTop = 120, MappingWidth = 4860, MappingHeight = 7770;
constexpr double ButtonHeight = 495, ButtonGap = 60;
constexpr double WindowLeft = 300, WindowTop = 50, WindowWidth = 15100;

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

GridView* grid(QWidget* parent, const char* name)
{
    auto* g = new GridView(parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// A button's width in twips: its designed width, or wider when its caption needs it.
double buttonWidth(QPushButton* b, double designed)
{
    // `sizeHint` is in pixels; times 15 gives twips. A 120-pixel hint gives 1800 twips, wider than
    // the 1560 designed for Save Groups.
    return std::max(designed, double(b->sizeHint().width()) * 15.0);
}

} // namespace

frmResources::frmResources(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

GridView* frmResources::resourcesGrid() const
{
    return resources_.data();
}

QWidget* frmResources::createView()
{
    auto* v = new TwipsForm;
    form_ = v;
    v->setWindowTitle(QStringLiteral("Resources"));
    QWidget* c = v->canvas();

    groups_ = grid(c, "TDBGgroups");
    resources_ = grid(c, "TDBGridResources");
    mapping_ = grid(c, "TDBGmapping");
    for (GridView* g : {groups_.data(), resources_.data(), mapping_.data()}) {
        g->setDialogs(&state().dialogs());
        g->installEventFilter(this);
    }

    auto* saveGroups = button(c, "cmdSaveGroups", QStringLiteral("Save &Groups"));
    auto* saveMapping = button(c, "cmdSaveMapping", QStringLiteral("Save &Mapping"));
    auto* close = button(c, "cmdClose", QStringLiteral("&Exit"));
    close->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0)"));
    auto* update = button(c, "cmdUpdate", QStringLiteral("&Update"));
    update->setToolTip(QStringLiteral("Update after changes to any table"));
    QFont big = update->font();
    big.setPointSizeF(15.75);
    big.setBold(true);
    update->setFont(big);
    update->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 128)"));
    update->setEnabled(false);
    auto* validate = button(c, "cmdValidate", QStringLiteral("&Validate Mapping"));
    auto* saveResources = button(c, "cmdSaveResources", QStringLiteral("Save &Resources"));

    // The buttons stand at their designed places; a caption wider than designed moves
    // the button beside it, and the mapping grid, to the right.
    v->place(groups_, GroupsLeft, GroupsTop, GroupsWidth, GroupsHeight);
    const double groupsButton = buttonWidth(saveGroups, 1560);
    v->place(saveGroups, 7200, 120, groupsButton, ButtonHeight);
    // At the designed width Save Groups ends at 7200 + 1560 = 8760, and 8760 + 60 = 8820 < 8880,
    // so Save Mapping keeps 8880. An 1800-twip Save Groups moves it to 9060.
    const double mappingLeft = std::max(8880.0, 7200 + groupsButton + ButtonGap);
    const double mappingButton = buttonWidth(saveMapping, 1020);
    v->place(saveMapping, mappingLeft, 120, mappingButton, ButtonHeight);
    v->place(close, 7800, 960, buttonWidth(close, 1455), ButtonHeight);
    v->place(update, 7800, 1560, buttonWidth(update, 1455), 615);
    const double resourcesButton = buttonWidth(saveResources, 1560);
    v->place(saveResources, 7200, 2520, resourcesButton, ButtonHeight);
    // Designed: 7200 + 1560 + 60 = 8820, so Validate keeps 9000 unless Save Resources grows past
    // 1680 twips.
    const double validateLeft = std::max(9000.0, 7200 + resourcesButton + ButtonGap);
    const double validateButton = buttonWidth(validate, 900);
    v->place(validate, validateLeft, 2400, validateButton, ButtonHeight);
    v->place(resources_, ResourcesLeft, ResourcesTop, ResourcesWidth, ResourcesHeight);
    // At designed widths both buttons end where the grid starts: 8880 + 1020 + 60 = 9960 and 9000
    // + 900 + 60 = 9960. Only a wider caption moves the grid.
    const double gridLeft = std::max(
        {MappingLeft, mappingLeft + mappingButton + ButtonGap, validateLeft + validateButton + ButtonGap});
    v->place(mapping_, gridLeft, MappingTop, MappingWidth, MappingHeight);
    v->setResizeRule([this] { applyResizeRule(); });

    connect(saveGroups, &QPushButton::clicked, this, [this] { cmdSaveGroups_Click(); });
    connect(saveResources, &QPushButton::clicked, this, [this] { cmdSaveResources_Click(); });
    connect(saveMapping, &QPushButton::clicked, this, [this] { cmdSaveMapping_Click(); });
    connect(validate, &QPushButton::clicked, this, [this] { cmdValidate_Click(); });
    connect(update, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(mapping_, &GridView::headerClicked, this, &frmResources::mappingHeaderClicked);
    connect(resources_, &GridView::cellButtonClicked, this, &frmResources::resourceButtonClicked);
    connect(resources_, &GridView::rightMouseReleased, this, &frmResources::openBlockChanges);
    // Any cell edit in the resources grid marks the resources for a check when the grid is left.
    connect(&resources_->gridModel(), &GridModel::cellEdited, this, [this] { resourcesEdited_ = true; });
    // The mapping colours read the resolved index columns. A Resource ID or Group ID that did not
    // resolve (index 0) shows red, and a preference of 0 or less shows grey. The bounds check
    // keeps rows outside the table, such as an unsaved new row, unstyled.
    mapping_->gridModel().setCellStyle([this](int row, int column) {
        CellStyle style;
        const GridTable& t = state().ResourceGroupTable;
        using namespace ResourceGroupColumn;
        if (!t.inBounds(row, GroupIndex))
            return style;
        if ((column == ResourceId && t.number(row, ResIndex) == 0) ||
            (column == GroupId && t.number(row, GroupIndex) == 0))
            style.foreground = QColor(255, 0, 0);
        else if (column == Pref && t.number(row, Pref) <= 0)
            style.foreground = excludedColor_;
        return style;
    });
    return v;
}

void frmResources::onLoaded()
{
    ProgramState& s = state();
    resourcesEdited_ = false;
    double height = 9000;
    // 80% of the main window's pixel height, in twips: 1000 pixels gives 12000 twips. Without a
    // document area the height stays 9000.
    if (QMdiArea* area = registry().documentArea())
        height = 0.8 * area->window()->height() * 15.0;
    // Wide enough for the mapping grid where wider captions moved it to the right.
    const double width = std::max(WindowWidth, leftTwips(mapping_) + MappingWidth + 300);
    // With the mapping grid at its designed 9960 the width is 9960 + 4860 + 300 = 15120, just over
    // `WindowWidth`.
    placeWindow(view(), WindowLeft, WindowTop, width, height);
    fitIntoDocumentArea();

    // Resolved before the grids are bound, so the mapping grid's first drawing already has the
    // indexes its red marks read.
    ResolveResourceGroupMapping(s);
    for (GridView* g : {groups_.data(), resources_.data(), mapping_.data()})
        g->gridModel().setDayFirst(s.DayFirstDates);
    groups_->bind(&s.GroupTable);
    resources_->bind(&s.ResourceTable);
    mapping_->bind(&s.ResourceGroupTable);
    setColumns();
    // The drop-down lists are put on the designed columns before `applyColumns` hands the columns
    // to each grid.
    FillMappingDropDowns();
    for (GridView* g : {groups_.data(), resources_.data(), mapping_.data()})
        g->applyColumns();
}

void frmResources::setColumns()
{
    designColumns(groups_, GroupColumns);
    designColumns(resources_, ResourceColumns);
    designColumns(mapping_, MappingColumns);
    // The date cells get a button, which `resourceButtonClicked` turns into a date picker.
    if (GridColumn* c = resources_->column(ResourceColumn::AvailDate))
        c->button = true;
}

void frmResources::FillMappingDropDowns()
{
    if (!isLoaded())
        return;
    // An empty source table leaves the previous list as it was. Otherwise the list is replaced by
    // one entry per row's ID, in table order, with duplicates kept.
    auto fill = [this](int column, const GridTable& t, int idColumn) {
        if (t.isEmpty())
            return;
        if (GridColumn* c = mapping_->column(column)) {
            c->valueList.clear();
            for (int r = 0; r < t.rowCount(); ++r)
                c->valueList << t.text(r, idColumn);
        }
    };
    fill(ResourceGroupColumn::ResourceId, state().ResourceTable, ResourceColumn::Id);
    fill(ResourceGroupColumn::GroupId, state().GroupTable, GroupColumn::Id);
}

void frmResources::refreshGrid(GridView* grid)
{
    if (isLoaded() && grid)
        grid->refresh();
}

QString frmResources::ValidateResourceData()
{
    // The check may re-sort `ResourceTable`, so the grid is refreshed even when there are errors.
    const QString errors = CheckResourceRows(state().ResourceTable, state().DayFirstDates);
    refreshGrid(resources_);
    return errors;
}

void frmResources::cmdValidate_Click()
{
    // The drop-downs are refilled first, so IDs just added or renamed in the other grids can be
    // picked. Then the mapping is resolved against the current tables and shown again.
    FillMappingDropDowns();
    ResolveResourceGroupMapping(state());
    if (isLoaded()) {
        mapping_->bind(&state().ResourceGroupTable);
        mapping_->refresh();
    }
}

void frmResources::cmdSaveGroups_Click()
{
    // Commits the pending cell so the ID check sees the text being typed.
    if (isLoaded())
        groups_->commitEdit();
    const QString error = CheckGroupIds(state().GroupTable);
    if (isLoaded()) {
        groups_->bind(&state().GroupTable);
        groups_->refresh();
    }
    if (!error.isEmpty()) {
        state().dialogs().messageBox(error);
        return;
    }
    // Only after a clean ID check: the new group IDs reach the drop-downs and the mapping.
    cmdValidate_Click();
}

void frmResources::cmdSaveResources_Click()
{
    ProgramState& s = state();
    if (isLoaded())
        resources_->commitEdit();
    frmErrorReport& report = registry().get<frmErrorReport>();
    // The report is unloaded first so an older error list does not stay up beside the result of
    // this check.
    report.unload();
    BusyScope busy(s.dialogs());
    const QString errors = ValidateResourceData();
    // Three outcomes: no errors resolves the mapping; a failed check shows its message in a box;
    // error lines are listed in the error report.
    if (errors.isEmpty())
        cmdValidate_Click();
    else if (errors == ResourceCheckFailed)
        s.dialogs().messageBox(errors);
    else
        report.showErrors(QStringLiteral("Errors in resource info"), errors);
}

void frmResources::cmdSaveMapping_Click()
{
    ProgramState& s = state();
    if (isLoaded())
        mapping_->commitEdit();
    // The mapping is resolved again just before saving, and an unresolved mapping is not written
    // at all.
    const bool resolved = ResolveResourceGroupMapping(s);
    refreshGrid(mapping_);
    if (!resolved) {
        s.dialogs().messageBox(QStringLiteral("Data with errors:  Not saved"));
        return;
    }
    // The command's transaction around the writer's own: both roll back together.
    InputDatabase* db = s.InputDbConnection.get();
    bool saved = false;
    if (db && db->isOpen()) {
        TransactionGuard transaction(*db);
        // The writer runs only when the transaction started, and commit runs only when the writer
        // succeeded. A missing or closed connection leaves `saved` false, so the message carries
        // the database reason.
        saved = transaction.started() && SaveMappingToDB(s) && transaction.commit();
    }
    s.dialogs().messageBox(
        saved ? QStringLiteral("Mapping info saved to file")
              : withDatabaseReason(QStringLiteral("Errors in groups info: Data not saved to file"), db));
}

void frmResources::cmdUpdate_Click()
{
    // Rebuilds the resource and group records from the edited tables, counting from
    // `ScheduleStart`.
    BuildResourceAndGroupRecords(state(), state().ScheduleStart);
}

void frmResources::cmdClose_Click()
{
    unload();
}

void frmResources::mappingHeaderClicked(int column)
{
    try {
        // A sort that reports false changes nothing and returns. An exception shows its message
        // and still rebinds and refreshes the grid below.
        if (!SortMappingByColumn(state().ResourceGroupTable, column))
            return;
    } catch (...) {
        state().dialogs().messageBox(QStringLiteral("Sorting failed"));
    }
    mapping_->bind(&state().ResourceGroupTable);
    // After a sort the first row becomes current.
    mapping_->setCurrentRow(0);
    mapping_->refresh();
}

void frmResources::resourceButtonClicked(int row, int column)
{
    ProgramState& s = state();
    // Only the date column's button acts, and only on a row inside the table.
    if (column != ResourceColumn::AvailDate || !s.ResourceTable.inBounds(row, column))
        return;
    QString text = resources_->gridModel().cellDisplayText(row, column).trimmed();
    // A cell whose value is not a readable date gives the picker `DefaultAvailDate` instead of its
    // text.
    if (!s.readDate(s.ResourceTable.value(row, column)))
        text = DefaultAvailDate;
    // The picker hands back the text it was given when cancelled, so a cell without a
    // date receives the default day even then.
    const PickedDate picked = PickDate(s, text);
    const auto date = parseDateTime(picked.text, s.DayFirstDates);
    // Text that does not parse stores nothing. The bounds are checked again because the table can
    // change while the picker is open.
    if (!date || !s.ResourceTable.inBounds(row, column))
        return;
    // A blank cell whose picker was cancelled still gets 01/01/2010, stored as a date value.
    // Marking the edit makes leaving the grid check it.
    s.ResourceTable.setValue(row, column, fromSerial(*date));
    resourcesEdited_ = true;
    refreshGrid(resources_);
}

void frmResources::openBlockChanges()
{
    // Commits the pending edit into `ResourceTable` before the block changes apply to the selected
    // rows and rebind the grid.
    if (isLoaded())
        resources_->commitEdit();
    frmJobResChanges& changes = registry().get<frmJobResChanges>();
    // Sets the resource context, so the changes window's Close applies resource changes to this
    // grid's selection.
    changes.strContext = frmJobResChanges::ResourceContext;
    changes.show();
}

bool frmResources::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && isLoaded()) {
        auto* g = qobject_cast<GridView*>(watched);
        // Focus going to the grid's own cell editor is no leaving.
        QWidget* next = QApplication::focusWidget();
        const bool intoEditor = next && g && (next == g || g->isAncestorOf(next));
        // A popup opening, such as a drop-down list, is not leaving the grid, and neither is focus
        // moving into the grid's own editor.
        if (g && !intoEditor && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            gridLeft(g);
    }
    return WindowController::eventFilter(watched, event);
}

void frmResources::gridLeft(GridView* grid)
{
    // Every grid commits and refreshes when left; only the resources grid goes on to the check.
    grid->commitEdit();
    grid->refresh();
    if (grid == resources_)
        resourcesGridLeft();
}

void frmResources::resourcesGridLeft()
{
    // Without an edit since the last check there is nothing new to check.
    if (!resourcesEdited_)
        return;
    const QString errors = ValidateResourceData();
    // Cleared before the list opens: the list taking the focus leaves nothing to check.
    resourcesEdited_ = false;
    // Unlike Save Resources, a failed check stays silent here; only error lines are listed.
    if (!errors.isEmpty() && errors != ResourceCheckFailed) {
        registry().get<frmErrorReport>().showErrors(QStringLiteral("Errors in resource info"), errors);
        refreshGrid(resources_);
    }
}

// Stretches both grids down to 600 twips above the window's bottom. With a 9000-twip window and
// the resources grid at 3120, it becomes 5280 twips high and the mapping grid (top 120) 8280. It
// is skipped while 2000 twips or less lie below the resources grid's top.
void frmResources::applyResizeRule()
{
    if (!form_ || !resources_ || !mapping_)
        return;
    const double height = form_->windowTwips().height();
    const double top = topTwips(resources_);
    if (height - top <= 2000)
        return;
    resources_->resize(resources_->width(), twipsToPixels(height - top - 600));
    mapping_->resize(mapping_->width(), twipsToPixels(height - topTwips(mapping_) - 600));
}
