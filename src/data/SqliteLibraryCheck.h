#pragma once
// Rows are read through the SQLite library Corvane links, on the connection Qt's SQLite
// driver opened: the two must be one library, or every read would call one library's
// functions on the other's connection. This tells whether they are, before any such read.
#include <QString>

struct sqlite3;

// A SQLite library as it names itself.
struct SqliteLibrary
{
    QString version;  // sqlite_version(), "3.40.1"
    QString sourceId; // sqlite_source_id(), the check-in it was built from
};

// The library Corvane links and reads rows through.
SqliteLibrary linkedSqliteLibrary();

// Why a database cannot be read when the driver runs `driver` and Corvane reads through
// `linked`, naming both; empty when they are one version.
QString sqliteLibraryMismatch(const SqliteLibrary& driver, const SqliteLibrary& linked);

// Whether `connection`, opened by the driver, is one of the linked library's own: a copy of
// the same version carried in the driver has its own default file layer. Only to be asked
// once the versions agree (the connection's layout is then the linked library's).
bool openedByLinkedLibrary(sqlite3* connection);

// Why such a connection cannot be read through the linked library.
QString sqliteCopyInDriver(const SqliteLibrary& linked);
