#pragma once
// Block changes of the plan by quantity: one new value of any of eight plan fields set
// on every selected plan row, or the selected rows deleted.
#include <QString>
#include <vector>

class GridTable;

// The result of the block-change dialog, as the plan window reads it.
struct PlanBlockChanges
{
    bool blnRouting = false;
    bool blnPartNumber = false;
    bool blnQty = false;
    bool blnReleaseDate = false;
    bool blnDueDate = false;
    bool blnCount = false;
    bool blnPriority = false;
    bool blnSelect = false;
    int ChangeStatus = 0; // 0 nothing to do, 1 apply the changes, -1 delete the selected rows
    QString strRouting;
    QString strPartNumber;
    float Qty1 = 0.0f;
    QString strReleaseDate1; // as typed (trimmed); the plan's checks read it later
    QString strDueDate1;
    int JbCt = 0;
    float Priority1 = 0.0f;
    int SelectJobs = 0; // -1 select, 0 unselect
};

// Writes every ticked value into its plan column on the rows (indices into the plan;
// others are skipped). The template index and the row numbers stay.
void ApplyPlanBlockChanges(GridTable& plan, const std::vector<int>& rows, const PlanBlockChanges& c);

// Sorts elements 1..n ascending (element 0 is not used): for each position, the first
// smallest later element that is smaller is swapped into it.
void SortAscendingOrder(std::vector<int>& rows);

// Deletes the rows (elements 1..n, ascending) from the highest down, so that no
// deletion moves a row still to be deleted; rows outside the plan are skipped.
void DeletePlanRows(GridTable& plan, const std::vector<int>& ascendingRows);
