#pragma once
// What-if block changes: one common value of the chosen fields set on the selected
// rows of JobTable or ResourceTable. Nothing is written to the database; the next
// scheduling run uses the changed tables.
#include <QString>
#include <vector>

class GridTable;

// The fields of the work-order changes, as typed; a field changes only when ticked.
struct JobBlockChanges
{
    bool priority = false;
    QString priorityText;
    bool releaseDate = false;
    QString releaseDateText;
    bool dueDate = false;
    QString dueDateText;
    // Select: 1 no change, -1 schedule, 0 do not schedule.
    int scheduleDecision = 1;
};

// The fields of the resource changes, as typed.
struct ResourceBlockChanges
{
    // Select: 1 no change, -1 available, 0 unavailable.
    int available = 1;
    bool availableDate = false;
    QString availableDateText;
    bool calendar = false;
    QString calendarText;
    bool capacity = false;
    QString capacityText;
};

// Said when a change cannot be made.
inline const QString BlockChangeError = QStringLiteral("Error in changes");
inline const QString AvailableDateError = QStringLiteral("Error in available date");

// Apply the changes to the rows (indices into the table; others are skipped). Each
// returns empty on success, else the message to show; a priority or calendar number
// outside the 16-bit Integer range fails before any cell changes (its text is read
// whether ticked or not). Numbers are the leading number of the text (0 for none),
// the priority and calendar rounded half to even, the capacity in single precision.
QString ApplyJobBlockChanges(GridTable& jobs, const std::vector<int>& rows, const JobBlockChanges& c);
QString ApplyResourceBlockChanges(GridTable& resources, const std::vector<int>& rows,
                                  const ResourceBlockChanges& c, bool dayFirst);
