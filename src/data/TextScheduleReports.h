#pragma once
// Two plain-text reports of the last run, written into the program's folder as UTF-8
// with CR LF line ends. Each replaces its whole file; neither asks or shows anything:
// the command that writes one says when it failed.
//
// A record the report cannot follow ends it: the lines written before stay in the new
// file. A file that cannot be written leaves the previous one whole, and the failure,
// naming the file and the system's reason, goes into error when asked.
#include <QString>

struct ProgramState;

// test.out: a line per job in record order, "P" + JobID + ":  ", then per operation j
// the ResID of the j-th resource record, "-(", its start, ",", its finish, ")  ", in
// whole seconds. Stops before the first job with more operations than resources.
// False when the file could not be written.
bool WriteTestOutFile(const ProgramState& s, QString* error = nullptr);

// Schedule.out: per job in display order a header line "Job: " + JobID + "  " + its
// first start + " -- " + its completion, an empty line, a line per operation (machine
// ID, task type, setup start, start and finish) and an empty line; one empty line at
// the end. Times are date-times in DateTimeFormat. Stops before a job without
// operations and at an operation whose OpList entry names no task type. False when
// the file could not be written.
bool WriteScheduleOutFile(const ProgramState& s, QString* error = nullptr);
