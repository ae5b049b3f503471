/*
 * InputDatabase keeps one named Qt SQLite connection and the failure texts of its statements. open
 * accepts a file only after the driver's library matches the linked one and a first read succeeds.
 * Reads go through RunSelect into RecordSet copies, and writes go through exec or prepared
 * Statements. begin, commit and rollback nest through savepoints counted by depth_. Each statement
 * first calls startStatement, then noteFailure or refuse on failure: lastError_ holds the latest
 * text, failureReason_ the cause the messages name, and damage_ the first sign of a damaged file.
 * TransactionGuard and MappedReadScope undo on destruction what they started.
 */
#include "data/InputDatabase.h"

#include "data/RowSource.h"
#include "data/SqliteLibraryCheck.h"
#include "data/StatementRows.h"
#include "data/WriteValues.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <map>
#include <sqlite3.h>

namespace {

// Qt keys connections by name, so each object takes its own number; being atomic, objects built on
// different threads never draw the same one.
std::atomic<int> nextConnection{1};

// Values are bound by position in list order; false on a failed prepare or exec, with the error
// left in q for the caller to note.
bool prepareAndRun(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec();
}

// The savepoint made at depth 1 is named with level 1 ("corvane_sp1"); commit and rollback at
// depth 2 use depth_ - 1, so they name the same one.
QString savepointName(int level)
{
    return QStringLiteral("corvane_sp%1").arg(level);
}

// Whether a result code tells that the file itself cannot be read as a database: a damaged
// page, an I/O error.
bool damageCode(int code)
{
    // Extended result codes keep the primary code in the low byte: SQLITE_IOERR_READ is 10 | (1 <<
    // 8) = 266, and 266 & 0xff = 10, SQLITE_IOERR.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_IOERR;
}

} // namespace

RecordSet::RecordSet(QStringList fields, std::vector<QVector<QVariant>> rows)
    : fields_(std::move(fields)), rows_(std::move(rows))
{
}

RecordSet RecordSet::rowsAt(const std::vector<int>& rows) const
{
    // Rows are copied in the order given, and a row may be picked more than once; at() throws
    // std::out_of_range for an index outside the rows, a negative one included, since it turns
    // into a huge size_t.
    std::vector<QVector<QVariant>> picked;
    picked.reserve(rows.size());
    for (int r : rows)
        picked.push_back(rows_.at(std::size_t(r)));
    return RecordSet(fields_, std::move(picked));
}

int fieldPosition(const QStringList& fields, const QString& name)
{
    // The first field whose name matches without regard to case wins; -1 when none does.
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QVariant& RecordSet::value(int row, int position) const
{
    // Out-of-range access throws DataReadError, so a caller's catch turns it into a failed read
    // instead of undefined behaviour.
    if (row < 0 || row >= rowCount() || position < 0 || position >= fieldCount())
        throw DataReadError("field position out of range");
    return rows_[static_cast<std::size_t>(row)][position];
}

const QVariant& RecordSet::value(int row, const QString& field) const
{
    int i = fieldIndex(field);
    // An unknown field name throws before any row is looked at.
    if (i < 0)
        throw DataReadError(("missing field " + field).toStdString());
    return value(row, i);
}

InputDatabase::InputDatabase()
    : connectionName_(QStringLiteral("corvane_input_%1").arg(nextConnection++)),
      openStatements_(std::make_unique<OpenStatements>())
{
}

InputDatabase::~InputDatabase()
{
    close();
}

QSqlDatabase InputDatabase::db() const
{
    // false: only finds the registered connection, never opens it.
    return QSqlDatabase::database(connectionName_, false);
}

bool InputDatabase::open(const QString& path)
{
    // Closing first lets one object be opened again. path_ is kept even when the open fails.
    close();
    path_ = path;
    failureReason_.clear();
    if (!QFileInfo(path).isFile()) {
        // failureReason_ stays empty here, so withDatabaseReason adds no line to the message.
        lastError_ = QStringLiteral("file not found");
        return false;
    }
    {
        // d lives in this block only, so no copy of the connection is still held when close()
        // removes it by name.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        d.setDatabaseName(path);
        if (!d.open()) {
            noteFailure(d.lastError());
        } else if (checkLibrary(d)) {
            // A file that is not a database opens, but fails its first read.
            QSqlQuery q(d);
            // Success needs the count query, its row and the text encoding; any of them failing
            // falls through to the failure path.
            if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next() &&
                readTextEncoding(q)) {
                lastError_.clear();
                return true;
            }
            // Another program's exclusive lock fails here: "database is locked".
            noteFailure(q.lastError());
        }
    }
    // The database's reason outlives the connection, for the message to name it.
    const QString reason = failureReason_;
    // close() clears failureReason_, so it is saved before and put back after.
    close();
    failureReason_ = reason;
    return false;
}

bool InputDatabase::checkLibrary(QSqlDatabase& d)
{
    // Asked through the driver alone: the linked library may not touch the connection
    // before it is known to be the driver's own.
    QSqlQuery library(d);
    if (!library.exec(QStringLiteral("SELECT sqlite_version(), sqlite_source_id()")) || !library.next()) {
        noteFailure(library.lastError());
        return false;
    }
    const SqliteLibrary linked = linkedSqliteLibrary();
    QString mismatch =
        sqliteLibraryMismatch({library.value(0).toString(), library.value(1).toString()}, linked);
    // Matching version texts are not enough: the handle must also be one the linked library
    // opened, else the driver carries its own copy.
    if (mismatch.isEmpty() && !openedByLinkedLibrary(connectionHandle()))
        mismatch = sqliteCopyInDriver(linked);
    if (!mismatch.isEmpty()) {
        refuse(mismatch);
        return false;
    }
    return true;
}

bool InputDatabase::readTextEncoding(QSqlQuery& q)
{
    if (!q.exec(QStringLiteral("PRAGMA encoding")) || !q.next())
        return false;
    encoding_ = textEncodingNamed(q.value(0).toString());
    return true;
}

void InputDatabase::close()
{
    // Without a registered connection this does nothing, so the destructor after an explicit close
    // is harmless.
    if (!QSqlDatabase::contains(connectionName_))
        return;
    // Open statements are finished before the connection is closed and removed; then depth,
    // reasons, damage and the UTF-8 default are reset.
    openStatements_->finishAll();
    {
        QSqlDatabase d = db();
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    depth_ = 0;
    failureReason_.clear();
    damage_.clear();
    encoding_ = TextEncoding::Utf8;
}

bool InputDatabase::isOpen() const
{
    return QSqlDatabase::contains(connectionName_) && db().isOpen();
}

QStringList InputDatabase::tables()
{
    QStringList names;
    // A failed select gives the same empty list as a database with no tables.
    if (auto rs = select(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"))) {
        for (int r = 0; r < rs->rowCount(); ++r)
            names << rs->value(r, 0).toString();
    }
    return names;
}

std::optional<RecordSet> InputDatabase::select(const QString& sql, const QVariantList& values)
{
    std::unique_ptr<RowSource> source = selectRows(sql, values);
    if (!source)
        return std::nullopt;
    // Each row is copied out of the source by field position; a failed step drops the rows read so
    // far and gives nullopt.
    const int count = int(source->fieldNames().size());
    std::vector<QVector<QVariant>> rows;
    const bool read = forEachRow(*source, [&] {
        QVector<QVariant> row(count);
        for (int i = 0; i < count; ++i)
            row[i] = source->value(i);
        rows.push_back(std::move(row));
    });
    if (!read)
        return std::nullopt;
    return RecordSet(source->fieldNames(), std::move(rows));
}

std::unique_ptr<RowSource> InputDatabase::selectRows(const QString& sql, const QVariantList& values)
{
    if (!isOpen())
        return nullptr;
    // Clearing the reason before RunSelect lets the failure callback record the cause of this
    // statement alone.
    startStatement();
    return RunSelect(connectionHandle(), *openStatements_, sql, values, encoding_,
                     [this](const StatementFailure& f) { noteFailure(f.text, f.databaseText, f.code); });
}

sqlite3* InputDatabase::connectionHandle() const
{
    const QVariant handle = db().driver()->handle();
    // The driver hands the handle as a QVariant; only when its type is sqlite3* is the pointer
    // taken out, else nullptr.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

RecordSet InputDatabase::selectOrThrow(const QString& sql, const QVariantList& values)
{
    auto rs = select(sql, values);
    // The thrown text carries lastError_, the latest failure of this connection.
    if (!rs)
        throw DataReadError(("query failed: " + lastError_).toStdString());
    return std::move(*rs);
}

bool InputDatabase::exec(const QString& sql, const QVariantList& values)
{
    if (!isOpen())
        return false;
    startStatement();
    QSqlQuery q(db());
    if (!prepareAndRun(q, sql, values)) {
        noteFailure(q.lastError());
        return false;
    }
    return true;
}

InputDatabase::Statement::Statement(InputDatabase& db, std::unique_ptr<QSqlQuery> query)
    : db_(db), query_(std::move(query))
{
}

InputDatabase::Statement::~Statement() = default;

bool InputDatabase::Statement::run(const QVariantList& values)
{
    db_.startStatement();
    // The same prepared query is bound again by position on every run.
    for (int i = 0; i < values.size(); ++i)
        query_->bindValue(i, values.at(i));
    if (!query_->exec()) {
        db_.noteFailure(query_->lastError());
        return false;
    }
    return true;
}

std::unique_ptr<InputDatabase::Statement> InputDatabase::prepare(const QString& sql)
{
    if (!isOpen())
        return nullptr;
    startStatement();
    auto q = std::make_unique<QSqlQuery>(db());
    q->setForwardOnly(true);
    if (!q->prepare(sql)) {
        noteFailure(q->lastError());
        return nullptr;
    }
    return std::unique_ptr<Statement>(new Statement(*this, std::move(q)));
}

bool InputDatabase::execForRows(const QString& sql, int rows,
                                const std::function<std::optional<QVariantList>(int row)>& valuesOf)
{
    const std::unique_ptr<Statement> statement = prepare(sql);
    if (!statement)
        return false;
    // The first row whose values are nullopt, or whose run fails, stops the loop; rows already run
    // stay written unless a transaction around them is rolled back. Zero rows gives true once the
    // statement prepares.
    for (int r = 0; r < rows; ++r) {
        const std::optional<QVariantList> values = valuesOf(r);
        if (!values || !statement->run(*values))
            return false;
    }
    return true;
}

bool InputDatabase::insert(const QString& table, const QStringList& fields, const QVariantList& values)
{
    // Refused before any statement, so lastError_ and failureReason_ keep what they held.
    if (fields.isEmpty() || fields.size() != values.size())
        return false;
    return exec(insertStatement(table, fields), values);
}

QString InputDatabase::deleteQueryTable(const QString& queryName)
{
    static const std::map<QString, QString> tables = {
        {QStringLiteral("QDELETE_SCHEDULED_ORDERS"), QStringLiteral("Scheduled_Orders")},
        {QStringLiteral("QDELETE_SCHEDULED_ROUTINGS"), QStringLiteral("Scheduled_Routings")},
        {QStringLiteral("QDELETE_SCHEDULED_GROUPS"), QStringLiteral("Scheduled_Groups")},
        {QStringLiteral("QDELETE_GROUPS"), QStringLiteral("Groups")},
        {QStringLiteral("QDELETE_RESOURCES"), QStringLiteral("Resources")},
        {QStringLiteral("QDELETE_MAPPING"), QStringLiteral("Resource_Group")},
        {QStringLiteral("QDELETE_PRODUCTIONPLANBYQTY"), QStringLiteral("ProductionPlanQty")},
        {QStringLiteral("QDELETE_PRODUCTIONPLANPERIODS"), QStringLiteral("ProductionPlanPeriods")},
        {QStringLiteral("QDELETE_SEQ_DEPENDENT_TIMES"), QStringLiteral("SeqDepTimes")},
    };
    // Names are matched in any letter case: the keys are upper case and the name is upper-cased.
    auto it = tables.find(queryName.toUpper());
    return it == tables.end() ? QString() : it->second;
}

bool InputDatabase::runDeleteQuery(const QString& queryName)
{
    QString table = deleteQueryTable(queryName);
    if (table.isEmpty()) {
        // Only lastError_ is set; failureReason_ keeps the previous statement's cause.
        lastError_ = QStringLiteral("unknown delete query ") + queryName;
        return false;
    }
    return exec(QStringLiteral("DELETE FROM ") + table);
}

bool InputDatabase::setMappedReads(bool on)
{
    // A whole table read page by page through copies costs a system call and a copy per
    // page; the mapped pages are read in place. The limit only bounds the mapping (the
    // library maps no more than the file holds).
    constexpr qint64 MostMapped = qint64(1) << 30;
    // On maps up to 1 << 30 = 1073741824 bytes; 0 turns mapping off.
    return exec(QStringLiteral("PRAGMA mmap_size = %1").arg(on ? MostMapped : 0));
}

void InputDatabase::startStatement()
{
    // Outside a transaction each statement answers for itself.
    if (depth_ == 0)
        failureReason_.clear();
}

void InputDatabase::noteFailure(const QSqlError& error)
{
    noteFailure(error.text(), error.databaseText(), error.nativeErrorCode().toInt());
}

void InputDatabase::noteFailure(const QString& text, const QString& databaseText, int code)
{
    // damage_ keeps the first damaged-file text until close(); lastError_ is overwritten each
    // time.
    lastError_ = text;
    if (damageCode(code) && damage_.isEmpty())
        damage_ = databaseText.isEmpty() ? text : databaseText;
    // Inside a transaction the first failure is the cause; what fails after it (the
    // rollback of a transaction the database already ended) is not.
    if (depth_ == 0 || failureReason_.isEmpty())
        failureReason_ = databaseText.isEmpty() ? text : databaseText;
}

void InputDatabase::refuse(const QString& reason)
{
    // A refusal counts as a failed statement of its own, kept under the same first-cause rule.
    startStatement();
    lastError_ = reason;
    if (depth_ == 0 || failureReason_.isEmpty())
        failureReason_ = reason;
}

bool InputDatabase::begin(TransactionStart start)
{
    // BEGIN IMMEDIATE takes the write lock at once, so a writer fails at the start rather than
    // mid-write; a nested begin at depth 1 makes savepoint 1 and raises depth to 2.
    const QString outermost =
        start == TransactionStart::AsWriter ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
    bool ok = depth_ == 0 ? exec(outermost) : exec(QStringLiteral("SAVEPOINT ") + savepointName(depth_));
    if (ok)
        ++depth_;
    return ok;
}

bool InputDatabase::commit()
{
    if (depth_ <= 0)
        return false;
    // depth_ falls only when the statement succeeds, so a failed commit leaves the transaction for
    // rollback to end.
    bool ok = depth_ == 1 ? exec(QStringLiteral("COMMIT"))
                          : exec(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(depth_ - 1));
    if (ok)
        --depth_;
    return ok;
}

void InputDatabase::rollback()
{
    if (depth_ <= 0)
        return;
    // ROLLBACK TO keeps the savepoint open, hence the RELEASE after it; depth falls whatever
    // either statement returns.
    if (depth_ == 1) {
        exec(QStringLiteral("ROLLBACK"));
    } else {
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepointName(depth_ - 1));
        exec(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(depth_ - 1));
    }
    --depth_;
}

TransactionGuard::TransactionGuard(InputDatabase& db, TransactionStart start)
    : db_(db), started_(db.begin(start))
{
}

TransactionGuard::~TransactionGuard()
{
    // A guard that began but never committed rolls back when it goes out of scope.
    if (started_ && !done_)
        db_.rollback();
}

bool TransactionGuard::commit()
{
    if (!started_ || done_)
        return false;
    // A failed commit leaves done_ false, so the destructor still rolls back.
    done_ = db_.commit();
    return done_;
}

MappedReadScope::MappedReadScope(InputDatabase* db)
{
    // db_ is set only when mapping was turned on, so the destructor turns off only what this scope
    // turned on.
    if (db && db->setMappedReads(true))
        db_ = db;
}

MappedReadScope::~MappedReadScope()
{
    if (db_)
        db_->setMappedReads(false);
}

QString withDatabaseReason(const QString& message, const InputDatabase* db)
{
    if (!db || db->failureReason().isEmpty())
        return message;
    return message + QStringLiteral("\r\n") + db->failureReason();
}

QString withDamage(const QString& message, const InputDatabase* db)
{
    return metDamage(db) ? message + QStringLiteral("\r\n") + db->damage() : message;
}

bool metDamage(const InputDatabase* db)
{
    return db && !db->damage().isEmpty();
}

QString withWriteReason(const QString& message, const InputDatabase* db)
{
    // With no open connection there is no reason to give, so the message names the missing
    // database instead.
    if (!db || !db->isOpen())
        return message + QStringLiteral("\r\nNo input database is open");
    return withDatabaseReason(message, db);
}

bool WriteInTransaction(InputDatabase* db, const std::function<bool(InputDatabase&)>& write)
{
    if (!db || !db->isOpen())
        return false;
    TransactionGuard transaction(*db, TransactionStart::AsWriter);
    // Short-circuiting: write runs only inside a started transaction and commit only after write
    // returns true; otherwise the guard's destructor rolls back.
    return transaction.started() && write(*db) && transaction.commit();
}
