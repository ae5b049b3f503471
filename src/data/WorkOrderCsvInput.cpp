/*
 * Loads jobs.csv and tasks.csv into the input tables. Two static column lists drive both the check
 * for required columns and the typing of each field. Each file's rows become a RecordSet that is
 * typed, filtered and ordered the way the database would deliver it, and both record sets go to
 * ReadJobsAndTasks, which fills the tables. Every failure shows its own message followed by the
 * common CsvFailure text.
 */
#include "data/WorkOrderCsvInput.h"

#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/WorkOrderReader.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Selects the conversion that typedValue applies to a field.
enum class Kind { Text, Number, Date, Select };

struct Column
{
    const char* name;
    Kind kind;
    // Revenue is the only optional column, so its absence does not stop the load.
    bool required = true;
};

const std::vector<Column>& jobColumns()
{
    // The list order is the order in which firstMissingColumn reports a missing column.
    static const std::vector<Column> columns{
        {"Job_Name", Kind::Text},      {"Job_ID", Kind::Text},          {"Select", Kind::Select},
        {"Priority", Kind::Number},    {"Penalty", Kind::Number},       {"Release_Date", Kind::Date},
        {"Due_Date", Kind::Date},      {"Qty", Kind::Number},           {"Demand", Kind::Number},
        {"Customer_Name", Kind::Text}, {"Job_Type", Kind::Text},        {"Job_Description", Kind::Text},
        {"Sales_Order", Kind::Text},   {"Revenue", Kind::Number, false}};
    return columns;
}

const std::vector<Column>& taskColumns()
{
    static const std::vector<Column> columns{
        {"Job_ID", Kind::Text},        {"Task_Num", Kind::Number},      {"Task_Description", Kind::Text},
        {"SetupTime", Kind::Number},   {"CycleTime", Kind::Number},     {"QtyForSetup", Kind::Number},
        {"Preceded_By", Kind::Text},   {"External_Preced", Kind::Text}, {"ResRqmts", Kind::Text},
        {"BatchSize", Kind::Number},   {"BatchType", Kind::Number},     {"ESTime", Kind::Date},
        {"SameResource", Kind::Number}};
    return columns;
}

const Column* knownColumn(const std::vector<Column>& columns, const QString& header)
{
    // The header is trimmed and compared case-insensitively; the first matching entry wins.
    for (const Column& c : columns)
        if (header.trimmed().compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The first required column the file lacks; nullptr when it has them all.
const Column* firstMissingColumn(const CsvTable& table, const std::vector<Column>& columns)
{
    for (const Column& c : columns)
        if (c.required && !table.hasColumn(QLatin1String(c.name)))
            return &c;
    return nullptr;
}

// The rows of a file (counted from 1 after the header) that hold something but no
// Job_ID, as "<file> row <n>": they are not loaded. A row of empty fields holds nothing
// and is passed over without a word.
QStringList rowsWithoutId(const CsvTable& table, const char* fileName)
{
    const int idColumn = table.column(QStringLiteral("Job_ID"));
    QStringList lines;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const QStringList& fields = table.rows[r];
        // Row numbers count from 1 after the header line.
        if (isBlankText(fields.value(idColumn)) && !std::all_of(fields.begin(), fields.end(), isBlankText))
            lines << QStringLiteral("%1 row %2").arg(QLatin1String(fileName)).arg(r + 1);
    }
    return lines;
}

// One CSV text as the value a typed table field would hold.
QVariant typedValue(const QString& text, Kind kind, bool dayFirst)
{
    // A field of blanks only becomes a null value, as an empty database cell would.
    if (text.trimmed().isEmpty())
        return QVariant();
    switch (kind) {
    case Kind::Number:
        // Text that does not read as a number is kept as text, so the later checks can name it.
        return readsAsNumber(text) ? QVariant(text.trimmed().toDouble()) : QVariant(text);
    case Kind::Select:
        // 1 and -1 both mean selected.
        return readsAsNumber(text) ? QVariant(-std::abs(text.trimmed().toDouble())) : QVariant(text);
    case Kind::Date:
        if (auto d = parseDateTime(text, dayFirst))
            return QVariant(fromSerial(*d));
        return QVariant(text);
    case Kind::Text:
        break;
    }
    return QVariant(text);
}

RecordSet typedRecords(const CsvTable& table, const std::vector<Column>& columns, bool dayFirst, bool byTask)
{
    QStringList names;
    std::vector<const Column*> known;
    for (const QString& header : table.header) {
        const Column* c = knownColumn(columns, header);
        known.push_back(c);
        // Known columns take their list name, whatever case the file used; any other header is
        // kept, trimmed.
        names << (c ? QString::fromLatin1(c->name) : header.trimmed());
    }
    const int idColumn = table.column(QStringLiteral("Job_ID"));
    // Without a Job_ID column, the names are returned with no rows.
    if (idColumn < 0)
        return RecordSet(names, {});
    std::vector<QVector<QVariant>> rows;
    for (const QStringList& fields : table.rows) {
        if (isBlankText(fields.value(idColumn)))
            continue;
        // A row shorter than the header gets empty text, and so null values, for its missing
        // fields; fields past the header are dropped.
        QVector<QVariant> row(names.size());
        for (int i = 0; i < names.size(); ++i)
            row[i] = known[size_t(i)] ? typedValue(fields.value(i), known[size_t(i)]->kind, dayFirst)
                                      : QVariant(fields.value(i));
        rows.push_back(std::move(row));
    }

    const int taskColumn = byTask ? names.indexOf(QStringLiteral("Task_Num")) : -1;
    // Job_ID is compared as case-sensitive text; the sort is stable, so rows with equal keys keep
    // their file order.
    std::stable_sort(rows.begin(), rows.end(), [&](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        const int byId = cellText(a[idColumn]).compare(cellText(b[idColumn]));
        if (byId != 0 || taskColumn < 0)
            return byId < 0;
        return leadingNumber(a[taskColumn]) < leadingNumber(b[taskColumn]);
    });
    return RecordSet(names, std::move(rows));
}

const QString CsvFailure = QStringLiteral("Error in reading CSV files");

} // namespace

RecordSet jobsCsvRecords(const CsvTable& jobs, bool dayFirst)
{
    return typedRecords(jobs, jobColumns(), dayFirst, false);
}

RecordSet tasksCsvRecords(const CsvTable& tasks, bool dayFirst)
{
    return typedRecords(tasks, taskColumns(), dayFirst, true);
}

// The column whose lack keeps the two files from being read, naming the file; empty when
// there is none.
QString fileFault(const CsvTable& jobs, const CsvTable& tasks)
{
    const QString missing = QStringLiteral("Error: The file %1 has no column %2");
    if (const Column* c = firstMissingColumn(jobs, jobColumns()))
        return missing.arg(QLatin1String(JobsCsvFileName), QLatin1String(c->name));
    if (const Column* c = firstMissingColumn(tasks, taskColumns()))
        return missing.arg(QLatin1String(TasksCsvFileName), QLatin1String(c->name));
    return QString();
}

bool LoadCsvIntoInputGrids(ProgramState& s, const CsvTable& jobs, const CsvTable& tasks)
{
    if (const QString fault = fileFault(jobs, tasks); !fault.isEmpty()) {
        s.dialogs().messageBox(fault);
        s.dialogs().messageBox(CsvFailure);
        return false;
    }
    const RecordSet jobRows = jobsCsvRecords(jobs, s.DayFirstDates);
    const RecordSet taskRows = tasksCsvRecords(tasks, s.DayFirstDates);
    // The rows without an ID go to ReadJobsAndTasks, which names them.
    const QStringList leftOut = rowsWithoutId(jobs, JobsCsvFileName) + rowsWithoutId(tasks, TasksCsvFileName);
    if (!ReadJobsAndTasks(s, jobRows, taskRows, leftOut)) {
        s.dialogs().messageBox(CsvFailure);
        return false;
    }
    // The link table is cut to zero rows while keeping its column count.
    s.JobLinkTable.redim(0, JobLinkColumn::Count, false);
    s.InputCollected = TruthTrue;
    return true;
}

bool ReadCsvInputFiles(ProgramState& s)
{
    // The folder is checked before either file is opened.
    if (!QDir(s.programFolder()).isReadable()) {
        s.dialogs().messageBox(QStringLiteral("Failure to open required connection for reading CSV files"));
        return false;
    }
    auto read = [&](const char* name) -> std::optional<CsvTable> {
        CsvFileError error;
        auto table = readCsvFile(s.programFile(QLatin1String(name)), &error);
        if (!table)
            s.dialogs().messageBox(QString::number(error.number) + QStringLiteral(" - ") + error.description +
                                   u'\n' + QStringLiteral("Error in reading the file ") +
                                   QLatin1String(name));
        return table;
    };
    auto jobs = read(JobsCsvFileName);
    if (!jobs)
        return false;
    // tasks.csv is read only after jobs.csv has been read.
    auto tasks = read(TasksCsvFileName);
    if (!tasks)
        return false;
    return LoadCsvIntoInputGrids(s, *jobs, *tasks);
}
