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
    t.setValue(r, 0, field("Template_Num"));
    t.setValue(r, 1, field("Task_Num"));
    t.setValue(r, 2, storedOr(field("Task_Description"), QString()));
    t.setValue(r, 3, storedOr(field("SetupTime"), 0));
    t.setValue(r, 4, field("CycleTime"));
    t.setValue(r, 5, storedOr(field("QtyForSetup"), 0));
    t.setValue(r, 6, storedOr(field("Preceded_By"), QString()));
    t.setValue(r, 7, QString());
    t.setValue(r, 8, storedOr(field("ResRqmts"), QString()));
    t.setValue(r, 9, field("BatchSize"));
    t.setValue(r, 10, storedOr(field("BatchType"), 1));
    t.setValue(r, 11, field("ESTime").isNull() ? QVariant(QString()) : storedDateOrValue(field("ESTime")));
    t.setValue(r, 12, storedTruthOr(field("SameResource"), 0));
}

void fillPlanRow(GridTable& t, const RecordSet& rs, int r)
{
    auto field = [&](const char* name) -> const QVariant& { return rs.value(r, QString::fromLatin1(name)); };
    t.setValue(r, 0, r + 1);
    t.setValue(r, 1, field("Template_Num"));
    t.setValue(r, 3, field("Job_ID"));
    t.setValue(r, 4, storedOr(field("Part_Number"), QString()));
    t.setValue(r, 5, field("Qty"));
    t.setValue(r, 6, storedDateOrValue(field("Release_Date")));
    t.setValue(r, 7, storedDateOrValue(field("Due_Date")));
    t.setValue(r, 8, field("Count"));
    t.setValue(r, 9, field("Priority"));
    t.setValue(r, 10, storedTruthOr(field("Selected"), 0));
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
        s.TemplateOpTable = GridTable(rs.rowCount(), 14);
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
        s.PlanQtyTable.redim(rs.rowCount(), 11, false);
        for (int r = 0; r < rs.rowCount(); ++r)
            fillPlanRow(s.PlanQtyTable, rs, r);
    } catch (const DataReadError&) {
        return false;
    }
    return true;
}
