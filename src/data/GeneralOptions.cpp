#include "data/GeneralOptions.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"

namespace {

void presetOptions(ProgramState& s)
{
    s.USDateFormat = 1;
    s.TimeUnitOption = 3600;
    s.HorizonWeeks = 40;
    s.StartBeforeDueDays = 360.0f;
    s.WaitingTimeLimitDays = 15.0f;
    s.AccuracyLevel = 0.25f;
    s.MaxIntervalHrs = 500;

    s.OptionalJobColumnCount = 6;
    s.GanttNofColors = 20;
    s.ResChartNofColors = 20;
    s.ChartTimeGridLines = 0;
    s.ResChartTimeGridLines = 0;
    s.ShowBarLabels = 0;
    s.JobDetailInScheduleWindow = 1;
    s.WaitTimeUntilDD = 0;
    s.FixedLeadTime = 0;
}

// What the planner calls each option, for the messages that name one.
const char* const OptionNames[] = {"",
                                   "US date format",
                                   "seconds per time unit",
                                   "horizon weeks",
                                   "start before due date (days)",
                                   "waiting time limit (days)",
                                   "priority by due date",
                                   "delay due to material",
                                   "WIP reduction method",
                                   "add fixed quantity to demand",
                                   "campaign task name",
                                   "cutoff days",
                                   "work orders from CSV files",
                                   "accuracy level",
                                   "maximum interval (hours)"};

// The row of option k (1-based) as the messages name it.
QString optionPlace(const RecordSet& rs, int k)
{
    const QVariant number = rs.value(k - 1, QStringLiteral("Option_Num"));
    return QStringLiteral("General_options row %1 (Option_Num %2), %3")
        .arg(k)
        .arg(number.isNull() ? QStringLiteral("empty") : cellText(number), QLatin1String(OptionNames[k]));
}

// Input durations are given in seconds, minutes or hours.
std::int32_t timeUnit(const QVariant& value, const QString& where)
{
    const std::int64_t seconds = wholeWithin(value, LongMin, LongMax, where);
    if (seconds != 1 && seconds != 60 && seconds != 3600)
        throw NamedReadError(
            QStringLiteral("%1: %2 is not 1, 60 or 3600 seconds.").arg(where, shownValue(value)));
    return static_cast<std::int32_t>(seconds);
}

// Stores option k (1-based) from its row; `value` is the third field, `text` the fourth.
// A value outside its option's range is refused, naming the row.
void storeOption(ProgramState& s, int k, const QVariant& value, const QVariant& text, const QString& where)
{
    switch (k) {
    case 1:
        s.USDateFormat = static_cast<std::uint8_t>(wholeLeadingWithin(value, 0, ByteMax, where));
        break;
    case 2:
        s.TimeUnitOption = timeUnit(value, where);
        break;
    case 3:
        // The calendars are laid out for at least one whole week.
        s.HorizonWeeks = static_cast<std::int32_t>(wholeWithin(value, 1, IntegerMax, where));
        break;
    case 4:
        s.StartBeforeDueDays = singleValue(value, where);
        break;
    case 5:
        s.WaitingTimeLimitDays = singleValue(value, where);
        break;
    case 6:
        s.PriorityByDueDate = static_cast<std::int16_t>(wholeWithin(value, 0, ByteMax, where));
        break;
    case 7:
        s.DelayDueToMaterial = leadingNumber(value) != 0.0 ? TruthTrue : TruthFalse;
        break;
    case 8:
        s.WIPReductionMethod =
            static_cast<std::int16_t>(wholeLeadingWithin(value, IntegerMin, IntegerMax, where));
        break;
    case 9:
        s.AddFixedQtyToDemand = static_cast<std::int16_t>(wholeLeadingWithin(value, 0, ByteMax, where));
        break;
    case 10:
        s.CampaignTaskName = cellText(text);
        break;
    case 11:
        s.CutoffDays = singleLeadingNumber(value, where);
        break;
    case 12:
        s.JobInputFromCSV = static_cast<std::int16_t>(wholeLeadingWithin(value, 0, ByteMax, where));
        break;
    case 13:
        s.AccuracyLevel = singleValue(value, where);
        break;
    case 14:
        s.MaxIntervalHrs = static_cast<std::int16_t>(wholeWithin(value, IntegerMin, IntegerMax, where));
        break;
    default:
        break;
    }
}

void readOptionRows(ProgramState& s, const RecordSet& rs)
{
    for (int k = 1; k <= 14; ++k) {
        const int row = k - 1;
        if (row >= rs.rowCount()) {
            if (k <= 9)
                throw NamedReadError(QStringLiteral("General_options has %1 rows; rows 1 to 9 are needed.")
                                         .arg(rs.rowCount()));
            break;
        }
        const QVariant& value = rs.value(row, 2);
        const QVariant& text = k == 10 ? rs.value(row, 3) : value;
        if ((k == 10 ? text : value).isNull()) {
            // The time unit and the horizon give every duration and date of the plan its
            // scale: a preset in their place would plan the shop wrongly without a word.
            if (k == 2 || k == 3 || k >= 12)
                throw NamedReadError(QStringLiteral("%1: no value.").arg(optionPlace(rs, k)));
            continue; // keeps the preset or the value it had
        }
        storeOption(s, k, value, text, optionPlace(rs, k));
        if (k == 8 && (s.WIPReductionMethod < 1 || s.WIPReductionMethod > 2))
            s.WIPReductionMethod = 2;
    }
}

void applyPostRules(ProgramState& s)
{
    if (!(s.AccuracyLevel > 0.0f) || s.AccuracyLevel > 1.0f)
        s.AccuracyLevel = 0.25f;
    if (s.MaxIntervalHrs < 1 || s.MaxIntervalHrs > 10000)
        s.MaxIntervalHrs = 500;
    s.TimeUnitSeconds = s.TimeUnitOption;
    if (s.USDateFormat == 0)
        s.setDayFirst(true);
}

void emptyGridDesigns(ProgramState& s)
{
    for (GridDesignRecord& g : s.GridDesigns)
        g = GridDesignRecord{};
}

} // namespace

bool ReadGeneralOptions(ProgramState& s)
{
    presetOptions(s);
    s.TimeUnitSeconds = s.TimeUnitOption;
    s.setDayFirst(false);
    try {
        if (!s.InputDbConnection)
            throw DataReadError("no input database");
        RecordSet rs = s.InputDbConnection->selectOrThrow(
            QStringLiteral("SELECT * FROM General_options ORDER BY Option_Num"));
        readOptionRows(s, rs);
        applyPostRules(s);
    } catch (const NamedReadError& e) {
        s.dialogs().messageBox(QStringLiteral("Error in reading general options") + QStringLiteral("\r\n") +
                               e.text());
        return false;
    } catch (const DataReadError&) {
        s.dialogs().messageBox(QStringLiteral("Error in reading general options") + QStringLiteral("\r\n") +
                               QStringLiteral("The table General_options cannot be read."));
        return false;
    }
    ReadGridDesigns(s);
    return true;
}

bool ReadGridDesigns(ProgramState& s)
{
    emptyGridDesigns(s);
    if (!TableExistsInInput(s, QStringLiteral("GridData")))
        return false;
    try {
        for (int k = 1; k <= 5; ++k) {
            RecordSet rs = s.InputDbConnection->selectOrThrow(
                QStringLiteral("SELECT * FROM GridData WHERE GridNum = ? ORDER BY ColumnNum"), {k});
            GridDesignRecord g;
            g.ColumnCount = rs.rowCount();
            for (int r = 0; r < rs.rowCount(); ++r) {
                const QString where = QStringLiteral("GridData, grid %1, entry %2").arg(k).arg(r + 1);
                g.ColumnNum.push_back(
                    static_cast<std::uint8_t>(wholeWithin(rs.value(r, QStringLiteral("ColumnNum")), 0,
                                                          ByteMax, where + QStringLiteral(", ColumnNum"))));
                const QVariant& name = rs.value(r, QStringLiteral("ColumnName"));
                const QVariant& width = rs.value(r, QStringLiteral("ColumnWidth"));
                const QVariant& visible = rs.value(r, QStringLiteral("Visibility"));
                g.ColumnName << (name.isNull() ? QString() : cellText(name));
                g.ColumnWidth.push_back(
                    width.isNull() ? 0.0f : singleValue(width, where + QStringLiteral(", ColumnWidth")));
                g.Visibility.push_back(!visible.isNull() && cellIsTrue(visible));
            }
            s.GridDesigns[static_cast<std::size_t>(k)] = std::move(g);
        }
    } catch (const NamedReadError& e) {
        emptyGridDesigns(s);
        s.dialogs().messageBox(QStringLiteral("Error in reading grid designs") + QStringLiteral("\r\n") +
                               e.text());
        return false;
    } catch (const DataReadError&) {
        emptyGridDesigns(s);
        s.dialogs().messageBox(QStringLiteral("Error in reading grid designs"));
        return false;
    }
    return true;
}
