/*
 * Shows GroupScheduleTable one group at a time. recordGroups splits a table into runs of equal
 * values in one column and stores, for group k (counted from 1), its value and first row.
 * FillListGroup lists one line per group, and selecting a line copies that group's rows into
 * table_, with times shown as dates, for the grid. recordGroups must run before the copy, because
 * groupFirst_ gives the row ranges. A double click opens a job's delay details, and the save
 * buttons write CSV files.
 */
#include "output/frmGroupSchedule.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/CsvWriter.h"
#include "data/ScheduleCsvWriters.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "measures/GroupSchedule.h"
#include "measures/JobDetails.h"
#include "output/frmJobSchedule.h"
#include "shell/TwipsForm.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

const QString FileSuffix = QStringLiteral("-Schedule.csv");
constexpr int TaskWidth = 45;

// A group ID read from the data, reduced to one file-name component: no separators,
// no "..", no control characters.
QString fileComponent(const QString& id)
{
    QString name;
    for (const QChar ch : id)
        name += (ch == u'/' || ch == u'\\' || ch.category() == QChar::Other_Control) ? QChar(u'_') : ch;
    // Repeats until no ".." remains; "a/../b", for example, becomes "a_.._b" and then "a___b".
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("_"));
    return name;
}

// The group's file in the program's folder; empty when the name would leave it.
QString groupFile(const ProgramState& s, const QString& name)
{
    const QString path = s.programFile(name + FileSuffix);
    const QString folder = QDir(s.programFolder()).absolutePath();
    // Accepted only when the resolved file sits directly in the program folder; otherwise the
    // empty result makes the save stop.
    return QFileInfo(path).absolutePath() == folder ? path : QString();
}

// Cut or filled with blanks to exactly width characters.
QString fixedWidth(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

} // namespace

frmGroupSchedule::frmGroupSchedule(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmGroupSchedule::~frmGroupSchedule() = default;

QWidget* frmGroupSchedule::createView()
{
    auto* v = new GroupScheduleView;
    ui_ = v;
    connect(v->lstWC, &QListWidget::currentRowChanged, this, [this] { lstWC_Click(); });
    connect(v->TDBGridWcSchedule, &GridView::cellDoubleClicked, this,
            [this](int row, int) { gridDoubleClicked(row); });
    connect(v->cmdSaveSched, &QPushButton::clicked, this, &frmGroupSchedule::cmdSaveSched_Click);
    connect(v->cmdSaveChanges, &QPushButton::clicked, this, [this] { SaveChanges(); });
    connect(v->cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmGroupSchedule::onLoaded()
{
    // At the top left of the document area, in its designed size (reduced to fit).
    placeWindow(ui_, 0, 0, GroupScheduleView::DesignedWidth, GroupScheduleView::DesignedHeight);
    ProgramState& s = state();
    table_ = GridTable(0, s.GroupScheduleTable.columnCount());
    blnWcSched = true;
    GridView& grid = *ui_->TDBGridWcSchedule;
    grid.bind(&table_);
    using namespace GroupScheduleColumn;
    const char* captions[Count] = {" # ",      "Group Index", "Group ID",    "Project ID",
                                   "Task",     "Start Time",  "Finish Time", "Resources Used",
                                   "Due Date", "Job #",       "Opr #",       ""};
    for (int c = 0; c < Count; ++c)
        if (GridColumn* col = grid.column(c)) {
            col->caption = QString::fromLatin1(captions[c]);
            // Locked and hidden columns are set per index; the hidden ones include Job, which
            // gridDoubleClicked reads back.
            col->locked = c <= ResourcesUsed;
            col->hidden = c <= ResourceId || c >= Job;
        }
    if (GridColumn* task = grid.column(Task))
        task->widthTwips = 2400;
    for (int c : {StartSeconds, FinishSeconds})
        if (GridColumn* col = grid.column(c))
            col->widthTwips = 2000;
    grid.applyColumns();
    if (s.GroupScheduleTable.isEmpty())
        BuildGroupSchedule(s);
    ui_->cmdPrint->hide();
    ui_->cmdSaveChanges->hide();
    FillListGroup();
    grid.refresh();
    blnOpenStatus = true;
}

void frmGroupSchedule::onUnloading()
{
    blnOpenStatus = false;
}

void frmGroupSchedule::recordGroups(const GridTable& t, int column)
{
    // Index 0 of each vector is a placeholder, so group k sits at index k, and a final sentinel
    // makes group k span groupFirst_[k] to groupFirst_[k+1]. For example, values 3,3,5 give
    // groupResource_ {0,3,5} and groupFirst_ {0,0,2,3}.
    groupResource_ = {0};
    groupFirst_ = {0};
    for (int row = 0; row < t.rowCount(); ++row) {
        const int value = int(t.number(row, column));
        // Only adjacent equal values join, so a value that appears in separate runs of an unsorted
        // table forms several groups.
        if (row == 0 || value != groupResource_.back()) {
            groupResource_.push_back(value);
            groupFirst_.push_back(row);
        }
    }
    groupFirst_.push_back(t.rowCount());
}

bool frmGroupSchedule::FillListGroup()
{
    const ProgramState& s = state();
    recordGroups(s.GroupScheduleTable, GroupScheduleColumn::Resource);
    if (!ui_)
        return false;
    QListWidget& list = *ui_->lstWC;
    {
        // Signals are blocked while clearing and adding, so lstWC_Click does not run against a
        // half-built list.
        const QSignalBlocker quiet(list);
        list.clear();
    }
    for (int k = 1; k <= groupCount(); ++k) {
        const int r = groupResource_[std::size_t(k)];
        // A group whose resource index names no resource leaves the list empty.
        if (r < 1 || r >= int(s.ResourceRecords.size())) {
            const QSignalBlocker quiet(list);
            list.clear();
            return false;
        }
        auto* item = new QListWidgetItem(s.ResourceRecords[std::size_t(r)].ResID);
        // Each line carries its group's first table row.
        item->setData(Qt::UserRole, groupFirst_[std::size_t(k)]);
        const QSignalBlocker quiet(list);
        list.addItem(item);
    }
    if (list.count() == 0)
        return false;
    list.setCurrentRow(0);
    return true;
}

int frmGroupSchedule::groupFirstRow(int k) const
{
    return k >= 1 && k <= groupCount() ? groupFirst_[std::size_t(k)] : -1;
}

void frmGroupSchedule::lstWC_Click()
{
    if (!ui_ || ui_->lstWC->currentRow() < 0)
        return;
    // List rows count from 0 and groups from 1.
    WcIndex = ui_->lstWC->currentRow() + 1;
    if (blnWcSched)
        showGroup();
    ui_->TDBGridWcSchedule->setCurrentRow(0);
}

void frmGroupSchedule::showGroup()
{
    const QListWidgetItem* line = ui_->lstWC->currentItem();
    ui_->gridCaption->setText(QStringLiteral("Schedule for group:  ") + (line ? line->text() : QString()));
    FillXarrTempFprGroupSchedule(WcIndex, true);
    ui_->TDBGridWcSchedule->bind(&table_);
    ui_->TDBGridWcSchedule->refresh();
}

void frmGroupSchedule::FillXarrTempFprGroupSchedule(int k, bool display)
{
    if (k < 1 || k > groupCount())
        return;
    const ProgramState& s = state();
    const GridTable& from = s.GroupScheduleTable;
    const int first = groupFirst_[std::size_t(k)];
    // The end is clamped to the source's row count, so a sentinel taken from a larger table cannot
    // read past it.
    const int end = std::min(groupFirst_[std::size_t(k) + 1], from.rowCount());
    table_.redim(std::max(0, end - first), from.columnCount(), false);
    using namespace GroupScheduleColumn;
    for (int row = first; row < end; ++row)
        for (int c = 0; c < from.columnCount(); ++c) {
            // When display is true, start and finish seconds are replaced by date text; every
            // other cell is copied as it is.
            const bool time = display && (c == StartSeconds || c == FinishSeconds);
            table_.setValue(row - first, c,
                            time ? QVariant(s.showDateTime(s.atSeconds(std::int64_t(from.number(row, c)))))
                                 : from.value(row, c));
        }
}

void frmGroupSchedule::gridDoubleClicked(int row)
{
    // Nothing happens while the job schedule window is open.
    if (registry().get<frmJobSchedule>().blnOpenStatus)
        return;
    // The job index is read back from the grid: it must name a job.
    const int job = table_.inBounds(row, GroupScheduleColumn::Job)
                        ? int(table_.number(row, GroupScheduleColumn::Job))
                        : 0;
    // A job index outside 1..JobCount is ignored.
    if (job >= 1 && job <= state().JobCount)
        ShowJobDelayDetails(state(), job);
}

void frmGroupSchedule::cmdSaveSched_Click()
{
    ProgramState& s = state();
    const QListWidgetItem* line = ui_ ? ui_->lstWC->currentItem() : nullptr;
    const QString id = line ? line->text() : QString();
    const QString name = fileComponent(id);
    const QString file = groupFile(s, name);
    if (file.isEmpty())
        return;
    // The message appears only when writing succeeded, and it shows the reduced name rather than
    // the raw group ID.
    if (::SaveGroupSchedules(s, file, id))
        s.dialogs().messageBox(QStringLiteral("Schedule saved in file: ") + name + FileSuffix);
}

void frmGroupSchedule::SaveGroupSchedules()
{
    const ProgramState& s = state();
    const GridTable& t = s.GroupScheduleTable;
    using namespace GroupScheduleColumn;
    // Nothing is written unless the table has rows and every column.
    if (t.isEmpty() || t.columnCount() < Count)
        return;
    CsvWriter out;
    out.addLine({QStringLiteral("Group ID,Job ID,Operation,Start Time,Finish Time,Resources Used,")});
    for (int row = 0; row < t.rowCount(); ++row)
        out.addLine({csvBare(t.text(row, ResourceId)), csvBare(t.text(row, JobId)),
                     csvQuoted(fixedWidth(t.text(row, Task), TaskWidth)),
                     QString::number(std::int64_t(t.number(row, StartSeconds))),
                     QString::number(std::int64_t(t.number(row, FinishSeconds))),
                     csvQuoted(t.text(row, ResourcesUsed))});
    out.save(s.programFile(QStringLiteral("GroupSchedules.csv")));
}

bool frmGroupSchedule::ListWorkCentersForSchedule()
{
    GridTable& detail = state().DetailScheduleTable;
    using namespace DetailScheduleColumn;
    // Groups the detail table by finish time after sorting on it, then leaves the table sorted by
    // start time.
    const bool sortable = detail.columnCount() > FinishSeconds;
    bool filled = false;
    if (sortable) {
        detail.sort({{FinishSeconds, GridTable::Order::Ascending, GridTable::Compare::Number}});
        recordGroups(detail, FinishSeconds);
        filled = FillListGroup();
        detail.sort({{StartSeconds, GridTable::Order::Ascending, GridTable::Compare::Number}});
    }
    return filled;
}
