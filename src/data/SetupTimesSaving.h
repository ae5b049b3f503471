#pragma once
// Writes the sequence-dependent setup times to the input database, and reads them from
// a worksheet of a workbook.
#include <QString>

struct ProgramState;

// Rewrites SeqDepTimes from SeqDepSetupTable in its current order, in one transaction, in
// place of every stored row but those the load passes over (one without a field or without
// a time above 0, which stays as it is; such a row of the table's own is left out), and
// says how it went: "Sequence-dependent times saved to Access file successfully" or
// "Failed to save sequence-dependent times" (the table then keeps its former rows).
bool SaveSetupTimes(ProgramState& s);

// Replaces SeqDepSetupTable with the rows 2 .. last of the named worksheet (columns A
// to D: task, part number, preceding part number, setup time), one row of each group
// of identical task and part numbers, sorted by them. False when the workbook or sheet
// cannot be read; the table then holds what it held before.
bool ReadSetupTimesFromWorkbook(ProgramState& s, const QString& path, const QString& sheetName);
