/*
 * Runs a single SELECT on a raw SQLite connection and serves its rows as a RowSource. RunSelect
 * prepares, binds and takes the first step itself, so any failure up to the first row comes back
 * as nullptr. StatementRows then replays that first step's outcome on its first next() and steps
 * on from there. Every statement is registered in OpenStatements through a shared Handle, so
 * finishAll can finalize statements still being read. A reader whose statement was finalized that
 * way sees a null stmt and ends.
 */
#include "data/StatementRows.h"

#include "data/InputDatabase.h"
#include "data/StoredTextReading.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QUuid>
#include <algorithm>
#include <sqlite3.h>

namespace {

// The driver's words for the step that failed.
const char* const ExecuteFailed = "Unable to execute statement";
const char* const FetchFailed = "Unable to fetch row";

// Reads the connection's current message and extended code, so callers take it before finalizing,
// which can change the connection's last error.
StatementFailure failureOf(sqlite3* connection, const char* driverText)
{
    const QString database = QString::fromUtf8(sqlite3_errmsg(connection));
    // The full text is the database's message followed by the driver's words, e.g. "disk I/O error
    // Unable to fetch row".
    return {database, database + u' ' + QLatin1String(driverText), sqlite3_extended_errcode(connection)};
}

// The failure of a step that gave `result`: a generic error names its cause once the
// statement is reset.
StatementFailure stepFailure(sqlite3_stmt* stmt, int result)
{
    if (result == SQLITE_ERROR)
        sqlite3_reset(stmt);
    return failureOf(sqlite3_db_handle(stmt), FetchFailed);
}

// Nulling stmt marks the handle as finished; next(), value(), the destructor and finishAll all
// test it, so no statement is finalized twice.
void finish(OpenStatements::Handle& handle)
{
    sqlite3_finalize(handle.stmt);
    handle.stmt = nullptr;
}

// A value the driver binds as Null: no value, or a null text, bytes or date.
bool bindsNull(const QVariant& v)
{
    // The switch catches values present in a valid variant but null themselves: a QString() binds
    // as Null while an empty "" binds as text.
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime*>(v.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime:
        return !static_cast<const QTime*>(v.constData())->isValid();
    case QMetaType::QUuid:
        return static_cast<const QUuid*>(v.constData())->isNull();
    default:
        return false;
    }
}

int bindText(sqlite3_stmt* stmt, int place, const QString& text)
{
    // The UTF-16 length is given in bytes. SQLITE_TRANSIENT makes SQLite copy the text, since the
    // callers pass temporaries that die after the call.
    return sqlite3_bind_text16(stmt, place, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

// Binds one value as the driver does: numbers as numbers, bytes as bytes, dates as ISO
// texts, anything else as its text.
int bindValue(sqlite3_stmt* stmt, int place, const QVariant& v)
{
    if (bindsNull(v))
        return sqlite3_bind_null(stmt, place);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob(stmt, place, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    // A bool binds as 0 or 1.
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, place, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, place, v.toDouble());
    // UInt goes through 64 bits, as values above the int range would not fit sqlite3_bind_int.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, place, v.toLongLong());
    case QMetaType::QDateTime:
        return bindText(stmt, place, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        // A time binds with milliseconds, e.g. 09:05:00.000.
        return bindText(stmt, place, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    default:
        // Strings and every other type bind as QVariant::toString's text.
        return bindText(stmt, place, v.toString());
    }
}

QStringList columnNames(sqlite3_stmt* stmt)
{
    QStringList names;
    const int count = sqlite3_column_count(stmt);
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i)).remove(u'"');
    return names;
}

// A text from its bytes as stored, in the database's encoding (the library hands a text out
// as a blob unconverted), read as every stored text is read.
QString columnText(sqlite3_stmt* stmt, int i, TextEncoding encoding)
{
    // The blob is asked for before its byte count, so the count belongs to the same unconverted
    // bytes.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, i));
    const QString text = textOfStoredBytes(QByteArrayView(bytes, sqlite3_column_bytes(stmt, i)), encoding);
    // An empty text stays a text, never Null.
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant columnValue(sqlite3_stmt* stmt, int i, TextEncoding encoding)
{
    // The type is the value's storage class in this row, not the declared type, so one column can
    // give different variant types from row to row.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, i)));
    }
    // Covers SQLITE_TEXT.
    default:
        return QVariant(columnText(stmt, i, encoding));
    }
}

class StatementRows final : public RowSource
{
public:
    // Column names come from the statement in the base initializer, before a statement without
    // rows is finalized below.
    StatementRows(std::shared_ptr<OpenStatements::Handle> handle, bool firstIsRow, TextEncoding encoding,
                  FailureSink failed)
        : RowSource(columnNames(handle->stmt)), handle_(std::move(handle)), failed_(std::move(failed)),
          encoding_(encoding), fieldCount_(int(fieldNames().size())), firstPending_(true),
          firstIsRow_(firstIsRow)
    {
        // With no first row, the statement is finalized at once, so it holds no locks while the
        // reader lives.
        if (!firstIsRow_)
            finish(*handle_);
    }
    // A statement still running, as when reading stopped early, is finalized here; one finished by
    // next() or finishAll already has a null stmt.
    ~StatementRows() override
    {
        if (handle_->stmt)
            finish(*handle_);
    }
    StatementRows(const StatementRows&) = delete;
    StatementRows& operator=(const StatementRows&) = delete;

    bool next() override
    {
        // The first call reports RunSelect's step instead of stepping, so the first row is not
        // skipped.
        if (firstPending_) {
            firstPending_ = false;
            return onRow_ = firstIsRow_;
        }
        // The rows ended earlier or finishAll closed the statement under this reader; both read as
        // the end.
        if (!handle_->stmt)
            return onRow_ = false;
        const int result = sqlite3_step(handle_->stmt);
        onRow_ = result == SQLITE_ROW;
        if (onRow_)
            return true;
        // Done or failed, the statement gives up its locks. A failure (a damaged page, an
        // I/O error) is no end of the table: the rows read so far are only part of it.
        if (result == SQLITE_DONE) {
            finish(*handle_);
            return false;
        }
        const StatementFailure failure = stepFailure(handle_->stmt, result);
        finish(*handle_);
        // The sink hears of the failure before the throw, so a caller catching DataReadError still
        // has the library's code there.
        if (failed_)
            failed_(failure);
        throw DataReadError(failure.text.toStdString());
    }
    QVariant value(int position) const override
    {
        // Reading is refused before the first next(), after the end, or once the statement was
        // finalized.
        if (position < 0 || position >= fieldCount_ || !onRow_ || !handle_->stmt)
            throw DataReadError("field position out of range");
        return columnValue(handle_->stmt, position, encoding_);
    }

private:
    std::shared_ptr<OpenStatements::Handle> handle_;
    const FailureSink failed_;
    const TextEncoding encoding_;
    const int fieldCount_;
    // firstPending_ holds until next() has handed out RunSelect's step.
    bool firstPending_, firstIsRow_;
    bool onRow_ = false;
};

// Whether anything but blanks follows the first statement.
bool moreThanOneStatement(const char* tail)
{
    // A trailing semicolon and blanks pass, since tail points past them, but "SELECT 1; SELECT 2"
    // leaves a second statement and is refused.
    return tail && QString::fromUtf8(tail).trimmed().size() > 0;
}

} // namespace

std::shared_ptr<OpenStatements::Handle> OpenStatements::add(sqlite3_stmt* stmt)
{
    // Handles whose readers are gone are pruned on each add, so the list grows only with live
    // statements.
    std::erase_if(handles_, [](const std::weak_ptr<Handle>& h) { return h.expired(); });
    // Readers own the Handle while this list keeps only weak_ptrs, so a destroyed reader simply
    // drops out.
    auto handle = std::make_shared<Handle>(Handle{stmt});
    handles_.push_back(handle);
    return handle;
}

void OpenStatements::finishAll()
{
    // Nulling each stmt leaves readers held elsewhere seeing an end rather than a finalized
    // statement.
    for (const std::weak_ptr<Handle>& h : handles_)
        if (const std::shared_ptr<Handle> handle = h.lock(); handle && handle->stmt)
            finish(*handle);
    handles_.clear();
}

std::unique_ptr<RowSource> RunSelect(sqlite3* connection, OpenStatements& open, const QString& sql,
                                     const QVariantList& values, TextEncoding encoding,
                                     const FailureSink& failed)
{
    const auto fail = [&](const StatementFailure& failure) -> std::unique_ptr<RowSource> {
        if (failed)
            failed(failure);
        return nullptr;
    };
    // Failures the program finds itself carry code 0 and no database text.
    if (!connection)
        return fail({QString(), QStringLiteral("No database connection")});
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // The byte count includes the QByteArray's terminating zero.
    if (sqlite3_prepare_v2(connection, text.constData(), int(text.size()) + 1, &stmt, &tail) != SQLITE_OK) {
        const StatementFailure failure = failureOf(connection, ExecuteFailed);
        // The failure is captured first; stmt may be null here, and finalizing a null statement
        // does nothing.
        sqlite3_finalize(stmt);
        return fail(failure);
    }
    // Registered before the remaining checks, so each later failure finalizes through the handle
    // and none lingers unfinalized.
    const std::shared_ptr<OpenStatements::Handle> handle = open.add(stmt);
    if (moreThanOneStatement(tail)) {
        finish(*handle);
        return fail({QString(), QStringLiteral("Unable to execute multiple statements at a time")});
    }
    // The counts must match: "a = ? AND b = ?" with one value fails rather than leaving b unbound.
    if (sqlite3_bind_parameter_count(stmt) != values.size()) {
        finish(*handle);
        return fail({QString(), QStringLiteral("Parameter count mismatch")});
    }
    // Parameter places are 1-based: values[0] binds to ?1.
    for (int i = 0; i < values.size(); ++i)
        if (bindValue(stmt, i + 1, values.at(i)) != SQLITE_OK) {
            const StatementFailure failure = failureOf(connection, "Unable to bind parameters");
            finish(*handle);
            return fail(failure);
        }
    // Stepping here makes an error on the first row come back as nullptr instead of an exception
    // from next().
    const int first = sqlite3_step(stmt);
    if (first != SQLITE_ROW && first != SQLITE_DONE) {
        const StatementFailure failure = stepFailure(stmt, first);
        finish(*handle);
        return fail(failure);
    }
    return std::make_unique<StatementRows>(handle, first == SQLITE_ROW, encoding, failed);
}
