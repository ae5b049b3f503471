#pragma once
// Reading input-table cells while the model is built: Null cells are told apart where
// the build skips them, and whole-number conversions round halves to even and fail
// outside the range of their field.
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
