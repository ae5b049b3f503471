#pragma once
// The general options of General_options and the saved grid layouts of GridData.
struct ProgramState;

// Presets options 1-5, 13, 14 and the display settings, reads the option rows in
// Option_Num order (the k-th row is option k; rows 1-9 required), derives the time
// unit and date formats, then reads the grid layouts. A time unit or horizon below 1,
// and a time unit of no value, keep their presets and the read goes on; "Error in
// reading general options" names each such row. On failure the same message also names
// the failing row and the options it leaves at their presets or at the values they had;
// what was stored so far is kept and derived as after a whole read (the time unit, the
// day-first formats), and the grid layouts are not read.
bool ReadGeneralOptions(ProgramState& s);
// Reads GridData into GridDesigns 1..5; false (no message) without the table, false
// with "Error in reading grid designs" (every layout emptied) on a bad value.
bool ReadGridDesigns(ProgramState& s);
