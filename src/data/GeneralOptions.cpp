#include "data/GeneralOptions.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"

namespace {

constexpr std::int32_t PresetTimeUnit = 3600;
constexpr std::int32_t PresetHorizonWeeks = 40;

void presetOptions(ProgramState& s)
{
    s.USDateFormat = 1;
    s.TimeUnitOption = PresetTimeUnit;
    s.HorizonWeeks = PresetHorizonWeeks;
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

// A time unit or horizon that rounds to 0 or below reads as a number but cannot be
// used: every duration would be 0 or negative, or every calendar would be off.
bool belowOne(const QVariant& value)
{
    return readsAsNumber(value) && roundHalfEven(leadingNumber(value)) < 1;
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
        // Input durations are given in any whole number of seconds per unit.
        s.TimeUnitOption = static_cast<std::int32_t>(wholeWithin(value, LongMin, LongMax, where));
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

// The preset an unusable time unit or horizon keeps, as its message names it.
std::int32_t unusablePreset(int k)
{
    return k == 2 ? PresetTimeUnit : PresetHorizonWeeks;
}

// Reads the rows; an unusable time unit or horizon is added to `notes` and keeps its
// preset, so that every later option still applies.
void readOptionRows(ProgramState& s, const RecordSet& rs, QStringList& notes)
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
            if (k >= 12)
                throw NamedReadError(QStringLiteral("%1: no value.").arg(optionPlace(rs, k)));
            continue; // keeps the preset or the value it had
        }
        if ((k == 2 || k == 3) && belowOne(value)) {
            notes << QStringLiteral("%1: %2 is less than 1; the preset %3 is kept.")
                         .arg(optionPlace(rs, k), shownValue(value))
                         .arg(unusablePreset(k));
            continue;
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
    QStringList notes;
    const auto report = [&](const QString& failure) {
        if (!failure.isEmpty())
            notes << failure;
        if (!notes.isEmpty())
            s.dialogs().messageBox(QStringLiteral("Error in reading general options") +
                                   QStringLiteral("\r\n") + notes.join(QStringLiteral("\r\n")));
    };
    try {
        if (!s.InputDbConnection)
            throw DataReadError("no input database");
        RecordSet rs = s.InputDbConnection->selectOrThrow(
            QStringLiteral("SELECT * FROM General_options ORDER BY Option_Num"));
        readOptionRows(s, rs, notes);
        applyPostRules(s);
    } catch (const NamedReadError& e) {
        report(e.text());
        return false;
    } catch (const DataReadError&) {
        report(QStringLiteral("The table General_options cannot be read."));
        return false;
    }
    report(QString());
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
