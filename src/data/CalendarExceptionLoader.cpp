#include "data/CalendarExceptionLoader.h"

#include "common/Dialogs.h"
#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/ExceptionPatternNames.h"
#include "data/InputDatabase.h"
#include "data/StoredTextReading.h"

#include <QHash>
#include <cmath>

namespace {

const QString Crlf = QStringLiteral("\r\n");

// Texts of one pattern's check messages.
struct PeriodMessages
{
    QString improperDate; // followed by "Improper date in ..."
    QString exceeds;      // followed by "<start> exceeds <end>"
    QString rows;         // the rows read, as the line naming the bad one calls them
    QString dropped;      // what the failure costs
};

// The line that names the period row a check refused and what the refusal drops.
QString refusedRow(const PeriodMessages& msg, int k)
{
    return Crlf + QStringLiteral("Row %1 of %2 (in start order); %3").arg(k).arg(msg.rows, msg.dropped);
}

// A period check failed; its message has been shown.
struct PeriodCheckFailed
{
};

RecordSet selectRows(ProgramState& s, const QString& sql, const QVariantList& values = {})
{
    if (!s.InputDbConnection)
        throw DataReadError("no input database");
    return s.InputDbConnection->selectOrThrow(sql, values);
}

// Reads positions 1 (start), 2 (end) and 3 (on/off) of every row into the pattern.
void readPeriods(ProgramState& s, const RecordSet& rows, ExceptionPatternRecord& p, const PeriodMessages& msg)
{
    const int n = rows.rowCount();
    p.PeriodStart.assign(std::size_t(n) + 1, 0.0);
    p.PeriodEnd.assign(std::size_t(n) + 1, 0.0);
    p.PeriodOnOff.assign(std::size_t(n) + 1, 0);
    for (int k = 1; k <= n; ++k) {
        const QVariant& startCell = rows.value(k - 1, 1);
        const QVariant& endCell = rows.value(k - 1, 2);
        const auto start = cellDate(startCell, false);
        const auto end = cellDate(endCell, false);
        if (!start || !end) {
            s.dialogs().messageBox(msg.improperDate + Crlf + QStringLiteral("Improper date in ") +
                                   cellText(startCell) + QStringLiteral(" or ") + cellText(endCell) +
                                   refusedRow(msg, k));
            throw PeriodCheckFailed{};
        }
        if (*start > *end) {
            s.dialogs().messageBox(msg.exceeds + Crlf + s.showDateTime(*start).trimmed() +
                                   QStringLiteral(" exceeds ") + s.showDateTime(*end).trimmed() +
                                   refusedRow(msg, k));
            throw PeriodCheckFailed{};
        }
        p.PeriodStart[k] = *start;
        p.PeriodEnd[k] = *end;
        p.PeriodOnOff[k] =
            static_cast<std::uint8_t>(std::abs(leadingNumber(rows.value(k - 1, 3))) != 0.0 ? 1 : 0);
    }
}

void clearPeriods(ExceptionPatternRecord& p)
{
    p.PeriodStart.assign(1, 0.0);
    p.PeriodEnd.assign(1, 0.0);
    p.PeriodOnOff.assign(1, 0);
}

bool validateShopExceptions(ProgramState& s, const RecordSet& shop)
{
    ExceptionPatternRecord& p = s.ExceptionPatterns[0];
    if (shop.isEmpty())
        return false;
    const QString title = QStringLiteral("Error in shop level exception periods:");
    const QString dropped = QStringLiteral("no shop exception period is applied.");
    try {
        readPeriods(s, shop, p, {title, title, QStringLiteral("CalExcep_periodsShop"), dropped});
    } catch (const PeriodCheckFailed&) {
        return false;
    } catch (const DataReadError&) {
        s.dialogs().messageBox(title + Crlf +
                               QStringLiteral("CalExcep_periodsShop needs a start, an end and an on "
                                              "or off value in every row; ") +
                               dropped);
        return false;
    }
    return true;
}

void allResourcesPool(ProgramState& s)
{
    ExceptionPatternRecord& shop = s.ExceptionPatterns[0];
    const int resources = s.ResourceTable.rowCount();
    shop.PatternResources.assign(1, resources);
    for (int r = 1; r <= resources; ++r)
        shop.PatternResources.push_back(r);
}

void initializeCalendarExceptions(ProgramState& s, const RecordSet& shop)
{
    s.ExceptionPatternCount = 0;
    s.ExceptionPatterns.assign(1, ExceptionPatternRecord{});
    ExceptionPatternRecord& p = s.ExceptionPatterns[0];
    clearPeriods(p);
    if (!validateShopExceptions(s, shop))
        clearPeriods(s.ExceptionPatterns[0]);
    allResourcesPool(s);
    s.ExceptionPatterns[0].PatternName = QStringLiteral("Pattern 0");
}

// The index of the last ResourceTable row holding the ID (exact match), 0 when none.
int resourceIndexOf(const ProgramState& s, const QString& id)
{
    int found = 0;
    for (int r = 0; r < s.ResourceTable.rowCount(); ++r)
        if (s.ResourceTable.text(r, ResourceColumn::Id) == id)
            found = r + 1;
    return found;
}

bool validateWorkerPattern(ProgramState& s, int index, const QString& name, const RecordSet& resources,
                           const RecordSet& periods)
{
    ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(index)];
    p.PatternName = name;
    p.PatternResources.assign(1, 0);
    p.PatternResourceIDs = QStringList{QString()};
    clearPeriods(p);
    for (int r = 0; r < resources.rowCount(); ++r) {
        const QString id = cellText(resources.value(r, QStringLiteral("MC_ID")));
        const int resource = resourceIndexOf(s, id);
        if (resource == 0)
            continue;
        p.PatternResources.push_back(resource);
        p.PatternResourceIDs << id;
    }
    p.PatternResources[0] = static_cast<int>(p.PatternResources.size()) - 1;
    if (periods.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("Warning for calendar exception ") + name + Crlf +
                               QStringLiteral("No exception intervals specified"));
        return true;
    }
    try {
        readPeriods(s, periods, p,
                    {QStringLiteral("Error in exception periods for ") + name + QLatin1Char(':'),
                     QStringLiteral("Error in calendar exception ") + name + QLatin1Char(':'),
                     QStringLiteral("the periods of ") + name,
                     QStringLiteral("no worker exception pattern is applied.")});
    } catch (const PeriodCheckFailed&) {
        return false;
    }
    return true;
}

void buildPool(ProgramState& s)
{
    const int resources = s.ResourceTable.rowCount();
    std::vector<bool> listed(std::size_t(resources) + 1, false);
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i)
        for (std::size_t a = 1; a < s.ExceptionPatterns[i].PatternResources.size(); ++a) {
            const int r = s.ExceptionPatterns[i].PatternResources[a];
            if (r >= 1 && r <= resources)
                listed[std::size_t(r)] = true;
        }
    std::vector<int>& pool = s.ExceptionPatterns[0].PatternResources;
    pool.assign(1, 0);
    for (int r = 1; r <= resources; ++r)
        if (!listed[std::size_t(r)])
            pool.push_back(r);
    pool[0] = static_cast<int>(pool.size()) - 1;
}

// Keeps only the shop pattern, with every resource in its pool.
void dropWorkerPatterns(ProgramState& s)
{
    s.ExceptionPatterns.resize(1);
    s.ExceptionPatternCount = 0;
    allResourcesPool(s);
}

// The rows of each worker pattern in a table of its resources or periods, by the name they
// read as, in the order of the table's rows.
using RowsOfPattern = QHash<QString, std::vector<int>>;

RowsOfPattern rowsOfEachPattern(const RecordSet& rows)
{
    RowsOfPattern out;
    for (int r = 0; r < rows.rowCount(); ++r)
        if (const std::optional<QString> name = patternNameOf(rows.value(r, QStringLiteral("CalExcep_name"))))
            out[*name].push_back(r);
    return out;
}

// The rows of the pattern `name`; none for a pattern stored without a name.
RecordSet rowsOf(const RecordSet& table, const RowsOfPattern& rows, const QString& name)
{
    if (name.isNull())
        return table.rowsAt({});
    return table.rowsAt(rows.value(name));
}

// The forms `name` is stored in, in name order: the bytes of each text of CalExcepWorkers
// that reads as it. Empty when they cannot be read.
QStringList storedForms(ProgramState& s, const QString& name)
{
    const auto rows = s.InputDbConnection->select(QStringLiteral(
        "SELECT DISTINCT CAST(CalExcep_name AS BLOB) FROM CalExcepWorkers WHERE typeof(CalExcep_name) = "
        "'text' ORDER BY CalExcep_name"));
    QStringList forms;
    for (int r = 0; rows && r < rows->rowCount(); ++r) {
        const QByteArray bytes = rows->value(r, 0).toByteArray();
        if (textOfStoredBytes(bytes, s.InputDbConnection->textEncoding()) == name)
            forms << QString::fromLatin1(bytes.toHex().toUpper());
    }
    forms.removeDuplicates();
    return forms;
}

// One warning for the patterns CalExcepWorkers names more than once (`repeated`, in name
// order; `rowsOfName` counts the rows of each name): each was loaded from its first row. A
// name beyond plain ASCII may be stored in more than one form (in UTF-8 and in a legacy code
// page), which the warning then shows.
void warnRepeatedNames(ProgramState& s, const QStringList& repeated, const QHash<QString, int>& rowsOfName)
{
    if (repeated.isEmpty())
        return;
    QStringList lines;
    for (const QString& name : repeated)
        appendListed(lines, [&] {
            QString line = QStringLiteral("\"%1\": %2 rows").arg(shownText(name)).arg(rowsOfName.value(name));
            const QStringList forms = isPlainAscii(name) ? QStringList() : storedForms(s, name);
            if (forms.size() > 1)
                line += QStringLiteral(", stored as ") + forms.join(QStringLiteral(" and "));
            return line;
        });
    s.dialogs().messageBox(listMessage(QStringLiteral("Warning: these worker patterns are named in more than "
                                                      "one row of CalExcepWorkers; each is loaded from its "
                                                      "first row:"),
                                       lines));
}

// `resources` and `periods` hold the whole tables, in MC_ID and in Start_time order: a
// pattern's rows are those that read as its name, in that order, as a query by the name
// would give them where the name is stored as its UTF-8. A row of CalExcepWorkers whose
// name reads as an earlier row's names the same pattern, with the same rows: it is passed
// over and named, so that no save writes the pattern's rows twice.
int loadWorkerPatterns(ProgramState& s, const RecordSet& workers, const RecordSet& resources,
                       const RecordSet& periods)
{
    const RowsOfPattern resourcesOf = rowsOfEachPattern(resources), periodsOf = rowsOfEachPattern(periods);
    const int count = workers.rowCount();
    s.ExceptionPatterns.resize(std::size_t(count) + 1);
    QHash<QString, int> rowsOfName;
    QStringList repeated;
    int i = 0;
    for (int row = 0; row < count; ++row) {
        const QString name = cellText(workers.value(row, QStringLiteral("CalExcep_name")));
        if (!name.isNull() && ++rowsOfName[name] > 1) {
            if (rowsOfName[name] == 2)
                repeated << name;
            continue;
        }
        ++i;
        const RecordSet ownResources = rowsOf(resources, resourcesOf, name);
        const RecordSet ownPeriods = rowsOf(periods, periodsOf, name);
        ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(i)];
        p.Activated = cellIsTrue(workers.value(row, QStringLiteral("Activated"))) ? TruthTrue : TruthFalse;
        if (ownResources.isEmpty() || ownPeriods.isEmpty())
            p.Activated = TruthFalse;
        if (!validateWorkerPattern(s, i, name, ownResources, ownPeriods))
            return 0;
    }
    warnRepeatedNames(s, repeated, rowsOfName);
    return i;
}

} // namespace

bool LoadCalendarExceptions(ProgramState& s)
{
    RecordSet shop;
    try {
        shop = selectRows(s, QStringLiteral("SELECT * FROM CalExcep_periodsShop ORDER BY Start_time"));
    } catch (const DataReadError&) {
        // Nothing may keep resource indices of an earlier load.
        s.ExceptionPatterns.assign(1, ExceptionPatternRecord{});
        clearPeriods(s.ExceptionPatterns[0]);
        s.ExceptionPatterns[0].PatternName = QStringLiteral("Pattern 0");
        dropWorkerPatterns(s);
        return false;
    }
    initializeCalendarExceptions(s, shop);
    try {
        RecordSet workers =
            selectRows(s, QStringLiteral("SELECT * FROM CalExcepWorkers ORDER BY CalExcep_name"));
        if (workers.isEmpty())
            return false;
        const RecordSet resources =
            selectRows(s, QStringLiteral("SELECT * FROM CalExcep_McListWorkers ORDER BY MC_ID"));
        if (resources.isEmpty())
            return false;
        const RecordSet periods =
            selectRows(s, QStringLiteral("SELECT * FROM CalExcep_periodsWorkers ORDER BY Start_time"));
        if (periods.isEmpty())
            return false;
        const int loaded = loadWorkerPatterns(s, workers, resources, periods);
        if (loaded == 0) {
            dropWorkerPatterns(s);
            return false;
        }
        s.ExceptionPatternCount = loaded;
        s.ExceptionPatterns.resize(std::size_t(loaded) + 1);
        buildPool(s);
    } catch (const DataReadError&) {
        dropWorkerPatterns(s);
        return false;
    }
    return true;
}

void ResolvePatternResources(ProgramState& s)
{
    if (s.ExceptionPatterns.empty())
        return;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (p.PatternResourceIDs.size() != static_cast<qsizetype>(p.PatternResources.size())) {
            // Changed without its IDs: keep the indices that still name a resource.
            std::vector<int> valid{0};
            for (std::size_t a = 1; a < p.PatternResources.size(); ++a)
                if (p.PatternResources[a] >= 1 && p.PatternResources[a] <= s.ResourceTable.rowCount())
                    valid.push_back(p.PatternResources[a]);
            valid[0] = static_cast<int>(valid.size()) - 1;
            p.PatternResources = std::move(valid);
            continue;
        }
        QStringList ids{QString()};
        std::vector<int> indices{0};
        for (int a = 1; a < p.PatternResourceIDs.size(); ++a) {
            const int resource = resourceIndexOf(s, p.PatternResourceIDs[a]);
            if (resource == 0)
                continue;
            ids << p.PatternResourceIDs[a];
            indices.push_back(resource);
        }
        indices[0] = static_cast<int>(indices.size()) - 1;
        p.PatternResources = std::move(indices);
        p.PatternResourceIDs = std::move(ids);
    }
    buildPool(s);
}
