#pragma once
// The general options (one per row of General_options) and display settings, with
// their start-up defaults.
#include <QString>
#include <cstdint>

struct OptionsState
{
    std::int32_t TimeUnitSeconds = 60; // seconds per input time unit: 1, 60 or 3600
    std::int32_t HorizonWeeks = 52;
    float StartBeforeDueDays = 360.0f; // a job is released at most this many days before its due date
    std::int16_t WIPReductionMethod = 1;
    std::int16_t PriorityByDueDate = 0;
    std::int16_t DelayDueToMaterial = 0;
    std::int16_t AddFixedQtyToDemand = 0;
    QString CampaignTaskName;
    double CutoffDays = 1.0;
    std::int16_t JobInputFromCSV = 0;
    std::int32_t FixedLeadTime = 0; // seconds; 0 = none (frmOptions.FixedLeadTime)
};
