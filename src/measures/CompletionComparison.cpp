/*
 * Builds the comparison table of the current completion of each work order against an earlier one.
 * The earlier completion comes from the pre-drag dates, from the start table, or from the
 * completions kept by the plan. Each row gets its texts and its numeric previous, new and
 * earliness columns in fillRow. fillPercentages then reads those numeric columns back to compute
 * the percentage. Finally the rows are sorted by their earlier completion. It also formats the
 * change of one completion and the work-in-process comparison.
 */
#include "measures/CompletionComparison.h"

#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

namespace Col = CompareColumn;

// An earlier completion lying no more than this after the start means there is no
// earlier schedule: those are the start values a load puts into the start table.
constexpr double NoEarlierScheduleDays = 0.005;

// A cell may hold a date-time, a plain serial, or text that the state parses. A failed parse gives
// nullopt, and the callers then empty the whole table.
std::optional<DateSerial> dateOf(const ProgramState& s, const QVariant& cell)
{
    if (cell.typeId() == QMetaType::QDateTime)
        return toSerial(cell.toDateTime());
    if (cell.typeId() == QMetaType::Double)
        return cell.toDouble();
    return s.readDate(cell);
}

// CompletionTime is in seconds after the start, so it is turned into days: 43200 seconds gives
// ScheduleStart + 0.5.
DateSerial newCompletion(const ProgramState& s, const JobRecord& job)
{
    return s.ScheduleStart + job.CompletionTime / double(SecondsPerDay);
}

QString withWeekday(const ProgramState& s, DateSerial t)
{
    return s.showDateTime(t) + s.WeekdayNames.value(weekdayOf(t));
}

// Fills one row but its percentage, from exact seconds so that a difference of one
// second is seen as such.
void fillRow(const ProgramState& s, GridTable& table, int row, const QString& id, DateSerial previous,
             DateSerial now)
{
    // Going by fillPercentages, where a lead above 0 means a previous date after the start, this
    // is previous minus now in seconds. It is positive when the order now completes earlier.
    const std::int64_t earlier = secondsAfter(now, previous);
    table.setValue(row, Col::WorkOrderId, id);
    table.setValue(row, Col::PreviousText, withWeekday(s, previous));
    table.setValue(row, Col::NewText, withWeekday(s, now));
    table.setValue(row, Col::Improvement, improvementText(earlier));
    table.setValue(row, Col::Previous, previous);
    table.setValue(row, Col::New, now);
    table.setValue(row, Col::Earliness, double(earlier) / double(SecondsPerDay));
}

// The change in percent of the earlier lead time from the schedule start, to two
// decimals; 0 when the earlier completion is not after the start.
void fillPercentages(const ProgramState& s, GridTable& table)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        const DateSerial previous = table.value(r, Col::Previous).toDouble();
        const std::int64_t lead = secondsAfter(s.ScheduleStart, previous);
        double percent = 0.0;
        if (lead > 0) {
            const double earlier = table.value(r, Col::Earliness).toDouble() * double(SecondsPerDay);
            // For example, a lead of 86400 seconds and an earliness of 3600 seconds give 4.1666
            // percent, times 100 is 416.67, rounded to 417, divided by 100 gives 4.17.
            percent = roundHalfEven(earlier * 100.0 / double(lead) * 100.0) / 100.0;
        }
        table.setValue(r, Col::Percent, percent);
    }
}

void sortByPrevious(GridTable& table)
{
    table.sort({{Col::Previous, GridTable::Order::Ascending, GridTable::Compare::Number}});
}

std::optional<DateSerial> earlierCompletion(const ProgramState& s, EarlierSchedule earlier, int k)
{
    if (earlier == EarlierSchedule::BeforeLastDrag) {
        // A job index past the saved dates gives 0.0, not nullopt, so the row is still filled.
        // Only the latest-date test of the caller can then empty the table.
        if (std::size_t(k) >= s.LastCompletionDates.size())
            return 0.0; // no drag since the run: no earlier completion
        return s.LastCompletionDates[std::size_t(k)];
    }
    // RowIndex counts from 1, while the start table's rows count from 0.
    const int row = s.JobRecords[std::size_t(k)].RowIndex - 1;
    if (row < 0 || row >= s.JobStartDateTable.rowCount())
        return std::nullopt;
    return dateOf(s, s.JobStartDateTable.value(row, JobStartDateColumn::StartDate));
}

} // namespace

// For example, -90000 seconds gives a span of 90000: 1 day and 3600 seconds left, which is 1 hour,
// and the text is prefixed with "- ". Under 60 seconds the zero text is used for either sign.
QString improvementText(std::int64_t earlierBySeconds)
{
    const std::int64_t span = earlierBySeconds < 0 ? -earlierBySeconds : earlierBySeconds;
    if (span < 60)
        return QStringLiteral("     0");
    const std::int64_t days = span / SecondsPerDay;
    const double hours = double(span - days * SecondsPerDay) / 3600.0;
    const QString text = QString::number(days) + QStringLiteral(" days ") +
                         formatNumber(hours, QStringLiteral("##.00")) + " hrs";
    return earlierBySeconds < 0 ? QStringLiteral("- ") + text : text;
}

WipComparison compareAverageWip(double previous, double current)
{
    const double improvement = previous - current;
    const QString picture = QStringLiteral("###0.00");
    WipComparison w;
    w.worse = improvement < 0.0;
    w.improvement = formatNumber(improvement, picture);
    w.previous = formatNumber(previous, picture);
    w.current = formatNumber(current, picture);
    // The percentage stays an empty text when the previous average is not above 0, which also
    // avoids a division by zero.
    if (previous > 0.0)
        w.percent = formatNumber(improvement * 100.0 / previous, picture);
    return w;
}

void CompareWithPreviousSchedule(const ProgramState& s, EarlierSchedule earlier, GridTable& table)
{
    // JobRecords index 0 is unused, hence the minus one. The count is bounded by both the records
    // and JobCount, and it is never negative.
    const int jobs = std::max(0, std::min(s.JobCount, int(s.JobRecords.size()) - 1));
    table = GridTable(jobs, Col::Count);
    DateSerial latest = -111111.0;
    for (int k = 1; k <= jobs; ++k) {
        const JobRecord& job = s.JobRecords[std::size_t(k)];
        const std::optional<DateSerial> previous = earlierCompletion(s, earlier, k);
        if (!previous) {
            // A single missing earlier completion empties the whole table, not just its row.
            table = GridTable(0, Col::Count);
            return;
        }
        fillRow(s, table, k - 1, job.JobID, *previous, newCompletion(s, job));
        table.setValue(k - 1, Col::DueText,
                       s.showDateTime(s.ScheduleStart + job.DueTime / double(SecondsPerDay)));
        latest = std::max(latest, *previous);
    }
    // Also catches the 0.0 dates given for jobs with no saved date.
    if (s.ScheduleStart + NoEarlierScheduleDays >= latest) {
        table = GridTable(0, Col::Count);
        return;
    }
    fillPercentages(s, table);
    sortByPrevious(table);
}

void CompareWithPreviousPlan(ProgramState& s, GridTable& table)
{
    struct Current
    {
        QString id;
        DateSerial completion;
    };
    const int jobs = std::max(0, std::min(s.JobCount, int(s.JobRecords.size()) - 1));
    std::vector<Current> current;
    current.reserve(std::size_t(jobs));
    for (int k = 1; k <= jobs; ++k) {
        const JobRecord& job = s.JobRecords[std::size_t(k)];
        current.push_back({job.JobID, newCompletion(s, job)});
    }
    // Both lists in the order of one exact text comparison, so one pass pairs them.
    std::stable_sort(current.begin(), current.end(),
                     [](const Current& a, const Current& b) { return QString::compare(a.id, b.id) < 0; });
    GridTable& plan = s.PrevPlanCompletionTable;
    // This sorts the state's table in place. Its text order has to match the QString::compare
    // order used above, or the merge pass skips matches.
    plan.sort(
        {{PrevPlanCompletionColumn::WorkOrderId, GridTable::Order::Ascending, GridTable::Compare::Text}});

    table = GridTable(plan.rowCount(), Col::Count);
    int used = 0;
    std::size_t next = 0;
    for (int r = 0; r < plan.rowCount(); ++r) {
        const QString id = plan.text(r, PrevPlanCompletionColumn::WorkOrderId);
        // Moves past current orders that the plan does not hold.
        while (next < current.size() && QString::compare(current[next].id, id) < 0)
            ++next;
        // Plan rows without a current order are skipped and take no table row.
        if (next == current.size() || current[next].id != id)
            continue;
        const std::optional<DateSerial> previous =
            dateOf(s, plan.value(r, PrevPlanCompletionColumn::Completion));
        if (!previous) {
            table = GridTable(0, Col::Count);
            return;
        }
        fillRow(s, table, used++, id, *previous, current[next].completion);
        // Each current order pairs with at most one plan row: a second plan row with the same
        // identifier finds the next current order instead.
        ++next;
    }
    // Rows were sized for every plan row; the ones not used are cut before ranking and sorting.
    table.redim(used, Col::Count);
    fillPercentages(s, table);
    sortByPrevious(table);
}
