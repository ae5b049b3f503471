#pragma once
// What the writer tests of Jobs and TASKS compare before and after a save: the stored rows
// by the work order and operation the load reads them as, each cell by its typeof() and
// hex(), and the work orders and operations the tables hold.
#include "common/ProgramState.h"

#include <QSet>
#include <QStringList>
#include <map>
#include <set>

class InputDatabase;

// One table as stored: the cells of `unwritten` of the rows of the work orders `owned`, by
// "<work order>/<operation number>#<the row's place among the rows of that key, in the order
// the load reads them>"; every other row whole by its rowid. A Job_ID names the work order
// its text names (bytes that spell a text in UTF-8 too); Null, blanks and bytes that are no
// UTF-8 name none.
struct StoredTable
{
    std::map<QString, QString> ownedCells;
    std::map<qint64, QString> otherRows;
};
StoredTable storedTable(InputDatabase& db, const QString& table, const QStringList& unwritten,
                        const QSet<QString>& owned);
// What a load of the stored tables reads: the work orders that have operations, and their
// operations ("<ID>/<Task_Num>" each), both sorted; IDs named as storedTable names them.
struct StoredShop
{
    QStringList workOrders, operations;
};
StoredShop storedShop(InputDatabase& db);
// The owned cells of the work orders `ids` only.
std::map<QString, QString> cellsOf(const std::map<QString, QString>& cells, const QSet<QString>& ids);

QSet<QString> workOrderIds(const ProgramState& s);
// The operations the tables hold, "<ID>/<Task_Num>" each, sorted.
QStringList heldOperations(const ProgramState& s);
QStringList sorted(const QSet<QString>& set);
// The JobTable row of a work order; -1 when there is none.
int rowOf(const ProgramState& s, const QString& id);
// The work-order editor's "&Save to File" of one work order, with a new priority: the commit
// through the editor's checks, then the save.
bool saveInEditor(ProgramState& s, const QString& id, int priority);
