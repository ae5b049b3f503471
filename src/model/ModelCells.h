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

// A cell the model build cannot take. The text names the work order or resource, the
// row, the field and what the value must be, so that the planner can mend it.
struct CellRefusal
{
    QString text;
};

// Where a refused cell stands, as its message names it: a text, or a pattern with %1 the
// record's ID and %2 its 1-based row, written out only when a cell is refused (the build
// reads every cell of a large shop and refuses almost none).
class CellPlace
{
public:
    CellPlace(const QString& text) : text_(text) {}
    CellPlace(const QString& pattern, const QString& id, int row) : text_(pattern), id_(id), row_(row) {}
    QString text() const { return row_ < 1 ? text_ : text_.arg(id_).arg(row_); }

private:
    QString text_;
    QString id_;
    int row_ = 0;
};

// A cell of a selected work order that holds a text which is no number ("1,000", "abc"):
// the work order is left out of the run, as one with nothing to make is, and named. The
// text names the work order, the row, the field and the cell.
struct UnusableCell
{
    QString text;
};

// Throws UnusableCell when the cell holds a text that is no number (holdsNoNumber), naming
// it as the load and the writers name it: "Work order <ID>, <field>: <the cell>" for a
// cell of the work order, "Work order <ID>, operation <Task_Num>, <field>: <the cell>"
// for one of its operations (`taskNum` its Task_Num cell).
void requireNumber(const QVariant& cell, const QString& jobId, const QVariant* taskNum, const char* field);

// Throws "<where>, <field>: <the cell> <must>." ("<where>, <field>: no value." for an
// empty cell when `must` is empty).
[[noreturn]] void refuseCell(const CellPlace& where, const QString& field, const QVariant& cell,
                             const QString& must = QString());

// The cell rounded to a whole number within the 16-bit Integer or the 32-bit Long range;
// an empty cell or one out of range is refused with refuseCell.
std::int16_t integerCell(const QVariant& cell, const CellPlace& where, const QString& field);
std::int32_t longCell(double value, const QVariant& cell, const CellPlace& where, const QString& field);
