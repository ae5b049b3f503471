#include "support/RefusedWrites.h"

#include "data/InputDatabase.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

QString refuseWrites(TempDatabase& file, InputDatabase& db, Refusal refusal)
{
    if (refusal == Refusal::Locked) {
        // The lock is not waited out: the write fails at once, as after a wait.
        EXPECT_TRUE(db.exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        file.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return QStringLiteral("database is locked");
    }
    // The connection refuses writes as one opened on a read-only file does (changing
    // the file's permissions would not stop a test run as root).
    EXPECT_TRUE(db.exec(QStringLiteral("PRAGMA query_only = ON")));
    return QStringLiteral("attempt to write a readonly database");
}

void allowWrites(TempDatabase& file, InputDatabase& db, Refusal refusal)
{
    if (refusal == Refusal::Locked)
        file.exec(QStringLiteral("ROLLBACK"));
    else
        EXPECT_TRUE(db.exec(QStringLiteral("PRAGMA query_only = OFF")));
}
