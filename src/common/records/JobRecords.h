#pragma once
// Jobs (one per scheduled work order) and their operations. Every time is seconds
// after ScheduleStart.
#include "common/records/SharedList.h"

#include <QString>
#include <cstdint>
#include <vector>

// One share of an operation's quantity planned on a resource and day.
struct PlanShareRecord
{
    int Resource = 0;
    int Day = 0; // 1 = the calendar day of ScheduleStart
    int Qty = 0;
};

// Fields are ordered by size (texts and lists, 64-bit times, 32-bit values, the small
// ones last) so that the record carries no padding: a shop holds one per operation.
struct OperationRecord
{
    QString OpLabel; // "20 - Drill"
    QString TaskDescription;
    QString ResourcesUsed;
    QString ResRqmtsText;
    // Shared with every operation that asks for the same resource or group.
    SharedList<int> EligibleRes;   // [0] = count; 1.. = indices into ResourceRecords
    SharedList<int> RequiredRes;   // [0] = count
    SharedList<float> RequiredQty; // quantity per RequiredRes entry
    // Element 0 unused; operations without shares share one list.
    SharedList<PlanShareRecord> PlanShares;
    std::int64_t SetupTime = 0; // seconds; 0 = no setup step
    std::int64_t RunTime = 0;   // total processing seconds (reports only)
    std::int64_t CycleTime = 0; // seconds per unit, or per transfer batch for BatchType 2
    std::int64_t SetupStart = 0;
    std::int64_t SetupEnd = 0;
    std::int64_t OpStart = 0;
    std::int64_t OpFinish = 0;
    std::int64_t ESTime = 1;
    std::int64_t WorkingESTime = 1;
    std::int32_t TaskNum = 0;
    std::int32_t BatchSize = 1;
    std::int32_t OpQty = 0; // the job's QtyUnits
    float QtyForSetup = 0.0f;
    int SetupMatrixIndex = 0; // index into SetupMatrices; 0 = none
    std::int32_t SetupQtyUnits = 0;
    std::int32_t OpDelay = 0;
    int WorkCentreIndex = 0;
    int PlanShareCount = 0;
    std::int16_t SameResource = 0; // truth value
    std::uint8_t BatchType = 0;    // 0 unit by unit, 1 batches in series, 2 batches together

    int eligibleCount() const { return EligibleRes.empty() ? 0 : EligibleRes[0]; }
};

struct JobRecord
{
    QString JobID;
    QString PartDescription;
    QString CustomerName;
    QString PartNumber;
    QString SalesOrder;
    float Revenue = 0.0f;
    int CollectionIndex = 0;
    int RowIndex = 0; // the work order's number (JobTable column 0), from 1
    std::int32_t QtyUnits = 0;
    float Qty = 0.0f;
    float QtyOrdered = 0.0f;
    float UnitSize = 1.0f;
    double JobWIP = 0.0;
    int Priority = 0;
    int Penalty = 0;
    int OpCount = 0;
    float DemandRate = 0.0f;
    std::int64_t ReleaseInput = 0;
    std::int64_t ReleaseTime = 0;
    double InductionTime = 0.0;
    double InitialInductionTime = 0.0;
    double StartTime = 0.0;
    double ProcessingStartTime = 0.0;
    double CompletionTime = 0.0;
    double WaitingTime = 0.0;
    double DueTime = 0.0;
    std::vector<int> OpList{0};                          // [0] = number of operations
    std::vector<int> PredecessorJobs{0};                 // [0] = count; 1.. = job indices
    std::vector<int> SuccessorJobs{0};                   // [0] = count; 1.. = job indices
    std::vector<OperationRecord> Ops{OperationRecord{}}; // 1 .. OpCount; element 0 unused

    int opUpper() const { return static_cast<int>(Ops.size()) - 1; }
};
