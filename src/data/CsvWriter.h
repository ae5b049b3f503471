#pragma once
// Writes comma-separated text that every CSV reader, ours included, parses back: a
// quoted field doubles its inner quotes, and a bare field that holds a comma, a quote
// or a line break is quoted all the same. Files are replaced whole through QSaveFile,
// so a failed write leaves the old file as it was.
#include <QString>
#include <QStringList>

// Always quoted: "a ""b"" c".
QString csvQuoted(const QString& text);
// Bare unless it holds a comma, quote, CR or LF; then quoted as csvQuoted.
QString csvBare(const QString& text);

// Collects lines of fields, each already formatted with csvQuoted or csvBare.
class CsvWriter
{
public:
    // Line ends are CRLF unless told otherwise.
    explicit CsvWriter(QString lineEnd = QStringLiteral("\r\n")) : lineEnd_(std::move(lineEnd)) {}

    // Appends one line of formatted fields joined by commas.
    void addLine(const QStringList& formattedFields);
    // Appends one line with every field formatted bare.
    void addBareLine(const QStringList& fields);
    const QString& text() const { return text_; }

    // Writes the text as UTF-8 to path, replacing the file only when the whole text was
    // written. On failure returns false and, when asked, the reason in error.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    QString lineEnd_;
    QString text_;
};

// Writes text as UTF-8 through the checked CsvFileWriter (used for every whole text file):
// the old file stays unless the new one was written whole.
bool saveTextFile(const QString& path, const QString& text, QString* error = nullptr);
// The same, the failure in error naming the file and the reason ("Cannot write ...: ...").
bool saveTextFileNamingFailure(const QString& path, const QString& text, QString* error);
