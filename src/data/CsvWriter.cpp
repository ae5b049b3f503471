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
