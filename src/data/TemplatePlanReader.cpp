#include "data/TemplatePlanReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"

namespace {

InputDatabase& database(ProgramState& s)
{
    if (!s.InputDbConnection)
        throw DataReadError("no input database");
    return *s.InputDbConnection;
}

void fillTemplateRow(GridTable& t, const RecordSet& rs, int r)
{
    auto field = [&](const char* name) -> const QVariant& { return rs.value(r, QString::fromLatin1(name)); };
    // A number field stored as bytes is kept as its text, which the template's saves and
    // the jobs made from it name as they name a stored text.
    auto number = [&](const char* name) { return blobAsText(field(name)); };
    using namespace TemplateOpColumn;
    t.setValue(r, TemplateName, field("Template_Num"));
    t.setValue(r, TaskNum, number("Task_Num"));
    t.setValue(r, TaskDesc, storedOr(field("Task_Description"), QString()));
    t.setValue(r, SetupTime, storedOr(number("SetupTime"), 0));
    t.setValue(r, CycleTime, number("CycleTime"));
    t.setValue(r, QtyForSetup, storedOr(number("QtyForSetup"), 0));
    t.setValue(r, Predecessors, storedOr(field("Preceded_By"), QString()));
    t.setValue(r, ExtPreced, QString());
    t.setValue(r, ResRqmt, storedOr(field("ResRqmts"), QString()));
    t.setValue(r, BatchSize, number("BatchSize"));
    t.setValue(r, BatchType, storedOr(number("BatchType"), 1));
    t.setValue(r, ESTime,
               field("ESTime").isNull() ? QVariant(QString()) : storedDateOrValue(field("ESTime")));
    t.setValue(r, SameResource, storedTruthOr(field("SameResource"), 0));
}

void fillPlanRow(GridTable& t, const RecordSet& rs, int r)
{
    auto field = [&](const char* name) -> const QVariant& { return rs.value(r, QString::fromLatin1(name)); };
    using namespace PlanQtyColumn;
    t.setValue(r, Row, r + 1);
    t.setValue(r, TemplateId, field("Template_Num"));
    t.setValue(r, WorkOrderId, field("Job_ID"));
    t.setValue(r, PartNumber, storedOr(field("Part_Number"), QString()));
    t.setValue(r, Qty, field("Qty"));
    t.setValue(r, ReleaseDate, storedDateOrValue(field("Release_Date")));
    t.setValue(r, DueDate, storedDateOrValue(field("Due_Date")));
    t.setValue(r, BatchCount, field("Count"));
    t.setValue(r, Priority, field("Priority"));
    t.setValue(r, Selected, storedTruthOr(field("Selected"), 0));
}

} // namespace

bool ReadRoutingTemplates(ProgramState& s)
{
    s.TemplateNames = QStringList{QString()};
    s.TemplateOpCounts.assign(1, 0);
    try {
        RecordSet list = database(s).selectOrThrow(
            QStringLiteral("SELECT Template_Num, Count(*) AS Op_Count FROM Routing_templates "
                           "GROUP BY Template_Num ORDER BY Template_Num"));
        if (list.isEmpty())
            return false;
        for (int k = 0; k < list.rowCount(); ++k) {
            s.TemplateNames << cellText(list.value(k, 0));
            s.TemplateOpCounts.push_back(
                static_cast<int>(wholeLeadingNumber(list.value(k, 1), IntegerMin, IntegerMax)));
        }
        RecordSet rs = database(s).selectOrThrow(
            QStringLiteral("SELECT * FROM Routing_templates ORDER BY Template_Num, Task_Num"));
        s.TemplateOpTable = GridTable(rs.rowCount(), TemplateOpColumn::Count);
        for (int r = 0; r < rs.rowCount(); ++r)
            fillTemplateRow(s.TemplateOpTable, rs, r);
    } catch (const DataReadError&) {
        return false;
    }
    return true;
}

bool ReadProductionPlanQty(ProgramState& s)
{
    try {
        RecordSet rs = database(s).selectOrThrow(
            QStringLiteral("SELECT * FROM ProductionPlanQty ORDER BY Template_Num, Job_ID"));
        s.PlanQtyTable.redim(rs.rowCount(), PlanQtyColumn::Count, false);
        for (int r = 0; r < rs.rowCount(); ++r)
            fillPlanRow(s.PlanQtyTable, rs, r);
    } catch (const DataReadError&) {
        return false;
    }
    return true;
}
