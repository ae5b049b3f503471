#pragma once
// Column numbers and column counts of every input and result table. Readers, builders,
// windows and table creation use these names; a table's layout is written down here
// and nowhere else. Columns are counted from 0; Count is the number of columns a table
// is created with.

// ---------------------------------------------------------------------------------------
// Input tables

// JobTable: the work orders as edited in the Data Input window.
namespace JobColumn {
inline constexpr int RowIndex = 0; // the work order's number from 1; it finds its operation rows
inline constexpr int Name = 1, Id = 2, Select = 3, Priority = 4, Penalty = 5, PenaltyOld = 6, ReleaseDate = 7,
                     DueDate = 8, Qty = 9, DemandRate = 10, Seq = 11, Splits = 12, StartTime = 13,
                     FinishTime = 14, Customer = 15, PartNumber = 16, PartDescription = 17, SalesOrder = 18,
                     Revenue = 19;
inline constexpr int Count = 20;
} // namespace JobColumn

// OperationTable: the operations of all work orders; also the routing grid of the
// routing-template editor, where column 0 holds the project (work order) ID.
namespace OperationColumn {
inline constexpr int JobId = 0, TaskNum = 1, TaskDesc = 2, SetupTime = 3, CycleTime = 4, QtyForSetup = 5,
                     Predecessors = 6, ExtPreced = 7, ResRqmt = 8, BatchSize = 9, BatchType = 10, ESTime = 11,
                     SameResource = 12, InitRtn = 13;
inline constexpr int Count = 14;
} // namespace OperationColumn

// TemplateOpTable: the operations of the routing templates; the template name, then the
// operation columns of OperationTable.
namespace TemplateOpColumn {
inline constexpr int TemplateName = 0, TaskNum = 1, TaskDesc = 2, SetupTime = 3, CycleTime = 4,
                     QtyForSetup = 5, Predecessors = 6, ExtPreced = 7, ResRqmt = 8, BatchSize = 9,
                     BatchType = 10, ESTime = 11, SameResource = 12, InitRtn = 13;
inline constexpr int Count = 14;
} // namespace TemplateOpColumn

// ResourceTable: the resources (machines and workers).
namespace ResourceColumn {
inline constexpr int Row = 0; // the record number in reading order, from 1
inline constexpr int Name = 1, Id = 2, Type = 3, Select = 4, AvailDate = 5, CalNum = 6, Capacity = 7,
                     Speed = 8, SeqNum = 9, TrialCal = 10, TrialCap = 11, Bottleneck = 12;
inline constexpr int Count = 13;
} // namespace ResourceColumn

// GroupTable: the resource groups.
namespace GroupColumn {
inline constexpr int Row = 0, Description = 1, Id = 2, Bottleneck = 3;
inline constexpr int Count = 4;
} // namespace GroupColumn

// ResourceGroupTable: which resources belong to which group, with a preference; the
// indices are resolved into ResourceTable and GroupTable rows (from 1, 0 when none).
namespace ResourceGroupColumn {
inline constexpr int Row = 0, ResourceId = 1, GroupId = 2, Pref = 3, ResIndex = 4, GroupIndex = 5;
inline constexpr int Count = 6;
} // namespace ResourceGroupColumn

// SeqDepSetupTable: sequence-dependent setup times; the indices are -100 until the
// setup matrices resolve them.
namespace SeqDepSetupColumn {
inline constexpr int Row = 0, Task = 1, TaskIndex = 2, Part = 3, PartIndex = 4, PrecedingPart = 5,
                     PrecedingIndex = 6, Time = 7;
inline constexpr int Mark = 8; // scratch mark, without a value when read
inline constexpr int Count = 9;
} // namespace SeqDepSetupColumn

// The stage window's table: the production stages as edited.
namespace StageColumn {
inline constexpr int Row = 0, Number = 1, Id = 2;
inline constexpr int Count = 3;
} // namespace StageColumn

// PlanQtyTable: the plan by quantity.
namespace PlanQtyColumn {
inline constexpr int Row = 0, TemplateId = 1, TemplateIndex = 2, WorkOrderId = 3, PartNumber = 4, Qty = 5,
                     ReleaseDate = 6, DueDate = 7, BatchCount = 8, Priority = 9, Selected = 10;
inline constexpr int Count = 11;
} // namespace PlanQtyColumn

// The period table of the plan by periods: one row per planning period.
namespace PlanPeriodColumn {
inline constexpr int Row = 0; // 1, 2, 3 ... in the order read
inline constexpr int Name = 1, Start = 2, End = 3;
inline constexpr int Count = 4;
} // namespace PlanPeriodColumn

// The plan table of the plan by periods: one row per routing template, then one
// quantity column per period (FirstPeriod + p - 1 for period p, from 1).
namespace PeriodPlanColumn {
inline constexpr int Row = 0;        // the template's position in TemplateNames
inline constexpr int DisplayPos = 1; // the row's place on the screen, kept while the table is re-sorted
inline constexpr int RtNum = 2;      // the template's index into TemplateNames and TemplateOpCounts
inline constexpr int PartNumber = 3, Total = 4;
inline constexpr int Fixed = 4; // the last column before the periods
inline constexpr int FirstPeriod = Fixed + 1;
} // namespace PeriodPlanColumn

// JobStartDateTable: row r-1 for work order r, with its start date (later the previous
// run's completion date).
namespace JobStartDateColumn {
inline constexpr int RowIndex = 0, StartDate = 1;
inline constexpr int Count = 2;
} // namespace JobStartDateColumn

// JobLinkTable: links between work orders: the ID of a job that waits and the ID of the
// job it waits for.
namespace JobLinkColumn {
inline constexpr int WaitingId = 0, PredecessorId = 1;
inline constexpr int Count = 2;
} // namespace JobLinkColumn

// JobDateOverrideTable: release and due dates to copy into JobTable.
namespace JobDateOverrideColumn {
inline constexpr int WorkOrderId = 0, ReleaseDate = 1, DueDate = 2;
inline constexpr int Count = 3;
} // namespace JobDateOverrideColumn

// PrevPlanCompletionTable: every job's completion before the plan by quantity generated
// new work orders.
namespace PrevPlanCompletionColumn {
inline constexpr int Job = 0, WorkOrderId = 1, Completion = 2, CompletionText = 3;
inline constexpr int Count = 4;
} // namespace PrevPlanCompletionColumn

// The work-order editor's header table: one row per attribute of the shown work order,
// its caption in column 0 and its value in column 1. Rows 8 to 13 are the optional
// work-order columns.
namespace JobHeaderRow {
inline constexpr int Name = 0, Id = 1, Select = 2, Priority = 3, Penalty = 4, ReleaseDate = 5, DueDate = 6,
                     Qty = 7, Demand = 8, Customer = 9, PartNumber = 10, PartDescription = 11,
                     SalesOrder = 12, Revenue = 13;
inline constexpr int Count = 14;
} // namespace JobHeaderRow
namespace JobHeaderColumn {
inline constexpr int Caption = 0, Value = 1;
inline constexpr int Count = 2;
} // namespace JobHeaderColumn

// ---------------------------------------------------------------------------------------
// Locate lists and details

// JobLocateTable: the work orders by ID (Row Index, Work Order ID, select flag).
namespace JobLocateColumn {
inline constexpr int RowIndex = 0, WorkOrderId = 1, Select = 2;
inline constexpr int Count = 3;
} // namespace JobLocateColumn

// JobIdLocateTable: the job records by JobID (job index, JobID, an empty column).
namespace JobIdLocateColumn {
inline constexpr int Job = 0, JobId = 1, Blank = 2;
inline constexpr int Count = 3;
} // namespace JobIdLocateColumn

// WorkerLocateTable: the resources in reading order (record number, ID, name).
namespace WorkerLocateColumn {
inline constexpr int Row = 0, ResourceId = 1, Name = 2;
inline constexpr int Count = 3;
} // namespace WorkerLocateColumn

// ResourceLocateTable: the work-centre machines (resource number, ID, name).
namespace ResourceLocateColumn {
inline constexpr int Row = 0, ResourceId = 1, Name = 2;
inline constexpr int Count = 3;
} // namespace ResourceLocateColumn

// JobDetailTable: one work order's details, one row per attribute.
namespace JobDetailColumn {
inline constexpr int Caption = 0, Value = 1;
inline constexpr int Count = 2;
} // namespace JobDetailColumn
// Its rows, in the order of their captions.
namespace JobDetailRow {
inline constexpr int WorkOrderId = 0, Start = 1, Completion = 2, Due = 3, Delay = 4, Priority = 5, Demand = 6,
                     CustomerName = 7, PartNumber = 8, PartDescription = 9, SalesOrder = 10, Revenue = 11;
inline constexpr int Count = 12;
} // namespace JobDetailRow

// ---------------------------------------------------------------------------------------
// Result tables

// UtilizationTable: one row per resource; the hours and the percent are texts.
namespace UtilizationColumn {
inline constexpr int Resource = 0; // resource index into ResourceRecords
inline constexpr int Row = 1, Select = 2, ResourceId = 3, Name = 4, UsedHours = 5, AvailHours = 6,
                     UtilPct = 7;
inline constexpr int Count = 8;
} // namespace UtilizationColumn

// ProductionByDayTable (the production-by-day window's): one row per processing task
// of a resource and day.
namespace ProductionByDayColumn {
inline constexpr int Row = 0; // from 1
inline constexpr int PartNumber = 1, JobId = 2, Operation = 3, ResourceId = 4;
inline constexpr int Day = 5;     // "Day 12"
inline constexpr int Minutes = 6; // "####0.00"
inline constexpr int Quantity = 7;
inline constexpr int DueDate = 8, Customer = 9; // left empty
inline constexpr int Count = 10;
} // namespace ProductionByDayColumn

// MachineListTable: the same columns for the work-centre machines.
namespace MachineListColumn = UtilizationColumn;

// GroupScheduleTable: the scheduled operations of the resources marked for the group
// schedule, one row per operation and marked resource.
namespace GroupScheduleColumn {
inline constexpr int Row = 0;      // serial number in build order, from 1
inline constexpr int Resource = 1; // resource index ("Group Index")
inline constexpr int ResourceId = 2, JobId = 3;
inline constexpr int Task = 4;                            // "10 - 10 - Drill"
inline constexpr int StartSeconds = 5, FinishSeconds = 6; // processing start and finish
inline constexpr int ResourcesUsed = 7, DueText = 8;
inline constexpr int Job = 9, Op = 10; // job index and operation index
inline constexpr int WaitingTime = 11; // always 0
inline constexpr int Count = 12;
} // namespace GroupScheduleColumn

// DetailScheduleTable: the schedule output window's detailed schedule.
namespace DetailScheduleColumn {
inline constexpr int Job = 0;         // job index into JobRecords (hidden)
inline constexpr int WorkOrderId = 1; // JobID
inline constexpr int Operation = 2;   // "10 - 10 - Drill"
inline constexpr int ResourcesUsed = 3;
inline constexpr int StartText = 4; // setup start, or processing start without a setup
inline constexpr int FinishText = 5;
inline constexpr int Position = 6;      // place in the listing, from 1
inline constexpr int StartSeconds = 7;  // OpStart (hidden)
inline constexpr int FinishSeconds = 8; // OpFinish (hidden)
inline constexpr int StartRank = 9;     // rank by start time, from 1 (hidden)
inline constexpr int DelayHours = 10;
inline constexpr int Count = 11;
} // namespace DetailScheduleColumn

// JobSummaryTable: the schedule output window's work-order summary.
namespace JobSummaryColumn {
inline constexpr int Job = 0; // job index into JobRecords
inline constexpr int Select = 1;
inline constexpr int WorkOrderId = 2;
inline constexpr int PartNumber = 3;
inline constexpr int CustomerName = 4;
inline constexpr int StartText = 5;
inline constexpr int FinishText = 6;
inline constexpr int DueText = 7;
inline constexpr int Lateness = 8;     // "Lt: ..." or "Er: ..."
inline constexpr int StartSeconds = 9; // hidden twins of 5 to 7
inline constexpr int FinishSeconds = 10;
inline constexpr int DueSeconds = 11;
inline constexpr int Tardiness = 12;   // completion - due, negative when early (hidden)
inline constexpr int Idle = 13;        // hidden
inline constexpr int IdleSeconds = 14; // hidden
inline constexpr int LeadTimeDays = 15;
inline constexpr int Revenue = 16;
inline constexpr int QtyPlanned = 17;
inline constexpr int Count = 18;
} // namespace JobSummaryColumn

// ResourceScheduleTable: one resource's tasks within a time window.
namespace ResourceScheduleColumn {
inline constexpr int Job = 0; // job index into JobRecords
inline constexpr int WorkOrderId = 1, Customer = 2, PartNumber = 3, Operation = 4;
inline constexpr int Setup = 5; // "Setup" for a setup task, else empty
inline constexpr int StartText = 6, FinishText = 7;
inline constexpr int Op = 8;    // operation index into the job's Ops
inline constexpr int Blank = 9; // always empty
inline constexpr int DueText = 10;
inline constexpr int Count = 11;
} // namespace ResourceScheduleColumn

// The work-order schedule window's table: the job's detail rows (caption, value), a
// header row, then one row per operation.
namespace JobScheduleColumn {
inline constexpr int Operation = 0, Resources = 1, StartText = 2, FinishText = 3, Delay = 4;
inline constexpr int Count = 5;
} // namespace JobScheduleColumn

// The completion-time comparison: one row per work order, its previous and new
// completion as texts and as date-time serials (hidden, for sorting and colouring).
namespace CompareColumn {
inline constexpr int WorkOrderId = 0, PreviousText = 1, NewText = 2, Improvement = 3;
inline constexpr int Previous = 4, New = 5; // date-time serials
inline constexpr int Earliness = 6;         // previous minus new completion, in days
inline constexpr int Percent = 7, DueText = 8;
inline constexpr int Count = 9;
} // namespace CompareColumn

// ProductionPlanTable: one row per job, operation, resource and day on which units
// finished in a recorded run.
namespace ProductionPlanColumn {
inline constexpr int Row = 0; // from 1
inline constexpr int Job = 1, Op = 2, Resource = 3;
inline constexpr int Total = 4;  // units of the job's operation on the resource
inline constexpr int Finish = 5; // seconds of the last piece counted
inline constexpr int Day = 6, Units = 7;
inline constexpr int FinishDate = 8; // the finish as a date in DateFormat
inline constexpr int Count = 9;
} // namespace ProductionPlanColumn

// ProductionPlanDayTable: the production plan in one row per job, operation and
// resource, with a column per day of the schedule.
namespace ProductionPlanDayColumn {
inline constexpr int Row = 0; // from 1
inline constexpr int Job = 1, Op = 2, Resource = 3;
inline constexpr int JobId = 4, PartNumber = 5, TaskNum = 6, OpLabel = 7, ResId = 8;
inline constexpr int JobQty = 9; // the job's QtyUnits
inline constexpr int Total = 10; // units of the operation from the resource
// Day k (1 .. DayCount) is column Total + k, empty when nothing finished that day.
inline constexpr int dayColumn(int day)
{
    return Total + day;
}
inline constexpr int count(int dayCount)
{
    return Total + 1 + dayCount;
}
} // namespace ProductionPlanDayColumn

// ---------------------------------------------------------------------------------------
// Tables of the calendar designer

// ShiftTable: the shifts of one weekly calendar, one row per shift. Days are 1 = MON to
// 7 = SUN, times of day are texts; the two day values (day + time as a fraction of a
// day, 8 for the end of the week) are worked out by the checks.
namespace ShiftColumn {
inline constexpr int CalId = 0; // the calendar the rows were shown from
inline constexpr int StartDay = 1, StartTime = 2;
inline constexpr int Spare = 3; // carries nothing
inline constexpr int EndDay = 4, EndTime = 5;
inline constexpr int StartValue = 6, EndValue = 7;
inline constexpr int Count = 8;
} // namespace ShiftColumn

// CalendarListTable: one row per weekly calendar, row k-1 for calendar k.
namespace CalendarListColumn {
inline constexpr int CalNum = 0, Description = 1, Interval = 2; // Interval: its breakpoint count
inline constexpr int Count = 3;
} // namespace CalendarListColumn

// The period tables of the calendar-exception editor (a worker pattern's and the
// shop's): one row per period; Status 1 On (working), 0 Off.
namespace ExceptionPeriodColumn {
inline constexpr int Start = 0, End = 1, Status = 2;
inline constexpr int Count = 3;
} // namespace ExceptionPeriodColumn
