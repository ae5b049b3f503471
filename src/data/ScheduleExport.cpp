/*
 * Writes the finished schedule held in ProgramState into the input database inside one
 * WriteInTransaction call. Exporter::run checks the job display order, then rewrites Misc,
 * Scheduled_Orders, Scheduled_Routings and Scheduled_Groups in that order. Every failed check or
 * database call throws ExportFailed through require. ExportScheduleToAccess turns that throw, like
 * a DataReadError, into a false result of the transaction callback. Resource texts come from
 * appendRequiredResources and are cached per shared list in RequiredResourceTexts, and the command
 * functions wrap the export with a busy pointer and messages.
 */
#include "data/ScheduleExport.h"

#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "data/WriteValues.h"
#include "measures/GroupSchedule.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// An export step that cannot go on: a bad index, a failed statement.
struct ExportFailed
{
};

// Turns a failed check or database result into an ExportFailed throw, so Exporter methods stop at
// the first failure without passing results back; in this file the throw is caught only in
// ExportScheduleToAccess.
void require(bool ok)
{
    if (!ok)
        throw ExportFailed{};
}

// A 32-bit unsigned value has at most 10 decimal digits (4294967295), so this sizes the buffer of
// appendInteger and is the length reserved per index in appendRequiredResources.
constexpr int MaxIntegerDigits = 10;

// A whole number's decimal text, without a string of its own for it.
void appendInteger(QString& out, unsigned value)
{
    char16_t digits[MaxIntegerDigits];
    // Digits are written from the buffer's end backwards, lowest first, so no reversal is needed:
    // 305 stores '5', '0', '3' leftwards and begin ends on '3'.
    char16_t* begin = digits + MaxIntegerDigits;
    // A do-while, so that 0 still gives the single digit "0".
    do {
        *--begin = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    out += QStringView(begin, digits + MaxIntegerDigits);
}

// The required-resource list of `op` appended to `out`; false when an index or the
// quantity list does not fit the records.
bool appendRequiredResources(const ProgramState& s, const OperationRecord& op, bool byId, QString& out)
{
    // An empty list writes nothing and counts as fitting.
    if (op.RequiredRes.empty())
        return true;
    // Element 0 holds the item count and the items sit at 1..count of both lists, so count must be
    // below both sizes; e.g. RequiredRes {2, 3, 5} has count 2 and size 3.
    const int count = op.RequiredRes[0];
    if (count < 0 || count >= int(op.RequiredRes.size()) || count >= int(op.RequiredQty.size()))
        return false;
    // Checked and measured first, so that a list of many items (every member of a large
    // group) is written into one allocation.
    qsizetype length = out.size() + count;
    for (int l = 1; l <= count; ++l) {
        const int r = op.RequiredRes[size_t(l)];
        // Each index must name a resource 1..ResourceCount that also exists in ResourceRecords; 0
        // is never an item.
        if (r < 1 || r > s.ResourceCount || r >= int(s.ResourceRecords.size()))
            return false;
        // The count added above gives one character per item for the separators; each item then
        // adds its ID's length or at most MaxIntegerDigits digits.
        length += byId ? s.ResourceRecords[size_t(r)].ResID.size() : MaxIntegerDigits;
    }
    out.reserve(length);
    for (int l = 1; l <= count; ++l) {
        const int r = op.RequiredRes[size_t(l)];
        // The separator goes before every item but the first.
        if (l > 1)
            out += u',';
        if (byId)
            out += s.ResourceRecords[size_t(r)].ResID;
        else
            appendInteger(out, unsigned(r));
        const float q = op.RequiredQty[size_t(l)];
        // Quantities 0 and 1 stay implicit; quantity 2 on resource 5 gives "5;2", written with at
        // most 7 significant digits.
        if (q != 0.0f && q != 1.0f)
            out += u';' + QString::number(double(q), 'g', 7);
    }
    return true;
}

// The texts of the operations' required-resource lists. Operations that need the same
// resource or group share one list, and a large group's texts are long: the texts of the
// lists met lately are kept, each found by the identity of the shared list.
class RequiredResourceTexts
{
public:
    explicit RequiredResourceTexts(const ProgramState& s) : s_(s) {}

    // False when the list does not fit the records.
    bool of(const OperationRecord& op, QString& byIndex, QString& byId)
    {
        const void* res = &op.RequiredRes.values();
        const void* qty = &op.RequiredQty.values();
        // Both addresses are mixed, the quantity one shifted right by 3, times a fixed odd
        // constant, and the top SlotBits bits of the product pick one of the 64 slots.
        const auto mixed = (quintptr(res) ^ (quintptr(qty) >> 3)) * quintptr(0x9E3779B97F4A7C15ull);
        Slot& slot = slots_[size_t(mixed >> (8 * sizeof(quintptr) - SlotBits))];
        // Each slot holds one list: a miss on either address rebuilds both texts and replaces
        // whatever list the slot held.
        if (slot.res != res || slot.qty != qty) {
            QString index, id;
            // On failure the slot keeps its former list, so a list that does not fit is never
            // cached.
            if (!appendRequiredResources(s_, op, false, index) || !appendRequiredResources(s_, op, true, id))
                return false;
            slot = {res, qty, std::move(index), std::move(id)};
        }
        byIndex = slot.byIndex;
        byId = slot.byId;
        return true;
    }

private:
    static constexpr int SlotBits = 6;
    struct Slot
    {
        const void* res = nullptr;
        const void* qty = nullptr;
        QString byIndex, byId;
    };
    const ProgramState& s_;
    // Slots start with null addresses, so the first lookup in each slot builds its texts.
    std::array<Slot, size_t(1) << SlotBits> slots_;
};

class Exporter
{
public:
    Exporter(ProgramState& s, InputDatabase& db) : s_(s), db_(db), requiredTexts_(s) {}

    // checkDisplayOrder must come first, because every later write reaches jobs through
    // JobDisplayOrder; the first step that throws leaves the later tables unwritten.
    void run()
    {
        checkDisplayOrder();
        writeMisc();
        writeOrders();
        writeRoutings();
        writeGroups();
    }

private:
    ProgramState& s_;
    InputDatabase& db_;
    RequiredResourceTexts requiredTexts_;

    // Schedule seconds as a stored date-time, from the exact seconds.
    QString storedTime(double seconds) const
    {
        // The seconds become a fraction of a day added to ScheduleStart, then stored as ISO text;
        // formatted below gives the same moment as display text instead.
        return isoText(s_.ScheduleStart + seconds / double(SecondsPerDay));
    }
    QString formatted(double seconds) const
    {
        return s_.showDateTime(s_.ScheduleStart + seconds / double(SecondsPerDay));
    }
    const JobRecord& jobAt(int position) const
    {
        // Position is a 1-based display position; JobDisplayOrder maps it to a JobRecords index,
        // which checkDisplayOrder has already range-checked.
        return s_.JobRecords[size_t(s_.JobDisplayOrder[size_t(position)])];
    }
    void insert(const QString& table, const QStringList& fields, const QVariantList& values)
    {
        require(db_.exec(insertStatement(table, fields), values));
    }
    // Adds the rows through one prepared insert. A table that gets none is not asked for
    // its columns: only the rows written need them.
    void insertRows(const QString& table, const QStringList& fields, int rows,
                    const std::function<std::optional<QVariantList>(int row)>& valuesOf)
    {
        if (rows > 0)
            require(db_.execForRows(insertStatement(table, fields), rows, valuesOf));
    }

    void checkDisplayOrder() const
    {
        // Slot 0 of JobRecords and JobDisplayOrder is unused, so both need more than JobCount
        // entries; each displayed index must then lie in 1..JobCount.
        require(s_.JobCount >= 0 && s_.JobCount < int(s_.JobRecords.size()) &&
                int(s_.JobDisplayOrder.size()) > s_.JobCount);
        for (int p = 1; p <= s_.JobCount; ++p) {
            const int i = s_.JobDisplayOrder[size_t(p)];
            require(i >= 1 && i <= s_.JobCount);
        }
    }

    void writeMisc()
    {
        // Misc holds two values: row 1 the formatted schedule start, row 2 the total flow time.
        const QVariant values[2] = {QVariant(s_.showDateTime(s_.ScheduleStart)),
                                    QVariant(singleField(s_.TotalFlowTime))};
        const RecordSet rows = selectRows(QStringLiteral("SELECT rowid FROM Misc ORDER BY RowNum"));
        // Existing Misc rows, taken in RowNum order, are overwritten in place and renumbered 1 and
        // 2; only missing ones are inserted, and rows after the second are left as they are.
        for (int k = 0; k < 2; ++k) {
            if (k < rows.rowCount())
                require(
                    db_.exec(QStringLiteral("UPDATE Misc SET \"RowNum\" = ?, \"Value\" = ? WHERE rowid = ?"),
                             {k + 1, values[k], rows.value(k, 0)}));
            else
                insert(QStringLiteral("Misc"), {QStringLiteral("RowNum"), QStringLiteral("Value")},
                       {k + 1, values[k]});
        }
    }

    RecordSet selectRows(const QString& sql)
    {
        auto rs = db_.select(sql);
        require(rs.has_value());
        return std::move(*rs);
    }

    void writeOrders()
    {
        // The stored delete query empties the table first, so the rows written are the only ones
        // in it.
        require(db_.runDeleteQuery(QStringLiteral("qDELETE_SCHEDULED_ORDERS")));
        const QStringList fields{
            QStringLiteral("ProjectNum"),    QStringLiteral("Job_Name"),    QStringLiteral("Job_ID"),
            QStringLiteral("Priority"),      QStringLiteral("CurLoc"),      QStringLiteral("Release_Date"),
            QStringLiteral("Start_Time"),    QStringLiteral("Finish_Time"), QStringLiteral("Due_Date"),
            QStringLiteral("Customer_Name"), QStringLiteral("Job_Type"),    QStringLiteral("Job_Description"),
            QStringLiteral("Sales_Order"),   QStringLiteral("Revenue"),     QStringLiteral("Qty_Remaining")};
        insertRows(QStringLiteral("Scheduled_Orders"), fields, s_.JobCount, [&](int row) {
            // execForRows counts rows from 0, while display positions start at 1.
            const int p = row + 1;
            const JobRecord& j = jobAt(p);
            return std::optional<QVariantList>(
                {s_.JobDisplayOrder[size_t(p)], QStringLiteral(""), j.JobID, j.Priority, p,
                 storedTime(double(j.ReleaseTime)), storedTime(j.StartTime), storedTime(j.CompletionTime),
                 storedTime(j.DueTime), j.CustomerName, j.PartNumber, j.PartDescription, j.SalesOrder,
                 singleField(j.Revenue), j.QtyUnits});
        });
    }

    void writeRoutings()
    {
        require(db_.runDeleteQuery(QStringLiteral("qDELETE_SCHEDULED_ROUTINGS")));
        const QStringList fields{QStringLiteral("ProjectNum"),   QStringLiteral("Job_ID"),
                                 QStringLiteral("Task_Num"),     QStringLiteral("Task_Description"),
                                 QStringLiteral("Resources"),    QStringLiteral("Resources_Text"),
                                 QStringLiteral("SetupTime"),    QStringLiteral("Oper_StartTime"),
                                 QStringLiteral("Oper_CompTime")};
        // Every operation's place, in display order of the jobs, for the one prepared insert.
        std::vector<std::pair<int, int>> places;
        // TotalOpCount, clamped at 0, only sizes the reservation; the rows themselves come from
        // each job's OpList.
        places.reserve(size_t(std::max<std::int64_t>(s_.TotalOpCount, 0)));
        for (int p = 1; p <= s_.JobCount; ++p) {
            const JobRecord& j = jobAt(p);
            // OpList leaves element 0 unused, so its size less one is the operation count; it must
            // not exceed opUpper, since routingRow reads Ops[k] for each k up to it.
            const int ops = int(j.OpList.size()) - 1;
            require(ops <= j.opUpper());
            for (int k = 1; k <= ops; ++k)
                places.emplace_back(p, k);
        }
        // Places are gathered first so that insertRows knows the row count up front, and the
        // callback maps each row back to its position and operation.
        insertRows(QStringLiteral("Scheduled_Routings"), fields, int(places.size()), [&](int row) {
            return routingRow(places[size_t(row)].first, places[size_t(row)].second);
        });
    }

    // The row of operation k of the job in display position p.
    std::optional<QVariantList> routingRow(int p, int k)
    {
        const JobRecord& j = jobAt(p);
        const OperationRecord& o = j.Ops[size_t(k)];
        QString byIndex, byId;
        require(requiredTexts_.of(o, byIndex, byId));
        // An empty list writes NULL in both resource columns rather than empty texts.
        const bool hasResources = !byIndex.isEmpty();
        return QVariantList{s_.JobDisplayOrder[size_t(p)],
                            j.JobID,
                            o.TaskNum,
                            o.OpLabel,
                            hasResources ? QVariant(byIndex) : QVariant(),
                            hasResources ? QVariant(byId) : QVariant(),
                            double(o.RunTime) / 60.0,
                            formatted(double(o.OpStart)),
                            formatted(double(o.OpFinish))};
    }

    void writeGroups()
    {
        require(db_.runDeleteQuery(QStringLiteral("qDELETE_SCHEDULED_GROUPS")));
        // The group schedule is built only when its table is empty; otherwise the table is written
        // as it stands.
        if (s_.GroupScheduleTable.isEmpty())
            BuildGroupSchedule(s_);
        const GridTable& t = s_.GroupScheduleTable;
        const QStringList fields{QStringLiteral("SerialNum"),     QStringLiteral("GroupNum"),
                                 QStringLiteral("Group_ID"),      QStringLiteral("Job_ID"),
                                 QStringLiteral("Task_Desc"),     QStringLiteral("Oper_StartTime"),
                                 QStringLiteral("Oper_CompTime"), QStringLiteral("Oper_StartDate"),
                                 QStringLiteral("Oper_CompDate"), QStringLiteral("Resources"),
                                 QStringLiteral("Due_Date"),      QStringLiteral("Job_Index"),
                                 QStringLiteral("Task_Index"),    QStringLiteral("Waiting_Time"),
                                 QStringLiteral("SetupTime")};
        using namespace GroupScheduleColumn;
        insertRows(QStringLiteral("Scheduled_Groups"), fields, t.rowCount(), [&](int r) {
            // Start and finish are whole schedule seconds, written both as numbers and as
            // formatted dates.
            const qint64 start = t.value(r, StartSeconds).toLongLong();
            const qint64 finish = t.value(r, FinishSeconds).toLongLong();
            return std::optional<QVariantList>(
                {r + 1, t.value(r, Resource), t.value(r, ResourceId), t.value(r, JobId), t.value(r, Task),
                 start, finish, formatted(double(start)), formatted(double(finish)),
                 t.value(r, ResourcesUsed), t.value(r, DueText), t.value(r, Job), t.value(r, Op),
                 t.value(r, WaitingTime), runTimeOf(t.value(r, Job).toInt(), t.value(r, Op).toInt())});
        });
    }

    qint64 runTimeOf(int job, int op) const
    {
        // Job and Op are JobRecords and Ops indices taken from the group table, not display
        // positions; one out of range throws ExportFailed.
        require(job >= 1 && job <= s_.JobCount);
        const JobRecord& j = s_.JobRecords[size_t(job)];
        require(op >= 1 && op <= j.opUpper());
        return j.Ops[size_t(op)].RunTime;
    }
};

} // namespace

bool ExportScheduleToAccess(ProgramState& s)
{
    // Export and read failures end the callback with false; any other exception is not caught
    // here.
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        try {
            Exporter(s, db).run();
        } catch (const ExportFailed&) {
            return false;
        } catch (const DataReadError&) {
            return false;
        }
        return true;
    });
}

bool SaveOutputInAccess(ProgramState& s)
{
    BusyScope busy(s.dialogs());
    // Events are processed only when an application object exists, so the busy pointer can show
    // before the export blocks.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return ExportScheduleToAccess(s);
}

void SaveOutputInAccessCommand(ProgramState& s)
{
    // The checks run in this order, so without a schedule the table is never looked for.
    if (!isTrue(s.ScheduleAvailable)) {
        s.dialogs().messageBox(QStringLiteral("Schedule not available"));
        return;
    }
    if (!TableExists(s, QStringLiteral("Scheduled_Orders"))) {
        s.dialogs().messageBox(QStringLiteral("Function unavailable in this version"));
        return;
    }
    s.dialogs().messageBox(SaveOutputInAccess(s) ? QStringLiteral("Schedule saved successfully")
                                                 : ScheduleNotSavedMessage(s));
}

QString ScheduleNotSavedMessage(const ProgramState& s)
{
    return withDatabaseReason(QStringLiteral("Failed to save schedule"), s.InputDbConnection.get());
}
