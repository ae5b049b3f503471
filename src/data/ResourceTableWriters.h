#pragma once
// The writers of the resource tables of the input database: Groups, Resources and
// Resource_Group take the rows of GroupTable, ResourceTable and ResourceGroupTable, one
// record per row in the table's current order, in place of every stored row but those the
// load passes over for what they hold (a group without a Group_ID, a mapping row without
// either ID), which stay as they are; a row of the window's own that the load would pass over
// so is left out.
// The columns a writer does not write (a planner's own) stay with their rows: a resource
// by its Resource_ID, a group by its Group_ID, each read as its text, a resource's group by
// both, read as their text without blanks around it: as the load names them; a row no longer in the table
// takes them away, a new row gets the table's defaults. Each runs in a transaction of its own (a savepoint
// inside the caller's), so a failure leaves its table as it was. They show no message: the caller reports.
// The resources window writes only Resource_Group ("Save Mapping").
struct ProgramState;

// Rewrites Resource_Group from the mapping: IDs as they stand, Preference as the
// leading number of "Pref." (0 for a text without one). False without an open database
// or when any statement fails.
bool SaveMappingToDB(ProgramState& s);

// Rewrites Groups. Unset "Bottleneck" cells become False in GroupTable; the field is
// written only when GroupsHaveBottleneck is set.
bool SaveGroupsToDB(ProgramState& s);

// Rewrites Resources, every resource as selected. "Avail_Date" is stored when the cell
// holds a date, else left empty; a number field given a text that is no number fails
// the write. Unset "Bottleneck" cells become False in ResourceTable; the field is
// written only when ResourcesHaveBottleneck is set.
bool SaveResourcesToDB(ProgramState& s);
