#include "data/CsvFileWriter.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Lines are written to the file in blocks of about a megabyte.
constexpr std::size_t BlockSize = 1 << 20;

bool needsQuotes(QStringView text)
{
    for (QChar c : text)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

} // namespace

CsvFileWriter::CsvFileWriter(const QString& path, QString lineEnd) : file_(path), lineEnd_(std::move(lineEnd))
{
}

bool CsvFileWriter::open(QString* error)
{
    // Unbuffered: the block below is the buffer, and each of its writes reaches the
    // system at once, so that its failure is seen here (a failure inside the file's own
    // buffer would only come when the file is replaced, and go unnoticed there).
    if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    fail(fileFailure(file_.fileName(), file_.errorString()));
    return failedWith(error);
}

void CsvFileWriter::fail(const QString& reason)
{
    if (!failed_)
        error_ = reason;
    failed_ = true;
}

bool CsvFileWriter::failedWith(QString* error) const
{
    if (error)
        *error = error_;
    return false;
}

void CsvFileWriter::addLine(const QStringList& formattedFields)
{
    for (const QString& field : formattedFields)
        formatted(field);
    endLine();
}

char* CsvFileWriter::room(std::size_t bytes)
{
    if (used_ + bytes > capacity_) {
        // Left unwritten until lines fill it, so that a small file takes little memory.
        const std::size_t grown = std::max({2 * capacity_, used_ + bytes, BlockSize + 4096});
        auto larger = std::make_unique_for_overwrite<char[]>(grown);
        if (used_ > 0)
            std::memcpy(larger.get(), block_.get(), used_);
        block_ = std::move(larger);
        capacity_ = grown;
    }
    return block_.get() + used_;
}

void CsvFileWriter::putBytes(const char* bytes, std::size_t count)
{
    std::memcpy(room(count), bytes, count);
    used_ += count;
}

void CsvFileWriter::startField()
{
    if (lineStarted_)
        putBytes(",", 1);
    lineStarted_ = true;
}

void CsvFileWriter::put(QStringView text, bool doubleQuotes)
{
    // Nearly every text is ASCII: copied a character a byte, with room for every
    // character doubled, until one is not ASCII.
    char* out = room(2 * std::size_t(text.size()));
    const char16_t* chars = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (chars[i] >= 0x80) {
            used_ = std::size_t(out - block_.get());
            putUtf8(text.mid(i), doubleQuotes);
            return;
        }
        *out++ = char(chars[i]);
        if (doubleQuotes && chars[i] == u'"')
            *out++ = '"';
    }
    used_ = std::size_t(out - block_.get());
}

void CsvFileWriter::putUtf8(QStringView text, bool doubleQuotes)
{
    QString copy = text.toString();
    if (doubleQuotes)
        copy.replace(u'"', QStringLiteral("\"\""));
    const QByteArray bytes = copy.toUtf8();
    putBytes(bytes.constData(), std::size_t(bytes.size()));
}

void CsvFileWriter::putQuoted(QStringView text)
{
    putBytes("\"", 1);
    put(text, true);
    putBytes("\"", 1);
}

void CsvFileWriter::bare(QStringView text)
{
    startField();
    if (needsQuotes(text))
        putQuoted(text);
    else
        put(text, false);
}

void CsvFileWriter::quoted(QStringView text)
{
    startField();
    putQuoted(text);
}

void CsvFileWriter::formatted(QStringView text)
{
    startField();
    put(text, false);
}

void CsvFileWriter::wholeNumber(std::int64_t v)
{
    startField();
    char digits[24];
    putBytes(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, v).ptr - digits));
}

void CsvFileWriter::raw(QByteArrayView bytes)
{
    putBytes(bytes.data(), std::size_t(bytes.size()));
    if (used_ >= BlockSize)
        flush();
}

void CsvFileWriter::endLine()
{
    put(lineEnd_, false);
    lineStarted_ = false;
    if (used_ >= BlockSize)
        flush();
}

bool CsvFileWriter::flush()
{
    if (!file_.isOpen())
        fail(QString());
    // A write may take only part of the bytes (the disk fills up on the way): the rest
    // is written again, so that the failure comes with its reason.
    const char* bytes = block_.get();
    qint64 left = failed_ ? 0 : qint64(used_);
    while (left > 0) {
        const qint64 written = file_.write(bytes, left);
        if (written <= 0) {
            fail(file_.errorString());
            break;
        }
        bytes += written;
        left -= written;
    }
    used_ = 0;
    return !failed_;
}

bool CsvFileWriter::syncToDisk()
{
    if (::fdatasync(file_.handle()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    return !failed_;
}

bool CsvFileWriter::finish(QString* error)
{
    if (!finished_) {
        finished_ = true;
        if (flush())
            syncToDisk();
        block_.reset();
        capacity_ = 0;
    }
    return !failed_ || failedWith(error);
}

bool CsvFileWriter::commit(QString* error)
{
    if (finish() && file_.commit())
        return true;
    fail(file_.errorString());
    file_.cancelWriting();
    return failedWith(error);
}

QString fileFailure(const QString& path, const QString& reason)
{
    const QString file = QDir::toNativeSeparators(path);
    if (!reason.isEmpty() && reason.contains(file))
        return reason;
    const QString failure = QStringLiteral("Cannot write ") + file;
    return reason.isEmpty() ? failure : failure + QStringLiteral(": ") + reason;
}
