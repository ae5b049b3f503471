#pragma once
// The input database: one SQLite file reached through QtSql. Queries are read into
// memory once (RecordSet); values from outside always travel as bound parameters,
// and table names only ever come from constants in the code.
#include "data/StoredTextReading.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// A read that cannot go on: a missing field, a value that cannot be converted.
class DataReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Position of a field among a query's field names, without regard to case; -1 when
// there is none.
int fieldPosition(const QStringList& fields, const QString& name);

// The rows of one query, held in memory. Field names match without regard to case.
class RecordSet
{
public:
    RecordSet() = default;
    RecordSet(QStringList fields, std::vector<QVector<QVariant>> rows);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    const QStringList& fieldNames() const { return fields_; }

    // Position of a field, -1 when there is none.
    int fieldIndex(const QString& name) const { return fieldPosition(fields_, name); }
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // Throw DataReadError for a missing field or a position outside the row.
    const QVariant& value(int row, int position) const;
    const QVariant& value(int row, const QString& field) const;
    bool isNull(int row, const QString& field) const { return value(row, field).isNull(); }
    // The rows at `rows` (positions within this set), in that order.
    RecordSet rowsAt(const std::vector<int>& rows) const;

private:
    QStringList fields_;
    std::vector<QVector<QVariant>> rows_;
};

class OpenStatements;
class QSqlError;
class QSqlQuery;
class RowSource;
struct sqlite3;

// When the outermost transaction takes the database's write lock.
enum class TransactionStart {
    // At its first write. A transaction that has read by then cannot wait for another
    // program's write lock: its first write fails at once.
    AtFirstWrite,
    // At its beginning, waiting for another program's write lock as every write does.
    AsWriter,
};

class InputDatabase
{
public:
    InputDatabase();
    ~InputDatabase();
    InputDatabase(const InputDatabase&) = delete;
    InputDatabase& operator=(const InputDatabase&) = delete;

    // Opens an existing SQLite file by name; a missing file or one that is not a
    // database fails (the driver would otherwise create an empty database), and so does
    // one another program holds locked; failureReason() then keeps the database's words.
    // So does one the driver opened with another SQLite library than the program reads
    // rows through (SqliteLibraryCheck), in words that name both.
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    const QString& path() const { return path_; }
    QString lastError() const { return lastError_; }
    // The database's own words for the first statement that failed since the outermost
    // transaction began ("database is locked", "attempt to write a readonly
    // database", "database or disk is full"); outside a transaction, the last statement's.
    // Empty when none failed.
    const QString& failureReason() const { return failureReason_; }
    // A statement the program itself declines to run, with its reason in the planner's words:
    // noted as the database's own reasons are.
    void refuse(const QString& reason);
    // The database's words for the first failure since the open that tells the file is
    // damaged ("database disk image is malformed", an I/O error); empty when none did. A
    // missing table or field is no damage.
    const QString& damage() const { return damage_; }
    // How the file stores its texts: a text written keeps the database's own encoding.
    TextEncoding textEncoding() const { return encoding_; }

    // Names of the tables and views of the database.
    QStringList tables();

    // Runs a query and reads all its rows; nullopt when the statement fails, on any of its
    // rows.
    std::optional<RecordSet> select(const QString& sql, const QVariantList& values = {});
    // Runs a query whose rows are then read one at a time, forward only, while the
    // database stays open (closing it ends them); nullptr when the statement fails. A row
    // that then fails to be read is noted as the first would be, and next() throws
    // DataReadError. Every read of rows comes here: a text reads from its stored bytes
    // (textOfStoredBytes).
    std::unique_ptr<RowSource> selectRows(const QString& sql, const QVariantList& values = {});
    // Same, throwing DataReadError on failure.
    RecordSet selectOrThrow(const QString& sql, const QVariantList& values = {});
    // Runs a statement that returns no rows.
    bool exec(const QString& sql, const QVariantList& values = {});
    // A statement prepared once and run again with each row of values: a writer of many
    // rows spares the database reading the same statement for every row. It must go before
    // the database closes.
    class Statement
    {
    public:
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        bool run(const QVariantList& values);

    private:
        friend class InputDatabase;
        Statement(InputDatabase& db, std::unique_ptr<QSqlQuery> query);
        InputDatabase& db_;
        std::unique_ptr<QSqlQuery> query_;
    };
    // nullptr when the statement cannot be prepared.
    std::unique_ptr<Statement> prepare(const QString& sql);
    // Prepares a statement once and runs it with the values of each row in turn; stops
    // at the first row that has no values (nullopt) or fails.
    bool execForRows(const QString& sql, int rows,
                     const std::function<std::optional<QVariantList>(int row)>& valuesOf);
    // Adds one row: fields and values in the same order.
    bool insert(const QString& table, const QStringList& fields, const QVariantList& values);

    // Runs one of the known delete queries of the input (qDELETE_...): a fixed map from
    // the query's name to the table it empties. Unknown names fail; SQL stored in the
    // database is never run.
    bool runDeleteQuery(const QString& queryName);
    // The table a known delete query empties, empty when the name is unknown.
    static QString deleteQueryTable(const QString& queryName);

    // Whether reads take the file's pages straight from the operating system's cache
    // (mapped into memory) rather than copying each page into the connection's own
    // cache. Writes are not affected. False when the database is not open.
    bool setMappedReads(bool on);

    // Transactions nest: the outermost is BEGIN/COMMIT, inner ones are savepoints.
    bool begin(TransactionStart start = TransactionStart::AtFirstWrite);
    bool commit();
    void rollback();
    int transactionDepth() const { return depth_; }

private:
    QString connectionName_;
    QString path_;
    QString lastError_;
    QString failureReason_;
    QString damage_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    int depth_ = 0;
    std::unique_ptr<OpenStatements> openStatements_;

    QSqlDatabase db() const;
    // The SQLite connection behind the driver's; nullptr when there is none.
    sqlite3* connectionHandle() const;
    void startStatement();
    // Whether the driver runs the SQLite library the rows are read through; asked before
    // any row is read.
    bool checkLibrary(QSqlDatabase& d);
    bool readTextEncoding(QSqlQuery& q);
    void noteFailure(const QSqlError& error);
    // `code` is the library's result code, 0 for a failure the program finds itself.
    void noteFailure(const QString& text, const QString& databaseText, int code = 0);
};

// Rolls the transaction back on every exit that did not commit.
class TransactionGuard
{
public:
    explicit TransactionGuard(InputDatabase& db, TransactionStart start = TransactionStart::AtFirstWrite);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    bool started() const { return started_; }
    bool commit();

private:
    InputDatabase& db_;
    bool started_ = false;
    bool done_ = false;
};

// Mapped reads for one long read, such as the input load, switched off again on every
// way out: the mapped pages would otherwise stay resident for as long as the program
// runs.
class MappedReadScope
{
public:
    explicit MappedReadScope(InputDatabase* db);
    ~MappedReadScope();
    MappedReadScope(const MappedReadScope&) = delete;
    MappedReadScope& operator=(const MappedReadScope&) = delete;

private:
    InputDatabase* db_ = nullptr;
};

// Runs `write` in one transaction on the input database: committed when it returns
// true, rolled back on every other way out (false, an exception). The transaction begins
// as a writer, so that a writer that reads first waits for another program's write lock
// too. False when there is no open database or the transaction cannot start.
bool WriteInTransaction(InputDatabase* db, const std::function<bool(InputDatabase&)>& write);

// `message`, then on a line of its own the reason the database gave for refusing the
// last write or the open, when it gave one: a save or an open that failed says why.
QString withDatabaseReason(const QString& message, const InputDatabase* db);
// `message`, then on a line of its own the database's words for the damage a read met
// (InputDatabase::damage), when one did.
QString withDamage(const QString& message, const InputDatabase* db);
// Whether a read met a damaged file since the database opened.
bool metDamage(const InputDatabase* db);
// The same for a save that wrote nothing: "No input database is open" on the line after
// `message` when there is no open connection to write to.
QString withWriteReason(const QString& message, const InputDatabase* db);
