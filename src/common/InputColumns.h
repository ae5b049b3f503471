#pragma once
// Column positions of the work-order and operation tables, shared by the readers, the
// model build and the writers.

// JobTable: the work orders as edited in the Data Input window.
namespace JobColumn {
inline constexpr int RowIndex = 0, Name = 1, Id = 2, Select = 3, Priority = 4, Penalty = 5, PenaltyOld = 6,
                     ReleaseDate = 7, DueDate = 8, Qty = 9, DemandRate = 10, Seq = 11, Splits = 12,
                     StartTime = 13, FinishTime = 14, Customer = 15, PartNumber = 16, PartDescription = 17,
                     SalesOrder = 18, Revenue = 19;
}

// OperationTable: the operations of all work orders.
namespace OperationColumn {
inline constexpr int JobId = 0, TaskNum = 1, TaskDesc = 2, SetupTime = 3, CycleTime = 4, QtyForSetup = 5,
                     Predecessors = 6, ExtPreced = 7, ResRqmt = 8, BatchSize = 9, BatchType = 10, ESTime = 11,
                     SameResource = 12, InitRtn = 13;
}
