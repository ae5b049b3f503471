/*
 * Loads sequence-dependent setup times from the SeqDepTimes table. ReadSequenceDependentTimes
 * collects the distinct trimmed task names into SetupTaskNames, then readSetupRows fills
 * SeqDepSetupTable with the rows SetupTimeRowIsRead accepts. Both are reset before reading and
 * again on a DataReadError, so a failed load leaves them empty. Two separate commands follow:
 * random setup times for OperationTable, and copying override dates into JobTable.
 */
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
    using namespace SeqDepSetupColumn;
    GridTable& t = s.SeqDepSetupTable;
    // The table is sized for every record, filled from the top with accepted rows only, then
    // resized to the count kept.
    t.redim(rs.rowCount(), Count, false);
    int row = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QVariant& task = rs.value(r, 0);
        const QVariant& part = rs.value(r, 1);
        const QVariant& before = rs.value(r, 2);
        const QVariant& duration = rs.value(r, 3);
        if (!SetupTimeRowIsRead(task, part, before, duration))
            continue;
        // Row numbers count kept rows from 1, so skipped records leave no gaps.
        t.setValue(row, Row, row + 1);
        t.setValue(row, Task, cellText(task).trimmed());
        // Task, part and preceding-part indices start at Unresolved, to be matched later.
        t.setValue(row, TaskIndex, Unresolved);
        t.setValue(row, Part, cellText(part).trimmed());
        t.setValue(row, PartIndex, Unresolved);
        t.setValue(row, PrecedingPart, cellText(before).trimmed());
        t.setValue(row, PrecedingIndex, Unresolved);
        t.setValue(row, Time, leadingNumber(duration));
        ++row;
    }
    t.redim(row, Count, true);
}

} // namespace

bool SetupTimeRowIsRead(const QVariant& task, const QVariant& part, const QVariant& before,
                        const QVariant& duration)
{
    // The float cast rejects tiny times: 1e-50 is above 0 as a double but is 0 as a float.
    return !task.isNull() && !part.isNull() && !before.isNull() && !duration.isNull() &&
           static_cast<float>(leadingNumber(duration)) > 0.0f;
}

bool ReadSequenceDependentTimes(ProgramState& s)
{
    // Element 0 is an empty placeholder; real names start at index 1.
    s.SetupTaskNames = QStringList{QString()};
    s.SeqDepSetupTable.redim(0, SeqDepSetupColumn::Count, false);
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
            // Names are compared without the placeholder, and trimming first makes "Cut" and " Cut
            // " one name.
            if (!s.SetupTaskNames.mid(1).contains(name))
                s.SetupTaskNames << name;
        }
        // Only the placeholder left means no usable task.
        if (s.SetupTaskNames.size() == 1)
            return false;
        // Sorting again after trimming, since trimmed names may no longer be in the database's
        // order.
        std::sort(s.SetupTaskNames.begin() + 1, s.SetupTaskNames.end());
        readSetupRows(s);
    } catch (const DataReadError&) {
        s.SetupTaskNames = QStringList{QString()};
        s.SeqDepSetupTable.redim(0, SeqDepSetupColumn::Count, false);
        s.dialogs().messageBox(QStringLiteral("Error in opening setup dependent data"));
        return false;
    }
    s.windows().showChangeoverTimesMenu();
    return true;
}

void RandomizeTaskTimes(ProgramState& s)
{
    // Seeded from the milliseconds since midnight, so each run gives different times.
    QRandomGenerator random(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
    GridTable& t = s.OperationTable;
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setValue(r, OperationColumn::SetupTime,
                   static_cast<float>(std::floor(random.generateDouble() * 50.0)));
        // About one row in ten gets both its setup and cycle times zeroed.
        if (random.generateDouble() < 0.1) {
            t.setValue(r, OperationColumn::SetupTime, 0.0f);
            t.setValue(r, OperationColumn::CycleTime, 0.0f);
        }
    }
}

void ApplyJobDateOverrides(ProgramState& s)
{
    const GridTable& overrides = s.JobDateOverrideTable;
    GridTable& jobs = s.JobTable;
    for (int r = 0; r < overrides.rowCount(); ++r) {
        const auto release = s.readDate(overrides.value(r, JobDateOverrideColumn::ReleaseDate));
        const auto due = s.readDate(overrides.value(r, JobDateOverrideColumn::DueDate));
        // An override row with neither a readable release date nor a readable due date changes
        // nothing.
        if (!release && !due)
            continue;
        const QString id = overrides.text(r, JobDateOverrideColumn::WorkOrderId);
        for (int j = 0; j < jobs.rowCount(); ++j) {
            if (jobs.text(j, JobColumn::Id) != id)
                continue;
            if (release)
                jobs.setValue(j, JobColumn::ReleaseDate,
                              overrides.value(r, JobDateOverrideColumn::ReleaseDate));
            if (due)
                jobs.setValue(j, JobColumn::DueDate, overrides.value(r, JobDateOverrideColumn::DueDate));
            // Only the first job with a matching ID is changed.
            break;
        }
    }
}
