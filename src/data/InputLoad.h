#pragma once
// The input load: the input database (or the CSV work-order files), read into every
// input table and store, with the resource records built on the way.
#include "common/DateTime.h"

#include <functional>
#include <optional>

struct ProgramState;

// Reads the work orders from jobs.csv and tasks.csv into the tables.
using WorkOrderFileReader = std::function<bool(ProgramState&)>;

// Opens the input database, reads the general options and grid layouts, resets the
// input tables and reads the whole input (ReadInputDatabase). With the day-first
// option the day-first formats are set once more. `start` is the start date-time the
// Data Input window shows (nullopt when its text is no date): the reference for the
// calendars and every work order's start date. `readCsv` serves the CSV option.
bool LoadInputFile(ProgramState& s, std::optional<DateSerial> start, const WorkOrderFileReader& readCsv = {});
// Reads work orders, setup times, templates, resources, start dates and the plan;
// sets InputCollected on success. Failures show "Failed to take input" or "Failed in
// job creation" unless the failing step has reported already.
bool ReadInputDatabase(ProgramState& s, std::optional<DateSerial> start,
                       const WorkOrderFileReader& readCsv = {});
// Empties the resource tables and the job locate table and builds the captions of the
// work-order details; "Inputting is not successful." on failure.
bool InitInputArrays(ProgramState& s);
// Creates JobDetailTable with its twelve captions in column 0.
void BuildOutputColumnTitles(ProgramState& s);
