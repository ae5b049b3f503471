#include "data/CsvWriter.h"

#include <QSaveFile>

namespace {
bool needsQuotes(const QString& text)
{
    for (QChar c : text)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return false;
}
} // namespace

QString csvQuoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString csvBare(const QString& text)
{
    return needsQuotes(text) ? csvQuoted(text) : text;
}

void CsvWriter::addLine(const QStringList& formattedFields)
{
    text_ += formattedFields.join(u',');
    text_ += lineEnd_;
}

void CsvWriter::addBareLine(const QStringList& fields)
{
    QStringList formatted;
    formatted.reserve(fields.size());
    for (const QString& f : fields)
        formatted.append(csvBare(f));
    addLine(formatted);
}

bool CsvWriter::save(const QString& path, QString* error) const
{
    return saveTextFile(path, text_, error);
}

CsvFileWriter::CsvFileWriter(const QString& path, QString lineEnd) : file_(path), lineEnd_(std::move(lineEnd))
{
}

bool CsvFileWriter::open(QString* error)
{
    if (file_.open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = file_.errorString();
    failed_ = true;
    return false;
}

void CsvFileWriter::addLine(const QStringList& formattedFields)
{
    pending_ += formattedFields.join(u',');
    pending_ += lineEnd_;
    // Written in blocks of about a megabyte.
    if (pending_.size() >= (1 << 20))
        flush();
}

bool CsvFileWriter::flush()
{
    if (failed_ || !file_.isOpen())
        return false;
    const QByteArray bytes = pending_.toUtf8();
    pending_.resize(0); // keeps its capacity for the next block
    if (file_.write(bytes) != bytes.size())
        failed_ = true;
    return !failed_;
}

bool CsvFileWriter::commit(QString* error)
{
    if (flush() && file_.commit())
        return true;
    if (error)
        *error = file_.errorString();
    file_.cancelWriting();
    return false;
}

bool saveTextFile(const QString& path, const QString& text, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
