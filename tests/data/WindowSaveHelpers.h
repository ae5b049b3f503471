#pragma once
// Small aids of the tests of the window saves on the demo shop.
#include "common/DateTime.h"
#include "common/GridTable.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "model/PeriodPlan.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// Runs `write` in one transaction on the state's input database.
inline bool inTransaction(ProgramState& s, const std::function<bool(InputDatabase&)>& write)
{
    return WriteInTransaction(s.InputDbConnection.get(), write);
}

// The text a stored value reads as.
inline QString readAs(InputDatabase& db, const QString& sql)
{
    const auto rs = db.select(sql);
    return rs && rs->rowCount() > 0 ? rs->value(0, 0).toString() : QString();
}

// The stages as stored, as the window would hold them had it read them, stage 4 renamed.
inline GridTable storedStagesRenamingTheFourth(InputDatabase& db)
{
    const auto rs =
        db.select(QStringLiteral("SELECT Stage_Num, Stage_Name FROM ProdStages ORDER BY Stage_Num"));
    GridTable t(rs ? rs->rowCount() : 0, StageColumn::Count);
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setValue(r, StageColumn::Row, r + 1);
        t.setValue(r, StageColumn::Number, rs->value(r, 0));
        t.setValue(r, StageColumn::Id,
                   rs->value(r, 0).toInt() == 4 ? QVariant(QStringLiteral("HEAT-T")) : rs->value(r, 1));
    }
    return t;
}

// The first row of `t` whose `column` shows `text`; -1 when none does.
inline int rowWith(const GridTable& t, int column, const QString& text)
{
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.text(r, column) == text)
            return r;
    return -1;
}

// The planner's edit of the mapping: PAINT's preference becomes 7, and MILL1 joins the
// lathes, picked from the groups as the window lists them (whatever letters their ID has).
inline void editMappingAddingMill1ToTheLathes(ProgramState& s)
{
    using namespace ResourceGroupColumn;
    GridTable& t = s.ResourceGroupTable;
    t.setValue(rowWith(t, GroupId, QStringLiteral("PAINT")), Pref, 7.0);
    const int added = t.rowCount();
    t.appendRows();
    t.setValue(added, ResourceId, QStringLiteral("MILL1"));
    t.setValue(added, GroupId,
               readAs(*s.InputDbConnection,
                      QStringLiteral("SELECT Group_ID FROM Groups WHERE Group_ID LIKE 'LAT%S'")));
    t.setValue(added, Pref, 1.0);
}

// The planner's edit of the setup times: P-100 after P-200 takes 99, and a setup time of the
// same task is added (P-300 after P-100, 20), as the window lists them.
inline void editSetupTimesAddingOne(ProgramState& s)
{
    using namespace SeqDepSetupColumn;
    GridTable& t = s.SeqDepSetupTable;
    const int edited = rowWith(t, PrecedingPart, QStringLiteral("P-200"));
    t.setValue(edited, Time, 99.0);
    const int added = t.rowCount();
    t.appendRows();
    t.setValue(added, Task, t.value(edited, Task));
    t.setValue(added, Part, QStringLiteral("P-300"));
    t.setValue(added, PrecedingPart, QStringLiteral("P-100"));
    t.setValue(added, Time, 20.0);
}

// The index of the worker pattern named `name`; -1 when none is.
inline int patternNamed(const ProgramState& s, const QString& name)
{
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i)
        if (s.ExceptionPatterns[i].PatternName == name)
            return int(i);
    return -1;
}

// The names of the columns of `table`, in their order.
inline QStringList columnsOf(InputDatabase& db, const QString& table)
{
    QStringList names;
    const auto info = db.select(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (int r = 0; info && r < info->rowCount(); ++r)
        names << info->value(r, QStringLiteral("name")).toString();
    return names;
}

// Adds to the setup times a row as the planner types it without a time (Turning, part
// P-TYPED after P-100); its row.
inline int typeSetupTimeWithoutATime(ProgramState& s)
{
    GridTable& t = s.SeqDepSetupTable;
    const int typed = t.rowCount();
    t.appendRows();
    t.setValue(typed, SeqDepSetupColumn::Task, QStringLiteral("Turning"));
    t.setValue(typed, SeqDepSetupColumn::Part, QStringLiteral("P-TYPED"));
    t.setValue(typed, SeqDepSetupColumn::PrecedingPart, QStringLiteral("P-100"));
    return typed;
}

inline DateSerial day(int y, int m, int d, double hours = 0)
{
    return toSerial(y, m, d) + hours / 24;
}

// A worker pattern as the exception window stores it: one resource and one period, off.
inline ExceptionPatternRecord workerPattern(const ProgramState& s, const QString& name,
                                            const QString& resource, DateSerial start, DateSerial end,
                                            bool activated = true)
{
    ExceptionPatternRecord p;
    p.PatternName = name;
    p.Activated = activated ? TruthTrue : TruthFalse;
    p.PatternResources.push_back(rowWith(s.ResourceTable, ResourceColumn::Id, resource) + 1);
    p.PatternResources[0] = 1;
    p.PatternResourceIDs << resource;
    p.PeriodStart.push_back(start);
    p.PeriodEnd.push_back(end);
    p.PeriodOnOff.push_back(0);
    return p;
}

// W-VARGA joins the worker pattern `pattern`, as the exception window adds a resource.
inline void addVargaToPattern(ProgramState& s, int pattern)
{
    ExceptionPatternRecord& p = s.ExceptionPatterns[std::size_t(pattern)];
    p.PatternResources.push_back(rowWith(s.ResourceTable, ResourceColumn::Id, QStringLiteral("W-VARGA")) + 1);
    p.PatternResources[0] = int(p.PatternResources.size()) - 1;
    p.PatternResourceIDs << QStringLiteral("W-VARGA");
}

// The periods of a plan by periods, the March period ending on the 30th.
inline void endMarchOnThe30th(PeriodPlan& plan)
{
    plan.periods.setValue(rowWith(plan.periods, PlanPeriodColumn::Name, QStringLiteral("Mar 2027")),
                          PlanPeriodColumn::End, QStringLiteral("2027-03-30 23:59:00"));
}

// The periods of a pattern, as start-end-on/off, in its order.
inline QString periodsOf(const ExceptionPatternRecord& p)
{
    QStringList periods;
    for (int k = 1; k <= p.periodCount(); ++k)
        periods << isoText(p.PeriodStart[std::size_t(k)]) + u'-' + isoText(p.PeriodEnd[std::size_t(k)]) +
                       u'-' + QString::number(p.PeriodOnOff[std::size_t(k)]);
    return periods.join(u',');
}

// The worker patterns named `only` (all when empty), each on a line: name, whether it is
// activated, its resources' IDs and its periods.
inline QString patterns(const ProgramState& s, const QString& only = {})
{
    QStringList lines;
    for (std::size_t i = 1; i < s.ExceptionPatterns.size(); ++i) {
        const ExceptionPatternRecord& p = s.ExceptionPatterns[i];
        if (!only.isEmpty() && p.PatternName != only)
            continue;
        QStringList ids = p.PatternResourceIDs.mid(1);
        ids.sort();
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(p.PatternName)
                     .arg(p.Activated)
                     .arg(ids.join(u','), periodsOf(p));
    }
    lines.sort();
    return lines.join(u'\n');
}

// The rows of `t` in `columns`, as text, sorted: a table compared whatever its order.
inline QString sortedRows(const GridTable& t, std::initializer_list<int> columns)
{
    QStringList lines;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << t.text(r, c);
        lines << cells.join(u'|');
    }
    lines.sort();
    return lines.join(u'\n');
}

// Every cell of the rows of `table` that `where` selects, whole (typeof and hex), a row a
// line, sorted: rows compared whatever their place (a save gives rowids afresh).
inline QString wholeRows(InputDatabase& db, const QString& table, const QString& where)
{
    QStringList cells;
    for (const QString& c : columnsOf(db, table))
        cells << QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")").arg(c);
    const auto rs = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY 1")
                                  .arg(cells.join(QStringLiteral(" || '|' || ")), table, where));
    EXPECT_TRUE(rs) << db.lastError().toStdString();
    QStringList rows;
    for (int r = 0; rs && r < rs->rowCount(); ++r)
        rows << rs->value(r, 0).toString();
    return rows.join(u'\n');
}

// The quantities of a plan by periods, each as part|period=quantity, sorted.
inline QString planQuantities(const PeriodPlan& plan)
{
    QStringList lines;
    for (int r = 0; r < plan.plan.rowCount(); ++r)
        for (int p = 1; p <= plan.P; ++p)
            if (!plan.plan.text(r, plan.periodColumn(p)).isEmpty())
                lines << plan.plan.text(r, PeriodPlanColumn::PartNumber) + u'|' +
                             plan.periods.text(p - 1, PlanPeriodColumn::Name) + u'=' +
                             plan.plan.text(r, plan.periodColumn(p));
    lines.sort();
    return lines.join(u'\n');
}
