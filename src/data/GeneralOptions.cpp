#include "data/GeneralOptions.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "data/FieldValues.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"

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

// Stores option k (1-based) from its row; `value` is the third field, `text` the fourth.
void storeOption(ProgramState& s, int k, const QVariant& value, const QVariant& text)
{
    switch (k) {
    case 1:
        s.USDateFormat = static_cast<std::uint8_t>(wholeLeadingNumber(value, 0, ByteMax));
        break;
    case 2:
        s.TimeUnitOption = static_cast<std::int32_t>(wholeValue(value, LongMin, LongMax));
        break;
    case 3:
        s.HorizonWeeks = static_cast<std::int32_t>(wholeValue(value, IntegerMin, IntegerMax));
        break;
    case 4:
        s.StartBeforeDueDays = static_cast<float>(numberValue(value));
        break;
    case 5:
        s.WaitingTimeLimitDays = static_cast<float>(numberValue(value));
        break;
    case 6:
        s.PriorityByDueDate = static_cast<std::int16_t>(wholeValue(value, 0, ByteMax));
        break;
    case 7:
        s.DelayDueToMaterial = leadingNumber(value) != 0.0 ? TruthTrue : TruthFalse;
        break;
    case 8:
        s.WIPReductionMethod = static_cast<std::int16_t>(wholeLeadingNumber(value, IntegerMin, IntegerMax));
        break;
    case 9:
        s.AddFixedQtyToDemand = static_cast<std::int16_t>(wholeLeadingNumber(value, 0, ByteMax));
        break;
    case 10:
        s.CampaignTaskName = cellText(text);
        break;
    case 11:
        s.CutoffDays = static_cast<float>(leadingNumber(value));
        break;
    case 12:
        s.JobInputFromCSV = static_cast<std::int16_t>(wholeLeadingNumber(value, 0, ByteMax));
        break;
    case 13:
        s.AccuracyLevel = static_cast<float>(numberValue(value));
        break;
    case 14:
        s.MaxIntervalHrs = static_cast<std::int16_t>(wholeValue(value, IntegerMin, IntegerMax));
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
                throw DataReadError("fewer than nine option rows");
            break;
        }
        const QVariant& value = rs.value(row, 2);
        const QVariant& text = k == 10 ? rs.value(row, 3) : value;
        if ((k == 10 ? text : value).isNull()) {
            if (k >= 12)
                throw DataReadError("option value missing");
            continue; // keeps the preset or the value it had
        }
        storeOption(s, k, value, text);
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
    } catch (const DataReadError&) {
        s.dialogs().messageBox(QStringLiteral("Error in reading general options"));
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
                g.ColumnNum.push_back(static_cast<std::uint8_t>(
                    wholeValue(rs.value(r, QStringLiteral("ColumnNum")), 0, ByteMax)));
                const QVariant& name = rs.value(r, QStringLiteral("ColumnName"));
                const QVariant& width = rs.value(r, QStringLiteral("ColumnWidth"));
                const QVariant& visible = rs.value(r, QStringLiteral("Visibility"));
                g.ColumnName << (name.isNull() ? QString() : cellText(name));
                g.ColumnWidth.push_back(width.isNull() ? 0.0f : static_cast<float>(numberValue(width)));
                g.Visibility.push_back(!visible.isNull() && cellIsTrue(visible));
            }
            s.GridDesigns[static_cast<std::size_t>(k)] = std::move(g);
        }
    } catch (const DataReadError&) {
        emptyGridDesigns(s);
        s.dialogs().messageBox(QStringLiteral("Error in reading grid designs"));
        return false;
    }
    return true;
}
