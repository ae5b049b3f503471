#pragma once
// Work orders and operations from jobs.csv and tasks.csv in the program's folder, in
// place of the Jobs and TASKS tables. The files fill JobTable, JobLocateTable,
// OperationTable and JobOpRowEnds by the same rules as the database: columns are found
// by header name (any order, any letter case), rows without a Job_ID are not loaded (and
// named, unless they hold nothing at all), and every operation must belong to a work
// order of jobs.csv by its Job_ID.
#include "data/CsvReader.h"
#include "data/InputDatabase.h"

struct ProgramState;

inline constexpr char JobsCsvFileName[] = "jobs.csv";
inline constexpr char TasksCsvFileName[] = "tasks.csv";

// The rows of jobs.csv or tasks.csv as the database would hand them over: known
// columns under their table names, empty cells Null, numbers and dates (read with the
// display order of day and month) typed, rows without a Job_ID left out, ordered by
// Job_ID (tasks then by Task_Num). A Select of 1 or -1 becomes -1.
RecordSet jobsCsvRecords(const CsvTable& jobs, bool dayFirst);
RecordSet tasksCsvRecords(const CsvTable& tasks, bool dayFirst);

// Reads both files and fills the tables. Shows "<error number> - <description>" and the
// file's step text when a file cannot be read, "Error in reading CSV files" when a
// required column is missing or the rows cannot be loaded (a missing column, a work
// order without operations, operations without their work order, a repeated Job_ID, each
// also named in a message of its own). Returns false then. Rows left out and values
// that cannot be used as they stand are named as the database's are.
bool ReadCsvInputFiles(ProgramState& s);
// Fills the tables from the two files' rows; "Error in reading CSV files" on failure.
bool LoadCsvIntoInputGrids(ProgramState& s, const CsvTable& jobs, const CsvTable& tasks);
