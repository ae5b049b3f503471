#pragma once
// The report workbook of the last schedule over the time window that the schedule
// output window shows.
struct ProgramState;
class WindowRegistry;

// Reads the window's start and end boxes (txtSt, txtFn; loading the window when it is
// not open, which lists the schedule), and builds and saves the workbook where the
// planner chooses. When the two texts are not both dates the report's window runs
// from second 0 to second 0. True when the file was saved.
bool CreateExcelOutput(ProgramState& s, WindowRegistry& registry);
