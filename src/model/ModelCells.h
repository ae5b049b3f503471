#pragma once
// Reading input-table cells while the model is built: Null cells are told apart where
// the build skips them, and whole-number conversions round halves to even and fail
// outside the range of their field.
#include "common/Values.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

inline bool isNullCell(const QVariant& cell)
{
    return cell.isNull() || !cell.isValid();
}

// A yes/no cell: true, or a non-zero number, is -1; false, 0 or nothing is 0; other
// text does not convert.
std::optional<std::int16_t> truthCell(const QVariant& cell);

// A cell the model build cannot take. The text names the cell (its work order and
// operation, or its resource, and its field) and what the value must be, so that the
// planner can mend it.
struct CellRefusal
{
    QString text;
};

// Where a refused cell stands, named as every message names a cell of the work-order
// tables (CellNames.h): "Work order <ID>", then ", operation <Task_Num>" for a cell of
// an operation. A work order without an ID is named by its row of JobTable, an operation
// without a Task_Num by its row of OperationTable, both counted from 1. Written out only
// when a cell is refused: the build reads every cell of a large shop and refuses almost
// none.
class CellPlace
{
public:
    CellPlace(const QString& jobId, int jobRow) : id_(jobId), row_(jobRow) {}
    // One of the work order's operations; `taskNum` is its Task_Num cell, which must
    // outlive the place.
    CellPlace operation(const QVariant& taskNum, int operationRow) const;
    QString text() const;

private:
    QString id_;
    int row_ = 0;
    const QVariant* taskNum_ = nullptr;
    int operationRow_ = 0;
};

// How an operation is named after "operation ": its Task_Num as the cell holds it, or
// "row <n>" (its 1-based row of OperationTable) when the cell is blank.
QString operationName(const QVariant& taskNum, int operationRow);

// A cell of a selected work order that holds a text which is no number ("1,000", "abc"):
// the work order is left out of the run, as one with nothing to make is, and named. The
// text names the cell as refuseCell does, without the why.
struct UnusableCell
{
    QString text;
};

// Throws UnusableCell when the cell holds a text that is no number (holdsNoNumber):
// "<where>, <field>: <the cell>".
void requireNumber(const QVariant& cell, const CellPlace& where, const char* field);

// Throws "<where>, <field>: <the cell> <must>." ("<where>, <field>: no value." for an
// empty cell when `must` is empty).
[[noreturn]] void refuseCell(const CellPlace& where, const char* field, const QVariant& cell,
                             const QString& must = QString());

// The cell rounded to a whole number within the 16-bit Integer or the 32-bit Long range;
// an empty cell or one out of range is refused with refuseCell.
std::int16_t integerCell(const QVariant& cell, const CellPlace& where, const char* field);
std::int32_t longCell(double value, const QVariant& cell, const CellPlace& where, const char* field);
