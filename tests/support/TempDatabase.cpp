/*
 * Builds a throw-away SQLite database for a test under its own named Qt SQL connection, and
 * reports every problem as a non-fatal gtest failure, so the test goes on running. The constructor
 * opens the file, turns off crash safety, sets the text encoding if one is given and runs the
 * schema script. exec, insert, runScript and count then all work through that one connection.
 * openIn passes the file to the program's own opening code. The destructor closes the connection
 * before removing it.
 */
#include "support/TempDatabase.h"

#include "common/ProgramState.h"
#include "data/InputConnection.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
// Numbers each instance's connection, so two live databases never share a Qt connection: the first
// gets corvane_test_db_1, the next corvane_test_db_2.
int nextTempConnection = 1;
}

QString TempDatabase::sourceFile(const QString& relative)
{
    return QDir(QStringLiteral(CORVANE_SOURCE_DIR)).filePath(relative);
}

TempDatabase::TempDatabase(const QString& fileName, bool withSchema, const QString& encoding)
    : connection_(QStringLiteral("corvane_test_db_%1").arg(nextTempConnection++))
{
    path_ = dir_.filePath(fileName);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    d.setDatabaseName(path_);
    if (!d.open())
        ADD_FAILURE() << "cannot create " << path_.toStdString();
    // A test database need not survive a crash; this keeps set-up quick.
    QSqlQuery(d).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    QSqlQuery(d).exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    // SQLite fixes the encoding once tables exist, so this must run before the schema script
    // below.
    if (!encoding.isEmpty())
        exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding));
    if (withSchema)
        runScript(sourceFile(QStringLiteral("data/schema.sql")));
}

TempDatabase::~TempDatabase()
{
    {
        // The handle lives in its own block so that it is gone before removeDatabase; Qt warns
        // when a connection is removed while still in use.
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase TempDatabase::db() const
{
    // Passing false fetches the connection without reopening it.
    return QSqlDatabase::database(connection_, false);
}

void TempDatabase::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db());
    // When prepare fails, no values are bound and nothing runs.
    if (!q.prepare(sql)) {
        ADD_FAILURE() << "prepare failed: " << sql.toStdString() << ": "
                      << q.lastError().text().toStdString();
        return;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        ADD_FAILURE() << "exec failed: " << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void TempDatabase::runScript(const QString& scriptPath)
{
    QFile f(scriptPath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << scriptPath.toStdString();
        return;
    }
    QTextStream in(&f);
    QString statement;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only whole comment lines are skipped, and each line ending in ";" runs the text gathered
        // so far; "CREATE TABLE t (", "a INT", ");" runs once, as one statement.
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            QSqlQuery q(db());
            if (!q.exec(statement))
                ADD_FAILURE() << "script statement failed: " << statement.toStdString() << ": "
                              << q.lastError().text().toStdString();
            statement.clear();
        }
    }
}

void TempDatabase::insert(const QString& table, const QStringList& fields, const QVariantList& values)
{
    QStringList quoted, marks;
    for (const QString& f : fields) {
        // Field names are quoted so that names with spaces or reserved words still work; the table
        // name is used as given.
        quoted << QLatin1Char('"') + f + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    // With fields {id, due} this becomes INSERT INTO T ("id","due") VALUES (?,?), and values bind
    // by position.
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, quoted.join(u','), marks.join(u',')),
         values);
}

int TempDatabase::count(const QString& table)
{
    QSqlQuery q(db());
    // Gives -1 when the query fails, for example on a missing table.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool TempDatabase::openIn(ProgramState& s)
{
    return openIn(s, folder(), path_);
}

bool TempDatabase::openIn(ProgramState& s, const QString& folder, const QString& path)
{
    s.setProgramFolder(folder);
    s.AskForInputFile = 0;
    // When remembering the file fails, the database is not opened.
    if (!WriteRememberedInputFile(s, path))
        return false;
    return OpenInputDatabase(s);
}
