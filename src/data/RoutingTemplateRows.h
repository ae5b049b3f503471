#pragma once
// Replaces one routing template's rows of Routing_templates by the rows of a routing
// grid (the columns of OperationTable). A template's rows are found by the name their
// Template_Num reads as in this program, whatever bytes it is stored as, and a name or
// text left as the load read it is written back as its stored bytes (a row added takes
// the form its template's other rows keep). Columns of the table that neither writer sets (a planner's own)
// stay with their operation: a row written takes them from the replaced row of its Task_Num (rows of one
// Task_Num paired in stored order), an operation no longer in the grid takes them away with its row. A
// template name is one name whatever its letter case: a save replaces the rows stored under any spelling of
// it, so that it never leaves two templates that the lists would take for one.
#include <QString>
#include <QStringList>

class Dialogs;
class GridTable;
class InputDatabase;
struct ProgramState;

// The routing-template editor's writer: deletes the template's rows and adds one row per
// grid row, inside the caller's open transaction; never commits. Trims the Predecessors
// and Resource Requirements cells in place; keeps Same Resource, not ES Time. False,
// without a message, when a row cannot be written.
bool SaveRoutingTemplateRows(InputDatabase& db, const QString& templateName, GridTable& routing);

// The work-order editor's writer (a work order's routing saved as a template), inside the
// caller's open transaction: the same rows, but Setup Time as given, ES Time stored (it
// must be a date: "Date in row n of Routing Info table is wrong" and false otherwise) and
// Same Resource left to the table's default.
bool WriteTemplateRecords(InputDatabase& db, const QString& templateName, GridTable& routing, Dialogs& ui,
                          bool dayFirst);

// Deletes every row of the templates named (names compared exactly with the names their
// rows read as: a template spelt in another letter case stays), in one transaction. False, with nothing
// deleted, when that failed or no input database is open.
bool DeleteRoutingTemplates(ProgramState& s, const QStringList& names);

// The same inside a transaction of its own: true only once the commit succeeded; on
// every other exit the template keeps its previous rows. False when no input database
// is open.
bool SaveRoutingTemplate(ProgramState& s, const QString& templateName, GridTable& routing);
