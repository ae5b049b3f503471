#pragma once
// Calendar-exception patterns from CalExcep_periodsShop, CalExcepWorkers,
// CalExcep_McListWorkers and CalExcep_periodsWorkers into ExceptionPatterns, with
// their checks. Element 0 is the shop pattern, 1.. the worker patterns by name, each
// once: a name CalExcepWorkers holds in more than one row (stored alike, or in two forms
// that read alike) is loaded from its first row, and a warning names it.
struct ProgramState;

// Replaces every pattern. True when worker patterns were loaded to the end; false
// when there are none, one fails its check (all worker patterns are then dropped) or
// a table cannot be read. The shop pattern is loaded whatever the result.
bool LoadCalendarExceptions(ProgramState& s);
// Resolves the worker patterns' Resource IDs against the present ResourceTable (the
// last row of an ID counts; IDs no longer present are left out) and rebuilds the
// pool of element 0: every resource that no worker pattern lists. Run it whenever
// ResourceTable may have been re-sorted or changed since the patterns were loaded.
// A pattern whose IDs no longer run parallel to its indices keeps its valid indices.
void ResolvePatternResources(ProgramState& s);
