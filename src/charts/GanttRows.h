#pragma once
// The rows of the Gantt chart: the chart's copy of the job sequence, the jobs it shows
// and the list of rows in display order, one per job and, for an expanded job, one
// per operation right below it. The list is sized once for every job expanded, so
// expanding and collapsing only shift entries inside it.
#include "common/state/ModelState.h"

#include <cstdint>
#include <optional>
#include <vector>

struct GanttRow
{
    int JobPos = 0;  // position of the row's job in ShownJobs (1 .. ChartJobCount)
    int OpIndex = 0; // 0 the job's own row, k the row of its operation k
};

struct GanttRowList
{
    // Element 0 the count, 1.. job indices in JobSequence order as last copied.
    std::vector<int> ChartJobOrder{0};
    // The jobs shown, in chart order; element 0 the count.
    std::vector<int> ShownJobs{0};
    int ChartJobCount = 0;
    // By position in ShownJobs: 1 when the job's operation rows are in the list.
    std::vector<std::uint8_t> JobExpanded{0};
    // Rows 1 .. RowCount in display order; element 0's JobPos holds RowCount. Entries
    // beyond RowCount carry no meaning.
    std::vector<GanttRow> RowList{GanttRow{}};
    int RowCount = 0;

    // The job index of row r (0 = no job); nullopt when r or the row's position lies
    // outside the lists.
    std::optional<int> jobOfRow(std::int64_t r) const;
    // The row entry r; nullopt outside 1 .. RowCount.
    std::optional<GanttRow> row(std::int64_t r) const;
};

// Whether `job` indexes a scheduled job of the records.
bool isScheduledJob(const ModelState& model, int job);
// The number of operations a job lists (OpList element 0); nullopt for a job without
// an operation list, or with a count its operations do not back.
std::optional<int> listedOperations(const JobRecord& job);

// ChartJobOrder = JobSequence (1 .. JobCount), element 0 = JobCount; positions the
// sequence does not hold become 0 (no job).
void CopyJobSeq(GanttRowList& rows, const ModelState& model);
// Every job collapsed, one row per job in ChartJobOrder; the list sized for every job
// expanded. False (and the rows as they were) when a shown job index is not a job.
bool BuildJobRowList(GanttRowList& rows, const ModelState& model);
// After a re-plan from the chart: every job collapsed again, except `jobDragged` when
// it was grabbed expanded (`selJobExpanded` 1): that job is then expanded and its row
// becomes `firstRow`. ChartJobCount keeps its value. False when the copied order holds
// fewer jobs than the chart shows or the dragged job is not a job.
bool UpdateJobOpnList(GanttRowList& rows, const ModelState& model, int jobDragged, int selJobExpanded,
                      int& firstRow);

// The row under y in a label column: slot Int((y - 500) / rowHeight) + 1 from
// firstRow; nullopt above the first slot or below the last row.
std::optional<int> rowAtY(double y, double rowHeight, int firstRow, int rowCount);

// The full view's row under y: position l of ShownJobs, its rows `rowHeight` high from
// `rowsTop`; nullopt above the first or below the last.
std::optional<int> fullViewPositionAtY(double y, double rowsTop, double rowHeight, int chartJobCount);

// The first position in ShownJobs holding `job`; 0 when the chart does not show it.
int shownPositionOf(const GanttRowList& rows, int job);
// The rows standing before position `pos` of ShownJobs: one per job, and one per
// operation of an expanded job. nullopt when a job before it is not a job or has no
// operation list to count.
std::optional<int> rowsBeforePosition(const GanttRowList& rows, const ModelState& model, int pos);

// Expands or collapses the job of row r. True when the job changed state (a job
// without operations too, with no row added); false, and nothing changed, for an
// operation row, a row without a job, or a job whose operation list is missing.
bool toggleJobRows(GanttRowList& rows, const ModelState& model, int r);
