#pragma once
// The shift rows of the Calendar table, read by field position (Cal_Num also by name):
// 1 Cal_Num, 2 Start_day, 3 Start_time, 4 unused, 5 End_Day, 6 End_Time.
#include "common/records/CalendarRecords.h"

#include <vector>

class InputDatabase;
struct ProgramState;

// Reads every row ordered by Cal_Num; false when the table or a field cannot be read
// or a time is no time of day, which `fault` then names: "Calendar row <n in Cal_Num
// order> (Cal_Num <c>), <field>: <value> is no time of day."
bool ReadCalendarRows(InputDatabase& db, std::vector<CalendarShiftRow>& rows, QString* fault = nullptr);
// Makes the program state's calendar row source read the open input database.
void InstallCalendarRowReader(ProgramState& s);
