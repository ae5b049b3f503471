#pragma once
// Writes the calendar-exception patterns held in memory back to CalExcep_periodsShop,
// CalExcepWorkers, CalExcep_McListWorkers and CalExcep_periodsWorkers, in the layout
// the exception loader reads. Each command runs in one transaction: a failure leaves
// every table as it was and says "Error in saving calendar exceptions to file".
// A pattern's rows are found by the name they read as in this program, as the load pairs
// them, whatever bytes the name is stored as; a name or Resource ID left as the load read it
// is written back as its stored bytes. The tables' other columns (a planner's own) stay
// with the rows written in place of the stored ones, picked as the load reads them: a
// pattern's row by its name, a resource row by its pattern and Resource ID, and a period of
// a pattern (or of the shop) by its start and end as the load reads them, periods of one
// start and end in the order the load reads them. A row no longer written takes them away.
struct ProgramState;
class InputDatabase;

// Replaces the rows of CalExcep_periodsShop by the periods of the shop pattern
// (element 0). On a failure also says "Data not saved"; true unless no database is
// open (the store before it has already happened).
bool SaveShopExceptions(ProgramState& s);

// Replaces the rows of worker pattern `pattern` (by its name) in the three worker
// tables; the rows of other patterns stay.
bool SavePatternToDB(ProgramState& s, int pattern);

// Replaces all rows of the three worker tables by the worker patterns in memory, but for
// resources and periods stored under a Null name or bytes: the load reads them as no
// pattern's, and they stay as they are.
bool SaveAllPatternsToDB(ProgramState& s);

// The writes themselves, inside a transaction the caller holds; false on the first
// statement that fails.
bool WriteShopPeriodsToDB(const ProgramState& s, InputDatabase& db);
bool WritePatternRows(const ProgramState& s, InputDatabase& db, int pattern);
bool WriteAllPatternRows(const ProgramState& s, InputDatabase& db);
