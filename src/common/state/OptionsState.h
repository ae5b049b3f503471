#pragma once
// The general options (one per row of General_options) and display settings, with
// their start-up defaults, and the saved grid layouts.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The saved column layout of one grid; lists counted from 1 (element 0 unused).
struct GridDesignRecord
{
    int ColumnCount = 0; // 0 = no saved layout
    std::vector<std::uint8_t> ColumnNum{0};
    QStringList ColumnName{QString()};
    std::vector<float> ColumnWidth{0.0f};
    std::vector<bool> Visibility{false};
};

struct OptionsState
{
    // General_options rows 1 .. 14.
    std::uint8_t USDateFormat = 1;      // 0 selects day-first display formats
    std::int32_t TimeUnitOption = 3600; // seconds per input time unit as stored
    std::int32_t TimeUnitSeconds = 60;  // seconds per input time unit: 1, 60 or 3600
    std::int32_t HorizonWeeks = 52;
    float StartBeforeDueDays = 360.0f; // a job is released at most this many days before its due date
    float WaitingTimeLimitDays = 15.0f;
    std::int16_t WIPReductionMethod = 1;
    std::int16_t PriorityByDueDate = 0;
    std::int16_t DelayDueToMaterial = 0;
    std::int16_t AddFixedQtyToDemand = 0;
    QString CampaignTaskName;
    double CutoffDays = 1.0;
    std::int16_t JobInputFromCSV = 0;
    float AccuracyLevel = 0.25f;
    std::int16_t MaxIntervalHrs = 500;
    float MaxRunLengthHrs = 24.0f; // campaign run length in hours
    std::int32_t FixedLeadTime = 0; // seconds; 0 = none (frmOptions.FixedLeadTime)
    // frmOptions.bytRepriorityByDD: with dispatch by due date, the priorities follow the
    // due-date order too (0 or 1).
    std::uint8_t bytRepriorityByDD = 0;

    // Display settings, preset by every options read.
    int OptionalJobColumnCount = 6;
    int GanttNofColors = 20;
    int ResChartNofColors = 20;
    std::int16_t ChartTimeGridLines = 0;
    std::int16_t ResChartTimeGridLines = 0;
    std::int16_t ShowBarLabels = 0;
    std::int16_t JobDetailInScheduleWindow = 1;
    std::int16_t WaitTimeUntilDD = 0;

    // Saved layouts by GridNum 1 .. 5 (element 0 unused): 1 the work-order grid of the
    // Data Input window, 2 detail schedule, 3 work-order summary, 4 resource list,
    // 5 resource schedule.
    std::array<GridDesignRecord, 6> GridDesigns{};
};
