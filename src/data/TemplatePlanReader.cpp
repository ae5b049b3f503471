#include "data/TemplatePlanReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputDatabase.h"

#include <QHash>
#include <algorithm>
#include <vector>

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

// The database groups and orders the templates by their stored bytes; the program names a
// template by the text its Template_Num reads as. Two stored forms that read alike (a name
// in a legacy code page beside its UTF-8, or two such names) are one template: the rows of
// the later forms join those of the first, in the order of their operation numbers, and
// the counts add up. Nothing moves where every name reads otherwise.
void joinNamesThatReadAlike(ProgramState& s)
{
    const QStringList forms = s.TemplateNames.mid(1);
    QStringList names;
    QHash<QString, std::size_t> placeOf;
    std::vector<std::vector<int>> formsOf; // by template: its forms, by their place in `forms`
    for (int k = 0; k < forms.size(); ++k) {
        if (const auto place = placeOf.constFind(forms[k]); place != placeOf.cend()) {
            formsOf[*place].push_back(k);
            continue;
        }
        placeOf.insert(forms[k], formsOf.size());
        names << forms[k];
        formsOf.push_back({k});
    }
    if (names.size() == forms.size())
        return;
    std::vector<int> firstRow{0}; // of each form in TemplateOpTable, then the end
    for (std::size_t k = 1; k < s.TemplateOpCounts.size(); ++k)
        firstRow.push_back(firstRow.back() + s.TemplateOpCounts[k]);
    std::vector<int> rows; // of TemplateOpTable, in their new order
    std::vector<int> counts{0};
    const GridTable& table = s.TemplateOpTable;
    for (const std::vector<int>& kept : formsOf) {
        const std::size_t first = rows.size();
        for (int k : kept)
            for (int r = firstRow[std::size_t(k)]; r < firstRow[std::size_t(k) + 1] && r < table.rowCount();
                 ++r)
                rows.push_back(r);
        if (kept.size() > 1)
            std::stable_sort(rows.begin() + std::ptrdiff_t(first), rows.end(), [&table](int a, int b) {
                return table.number(a, TemplateOpColumn::TaskNum) <
                       table.number(b, TemplateOpColumn::TaskNum);
            });
        counts.push_back(int(rows.size() - first));
    }
    GridTable joined(int(rows.size()), table.columnCount());
    for (int r = 0; r < joined.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            joined.setValue(r, c, table.value(rows[std::size_t(r)], c));
    s.TemplateNames = QStringList{QString()} + names;
    s.TemplateOpCounts = std::move(counts);
    s.TemplateOpTable = std::move(joined);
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
        joinNamesThatReadAlike(s);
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
