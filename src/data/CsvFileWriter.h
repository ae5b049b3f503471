#pragma once
// Writes a CSV file line by line straight into the file, in UTF-8, for files too large
// to hold whole in memory: with the quoting of csvQuoted and csvBare, so that every
// line parses back. The file is written through QSaveFile and replaces the old one only
// when commit() succeeds; a writer dropped without it leaves the old file as it was.
// Every write is checked: a file that could not be written whole never replaces the old
// one, and the failure keeps the system's reason.
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>

class CsvFileWriter
{
public:
    explicit CsvFileWriter(const QString& path, QString lineEnd = QStringLiteral("\r\n"));

    // False, with the reason in error when asked, when the file cannot be created: the
    // reason then names the file, as the folder may be at fault (fileFailure).
    bool open(QString* error = nullptr);
    // Appends one line of formatted fields joined by commas (after a successful open).
    void addLine(const QStringList& formattedFields);
    // The fields of a line one by one, without a list: each call appends one field,
    // after a comma unless it is the line's first; endLine() ends the line.
    void bare(QStringView text);      // as csvBare
    void quoted(QStringView text);    // as csvQuoted
    void formatted(QStringView text); // as it stands
    void wholeNumber(std::int64_t v); // as QString::number
    // Bytes as they stand, outside any line: a finished file copied whole.
    void raw(QByteArrayView bytes);
    void endLine();
    // Writes what is pending and syncs the file to the disk, still beside the old one, so
    // that several files can be completed first and then replaced in a moment. False,
    // with the reason in error when asked, when any write failed. No line follows it.
    bool finish(QString* error = nullptr);
    // Finishes the file when that is not done yet and replaces the old one with it;
    // false, with the reason, on any failure, and the old file stays.
    bool commit(QString* error = nullptr);

private:
    // Room for that many more bytes in the block; it grows for a line longer than a block.
    char* room(std::size_t bytes);
    void putBytes(const char* bytes, std::size_t count);
    // The comma before every field but the line's first.
    void startField();
    // The text in UTF-8, each double quote doubled when asked.
    void put(QStringView text, bool doubleQuotes);
    void putUtf8(QStringView text, bool doubleQuotes);
    // Between double quotes, each inner one doubled.
    void putQuoted(QStringView text);
    bool flush();
    bool syncToDisk();
    // Notes the first failure's reason.
    void fail(const QString& reason);
    bool failedWith(QString* error) const;

    QSaveFile file_;
    QString lineEnd_;
    std::unique_ptr<char[]> block_; // UTF-8, written to the file when it holds a block's worth
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    bool lineStarted_ = false;
    bool failed_ = false;
    bool finished_ = false;
    QString error_;
};

// A file that could not be written, named with the system's reason, as a message tells
// it: "Cannot write /home/plans/Schedule.out: No space left on device". A reason that
// names the file already stands alone ("Existing file ... is not writable").
QString fileFailure(const QString& path, const QString& reason);
