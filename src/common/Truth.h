#pragma once
// Integer truth values: -1 true, 0 false. Flags and table cells that are stored or
// compared keep this form; function results use bool.
#include <QVariant>
#include <cstdint>

using Truth = std::int16_t;

inline constexpr Truth TruthTrue = -1;
inline constexpr Truth TruthFalse = 0;

inline constexpr Truth toTruth(bool b)
{
    return b ? TruthTrue : TruthFalse;
}
inline constexpr bool isTrue(Truth t)
{
    return t != 0;
}

// A stored yes/no cell: any non-zero number reads as true.
bool cellIsTrue(const QVariant& cell);
