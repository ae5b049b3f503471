#pragma once
// Replaces one routing template's rows of Routing_templates by the rows of a routing
// grid (the columns of OperationTable). The template name always travels as a bound
// parameter.
#include <QString>

class GridTable;
class InputDatabase;
struct ProgramState;

// Deletes the template's rows and adds one row per grid row, inside the caller's open
// transaction; never commits. Trims the Predecessors and Resource Requirements cells in
// place. False, without a message, when a row cannot be written.
bool SaveRoutingTemplateRows(InputDatabase& db, const QString& templateName, GridTable& routing);

// The same inside a transaction of its own: true only once the commit succeeded; on
// every other exit the template keeps its previous rows. False when no input database
// is open.
bool SaveRoutingTemplate(ProgramState& s, const QString& templateName, GridTable& routing);
