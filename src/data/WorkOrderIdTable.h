#pragma once
// A list of Work Order IDs as a temporary table of the connection, so that a statement
// selects the Jobs and TASKS rows of any number of work orders in one pass. It is made and
// dropped inside the caller's transaction, so that no way out leaves it behind. A Job_ID
// compares by its text, exactly, as the program compares IDs: a work order whose ID a
// field of no type or a number field holds as the number 1001 is the work order "1001".
#include <QString>
#include <QStringList>

class InputDatabase;

// The condition on Job_ID that selects the rows of the listed work orders.
QString InWorkOrderIdTable();

// Makes the table afresh with the IDs; false when a statement fails.
bool MakeWorkOrderIdTable(InputDatabase& db, const QStringList& ids);
bool DropWorkOrderIdTable(InputDatabase& db);
