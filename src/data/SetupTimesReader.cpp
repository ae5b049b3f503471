#include "data/SetupTimesReader.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"

#include <QRandomGenerator>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// Cells of a task, part or resource index not resolved yet.
constexpr int Unresolved = -100;

void readSetupRows(ProgramState& s)
{
    InputDatabase& db = *s.InputDbConnection;
    RecordSet rs = db.selectOrThrow(
        QStringLiteral("SELECT Task_Description, Prj_Type, Predecessor, Duration FROM SeqDepTimes "
                       "ORDER BY Task_Description, Prj_Type, Predecessor"));
    GridTable& t = s.SeqDepSetupTable;
    t.redim(rs.rowCount(), 9, false);
    int row = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QVariant& task = rs.value(r, 0);
        const QVariant& part = rs.value(r, 1);
        const QVariant& before = rs.value(r, 2);
        const QVariant& duration = rs.value(r, 3);
        if (task.isNull() || part.isNull() || before.isNull() || duration.isNull())
            continue;
        if (!(static_cast<float>(leadingNumber(duration)) > 0.0f))
            continue;
        t.setValue(row, 0, row + 1);
        t.setValue(row, 1, cellText(task).trimmed());
        t.setValue(row, 2, Unresolved);
        t.setValue(row, 3, cellText(part).trimmed());
        t.setValue(row, 4, Unresolved);
        t.setValue(row, 5, cellText(before).trimmed());
        t.setValue(row, 6, Unresolved);
        t.setValue(row, 7, leadingNumber(duration));
        ++row;
    }
    t.redim(row, 9, true);
}

} // namespace

bool ReadSequenceDependentTimes(ProgramState& s)
{
    s.SetupTaskNames = QStringList{QString()};
    s.SeqDepSetupTable.redim(0, 9, false);
    if (!TableExists(s, QStringLiteral("SeqDepTimes")))
        return false;
    try {
        RecordSet names = s.InputDbConnection->selectOrThrow(
            QStringLiteral("SELECT DISTINCT Task_Description FROM SeqDepTimes "
                           "WHERE Task_Description IS NOT NULL ORDER BY Task_Description"));
        // The names are matched against the trimmed tasks of the table's rows, so
        // they are trimmed too (and blanks cannot make one name look like two).
        for (int k = 0; k < names.rowCount(); ++k) {
            const QString name = cellText(names.value(k, 0)).trimmed();
            if (!s.SetupTaskNames.mid(1).contains(name))
                s.SetupTaskNames << name;
        }
        if (s.SetupTaskNames.size() == 1)
            return false;
        std::sort(s.SetupTaskNames.begin() + 1, s.SetupTaskNames.end());
        readSetupRows(s);
    } catch (const DataReadError&) {
        s.SetupTaskNames = QStringList{QString()};
        s.SeqDepSetupTable.redim(0, 9, false);
        s.dialogs().messageBox(QStringLiteral("Error in opening setup dependent data"));
        return false;
    }
    s.windows().showChangeoverTimesMenu();
    return true;
}

void RandomizeTaskTimes(ProgramState& s)
{
    QRandomGenerator random(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
    GridTable& t = s.OperationTable;
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setValue(r, 3, static_cast<float>(std::floor(random.generateDouble() * 50.0)));
        if (random.generateDouble() < 0.1) {
            t.setValue(r, 3, 0.0f);
            t.setValue(r, 4, 0.0f);
        }
    }
}

void ApplyJobDateOverrides(ProgramState& s)
{
    const GridTable& overrides = s.JobDateOverrideTable;
    GridTable& jobs = s.JobTable;
    for (int r = 0; r < overrides.rowCount(); ++r) {
        const auto release = s.readDate(overrides.value(r, 1));
        const auto due = s.readDate(overrides.value(r, 2));
        if (!release && !due)
            continue;
        const QString id = overrides.text(r, 0);
        for (int j = 0; j < jobs.rowCount(); ++j) {
            if (jobs.text(j, 2) != id)
                continue;
            if (release)
                jobs.setValue(j, 7, overrides.value(r, 1));
            if (due)
                jobs.setValue(j, 8, overrides.value(r, 2));
            break;
        }
    }
}
