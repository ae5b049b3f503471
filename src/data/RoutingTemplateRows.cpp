#include "data/RoutingTemplateRows.h"

#include "common/Dialogs.h"
#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/Truth.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptColumns.h"
#include "data/PickedRows.h"
#include "data/RoutingValidation.h"
#include "data/WriteValues.h"

#include <QSet>
#include <optional>

namespace {

const QString TemplatesTable = QStringLiteral("Routing_templates");

struct TemplateRow
{
    QStringList fields;
    QVariantList values;
    bool ok = true;

    void set(const QString& field, const QVariant& value)
    {
        fields << field;
        values << value;
    }
    void set(const QString& field, const std::optional<QVariant>& value)
    {
        if (!value)
            ok = false;
        set(field, value.value_or(QVariant()));
    }
    // Written with the columns the writers do not own, as the replaced row of the same
    // operation held them.
    bool insertInto(InputDatabase& db, KeptColumns& kept, const QVariant& taskNum)
    {
        QList<bool> textBytes;
        kept.takeInto({taskNum}, fields, values, textBytes);
        return ok && db.exec(insertStatement(TemplatesTable, fields, textBytes), values);
    }
};

// The rows of a template: those whose Template_Num reads as its name, in any letter case
// (the rows of a name in any letter case are the template's), whatever bytes it is stored as.
bool pickTemplate(InputDatabase& db, const QString& templateName, PickedRows& rows)
{
    return rows.pick(db, QStringLiteral("Template_Num"), [&templateName](const QVariant& stored) {
        return cellText(stored).compare(templateName, Qt::CaseInsensitive) == 0;
    });
}

// Every field of a template row either writer sets (the template editor never sets
// ESTime, the work-order editor never SameResource: each leaves it empty).
const QStringList TemplateFields{
    QStringLiteral("Template_Num"), QStringLiteral("Task_Num"),  QStringLiteral("Task_Description"),
    QStringLiteral("SetupTime"),    QStringLiteral("CycleTime"), QStringLiteral("QtyForSetup"),
    QStringLiteral("Preceded_By"),  QStringLiteral("ResRqmts"),  QStringLiteral("BatchSize"),
    QStringLiteral("BatchType"),    QStringLiteral("ESTime"),    QStringLiteral("SameResource")};

// The written fields that may hold a text as the load read it from bytes that are no UTF-8:
// the name and the routing's texts beyond plain ASCII. Only their stored bytes are read.
QStringList textsAsRead(const QString& templateName, const GridTable& routing)
{
    QStringList fields =
        FieldsHoldingTextsAsRead(routing, {{OperationColumn::TaskDesc, QStringLiteral("Task_Description")},
                                           {OperationColumn::Predecessors, QStringLiteral("Preceded_By")},
                                           {OperationColumn::ResRqmt, QStringLiteral("ResRqmts")}});
    if (!isPlainAscii(templateName))
        fields << QStringLiteral("Template_Num");
    return fields;
}

// Reads the other columns (a planner's own) of the template's stored rows, by Task_Num,
// and the stored bytes of its texts, then deletes those rows.
bool clearTemplate(InputDatabase& db, const QString& templateName, const GridTable& routing,
                   KeptColumns& kept)
{
    PickedRows stored(TemplatesTable);
    return pickTemplate(db, templateName, stored) &&
           kept.read(db, TemplatesTable, TemplateFields, {QStringLiteral("Task_Num")}, stored.where(), {}, {},
                     textsAsRead(templateName, routing)) &&
           stored.deleteAll(db);
}

// A cell trimmed in place; the trimmed text, Null when it is empty.
QVariant trimInPlace(GridTable& routing, int row, int column)
{
    const QVariant trimmed = trimmedOrNull(routing.value(row, column));
    if (!routing.value(row, column).isNull())
        routing.setValue(row, column, QVariant(trimmed.isNull() ? QString() : trimmed.toString()));
    return trimmed;
}

// Which editor's routing a row comes from: the two store slightly different fields.
enum class Source { TemplateEditor, WorkOrderEditor };

TemplateRow templateRow(const QString& name, GridTable& routing, int r, Source source)
{
    using namespace OperationColumn;
    const bool fromTemplate = source == Source::TemplateEditor;
    TemplateRow row;
    row.set(QStringLiteral("Template_Num"), QVariant(name));
    row.set(QStringLiteral("Task_Num"), numberAsIs(routing.value(r, TaskNum)));
    if (!routing.text(r, TaskDesc).isEmpty())
        row.set(QStringLiteral("Task_Description"), textOrNull(routing.value(r, TaskDesc)));
    if (fromTemplate)
        row.set(QStringLiteral("SetupTime"),
                routing.number(r, SetupTime) > 0.0 ? numberAsIs(routing.value(r, SetupTime)) : QVariant(0));
    else
        row.set(QStringLiteral("SetupTime"), numberAsIs(routing.value(r, SetupTime)));
    const double cycle = routing.number(r, CycleTime);
    row.set(QStringLiteral("CycleTime"), QVariant(cycle > 0.0 ? cycle : 0.0));
    if (const double qty = routing.number(r, QtyForSetup); qty > 0.0)
        row.set(QStringLiteral("QtyForSetup"), QVariant(qty));
    if (QVariant pred = trimInPlace(routing, r, Predecessors); !pred.isNull())
        row.set(QStringLiteral("Preceded_By"), pred);
    if (QVariant res = trimInPlace(routing, r, ResRqmt); !res.isNull())
        row.set(QStringLiteral("ResRqmts"), res);
    row.set(QStringLiteral("BatchSize"), QVariant(routing.number(r, BatchSize)));
    row.set(QStringLiteral("BatchType"), QVariant(routing.number(r, BatchType)));
    // A ticked check box holds a truth value rather than a number; both count.
    if (fromTemplate && cellIsTrue(routing.value(r, SameResource)))
        row.set(QStringLiteral("SameResource"), QVariant(-1));
    return row;
}

// An earliest start for ESTime: nothing for a blank cell, its ISO text for a date;
// nullopt when the cell holds something else.
std::optional<QVariant> earliestStart(const GridTable& routing, int r, bool dayFirst)
{
    const QVariant& cell = routing.value(r, OperationColumn::ESTime);
    if (cell.isNull() || cellText(cell).trimmed().isEmpty())
        return QVariant();
    return dateField(cell.typeId() == QMetaType::QString ? QVariant(cellText(cell).trimmed()) : cell,
                     dayFirst);
}

} // namespace

bool SaveRoutingTemplateRows(InputDatabase& db, const QString& templateName, GridTable& routing)
{
    KeptColumns kept;
    if (routing.columnCount() < OperationColumn::Count || !clearTemplate(db, templateName, routing, kept))
        return false;
    for (int r = 0; r <= routing.upperRow(); ++r) {
        TemplateRow row = templateRow(templateName, routing, r, Source::TemplateEditor);
        if (!row.insertInto(db, kept, routing.value(r, OperationColumn::TaskNum)))
            return false;
    }
    return true;
}

bool WriteTemplateRecords(InputDatabase& db, const QString& templateName, GridTable& routing, Dialogs& ui,
                          bool dayFirst)
{
    KeptColumns kept;
    if (routing.columnCount() < OperationColumn::Count || !clearTemplate(db, templateName, routing, kept))
        return false;
    for (int r = 0; r <= routing.upperRow(); ++r) {
        TemplateRow row = templateRow(templateName, routing, r, Source::WorkOrderEditor);
        const std::optional<QVariant> start = earliestStart(routing, r, dayFirst);
        if (!start) {
            ui.messageBox(QStringLiteral("Date in row %1 of Routing Info table is wrong").arg(r + 1));
            return false;
        }
        if (!start->isNull())
            row.set(QStringLiteral("ESTime"), *start);
        if (!row.insertInto(db, kept, routing.value(r, OperationColumn::TaskNum)))
            return false;
    }
    return true;
}

bool DeleteRoutingTemplates(ProgramState& s, const QStringList& names)
{
    const QSet<QString> named(names.cbegin(), names.cend());
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        PickedRows rows(TemplatesTable);
        return rows.pick(db, QStringLiteral("Template_Num"), [&named](const QVariant& stored) {
            return named.contains(cellText(stored));
        }) && rows.deleteAll(db);
    });
}

bool SaveRoutingTemplate(ProgramState& s, const QString& templateName, GridTable& routing)
{
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        return SaveRoutingTemplateRows(db, templateName, routing);
    });
}
