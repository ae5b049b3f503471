/*
 * Drives the calendar exception editor over state().ExceptionPatterns. Element 0 holds the shop
 * periods and, in its PatternResources, the pool shown in the left list; each later element is a
 * named pattern whose combo entry is its index minus one. The grids edit PatternTable and
 * ShopTable, which StorePeriodRows copies into a record only on a save. editState_ and
 * shownPattern_ record whether a pattern was chosen or is being added, and which record is shown;
 * they decide what store and delete act on. List items carry the resource's one-based row number
 * as user data.
 */
#include "editors/resources/frmCalExceptionsWrkr.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/CalendarExceptionLoader.h"
#include "data/CalendarExceptionWriters.h"
#include "editors/resources/CalExceptionsView.h"
#include "gui/GridView.h"
#include "gui/PickDate.h"
#include "model/CalendarExceptions.h"
#include "model/ExceptionPeriodRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

const QString ShopSuffix = QStringLiteral(" in shop exceptions");
// Both onLoaded and setThreeBlankRows give the pattern grid this many empty rows.
constexpr int BlankPatternRows = 3;

QString duplicateNameMessage(const QString& name)
{
    return QStringLiteral("Pattern name  '") + name + QStringLiteral("'  is already in the current list") +
           QStringLiteral("\r\nGive a new name and save the pattern.");
}

} // namespace

frmCalExceptionsWrkr::frmCalExceptionsWrkr(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

bool frmCalExceptionsWrkr::LoadCalendarExceptions()
{
    // The leading :: calls the free loader, not this member.
    return ::LoadCalendarExceptions(state());
}

void frmCalExceptionsWrkr::GenerateNewCalendarForExceptions()
{
    ::GenerateNewCalendarForExceptions(state());
}

QWidget* frmCalExceptionsWrkr::createView()
{
    auto* v = new CalExceptionsView;
    ui_ = v;
    auto on = [this](QPushButton* b, void (frmCalExceptionsWrkr::*handler)()) {
        // Each button calls its handler through a member pointer, with this as the context object,
        // so the connections end with the controller.
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(v->cmdAddNewPattern, &frmCalExceptionsWrkr::cmdAddNewPattern_Click);
    on(v->cmdDeletePattern, &frmCalExceptionsWrkr::cmdDeletePattern_Click);
    on(v->cmdTempSave, &frmCalExceptionsWrkr::cmdTempSave_Click);
    on(v->cmdForwardSelection, &frmCalExceptionsWrkr::cmdForwardSelection_Click);
    on(v->cmdBackwardSelection, &frmCalExceptionsWrkr::cmdBackwardSelection_Click);
    on(v->cmdForwardAll, &frmCalExceptionsWrkr::cmdForwardAll_Click);
    on(v->cmdBackwardAll, &frmCalExceptionsWrkr::cmdBackwardAll_Click);
    on(v->cmdSaveSingleCalExceptionToFile, &frmCalExceptionsWrkr::cmdSaveSingleCalExceptionToFile_Click);
    on(v->cmdSaveAllToFile, &frmCalExceptionsWrkr::cmdSaveAllToFile_Click);
    on(v->cmdSavePatternShop, &frmCalExceptionsWrkr::cmdSavePatternShop_Click);
    on(v->cmdSaveCalExceptionToFileShop, &frmCalExceptionsWrkr::cmdSaveCalExceptionToFileShop_Click);
    on(v->cmdClose, &frmCalExceptionsWrkr::cmdClose_Click);
    // An entry chosen in the list (also the one already shown, which restores it).
    connect(v->cmbPatternNum, &QComboBox::activated, this, &frmCalExceptionsWrkr::choosePattern);
    // A double click moves the selected items, from left to right or from right to left.
    connect(v->lstParent, &QListWidget::itemDoubleClicked, this, [this] { cmdForwardSelection_Click(); });
    connect(v->lstChild, &QListWidget::itemDoubleClicked, this, [this] { cmdBackwardSelection_Click(); });
    v->lstParent->installEventFilter(this);
    v->lstChild->installEventFilter(this);
    // Only Start and End cells have a button, and pickPeriodDate also checks the column.
    connect(v->TDBGCalExceptions, &GridView::cellButtonClicked, this, [this](int row, int column) {
        pickPeriodDate(*ui_->TDBGCalExceptions, PatternTable, row, column);
    });
    connect(v->TDBGCalExceptionsShop, &GridView::cellButtonClicked, this, [this](int row, int column) {
        pickPeriodDate(*ui_->TDBGCalExceptionsShop, ShopTable, row, column);
    });
    return v;
}

void frmCalExceptionsWrkr::onLoaded()
{
    ProgramState& s = state();
    placeWindow(view(), 100, 400, 13500, 8000);
    editState_ = EditState::None;
    shownPattern_ = 0;
    // Patterns hold their resources by ID: find them again in the present resource table.
    ResolvePatternResources(s);
    ui_->lstParent->clear();
    ui_->lstChild->clear();
    // The pattern grid starts with blank rows; the shop grid starts empty and is filled from
    // element 0 below.
    PatternTable = GridTable(BlankPatternRows, ExceptionPeriodColumn::Count);
    setPeriodColumns(*ui_->TDBGCalExceptions, PatternTable);
    ShopTable = GridTable(0, ExceptionPeriodColumn::Count);
    setPeriodColumns(*ui_->TDBGCalExceptionsShop, ShopTable);
    ShowShopExceptions();
    // Index 0 is the shop record, so combo entry i stands for pattern i + 1.
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i)
        ui_->cmbPatternNum->addItem(s.ExceptionPatterns[i].PatternName);
    if (ui_->cmbPatternNum->count() > 0) {
        ui_->cmbPatternNum->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the first pattern is shown by a direct call.
        choosePattern(0);
    }
}

void frmCalExceptionsWrkr::setPeriodColumns(GridView& grid, GridTable& table)
{
    // Dates typed into cells are parsed with the program's day-first setting.
    grid.gridModel().setDayFirst(state().DayFirstDates);
    grid.setDialogs(&state().dialogs());
    grid.bind(&table);
    const struct
    {
        int column;
        const char* caption;
        double width;
    } design[] = {{ExceptionPeriodColumn::Start, "Start Time", 2000},
                  {ExceptionPeriodColumn::End, "End Time", 2000},
                  {ExceptionPeriodColumn::Status, "Status", 800}};
    for (const auto& d : design) {
        GridColumn* c = grid.column(d.column);
        c->caption = QString::fromLatin1(d.caption);
        c->widthTwips = d.width;
        // Start and End get a cell button for the date picker; Status gets a value list instead.
        c->button = d.column != ExceptionPeriodColumn::Status;
        c->typicalText =
            d.column != ExceptionPeriodColumn::Status ? QStringLiteral("01/04/27 06:00 AM") : QString();
    }
    GridColumn* status = grid.column(ExceptionPeriodColumn::Status);
    status->valueList = {QStringLiteral("Off"), QStringLiteral("On")};
    // The cell shows Off or On and stores "0" or "1".
    status->storedValues = {QStringLiteral("0"), QStringLiteral("1")};
    grid.applyColumns();
    grid.setAllowAddNew(true);
    // Every row may be deleted.
    grid.setDeleteGuard([](int) { return true; });
}

void frmCalExceptionsWrkr::ShowShopExceptions()
{
    ShowPeriodRows(state().ExceptionPatterns.at(0), ShopTable);
    // Refreshes only when the view exists.
    if (ui_)
        ui_->TDBGCalExceptionsShop->refresh();
}

void frmCalExceptionsWrkr::choosePattern(int entry)
{
    // For example, with the shop record and two patterns stored, only entries 0 and 1 pass.
    if (!ui_ || entry < 0 || entry + 1 >= int(state().ExceptionPatterns.size()))
        return;
    if (ui_->cmbPatternNum->currentIndex() != entry)
        ui_->cmbPatternNum->setCurrentIndex(entry);
    // The list's text may have been typed over; the chosen entry shows its name.
    ui_->cmbPatternNum->setEditText(ui_->cmbPatternNum->itemText(entry));
    editState_ = EditState::Chosen;
    ShowExceptionPattern();
}

void frmCalExceptionsWrkr::ShowExceptionPattern()
{
    ProgramState& s = state();
    const int entry = ui_ ? ui_->cmbPatternNum->currentIndex() : -1;
    if (!ui_ || entry < 0 || entry + 1 >= int(s.ExceptionPatterns.size()))
        return;
    shownPattern_ = entry + 1;
    const ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(shownPattern_)];
    ShowPeriodRows(p, PatternTable);
    ui_->TDBGCalExceptions->refresh();
    const std::vector<int>& pool = s.ExceptionPatterns[0].PatternResources;
    // PatternResources[0] holds the count of IDs that follow it. The clamp keeps that count
    // between 0 and the number of stored IDs, so {5, 3, 7} shows only 3 and 7.
    const int poolCount = std::clamp(pool.empty() ? 0 : pool[0], 0, int(pool.size()) - 1);
    fillResourceList(*ui_->lstParent, std::vector<int>(pool.begin() + 1, pool.begin() + 1 + poolCount));
    // The pattern's own list takes every element after the count.
    fillResourceList(*ui_->lstChild,
                     std::vector<int>(p.PatternResources.begin() + 1, p.PatternResources.end()));
    ui_->txtPatternName->setText(p.PatternName);
    // Activated -1 ticks the box; it is the value StorePatternFromGrid writes for a ticked box.
    ui_->chkActivatedCal->setChecked(p.Activated == -1);
}

void frmCalExceptionsWrkr::fillResourceList(QListWidget& list, const std::vector<int>& resources)
{
    const GridTable& table = state().ResourceTable;
    list.clear();
    for (int resource : resources) {
        // Only resources of the present table are offered.
        if (resource < 1 || resource > table.rowCount())
            continue;
        auto* item = new QListWidgetItem(table.text(resource - 1, ResourceColumn::Id), &list);
        // The number is kept in the user data so that sortList and listResources can read it back.
        item->setData(Qt::UserRole, resource);
    }
}

bool frmCalExceptionsWrkr::AddNewPattern()
{
    ProgramState& s = state();
    std::vector<int>& pool = s.ExceptionPatterns.at(0).PatternResources;
    // Makes room for the count so that pool[0] can be written; the count is then recomputed from
    // the size.
    if (pool.empty())
        pool.push_back(0);
    pool[0] = int(pool.size()) - 1;
    // The left list gets the whole pool, whatever its stored count said.
    fillResourceList(*ui_->lstParent, std::vector<int>(pool.begin() + 1, pool.end()));
    sortList(*ui_->lstParent);
    return true;
}

void frmCalExceptionsWrkr::cmdAddNewPattern_Click()
{
    if (!ui_)
        return;
    ui_->lstParent->clear();
    ui_->lstChild->clear();
    if (!AddNewPattern()) {
        editState_ = EditState::None;
        state().dialogs().messageBox(QStringLiteral("Error in adding a new pattern"));
        return;
    }
    editState_ = EditState::New;
    // With two patterns listed, the new name is "Pattern 3"; a name clash is caught on save.
    const QString name = QStringLiteral("Pattern ") + QString::number(ui_->cmbPatternNum->count() + 1);
    ui_->cmbPatternNum->setEditText(name);
    ui_->txtPatternName->setText(name);
    // Set to zero so that a store appends a new record rather than overwriting one.
    shownPattern_ = 0;
}

void frmCalExceptionsWrkr::sortList(QListWidget& list)
{
    std::vector<std::pair<int, QString>> entries;
    for (int i = 0; i < list.count(); ++i)
        entries.emplace_back(list.item(i)->data(Qt::UserRole).toInt(), list.item(i)->text());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (const auto& [resource, text] : entries) {
        auto* item = new QListWidgetItem(text, &list);
        item->setData(Qt::UserRole, resource);
    }
}

std::vector<int> frmCalExceptionsWrkr::listResources(const QListWidget& list)
{
    std::vector<int> resources;
    for (int i = 0; i < list.count(); ++i)
        resources.push_back(list.item(i)->data(Qt::UserRole).toInt());
    return resources;
}

QStringList frmCalExceptionsWrkr::listIds(const QListWidget& list)
{
    QStringList ids;
    for (int i = 0; i < list.count(); ++i)
        ids << list.item(i)->text();
    return ids;
}

void frmCalExceptionsWrkr::moveSelected(QListWidget& from, QListWidget& to)
{
    for (int i = 0; i < from.count();) {
        if (!from.item(i)->isSelected()) {
            // The index moves on only past items that stay, because takeItem shifts the rest up.
            ++i;
            continue;
        }
        QListWidgetItem* item = from.takeItem(i);
        // Cleared so that the moved items are not left selected in the other list.
        item->setSelected(false);
        to.addItem(item);
    }
    sortList(to);
}

void frmCalExceptionsWrkr::moveAll(QListWidget& from, QListWidget& to)
{
    // Nothing moves while the target list has a selection.
    if (!to.selectedItems().isEmpty())
        return;
    while (from.count() > 0)
        to.addItem(from.takeItem(0));
    sortList(to);
}

void frmCalExceptionsWrkr::cmdForwardSelection_Click()
{
    if (ui_)
        moveSelected(*ui_->lstParent, *ui_->lstChild);
}

void frmCalExceptionsWrkr::cmdBackwardSelection_Click()
{
    if (ui_)
        moveSelected(*ui_->lstChild, *ui_->lstParent);
}

void frmCalExceptionsWrkr::cmdForwardAll_Click()
{
    if (ui_)
        moveAll(*ui_->lstParent, *ui_->lstChild);
}

void frmCalExceptionsWrkr::cmdBackwardAll_Click()
{
    if (ui_)
        moveAll(*ui_->lstChild, *ui_->lstParent);
}

bool frmCalExceptionsWrkr::commitGrids()
{
    // Short-circuits: the shop grid's edit is not committed when the pattern grid's commit fails.
    return ui_ && ui_->TDBGCalExceptions->commitEdit() && ui_->TDBGCalExceptionsShop->commitEdit();
}

bool frmCalExceptionsWrkr::validateRows(GridView& grid, GridTable& table, const QString& suffix)
{
    int badRow = -1;
    const bool valid = ValidatePeriodRows(state(), table, suffix, badRow);
    grid.refresh();
    // The grid moves to the row that ValidatePeriodRows reported.
    if (badRow >= 0)
        grid.setCurrentRow(badRow);
    return valid;
}

bool frmCalExceptionsWrkr::ValidatePatternRows()
{
    return ui_ && validateRows(*ui_->TDBGCalExceptions, PatternTable, QString());
}

bool frmCalExceptionsWrkr::ValidateShopRows()
{
    return ui_ && validateRows(*ui_->TDBGCalExceptionsShop, ShopTable, ShopSuffix);
}

void frmCalExceptionsWrkr::setThreeBlankRows()
{
    PatternTable.redim(BlankPatternRows, ExceptionPeriodColumn::Count, false);
    ui_->TDBGCalExceptions->refresh();
}

bool frmCalExceptionsWrkr::StorePatternFromGrid(int& stored)
{
    ProgramState& s = state();
    // Nothing is stored until a pattern was chosen or Add New was pressed, and then only after
    // both grids commit and the pattern rows validate.
    if (!ui_ || editState_ == EditState::None || !commitGrids())
        return false;
    if (!ValidatePatternRows())
        return false;
    QComboBox& patterns = *ui_->cmbPatternNum;
    const bool isNew = editState_ == EditState::New;
    // A new pattern takes its name from the name box. A chosen one takes it from the combo's edit
    // text, which may have been typed over to rename it.
    const QString name = isNew ? ui_->txtPatternName->text().trimmed() : patterns.currentText();
    // A name must be new to the list: a pattern renamed to another's name would take its rows.
    int listed = -1;
    // If several entries share the name, the last one found is kept.
    for (int i = 0; i < patterns.count(); ++i)
        if (patterns.itemText(i) == name)
            listed = i;
    // For example, shown pattern 2 is entry 1, so saving it under its own name passes, while the
    // name of entry 0 clashes. A new pattern clashes with any listed name.
    const bool clash = isNew ? (name.isEmpty() || listed >= 0)
                             : (listed >= 0 && listed + 1 != shownPattern_) || name.isEmpty();
    if (clash) {
        s.dialogs().messageBox(duplicateNameMessage(name));
        ui_->TDBGCalExceptions->refresh();
        return false;
    }
    if (!isNew && (shownPattern_ < 1 || shownPattern_ >= int(s.ExceptionPatterns.size()))) {
        s.dialogs().messageBox(QStringLiteral("Error in saving pattern"));
        return false;
    }
    int target = shownPattern_;
    if (isNew) {
        // Appending the record and the combo entry together keeps entry i on record i + 1.
        s.ExceptionPatterns.emplace_back();
        target = int(s.ExceptionPatterns.size()) - 1;
        patterns.addItem(name);
    } else
        patterns.setItemText(target - 1, name);
    ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(target)];
    StorePeriodRows(s, PatternTable, p);

    // Slot 0 is the count, filled in below. The ID list gets an empty first element so that its
    // IDs sit at the same indexes as the numbers.
    p.PatternResources = {0};
    p.PatternResourceIDs = QStringList{QString()};
    for (int resource : listResources(*ui_->lstChild))
        p.PatternResources.push_back(resource);
    p.PatternResourceIDs << listIds(*ui_->lstChild);
    p.PatternResources[0] = int(p.PatternResources.size()) - 1;
    std::vector<int>& pool = s.ExceptionPatterns[0].PatternResources;
    // The pool is rebuilt from the left list, so resources moved right leave it and resources
    // moved back return to it.
    pool = {0};
    for (int resource : listResources(*ui_->lstParent))
        pool.push_back(resource);
    pool[0] = int(pool.size()) - 1;
    p.PatternName = name;

    // A pattern stored with no rows shows three blank rows again and is stored as not activated.
    if (PatternTable.rowCount() == 0) {
        setThreeBlankRows();
        ui_->chkActivatedCal->setChecked(false);
    }
    // A pattern with no resources is stored as not activated.
    if (ui_->lstChild->count() == 0)
        ui_->chkActivatedCal->setChecked(false);
    p.Activated = ui_->chkActivatedCal->isChecked() ? -1 : 0;
    stored = target;
    return true;
}

void frmCalExceptionsWrkr::cmdTempSave_Click()
{
    int stored = 0;
    // The result is not used here.
    StorePatternFromGrid(stored);
}

void frmCalExceptionsWrkr::cmdDeletePattern_Click()
{
    ProgramState& s = state();
    // Only a stored pattern that was chosen can be deleted, not one that is being added.
    if (!ui_ || editState_ != EditState::Chosen || shownPattern_ < 1 ||
        shownPattern_ >= int(s.ExceptionPatterns.size()))
        return;
    QComboBox& patterns = *ui_->cmbPatternNum;
    const int entry = shownPattern_ - 1;
    if (!s.dialogs().askYesNo(QStringLiteral("Are you sure to delete Pattern ") + patterns.itemText(entry) +
                              QStringLiteral(" ?")))
        return;
    std::vector<int>& pool = s.ExceptionPatterns[0].PatternResources;
    if (pool.empty())
        pool.push_back(0);
    // The resources in the right list go back to the pool.
    for (int resource : listResources(*ui_->lstChild))
        pool.push_back(resource);
    pool[0] = int(pool.size()) - 1;
    // Later patterns move down one place, matching the removal of entry shownPattern_ - 1 from the
    // combo below.
    s.ExceptionPatterns.erase(s.ExceptionPatterns.begin() + shownPattern_);
    ui_->lstParent->clear();
    ui_->lstChild->clear();
    PatternTable.clear();
    ui_->TDBGCalExceptions->refresh();
    patterns.removeItem(entry);
    editState_ = EditState::None;
    shownPattern_ = 0;
}

bool frmCalExceptionsWrkr::StoreShopPatternFromGrid()
{
    if (!commitGrids() || !ValidateShopRows())
        return false;
    StorePeriodRows(state(), ShopTable, state().ExceptionPatterns.at(0));
    // The shop grid keeps at least one row after storing none.
    if (ShopTable.rowCount() == 0) {
        ShopTable.redim(1, ExceptionPeriodColumn::Count, false);
        ui_->TDBGCalExceptionsShop->refresh();
    }
    return true;
}

void frmCalExceptionsWrkr::cmdSavePatternShop_Click()
{
    StoreShopPatternFromGrid();
}

void frmCalExceptionsWrkr::cmdSaveCalExceptionToFileShop_Click()
{
    // The shop file is written only once the shop rows were stored.
    if (StoreShopPatternFromGrid())
        SaveShopExceptions(state());
}

void frmCalExceptionsWrkr::cmdSaveSingleCalExceptionToFile_Click()
{
    int stored = 0;
    // stored is the index of the record just written.
    if (StorePatternFromGrid(stored))
        SavePatternToDB(state(), stored);
}

void frmCalExceptionsWrkr::cmdSaveAllToFile_Click()
{
    // Saves the records as they stand, without storing the grids first.
    SaveAllPatternsToDB(state());
}

void frmCalExceptionsWrkr::cmdClose_Click()
{
    unload();
}

void frmCalExceptionsWrkr::pickPeriodDate(GridView& grid, GridTable& table, int row, int column)
{
    // Acts only on a Start or End cell inside the table, and only once the grid's pending edit
    // commits.
    if ((column != ExceptionPeriodColumn::Start && column != ExceptionPeriodColumn::End) ||
        !table.inBounds(row, column) || !grid.commitEdit())
        return;
    ProgramState& s = state();
    QString text = grid.gridModel().cellDisplayText(row, column).trimmed();
    if (text.isEmpty())
        text = s.showDateTime(s.ScheduleStart);
    const auto date = parseDateTime(text, s.DayFirstDates);
    const PickedDate picked = PickDate(s, text);
    // A text that is no date was refused with its message; the cell stays.
    if (!date || !table.inBounds(row, column))
        return;
    if (const auto d = parseDateTime(picked.text, s.DayFirstDates))
        table.setValue(row, column, fromSerial(*d));
    grid.refresh();
}

bool frmCalExceptionsWrkr::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting in one list clears the selection of the other.
    if (ui_ && event->type() == QEvent::FocusIn) {
        if (watched == ui_->lstParent)
            ui_->lstChild->clearSelection();
        else if (watched == ui_->lstChild)
            ui_->lstParent->clearSelection();
    }
    // The event always goes on to the base filter, so the lists still get their focus.
    return WindowController::eventFilter(watched, event);
}
