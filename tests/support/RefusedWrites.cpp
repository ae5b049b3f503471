#include "support/RefusedWrites.h"

#include "data/InputDatabase.h"
#include "support/TempDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace {
std::atomic<int> nextLockConnection{1};
}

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

BriefWriteLock::BriefWriteLock(const QString& path, std::chrono::milliseconds hold)
{
    std::promise<bool> taken;
    std::future<bool> isTaken = taken.get_future();
    const QString name = QStringLiteral("corvane_brief_lock_%1").arg(nextLockConnection++);
    // A connection belongs to the thread that made it: it is made, used and removed there.
    holder_ = std::thread([path, hold, name, taken = std::move(taken)]() mutable {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            d.setDatabaseName(path);
            const bool held = d.open() && QSqlQuery(d).exec(QStringLiteral("BEGIN IMMEDIATE"));
            taken.set_value(held);
            if (held) {
                std::this_thread::sleep_for(hold);
                QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
            }
            d.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    EXPECT_TRUE(isTaken.get()) << "the other program could not take the write lock";
}

BriefWriteLock::~BriefWriteLock()
{
    holder_.join();
}
