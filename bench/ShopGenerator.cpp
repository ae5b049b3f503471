/*
 * Writes a seeded synthetic shop into a fresh SQLite file. GenerateShopDatabase checks the sizes
 * and the start, runs the schema script, then fills options, calendars, resources and groups,
 * calendar exceptions, setup times and work orders inside one transaction that is committed only
 * when nothing failed. Writer keeps the first error, and row() does nothing once one is set, so
 * the fill steps run unchecked and the error is read once at the end. Every random choice comes
 * from one Draw in a fixed call order, and Layout decides which resources are workers and which
 * groups hold machines.
 */
#include "ShopGenerator.h"

#include "common/DateTime.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

// A named connection, so the default connection is left alone; it is removed when generation ends.
const QString Connection = QStringLiteral("corvane_shop_generator");

// Draws from the engine's raw output, so the file is the same on every standard library.
class Draw
{
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    // Inclusive range taken by modulo of the raw 64-bit output rather than a std distribution,
    // whose algorithm varies between libraries; high must not be below low.
    int between(int low, int high) { return low + int(engine_() % std::uint64_t(high - low + 1)); }
    // Draws a whole number of 10^-decimals steps above low, so real(0.2, 3.0, 2) gives 0.2 plus
    // some hundredths.
    double real(double low, double high, int decimals)
    {
        const int steps = int(std::pow(10, decimals));
        return low + double(between(0, int((high - low) * steps))) / steps;
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937_64 engine_;
};

class Writer
{
public:
    explicit Writer(QSqlDatabase db) : db_(std::move(db)) {}
    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // A statement ends at a line whose trimmed text ends in ';', so a ';' inside a line does not
    // split it; whole-line '--' comments are dropped.
    bool script(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(QStringLiteral("cannot read ") + path);
        QTextStream in(&f);
        QString statement;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                if (!exec(statement))
                    return false;
                statement.clear();
            }
        }
        return true;
    }

    bool exec(const QString& sql)
    {
        QSqlQuery q(db_);
        return q.exec(sql) || fail(q.lastError().text());
    }

    // Prepares the insert of `fields` into `table`; rows follow through row().
    bool begin(const QString& table, const QStringList& fields)
    {
        // Field names are double-quoted as SQL identifiers, each with one placeholder: fields a
        // and b in T give INSERT INTO T ("a","b") VALUES (?,?).
        QStringList quoted, marks;
        for (const QString& f : fields) {
            quoted << QLatin1Char('"') + f + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
        insert_ = QSqlQuery(db_);
        return insert_.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, quoted.join(u','), marks.join(u','))) ||
               fail(insert_.lastError().text());
    }

    bool row(const QVariantList& values)
    {
        // Once any step has failed, rows are skipped, so the first error stays the one reported.
        if (!ok())
            return false;
        // Values are bound by position, so they must follow the order of the fields given to
        // begin().
        for (int i = 0; i < values.size(); ++i)
            insert_.bindValue(i, values[i]);
        return insert_.exec() || fail(insert_.lastError().text());
    }

private:
    bool fail(const QString& message)
    {
        if (error_.isEmpty())
            error_ = message;
        return false;
    }

    QSqlDatabase db_;
    QSqlQuery insert_;
    QString error_;
};

QString partName(int p)
{
    // Zero-padded to three digits, so part 7 is P-007; the ids below pad the same way: G07, M0007,
    // W0007.
    return QStringLiteral("P-%1").arg(p, 3, 10, QLatin1Char('0'));
}
QString groupId(int g)
{
    return QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0'));
}
QString stageName(int g)
{
    return QStringLiteral("Stage %1").arg(g, 2, 10, QLatin1Char('0'));
}
QString resourceId(int r, bool worker)
{
    return (worker ? QStringLiteral("W%1") : QStringLiteral("M%1")).arg(r, 4, 10, QLatin1Char('0'));
}

struct Layout
{
    int machines = 0;
    int workers = 0;
    int machineGroups = 0; // groups 1..machineGroups hold machines; the last holds the workers
};

Layout layoutOf(const ShopSize& size)
{
    Layout l;
    // Fewer than four resources are all machines; otherwise a fifth, at least one, are workers: 20
    // resources give 4 workers and 16 machines.
    l.workers = size.resources >= 4 ? std::max(1, size.resources / 5) : 0;
    l.machines = size.resources - l.workers;
    // With workers and more than one group, the last group is theirs, so 6 groups leave 5 for
    // machines; with one group, machines and workers share it.
    l.machineGroups = l.workers > 0 && size.groups > 1 ? size.groups - 1 : size.groups;
    return l;
}

void writeOptions(Writer& w, const ShopSize& size)
{
    w.begin(QStringLiteral("General_options"), {"Option_Num", "Option_Name", "Option_Value"});
    // Stored as options 1 to 14 in this order, with generic names; the third is the horizon in
    // weeks, and the empty QVariant is stored as NULL.
    const QVariantList values{1, 60, size.horizonWeeks, 45, 15, 0, 0, 1, 0, QVariant(), 1, 0, 0.25, 500};
    for (int i = 0; i < values.size(); ++i)
        w.row({i + 1, QStringLiteral("Option %1").arg(i + 1), values[i]});
}

QString clockText(int second)
{
    // Hours are not wrapped at 24; 3661 seconds is 01:01:01.
    return QStringLiteral("%1:%2:%3")
        .arg(second / 3600, 2, 10, QLatin1Char('0'))
        .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(second % 60, 2, 10, QLatin1Char('0'));
}

// Calendar 2 + c: the week's shifts spread over the seven days, each day cut into equal
// slots whose first half is worked; calendar c starts its shifts c - 1 seconds into the slot.
void writeDenseCalendar(Writer& w, const ShopSize& size, int c)
{
    const QString name = QStringLiteral("Dense %1").arg(c);
    for (int day = 1; day <= 7; ++day) {
        // The remainder goes one each to the first days: 5000 shifts give 714 a day, plus one on
        // days 1 and 2.
        const int shifts = size.shiftsPerWeek / 7 + (day <= size.shiftsPerWeek % 7 ? 1 : 0);
        if (shifts < 1)
            continue;
        // Integer slot: 715 shifts give 120-second slots, of which 60 seconds are worked.
        const int slot = int(SecondsPerDay) / shifts;
        // The offset stays below half a slot, so a shifted shift still ends inside its slot.
        const int offset = (c - 1) % std::max(1, slot / 2);
        for (int i = 0; i < shifts; ++i) {
            const int from = i * slot + offset;
            // Cal_Num 2 + c is the number machineCalendar hands out; every shift starts and ends
            // on the same day.
            w.row({name, 2 + c, day, clockText(from), day, clockText(from + std::max(1, slot / 2))});
        }
    }
}

void writeCalendars(Writer& w, const ShopSize& size)
{
    w.begin(QStringLiteral("Calendar"),
            {"Cal_ID", "Cal_Num", "Start_day", "Start_time", "End_Day", "End_Time"});
    for (int day = 1; day <= 5; ++day) {
        w.row({QStringLiteral("Two shifts"), 1, day, QStringLiteral("06:00:00"), day,
               QStringLiteral("14:00:00")});
        w.row({QStringLiteral("Two shifts"), 1, day, QStringLiteral("14:00:00"), day,
               QStringLiteral("22:00:00")});
    }
    for (int day = 1; day <= 5; ++day)
        w.row({QStringLiteral("Day shift"), 2, day, QStringLiteral("07:00:00"), day,
               QStringLiteral("15:30:00")});
    for (int c = 1; c <= size.denseCalendars; ++c)
        writeDenseCalendar(w, size, c);
}

// Machines walk the two-shift calendar, or the dense calendars in turn; workers the day shift.
int machineCalendar(const ShopSize& size, int r, bool worker)
{
    if (worker)
        return 2;
    // Dense calendars are dealt round robin: with two, machines 1, 2 and 3 get calendars 3, 4 and
    // 3.
    return size.denseCalendars > 0 ? 3 + (r - 1) % size.denseCalendars : 1;
}

void writeResources(Writer& w, const ShopSize& size, const Layout& l, Draw& d)
{
    w.begin(QStringLiteral("Resources"),
            {"Resource_Name", "Resource_ID", "Calendar", "Capacity", "Seq_Num", "Bottleneck"});
    for (int r = 1; r <= size.resources; ++r) {
        const bool worker = r > l.machines;
        w.row({(worker ? QStringLiteral("Worker %1") : QStringLiteral("Machine %1")).arg(r),
               resourceId(r, worker), machineCalendar(size, r, worker), 1, r, 0});
    }
    w.begin(QStringLiteral("Groups"), {"Group_Description", "Group_ID", "Bottleneck"});
    for (int g = 1; g <= size.groups; ++g)
        w.row({stageName(g), groupId(g), 0});
    w.begin(QStringLiteral("Resource_Group"), {"Resource_ID", "Group_ID", "Preference"});
    for (int r = 1; r <= l.machines; ++r) {
        // Machines are dealt round robin over the machine groups: with 5 groups, machine 7 goes to
        // G02.
        const int g = (r - 1) % l.machineGroups + 1;
        w.row({resourceId(r, false), groupId(g), d.between(1, 3)});
        // Every fourth machine can stand in for the next stage as well.
        if (r % 4 == 0 && l.machineGroups > 1)
            w.row({resourceId(r, false), groupId(g % l.machineGroups + 1), 0});
    }
    // Every worker joins the last group, with preference 1 or 2.
    for (int r = l.machines + 1; r <= size.resources; ++r)
        w.row({resourceId(r, true), groupId(size.groups), d.between(1, 2)});
}

void writeExceptions(Writer& w, const Layout& l, DateSerial start)
{
    // A shop holiday on the Monday of the third week, and a Saturday shift worked in the second.
    w.begin(QStringLiteral("CalExcep_periodsShop"), {"Start_time", "End_time", "On_or_off"});
    // Day serials: floor(start) is the start day's midnight, so this is day 14 from 00:00 to 23:59
    // (1439/1440 of a day), then day 12 from 07:00 to 15:30.
    w.row({isoText(std::floor(start) + 14), isoText(std::floor(start) + 14 + 1439.0 / 1440), 0});
    w.row({isoText(std::floor(start) + 12 + 7.0 / 24), isoText(std::floor(start) + 12 + 15.5 / 24), -1});
    if (l.workers == 0)
        return;
    // A two-week vacation for the first workers, one after the other; one more pattern is kept switched off.
    const int vacations = std::min(3, l.workers);
    w.begin(QStringLiteral("CalExcepWorkers"), {"CalExcep_name", "Activated"});
    // Writes vacations + 1 patterns, and only the last has Activated 0: three workers or more give
    // four patterns.
    for (int v = 0; v <= vacations; ++v)
        w.row({QStringLiteral("Vacation %1").arg(v + 1), v < vacations ? -1 : 0});
    w.begin(QStringLiteral("CalExcep_McListWorkers"), {"CalExcep_name", "MC_ID"});
    for (int v = 0; v <= vacations; ++v)
        w.row({QStringLiteral("Vacation %1").arg(v + 1), resourceId(l.machines + 1 + v % l.workers, true)});
    w.begin(QStringLiteral("CalExcep_periodsWorkers"),
            {"CalExcep_name", "Start_time", "End_time", "On_or_off"});
    for (int v = 0; v <= vacations; ++v) {
        // Each starts a week after the one before, on days 7, 14, 21 and so on, and lasts just
        // under 14 days.
        const double from = std::floor(start) + 7.0 * (v + 1);
        w.row({QStringLiteral("Vacation %1").arg(v + 1), isoText(from), isoText(from + 13.999), 0});
    }
}

void writeSetupTimes(Writer& w, const ShopSize& size, const Layout& l, Draw& d)
{
    // The first two stages change over by part number.
    w.begin(QStringLiteral("SeqDepTimes"), {"Task_Description", "Prj_Type", "Predecessor", "Duration"});
    // Only the first two machine groups at most; each ordered pair of different parts gets a row,
    // so 12 parts give 132 rows per stage, with durations of 15 to 90 in steps of 15.
    for (int g = 1; g <= std::min(2, l.machineGroups); ++g)
        for (int p = 1; p <= size.partNumbers; ++p)
            for (int q = 1; q <= size.partNumbers; ++q)
                if (p != q)
                    w.row({stageName(g), partName(p), partName(q), 15 * d.between(1, 6)});
}

void writeWorkOrders(Writer& w, const ShopSize& size, const Layout& l, DateSerial start, Draw& d)
{
    struct Order
    {
        QString id;
        int part;
    };
    std::vector<Order> orders;
    w.begin(QStringLiteral("Jobs"),
            {"Job_Name", "Job_ID", "Select", "Priority", "Penalty", "Release_Date", "Due_Date", "Qty",
             "Demand", "Customer_Name", "Job_Type", "Job_Description", "Sales_Order", "Revenue"});
    // Due dates spread over half the horizon, at least a week: 52 weeks give 182 days.
    const int spreadDays = std::max(7, size.horizonWeeks * 7 / 2);
    for (int j = 1; j <= size.workOrders; ++j) {
        const QString id = QStringLiteral("WO-%1").arg(j, 6, 10, QLatin1Char('0'));
        const int part = d.between(1, std::max(1, size.partNumbers));
        // One order in ten is released after the start, so the dispatch rule has to wait for it.
        const double release =
            d.chance(10) ? std::floor(start) + d.between(1, 20) + 0.25 : std::floor(start) - 1;
        const double due = std::floor(start) + d.between(5, spreadDays) + 16.0 / 24;
        // A braced list evaluates left to right, so the draws in this row always come in this
        // order and the file stays reproducible.
        w.row({QStringLiteral("Order %1").arg(j), id, -1, d.between(1, 9), d.between(0, 4) * 25,
               isoText(release), isoText(due), d.between(5, 60), 0,
               QStringLiteral("Customer %1").arg(d.between(1, 40)), partName(part),
               QStringLiteral("Part %1").arg(part), QStringLiteral("SO-%1").arg(d.between(1000, 9999)),
               d.between(500, 20000)});
        orders.push_back({id, part});
    }
    w.begin(QStringLiteral("TASKS"),
            {"Job_ID", "Task_Num", "Task_Description", "SetupTime", "CycleTime", "QtyForSetup", "Preceded_By",
             "ResRqmts", "BatchSize", "BatchType", "SameResource"});
    for (const Order& o : orders) {
        // The routing starts at the part's group and steps through the machine groups in turn:
        // part 3 with 5 machine groups and 5 operations visits G03, G04, G05, G01, then the
        // workers' G06.
        int group = (o.part - 1) % l.machineGroups + 1;
        for (int k = 1; k <= size.operationsPerOrder; ++k) {
            // The last operation of a longer routing is the workers' (assembly and inspection).
            const bool byWorkers = l.workers > 0 && k == size.operationsPerOrder && k > 2;
            const int g = byWorkers ? size.groups : group;
            const bool transfer = d.chance(50);
            // Tasks are numbered 10, 20 and so on, and each names the one before as text, the
            // first none; a transfer batch has size 10 and type 1, otherwise size 1 and type 0.
            w.row({o.id, 10 * k, stageName(g), 5 * d.between(2, 12), d.real(0.2, 3.0, 2), 0,
                   k > 1 ? QVariant(QString::number(10 * (k - 1))) : QVariant(), groupId(g),
                   transfer ? 10 : 1, transfer ? 1 : 0, 0});
            group = group % l.machineGroups + 1;
        }
    }
}

} // namespace

QString DefaultSchemaPath()
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/data/schema.sql");
}

bool GenerateShopDatabase(const QString& path, const QString& schemaPath, const ShopSize& size,
                          QString& error)
{
    // shiftsPerWeek is bounded only when dense calendars are requested; its cap of 302,400 keeps
    // every slot at least two seconds long.
    if (size.workOrders < 1 || size.operationsPerOrder < 1 || size.resources < 1 || size.groups < 1 ||
        size.groups > size.resources || size.partNumbers < 1 || size.horizonWeeks < 1 ||
        size.denseCalendars < 0 ||
        (size.denseCalendars > 0 && (size.shiftsPerWeek < 1 || size.shiftsPerWeek > 7 * SecondsPerDay / 2))) {
        error = QStringLiteral("sizes must be positive, with no more groups than resources and at most "
                               "one shift in two seconds");
        return false;
    }
    // Parsed before the file is touched, so a bad start leaves any existing file in place.
    const auto start = parseDateTime(size.start, false);
    if (!start) {
        error = QStringLiteral("bad start date-time: ") + size.start;
        return false;
    }
    if (QFile::exists(path) && !QFile::remove(path)) {
        error = QStringLiteral("cannot replace ") + path;
        return false;
    }
    {
        // Inside a block, so the database handle and the Writer's copies are gone before
        // removeDatabase, which expects no live handle on the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            Writer w(db);
            Draw d(size.seed);
            const Layout l = layoutOf(size);
            // A script failure is recorded in the Writer rather than checked here, and the fill
            // steps then skip their rows.
            w.script(schemaPath);
            // One transaction holds all inserts; when a step has failed, COMMIT is not sent, and
            // closing the connection leaves nothing committed.
            w.exec(QStringLiteral("BEGIN"));
            writeOptions(w, size);
            writeCalendars(w, size);
            writeResources(w, size, l, d);
            writeExceptions(w, l, *start);
            writeSetupTimes(w, size, l, d);
            writeWorkOrders(w, size, l, *start, d);
            if (w.ok())
                w.exec(QStringLiteral("COMMIT"));
            error = w.error();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(Connection);
    return error.isEmpty();
}
