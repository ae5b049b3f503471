#pragma once
// Production per day: every processing task of a resource cut at the day ends, each
// piece's working seconds on the resource's calendar and the quantity they make, kept
// per resource and day (DailyOutput) and listed one row per piece.
#include <QVariant>

#include <cstdint>
#include <vector>

struct ProgramState;
class GridTable;

// Working seconds of expanded calendar `calendar` from a to b, both counted (a segment
// is the seconds after the previous breakpoint's end up to its own). `hint` is where
// the breakpoint search starts and gets the breakpoint where a was found; a hint past
// a is not trusted (the search starts over). 0 for a bad calendar or a beyond its end.
std::int64_t WorkingSecondsBetween(const ProgramState& s, int calendar, std::int64_t a, std::int64_t b,
                                   int& hint);

// Fills resource r's DailyOutput (days 0 .. DayCount) and DayEntryCount from its
// processing tasks, day d holding the instants after DayEnds(d - 1) up to DayEnds(d).
// Built aside and stored only when every task went through: false, the record
// unchanged, for a bad resource, a task pointing outside JobRecords or its job's
// operations, a cycle time of 0 or below, a quantity beyond 32 bits, or a DayCount
// beyond the day table.
bool SplitResourceOpsByDay(ProgramState& s, int resource);

// The rows of the production by day, one per entry, by resource, day and task order,
// each held as the numbers it comes from: a row's cells are worked out only when asked,
// so that a window showing hundreds of thousands of them formats a screenful.
class ProductionByDayRows
{
public:
    // Clears every resource's day lists, splits every resource (a failed one shows no
    // rows) and lists the entries. False, with no rows, when DayCount is 0 or beyond the
    // day table.
    bool fill(ProgramState& s);
    int rowCount() const { return int(rows_.size()); }
    // The cell of ProductionByDayColumn `column` in `row`; empty outside the rows, for
    // the columns left empty, and when the records no longer hold the row's task.
    QVariant cell(const ProgramState& s, int row, int column) const;

private:
    struct Row
    {
        std::int32_t resource, job, op, day, seconds, qty;
    };
    std::vector<Row> rows_;
};

// The same rows written into `table` (ProductionByDayColumn). False when DayCount is 0
// or beyond the day table.
bool FillProductionByDay(ProgramState& s, GridTable& table);
