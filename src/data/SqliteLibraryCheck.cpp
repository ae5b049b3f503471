/*
 * Compares the SQLite library the program links with the one Qt's driver reports, by version and
 * source id, and checks that a connection the driver opened belongs to the linked library by its
 * default file layer. Both message builders end with the same remedy sentence.
 */
#include "data/SqliteLibraryCheck.h"

#include <sqlite3.h>

namespace {

QString named(const SqliteLibrary& library)
{
    return QStringLiteral("SQLite %1 (%2)").arg(library.version, library.sourceId);
}

const char* const Remedy = "; Corvane must be built against the SQLite library that Qt's SQLite driver uses";

} // namespace

SqliteLibrary linkedSqliteLibrary()
{
    return {QString::fromUtf8(sqlite3_libversion()), QString::fromUtf8(sqlite3_sourceid())};
}

QString sqliteLibraryMismatch(const SqliteLibrary& driver, const SqliteLibrary& linked)
{
    // Both fields must agree, so one version built from another check-in still counts as a
    // mismatch.
    if (driver.sourceId == linked.sourceId && driver.version == linked.version)
        return {};
    return QStringLiteral("Qt's SQLite driver runs %1, but Corvane reads the database through %2")
               .arg(named(driver), named(linked)) +
           QLatin1String(Remedy);
}

bool openedByLinkedLibrary(sqlite3* connection)
{
    sqlite3_vfs* layer = nullptr;
    // Compares the main database's file layer with the linked library's default one. A null
    // connection, a failed file control or a missing layer gives false.
    return connection &&
           sqlite3_file_control(connection, "main", SQLITE_FCNTL_VFS_POINTER, &layer) == SQLITE_OK && layer &&
           layer == sqlite3_vfs_find(nullptr);
}

QString sqliteCopyInDriver(const SqliteLibrary& linked)
{
    return QStringLiteral("Qt's SQLite driver runs its own copy of %1, not the library Corvane reads the "
                          "database through")
               .arg(named(linked)) +
           QLatin1String(Remedy);
}
