/*
 * Writes and deletes the shift rows of one calendar in the Calendar table, finds calendars.db, and
 * reads the declared size of Cal_ID. WriteCalendarRows first picks the calendar's stored rows by
 * how Cal_Num reads. It then keeps those rows' other columns through KeptRowWriter, deletes them,
 * and inserts one row for each grid shift. FindCalendarsDatabase tries a path named in a list file
 * before a calendars.db in the program folder.
 */
#include "data/CalendarTableWriter.h"

#include "common/DateTime.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/InputDatabase.h"
#include "data/KeptRowWriter.h"
#include "data/PickedRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Used when the declared type of Cal_ID carries no "(n)" size.
constexpr int DefaultNameLength = 50;

const QString CalendarTable = QStringLiteral("Calendar");

// The rows of calendar `calNum` as the load reads them: those whose Cal_Num reads as that
// number ("007", 7.0 and the bytes of "7" are calendar 7 too).
bool pickCalendar(InputDatabase& db, int calNum, PickedRows& rows)
{
    return rows.pick(db, QStringLiteral("Cal_Num"),
                     [calNum](const QVariant& stored) { return leadingNumber(stored) == calNum; });
}

std::optional<QString> clockTime(const QVariant& cell)
{
    // The seconds are printed as zero-padded HH:MM:SS, so 30600 gives 8, 510 % 60 = 30 and 0,
    // which is "08:30:00".
    const std::optional<int> seconds = parseTimeOfDay(cellText(cell));
    if (!seconds)
        return std::nullopt;
    return QStringLiteral("%1:%2:%3")
        .arg(*seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(*seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(*seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> day(const QVariant& cell)
{
    if (!readsAsNumber(cell))
        return std::nullopt;
    const double d = leadingNumber(cell);
    // Only whole days from 1 to 7 pass: "3" gives 3, while 0 or 2.5 gives nullopt.
    if (d < 1 || d > 7 || d != std::floor(d))
        return std::nullopt;
    return int(d);
}

// A file of the folder whose name is `name` in any letter case.
QString fileInFolder(const QString& folder, const QString& name)
{
    // The name also serves as the entry filter. The exact case-insensitive compare then takes the
    // first match in name order.
    const QStringList found = QDir(folder).entryList({name}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : found)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(f);
    return QString();
}

} // namespace

bool WriteCalendarRows(InputDatabase& db, int calNum, const QString& name, const GridTable& shifts)
{
    // A shift written takes the other columns (a planner's own) of the calendar's stored
    // shift in its place, the stored shifts taken in the order they are stored.
    PickedRows stored(CalendarTable);
    KeptRowWriter rows(CalendarTable,
                       {QStringLiteral("Cal_ID"), QStringLiteral("Cal_Num"), QStringLiteral("Start_day"),
                        QStringLiteral("Start_time"), QStringLiteral("End_Day"), QStringLiteral("End_Time")});
    // The kept columns are read before the stored rows are deleted, which is what lets the inserts
    // below carry them over.
    if (!pickCalendar(db, calNum, stored) || !rows.readKept(db, {}, stored.where()) || !stored.deleteAll(db))
        return false;
    for (int r = 0; r < shifts.rowCount(); ++r) {
        const auto startDay = day(shifts.value(r, ShiftColumn::StartDay));
        const auto endDay = day(shifts.value(r, ShiftColumn::EndDay));
        const auto start = clockTime(shifts.value(r, ShiftColumn::StartTime));
        const auto end = clockTime(shifts.value(r, ShiftColumn::EndTime));
        // A shift whose day or time does not parse stops the write with false. By then the stored
        // rows are already deleted and the earlier shifts inserted.
        if (!startDay || !endDay || !start || !end)
            return false;
        // The values follow the field list, so `name` goes into Cal_ID and calNum into Cal_Num.
        if (!rows.insert(db, {}, {name, calNum, *startDay, *start, *endDay, *end}))
            return false;
    }
    return true;
}

bool DeleteCalendarRows(InputDatabase& db, int calNum)
{
    PickedRows stored(CalendarTable);
    return pickCalendar(db, calNum, stored) && stored.deleteAll(db);
}

std::optional<QString> FindCalendarsDatabase(const QString& programFolder)
{
    QString named;
    // The list files are tried in this order, and the first one found ends the search even if it
    // cannot be opened. The second line is used when there is one, otherwise the first.
    for (const char* nameFile : {"AccessInputfiles.txt", "ExcelInputfiles.txt", "AccessDataFile.txt"}) {
        const QString path = fileInFolder(programFolder, QLatin1String(nameFile));
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            named = in.readLine();
            if (!in.atEnd())
                named = in.readLine();
        }
        named = named.trimmed();
        break;
    }
    // Only a regular file called calendars.db is ever opened, by its name.
    const QFileInfo info(named);
    // A named path is used only if it is a regular file whose name equals CalendarsDatabaseName in
    // any letter case. Otherwise the program folder is searched.
    if (!named.isEmpty() && info.isFile() &&
        info.fileName().compare(CalendarsDatabaseName, Qt::CaseInsensitive) == 0)
        return info.absoluteFilePath();
    const QString local = fileInFolder(programFolder, CalendarsDatabaseName);
    if (!local.isEmpty() && QFileInfo(local).isFile())
        return local;
    return std::nullopt;
}

std::optional<int> CalendarNameMaxLength(InputDatabase& db)
{
    const auto columns = db.select(QStringLiteral("PRAGMA table_info(Calendar)"));
    if (!columns || columns->isEmpty())
        return std::nullopt;
    // The pattern captures digits inside parentheses. A type of "VARCHAR(60)" gives 60, and "TEXT"
    // falls back to 50.
    static const QRegularExpression size(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
    for (int r = 0; r < columns->rowCount(); ++r) {
        if (columns->value(r, QStringLiteral("name"))
                .toString()
                .compare(QStringLiteral("Cal_ID"), Qt::CaseInsensitive) != 0)
            continue;
        const auto m = size.match(columns->value(r, QStringLiteral("type")).toString());
        return m.hasMatch() ? m.captured(1).toInt() : DefaultNameLength;
    }
    return std::nullopt;
}
