#include "data/ScheduleExport.h"

#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "data/WriteValues.h"
#include "measures/GroupSchedule.h"

#include <QCoreApplication>

namespace {

// An export step that cannot go on: a bad index, a failed statement.
struct ExportFailed
{
};

void require(bool ok)
{
    if (!ok)
        throw ExportFailed{};
}

class Exporter
{
public:
    Exporter(ProgramState& s, InputDatabase& db) : s_(s), db_(db) {}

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

    // Schedule seconds as a stored date-time, from the exact seconds.
    QString storedTime(double seconds) const
    {
        return isoText(s_.ScheduleStart + seconds / double(SecondsPerDay));
    }
    QString formatted(double seconds) const
    {
        return s_.showDateTime(s_.ScheduleStart + seconds / double(SecondsPerDay));
    }
    const JobRecord& jobAt(int position) const
    {
        return s_.JobRecords[size_t(s_.JobDisplayOrder[size_t(position)])];
    }
    void insert(const QString& table, const QStringList& fields, const QVariantList& values)
    {
        require(db_.exec(insertStatement(table, fields), values));
    }

    void checkDisplayOrder() const
    {
        require(s_.JobCount >= 0 && s_.JobCount < int(s_.JobRecords.size()) &&
                int(s_.JobDisplayOrder.size()) > s_.JobCount);
        for (int p = 1; p <= s_.JobCount; ++p) {
            const int i = s_.JobDisplayOrder[size_t(p)];
            require(i >= 1 && i <= s_.JobCount);
        }
    }

    void writeMisc()
    {
        const QVariant values[2] = {QVariant(s_.showDateTime(s_.ScheduleStart)),
                                    QVariant(singleField(s_.TotalFlowTime))};
        const RecordSet rows = selectRows(QStringLiteral("SELECT rowid FROM Misc ORDER BY RowNum"));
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
        require(db_.runDeleteQuery(QStringLiteral("qDELETE_SCHEDULED_ORDERS")));
        const QStringList fields{
            QStringLiteral("ProjectNum"),    QStringLiteral("Job_Name"),    QStringLiteral("Job_ID"),
            QStringLiteral("Priority"),      QStringLiteral("CurLoc"),      QStringLiteral("Release_Date"),
            QStringLiteral("Start_Time"),    QStringLiteral("Finish_Time"), QStringLiteral("Due_Date"),
            QStringLiteral("Customer_Name"), QStringLiteral("Job_Type"),    QStringLiteral("Job_Description"),
            QStringLiteral("Sales_Order"),   QStringLiteral("Revenue"),     QStringLiteral("Qty_Remaining")};
        const QString sql = insertStatement(QStringLiteral("Scheduled_Orders"), fields);
        for (int p = 1; p <= s_.JobCount; ++p) {
            const JobRecord& j = jobAt(p);
            require(db_.exec(sql, {s_.JobDisplayOrder[size_t(p)], QStringLiteral(""), j.JobID, j.Priority, p,
                                   storedTime(double(j.ReleaseTime)), storedTime(j.StartTime),
                                   storedTime(j.CompletionTime), storedTime(j.DueTime), j.CustomerName,
                                   j.PartNumber, j.PartDescription, j.SalesOrder, singleField(j.Revenue),
                                   j.QtyUnits}));
        }
    }

    void writeRoutings()
    {
        require(db_.runDeleteQuery(QStringLiteral("qDELETE_SCHEDULED_ROUTINGS")));
        const QStringList fields{QStringLiteral("ProjectNum"),   QStringLiteral("Job_ID"),
                                 QStringLiteral("Task_Num"),     QStringLiteral("Task_Description"),
                                 QStringLiteral("Resources"),    QStringLiteral("Resources_Text"),
                                 QStringLiteral("SetupTime"),    QStringLiteral("Oper_StartTime"),
                                 QStringLiteral("Oper_CompTime")};
        const QString sql = insertStatement(QStringLiteral("Scheduled_Routings"), fields);
        for (int p = 1; p <= s_.JobCount; ++p) {
            const JobRecord& j = jobAt(p);
            const int ops = int(j.OpList.size()) - 1;
            require(ops <= j.opUpper());
            for (int k = 1; k <= ops; ++k) {
                const OperationRecord& o = j.Ops[size_t(k)];
                auto byIndex = requiredResourceList(s_, o, false);
                auto byId = requiredResourceList(s_, o, true);
                require(byIndex.has_value() && byId.has_value());
                const bool hasResources = !byIndex->isEmpty();
                require(db_.exec(sql, {s_.JobDisplayOrder[size_t(p)], j.JobID, o.TaskNum, o.OpLabel,
                                       hasResources ? QVariant(*byIndex) : QVariant(),
                                       hasResources ? QVariant(*byId) : QVariant(), double(o.RunTime) / 60.0,
                                       formatted(double(o.OpStart)), formatted(double(o.OpFinish))}));
            }
        }
    }

    void writeGroups()
    {
        require(db_.runDeleteQuery(QStringLiteral("qDELETE_SCHEDULED_GROUPS")));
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
        const QString sql = insertStatement(QStringLiteral("Scheduled_Groups"), fields);
        using namespace GroupScheduleColumn;
        for (int r = 0; r <= t.upperRow(); ++r) {
            const qint64 start = t.value(r, StartSeconds).toLongLong();
            const qint64 finish = t.value(r, FinishSeconds).toLongLong();
            require(db_.exec(sql, {r + 1, t.value(r, Resource), t.value(r, ResourceId), t.value(r, JobId),
                                   t.value(r, Task), start, finish, formatted(double(start)),
                                   formatted(double(finish)), t.value(r, ResourcesUsed), t.value(r, DueText),
                                   t.value(r, Job), t.value(r, Op), t.value(r, WaitingTime),
                                   runTimeOf(t.value(r, Job).toInt(), t.value(r, Op).toInt())}));
        }
    }

    qint64 runTimeOf(int job, int op) const
    {
        require(job >= 1 && job <= s_.JobCount);
        const JobRecord& j = s_.JobRecords[size_t(job)];
        require(op >= 1 && op <= j.opUpper());
        return j.Ops[size_t(op)].RunTime;
    }
};

} // namespace

std::optional<QString> requiredResourceList(const ProgramState& s, const OperationRecord& op, bool byId)
{
    if (op.RequiredRes.empty())
        return QString();
    const int count = op.RequiredRes[0];
    if (count < 0 || count >= int(op.RequiredRes.size()) || count >= int(op.RequiredQty.size()))
        return std::nullopt;
    QStringList items;
    for (int l = 1; l <= count; ++l) {
        const int r = op.RequiredRes[size_t(l)];
        if (r < 1 || r > s.ResourceCount || r >= int(s.ResourceRecords.size()))
            return std::nullopt;
        QString item = byId ? s.ResourceRecords[size_t(r)].ResID : QString::number(r);
        const float q = op.RequiredQty[size_t(l)];
        if (q != 0.0f && q != 1.0f)
            item += u';' + QString::number(double(q), 'g', 7);
        items << item;
    }
    return items.join(u',');
}

bool ExportScheduleToAccess(ProgramState& s)
{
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
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    return ExportScheduleToAccess(s);
}

void SaveOutputInAccessCommand(ProgramState& s)
{
    if (!isTrue(s.ScheduleAvailable)) {
        s.dialogs().messageBox(QStringLiteral("Schedule not available"));
        return;
    }
    if (!TableExists(s, QStringLiteral("Scheduled_Orders"))) {
        s.dialogs().messageBox(QStringLiteral("Function unavailable in this version"));
        return;
    }
    s.dialogs().messageBox(
        SaveOutputInAccess(s)
            ? QStringLiteral("Schedule saved successfully")
            : withDatabaseReason(QStringLiteral("Failed to save schedule"), s.InputDbConnection.get()));
}
