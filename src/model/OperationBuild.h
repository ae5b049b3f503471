#pragma once
// A job's operation records from its rows of OperationTable: durations in seconds,
// unit size applied, batch and earliest-start rules, resources resolved; then the
// operations that take no time at all are dropped.
#include "common/TableColumns.h"
#include "model/ModelCells.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <utility>

struct ProgramState;
struct RequirementLookup;

// An operation time that fits for one piece but not for its work order's quantity: the
// quantity is at fault. The work order's build names it, with the operation (as
// operationName gives it) and the cell that the quantity multiplies.
struct QuantityRefusal
{
    QString operation;
    const char* field;
    QVariant cell;
};

// An operation's label, "<task number> - <description>".
QString OperationLabel(int taskNum, const QString& description);

// The labels of a build: operations of equal number and description (every work order
// of one routing) share one text, made once.
class OperationLabels
{
public:
    QString label(int taskNum, const QString& description)
    {
        const std::pair<int, QString> key{taskNum, description};
        const auto kept = labels_.constFind(key);
        if (kept != labels_.cend())
            return *kept;
        return *labels_.insert(key, OperationLabel(taskNum, description));
    }

private:
    QHash<std::pair<int, QString>, QString> labels_;
};

// Fills operations 1..taskCount of job `job` from the work order's rows. A cell that
// does not convert or an input that is refused throws CellRefusal, naming the cell within
// `workOrder` (the job's place); a number cell that holds a text which is no number throws
// UnusableCell; false when the resolution of a requirement failed (it shows its own
// message).
// The lookup, when given, serves every requirement of the job; the labels, when given,
// share the operation labels across jobs.
bool FillJobRoutingRecords(ProgramState& s, int job, const CellPlace& workOrder, int rowIndex, int taskCount,
                           const RequirementLookup* lookup = nullptr, OperationLabels* labels = nullptr);

// Drops the operations with no setup and no cycle time, keeping the order.
bool CompactJobOperations(ProgramState& s, int job);
