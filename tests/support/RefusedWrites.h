#pragma once
// The input database refusing writes as a planner meets it: another program holding a
// write lock on the file, or a file the program may only read.
#include <QString>

class InputDatabase;
class TempDatabase;

enum class Refusal { Locked, ReadOnly };

// Makes the program's connection `db` to `file` refuse every write from now on, and
// gives the reason the database then names.
QString refuseWrites(TempDatabase& file, InputDatabase& db, Refusal refusal);
// Lets writes through again.
void allowWrites(TempDatabase& file, InputDatabase& db, Refusal refusal);
