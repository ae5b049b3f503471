#pragma once
// A job's operation records from its rows of OperationTable: durations in seconds,
// unit size applied, batch and earliest-start rules, resources resolved; then the
// operations that take no time at all are dropped.
#include "common/TableColumns.h"

#include <QSet>
#include <QString>

struct ProgramState;
struct RequirementLookup;

// Texts that many operations carry alike (the label "10 - Cut" of every work order of one
// routing): each distinct text is kept once and the operations share it.
class SharedTexts
{
public:
    QString share(const QString& text)
    {
        const auto kept = texts_.constFind(text);
        if (kept != texts_.cend())
            return *kept;
        texts_.insert(text);
        return text;
    }

private:
    QSet<QString> texts_;
};

// Fills operations 1..taskCount of job `job` from the work order's rows. A cell that
// does not convert or an input that is refused throws CellRefusal (ModelCells.h), naming
// the row and field; false when the resolution of a requirement failed (it shows its own
// message).
// The lookup, when given, serves every requirement of the job; the labels, when given,
// share the operation labels across jobs.
bool FillJobRoutingRecords(ProgramState& s, int job, int rowIndex, int taskCount,
                           const RequirementLookup* lookup = nullptr, SharedTexts* labels = nullptr);

// Drops the operations with no setup and no cycle time, keeping the order.
bool CompactJobOperations(ProgramState& s, int job);
