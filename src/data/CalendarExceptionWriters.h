#pragma once
// Writes the calendar-exception patterns held in memory back to CalExcep_periodsShop,
// CalExcepWorkers, CalExcep_McListWorkers and CalExcep_periodsWorkers, in the layout
// the exception loader reads. Each command runs in one transaction: a failure leaves
// every table as it was and says "Error in saving calendar exceptions to file".
// Pattern names travel as bound parameters. Each replaces the rows the load reads (the
// rows of the patterns the last load read, LoadedPatternNames, by their names; of their
// resources those that name a resource; the shop's periods while the load reads them all)
// and the rows the window's saves wrote; every other row stays as it is stored. The
// tables' other columns (a planner's own) stay with the rows written in place of the
// stored ones: a pattern's row by its name, a resource row by its pattern and Resource ID,
// and the periods of a pattern (or of the shop) in start order, the period written k-th
// taking those of the stored period read k-th. A row no longer written takes them away.
#include <QHash>
#include <QString>
#include <QVariant>

struct ProgramState;
class InputDatabase;

// Replaces the rows of CalExcep_periodsShop by the periods of the shop pattern
// (element 0). On a failure also says "Data not saved"; true unless no database is
// open (the store before it has already happened).
bool SaveShopExceptions(ProgramState& s);

// Replaces the rows of worker pattern `pattern` (by its name) in the three worker
// tables; the rows of other patterns stay.
bool SavePatternToDB(ProgramState& s, int pattern);

// Replaces the rows of every pattern in the three worker tables by the worker patterns in
// memory: a pattern the window no longer holds goes.
bool SaveAllPatternsToDB(ProgramState& s);

// The rows the window's saves wrote, by table (SavedUnreadRows), as a write leaves them.
using SavedRowsOfTables = QHash<QString, QHash<qint64, QVariantList>>;

// The writes themselves, inside a transaction the caller holds; false on the first
// statement that fails. `after` receives the saved rows of the tables written, for the
// program state once the transaction is committed.
bool WriteShopPeriodsToDB(const ProgramState& s, InputDatabase& db, SavedRowsOfTables& after);
bool WritePatternRows(const ProgramState& s, InputDatabase& db, int pattern, SavedRowsOfTables& after);
bool WriteAllPatternRows(const ProgramState& s, InputDatabase& db, SavedRowsOfTables& after);
