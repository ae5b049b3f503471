#pragma once
// The distinct task descriptions of the operations, for the setup-time window's list.
#include <QStringList>

class GridTable;

// Every distinct Task Desc of the operation table, sorted by exact text.
QStringList distinctTaskDescriptions(const GridTable& operations);
