#pragma once
// The rows of a query read straight from the SQLite library behind the connection, so that
// every text is read from its stored bytes (textOfStoredBytes): the driver's own reading
// converts a text to UTF-16 first, which loses the letters of bytes that are no UTF-8. In a
// UTF-16 database a text is read as its stored code units, unconverted.
// Numbers, bytes and Null come back as the driver gives them: a whole number as a 64-bit
// integer, a real as a double, bytes as a QByteArray, Null as an invalid variant.
#include "data/RowSource.h"
#include "data/StoredTextReading.h"

#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The statements of one connection whose rows are still being read. They must end before
// the connection closes (the library refuses to close a connection with running
// statements): closing ends every one, and its rows then end as well.
class OpenStatements
{
public:
    struct Handle
    {
        sqlite3_stmt* stmt = nullptr;
    };
    std::shared_ptr<Handle> add(sqlite3_stmt* stmt);
    void finishAll();

private:
    std::vector<std::weak_ptr<Handle>> handles_;
};

// A statement's failure in the database's words, as the driver words its whole error, and
// the library's result code (0 for a failure the program finds itself).
struct StatementFailure
{
    QString databaseText;
    QString text;
    int code = 0;
};
using FailureSink = std::function<void(const StatementFailure&)>;

// Prepares `sql` on `connection`, binds `values` in order (as the driver binds them) and
// steps to the first row; nullptr, after telling `failed`, when any of it fails. A row that
// cannot be read after the first fails as the first would: `failed` is told, and the rows'
// next() throws DataReadError rather than end as though the table had ended.
std::unique_ptr<RowSource> RunSelect(sqlite3* connection, OpenStatements& open, const QString& sql,
                                     const QVariantList& values, TextEncoding encoding,
                                     const FailureSink& failed);
