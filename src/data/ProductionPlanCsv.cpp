#include "data/ProductionPlanCsv.h"

#include "common/ProgramState.h"
#include "data/CsvFileWriter.h"
#include "data/CsvWriter.h"
#include "data/RecordLookup.h"
#include "measures/DailyHours.h"
#include "measures/ProductionPlanArray.h"

#include <cmath>
#include <functional>

namespace {

namespace Col = ProductionPlanColumn;

constexpr int FixedFields = 7;

// The group a per-day row belongs to: rows of one line share job, operation and resource.
bool sameGroup(const GridTable& t, int a, int b)
{
    return t.number(a, Col::Job) == t.number(b, Col::Job) && t.number(a, Col::Op) == t.number(b, Col::Op) &&
           t.number(a, Col::Resource) == t.number(b, Col::Resource);
}

// The calendar day of ScheduleStart plus `after` days in DateFormat.
QString dayText(const ProgramState& s, int after)
{
    return s.showDate(std::floor(s.ScheduleStart) + after);
}

// The fields of one plan line: 1 .. 7 the fixed fields, 7 + k the units of day k, and
// one empty field after the last, so that the joined line ends with a comma. Only the
// fields that were filled are emptied between lines.
class PlanRowFields
{
public:
    explicit PlanRowFields(int days) : fields_(FixedFields + days + 1) {}

    QString& operator[](int field) { return fields_[field - 1]; }
    void setDay(int day, const QString& units)
    {
        fields_[FixedFields + day - 1] = units;
        filled_.push_back(day);
    }
    void writeLine(CsvFileWriter& file)
    {
        file.addLine(fields_);
        for (int day : filled_)
            fields_[FixedFields + day - 1].clear();
        filled_.clear();
    }

private:
    QStringList fields_;
    std::vector<int> filled_;
};

// Fields 1 to 7 of the line of table row `row`; false when the row names no job,
// operation or resource.
bool BuildPlanRowPrefix(const ProgramState& s, const GridTable& t, int row, QStringList& fixed)
{
    const int job = indexCell(t, row, Col::Job);
    const OperationRecord* op = operationAt(s, job, indexCell(t, row, Col::Op));
    const ResourceRecord* res = resourceAt(s, indexCell(t, row, Col::Resource));
    if (!op || !res)
        return false;
    const JobRecord& j = s.JobRecords[size_t(job)];
    fixed = {csvQuoted(j.JobID),
             csvQuoted(j.PartNumber),
             QString::number(op->TaskNum),
             csvQuoted(op->OpLabel),
             csvBare(res->ResID),
             QString::number(j.QtyUnits),
             csvBare(t.text(row, Col::Total))};
    return true;
}

QString planFile(const ProgramState& s, const char* name)
{
    return s.programFile(QString::fromLatin1(name));
}

// The plan file `name` written whole through `lines`, which is false for a row it cannot
// follow; a file that cannot be written gives the system's reason in error.
bool writePlanFile(const ProgramState& s, const char* name, QString* error,
                   const std::function<bool(CsvFileWriter&)>& lines)
{
    CsvFileWriter file(planFile(s, name));
    QString reason;
    const bool written = file.open(&reason) && lines(file) && file.commit(&reason);
    if (!written && error)
        *error = reason;
    return written;
}

// The day of a per-day row, 0 when it lies outside 1 .. DayCount.
int dayOf(const ProgramState& s, const GridTable& t, int row)
{
    const int day = indexCell(t, row, Col::Day);
    return day <= s.DayCount ? day : 0;
}

bool writePivotLines(const ProgramState& s, const GridTable& t, CsvFileWriter& file)
{
    PlanRowFields fields(s.DayCount);
    QStringList fixed;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (r == 0 || !sameGroup(t, r, r - 1)) {
            if (r > 0)
                fields.writeLine(file);
            if (!BuildPlanRowPrefix(s, t, r, fixed))
                return false;
            for (int f = 1; f <= FixedFields; ++f)
                fields[f] = fixed[f - 1];
        }
        const int day = dayOf(s, t, r);
        if (day == 0)
            return false;
        fields.setDay(day, csvBare(t.text(r, Col::Units)));
    }
    if (t.rowCount() > 0)
        fields.writeLine(file);
    return true;
}

bool writeNormalLines(const ProgramState& s, const GridTable& t, CsvFileWriter& file)
{
    QStringList line;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (r == 0 || !sameGroup(t, r, r - 1)) {
            if (r > 0)
                file.addLine(line);
            if (!BuildPlanRowPrefix(s, t, r, line))
                return false;
        }
        line << csvBare(t.text(r, Col::Units) + QStringLiteral("; ") + t.text(r, Col::FinishDate));
    }
    if (t.rowCount() > 0)
        file.addLine(line);
    return true;
}

// The header's fixed names followed by a date per day, each field followed by a comma.
QStringList dayHeader(const ProgramState& s, const QStringList& names)
{
    QStringList header = names;
    for (int k = 1; k <= s.DayCount; ++k)
        header << csvBare(dayText(s, k - 1));
    header << QString();
    return header;
}

void writeOldLines(const ProgramState& s, CsvFileWriter& file)
{
    namespace Day = ProductionPlanDayColumn;
    const GridTable& t = s.ProductionPlanDayTable;
    QStringList line;
    for (int r = 0; r < t.rowCount(); ++r) {
        line.clear();
        for (int c = Day::JobId; c < Day::count(s.DayCount) && c < t.columnCount(); ++c)
            line << csvBare(t.text(r, c));
        line << QString();
        file.addLine(line);
    }
}

} // namespace

bool CreateCSVReportPivot(ProgramState& s, QString* error)
{
    if (s.DayCount == 0 && !ComputeDayCount(s))
        return false;
    return writePlanFile(s, "ProdPlanPivot.csv", error, [&s](CsvFileWriter& file) {
        file.addLine(
            dayHeader(s, {QStringLiteral("JobID"), QStringLiteral("Part #"), QStringLiteral("Task #"),
                          QStringLiteral(" Task Name"), QStringLiteral("Res. ID"), QStringLiteral(" Job Qty"),
                          QStringLiteral(" Yield from Res.")}));
        return writePivotLines(s, s.ProductionPlanTable, file);
    });
}

bool CreateCSVReportNormalized(ProgramState& s, QString* error)
{
    return writePlanFile(s, "ProdPlanNormal.csv", error, [&s](CsvFileWriter& file) {
        file.addLine({QStringLiteral("Job ID"), QStringLiteral("Part #"), QStringLiteral("Task #"),
                      QStringLiteral("Task Desc"), QStringLiteral("Res. ID"), QStringLiteral("Tot Qty"),
                      QStringLiteral("Yield from Res."), QStringLiteral("Plan")});
        return writeNormalLines(s, s.ProductionPlanTable, file);
    });
}

void SaveProductionPlan(ProgramState& s, bool pivot)
{
    if (s.ProductionPlanTable.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("Production plan NOT available"));
        return;
    }
    bool written = false;
    QString reason;
    {
        BusyScope busy(s.dialogs());
        written = pivot ? CreateCSVReportPivot(s, &reason) : CreateCSVReportNormalized(s, &reason);
    }
    if (!written)
        s.dialogs().messageBox(QStringLiteral("Error in saving production plan in csv file") +
                               (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    else if (pivot)
        s.dialogs().messageBox(QStringLiteral("Open the file 'ProdPlanPivot.csv' for production plan."));
    else
        s.dialogs().messageBox(QStringLiteral("Open the file 'ProdPlanNormal.csv' for production plan."));
}

bool CreateCSVReport_OLD(ProgramState& s)
{
    if (!BuildProductionPlanArray(s))
        return false;
    CsvFileWriter file(planFile(s, "ProdPlan.csv"));
    if (!file.open())
        return false;
    file.addLine(dayHeader(s, {QStringLiteral("JobID"), QStringLiteral("Part #"), QStringLiteral("Task #"),
                               QStringLiteral(" Task Name"), QStringLiteral("Mc ID"),
                               QStringLiteral(" Total Qty"), QStringLiteral(" Qty from Res.")}));
    writeOldLines(s, file);
    return file.commit();
}

bool CreateExcelReports(ProgramState&)
{
    return false;
}
