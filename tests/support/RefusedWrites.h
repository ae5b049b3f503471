#pragma once
// The input database refusing writes as a planner meets it: another program holding a
// write lock on the file, or a file the program may only read.
#include <QString>
#include <chrono>
#include <thread>

class InputDatabase;
class TempDatabase;

enum class Refusal { Locked, ReadOnly };

// Makes the program's connection `db` to `file` refuse every write from now on, and
// gives the reason the database then names.
QString refuseWrites(TempDatabase& file, InputDatabase& db, Refusal refusal);
// Lets writes through again.
void allowWrites(TempDatabase& file, InputDatabase& db, Refusal refusal);

// Another program holding the write lock on the database file `path` for a moment: it is
// taken, through a connection of its own on a thread of its own, before the constructor
// returns, and given up `hold` later. A save meanwhile waits for it as for any writer.
class BriefWriteLock
{
public:
    BriefWriteLock(const QString& path, std::chrono::milliseconds hold);
    ~BriefWriteLock();
    BriefWriteLock(const BriefWriteLock&) = delete;
    BriefWriteLock& operator=(const BriefWriteLock&) = delete;

private:
    std::thread holder_;
};
