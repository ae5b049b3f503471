#pragma once
// The schedule's five CSV files formatted the plain way: every line a list of fields
// joined by commas, every resource's schedule built as its table with
// BuildResourceScheduleTable, every date and number through the general formatting.
// What the file writers must give, byte for byte.
#include <QByteArray>
#include <QString>
#include <map>

struct ProgramState;

// File name -> its bytes: OrderScheduleSummary.csv, ResourceSummary.csv,
// OrderSchedules.csv, ResourceSchedules.csv and GroupSchedules.csv (all groups). Builds
// the group schedule first when it has no rows, as the writer does.
std::map<QString, QByteArray> referenceScheduleCsv(ProgramState& s);
