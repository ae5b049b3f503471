#pragma once
// The check of the stage table before it is saved.
#include <QString>

class GridTable;

// Sorts the stage table by stage number compared as text ("10" before "2"), renumbers
// its rows and returns "" when it is valid, otherwise the findings: the missing stage
// numbers and IDs, then the stage numbers and IDs that repeat the row before, one line
// each (the text starts with a line break).
QString ValidateStageData(GridTable& stages);
