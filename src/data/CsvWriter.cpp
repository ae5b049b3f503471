/*
 * Formats CSV fields with csvQuoted and csvBare, collects formatted lines in memory in CsvWriter,
 * and saves whole texts through CsvFileWriter, which replaces the file only on a successful
 * commit.
 */
#include "data/CsvWriter.h"

#include "data/CsvFileWriter.h"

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
    // For example, a "b" becomes "a ""b""".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString csvBare(const QString& text)
{
    return needsQuotes(text) ? csvQuoted(text) : text;
}

void CsvWriter::addLine(const QStringList& formattedFields)
{
    // Fields are joined as given, with no quoting here; an empty list adds only a line end.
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
    // The checked writer of the CSV files: a file whose last bytes the disk does not take
    // never replaces the old one.
    CsvFileWriter out(path);
    if (!out.open(error))
        return false;
    // The text is written as it stands, so lines that are already formatted are not quoted again.
    out.formatted(text);
    return out.commit(error);
}

bool saveTextFileNamingFailure(const QString& path, const QString& text, QString* error)
{
    QString reason;
    if (saveTextFile(path, text, &reason))
        return true;
    if (error)
        *error = fileFailure(path, reason);
    return false;
}
