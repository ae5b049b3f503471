#include "data/GeneralOptions.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "data/ReadFailure.h"

#include <algorithm>

namespace {

constexpr std::uint8_t PresetUSDateFormat = 1;
constexpr std::int32_t PresetTimeUnit = 3600;
constexpr std::int32_t PresetHorizonWeeks = 40;
constexpr float PresetStartBeforeDueDays = 360.0f;
constexpr float PresetWaitingTimeLimitDays = 15.0f;
constexpr float PresetAccuracyLevel = 0.25f;
constexpr std::int16_t PresetMaxIntervalHrs = 500;

void presetOptions(ProgramState& s)
{
    s.USDateFormat = PresetUSDateFormat;
    s.TimeUnitOption = PresetTimeUnit;
    s.HorizonWeeks = PresetHorizonWeeks;
    s.StartBeforeDueDays = PresetStartBeforeDueDays;
    s.WaitingTimeLimitDays = PresetWaitingTimeLimitDays;
    s.AccuracyLevel = PresetAccuracyLevel;
    s.MaxIntervalHrs = PresetMaxIntervalHrs;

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
        .arg(number.isNull() ? QStringLiteral("empty") : shownText(cellText(number)),
             QLatin1String(OptionNames[k]));
}

// A time unit or horizon that rounds to 0 or below reads as a number but cannot be
// used: every duration would be 0 or negative, or every calendar would be off.
bool belowOne(const QVariant& value)
{
    return readsAsNumber(value) && roundHalfEven(leadingNumber(value)) < 1;
}

// Stores option k (1-based) from the value of its row (the campaign task name's is the
// fourth field, every other the third). A value outside its option's range is refused,
// naming the row.
void storeOption(ProgramState& s, int k, const QVariant& value, const QString& where)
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
        s.CampaignTaskName = cellText(value);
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

// The preset of option k (1-based) as the messages name it; empty for an option that
// keeps the value it had.
QString presetText(int k)
{
    switch (k) {
    case 1:
        return QString::number(PresetUSDateFormat);
    case 2:
        return QString::number(PresetTimeUnit);
    case 3:
        return QString::number(PresetHorizonWeeks);
    case 4:
        return QString::number(PresetStartBeforeDueDays);
    case 5:
        return QString::number(PresetWaitingTimeLimitDays);
    case 13:
        return QString::number(PresetAccuracyLevel);
    case 14:
        return QString::number(PresetMaxIntervalHrs);
    default:
        return QString();
    }
}

// What a failed read leaves of options first to last: the lines that name those that
// keep their presets and those that keep the values they had.
QStringList unreadOptions(int first, int last)
{
    QStringList presets, kept;
    for (int k = first; k <= last; ++k) {
        const QString preset = presetText(k);
        if (preset.isEmpty())
            kept << QLatin1String(OptionNames[k]);
        else
            presets << QLatin1String(OptionNames[k]) + QLatin1Char(' ') + preset;
    }
    QStringList lines;
    const QString separator = QStringLiteral(", ");
    if (!presets.isEmpty())
        lines << QStringLiteral("Because of this, these options keep their presets: ") +
                     presets.join(separator) + QLatin1Char('.');
    if (!kept.isEmpty())
        lines << QStringLiteral("Because of this, these options keep the values they had: ") +
                     kept.join(separator) + QLatin1Char('.');
    return lines;
}

// Reads the rows; an unusable time unit or horizon, and a time unit of no value, are
// added to `notes` and keep their presets, so that every later option still applies.
// `option` follows the option being read, so that a failure tells which options it
// leaves unread.
void readOptionRows(ProgramState& s, const RecordSet& rs, QStringList& notes, int& option)
{
    for (option = 1; option <= 14; ++option) {
        const int k = option;
        const int row = k - 1;
        if (row >= rs.rowCount()) {
            if (k <= 9)
                throw NamedReadError(QStringLiteral("General_options has %1 rows; rows 1 to 9 are needed.")
                                         .arg(rs.rowCount()));
            break;
        }
        // The fields are taken by position: the campaign task name is the fourth, every
        // other value the third.
        const int field = k == 10 ? 3 : 2;
        if (field >= rs.fieldCount())
            throw NamedReadError(QStringLiteral("%1: the table has no %2 field.")
                                     .arg(optionPlace(rs, k),
                                          field == 3 ? QStringLiteral("fourth") : QStringLiteral("third")));
        const QVariant& value = rs.value(row, field);
        if (value.isNull()) {
            if (k >= 12)
                throw NamedReadError(QStringLiteral("%1: no value.").arg(optionPlace(rs, k)));
            // Every duration of the shop is counted in the time unit: its preset is named.
            if (k == 2)
                notes << QStringLiteral("%1: no value; the preset %2 is used.")
                             .arg(optionPlace(rs, k), presetText(k));
            continue; // keeps the preset or the value it had
        }
        if ((k == 2 || k == 3) && belowOne(value)) {
            notes << QStringLiteral("%1: %2 is less than 1; the preset %3 is kept.")
                         .arg(optionPlace(rs, k), shownValue(value), presetText(k));
            continue;
        }
        storeOption(s, k, value, optionPlace(rs, k));
        if (k == 8 && (s.WIPReductionMethod < 1 || s.WIPReductionMethod > 2))
            s.WIPReductionMethod = 2;
    }
}

// The rules that follow the reading; they apply also to what a failed read stored.
void applyPostRules(ProgramState& s)
{
    if (!(s.AccuracyLevel > 0.0f) || s.AccuracyLevel > 1.0f)
        s.AccuracyLevel = PresetAccuracyLevel;
    if (s.MaxIntervalHrs < 1 || s.MaxIntervalHrs > 10000)
        s.MaxIntervalHrs = PresetMaxIntervalHrs;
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
    const auto report = [&](const QStringList& failure) {
        notes << failure;
        if (!notes.isEmpty())
            s.dialogs().messageBox(QStringLiteral("Error in reading general options") +
                                   QStringLiteral("\r\n") + notes.join(QStringLiteral("\r\n")));
    };
    // A failure leaves the options from the one being read to the table's last row (at
    // least row 9, which must be there) as they were; a table that cannot be read, all.
    int option = 1;
    int lastRow = 14;
    try {
        if (!s.InputDbConnection)
            throw DataReadError("no input database");
        RecordSet rs = s.InputDbConnection->selectOrThrow(
            QStringLiteral("SELECT * FROM General_options ORDER BY Option_Num"));
        lastRow = std::max(9, std::min(14, rs.rowCount()));
        readOptionRows(s, rs, notes, option);
    } catch (const NamedReadError& e) {
        // What was read before the failure keeps applying, with its rules.
        applyPostRules(s);
        report(QStringList{e.text()} + unreadOptions(option, lastRow));
        return false;
    } catch (const DataReadError&) {
        applyPostRules(s);
        report(QStringList{QStringLiteral("The table General_options cannot be read.")} +
               unreadOptions(option, lastRow));
        return false;
    }
    applyPostRules(s);
    report({});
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
