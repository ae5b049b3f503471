#pragma once
// The checks of the plan by quantity before it is saved. They stop at the first fault
// with a message naming it; the rows checked before it keep what the checks wrote.
struct ProgramState;

// Numbers the rows, then requires a template and a Work Order ID in every row, IDs
// that differ (exactly, letter case significant), a quantity that is wholly a number
// ("1,000" and "10 pcs" are not) above 0, and release and due dates that are empty or
// dates, and a Priority that is a number, empty or a text without any ("1,5" and "3 high"
// are refused). Trims the date texts, sets Batch Count to 1 and gives a Priority that
// reads as 0 (empty, 0, text) the value 20000, so that such rows come last. True when the
// plan passed.
bool ValidatePlanRows(ProgramState& s);

// The Priority of rows without one.
inline constexpr double DefaultPlanPriority = 20000.0;
