/*
 * Reads CSV text into records and then into a header-and-rows table. parseCsvRecords walks the
 * text one character at a time, tracking three flags: whether it is inside a quoted stretch,
 * whether that stretch has closed, and whether the record has begun. parseCsvTable takes the first
 * record as the header and pads the shorter rows. readCsvFile reads the whole file, decodes it as
 * UTF-8, parses it, and reports any failure through CsvFileError. CsvTable::field finds its column
 * by name through column() on every call.
 */
#include "data/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Comma = u',';
constexpr QChar Cr = u'\r';
constexpr QChar Lf = u'\n';
constexpr QChar Bom = QChar(0xFEFF);

bool isLineEnd(QChar c)
{
    return c == Cr || c == Lf;
}

} // namespace

std::vector<QStringList> parseCsvRecords(QStringView text)
{
    std::vector<QStringList> records;
    // A byte-order mark is dropped only at the very start; anywhere else it stays as field
    // content.
    if (!text.isEmpty() && text.front() == Bom)
        text = text.mid(1);

    QStringList record;
    QString field;
    bool quoted = false;      // inside a quoted stretch
    bool afterQuoted = false; // the field's quoted stretch has closed
    bool fieldBegun = false;  // the record has a character or a separator
    const qsizetype n = text.size();

    // A line with nothing on it is no record; one with an empty quoted field is.
    auto endRecord = [&] {
        if (fieldBegun) {
            record.append(field);
            records.push_back(record);
        }
        field.clear();
        record.clear();
        fieldBegun = false;
        afterQuoted = false;
    };

    for (qsizetype i = 0; i < n; ++i) {
        QChar c = text[i];
        if (quoted) {
            if (c == Quote) {
                // A doubled quote inside a quoted stretch gives one quote, so "a""b" reads as a"b.
                if (i + 1 < n && text[i + 1] == Quote) {
                    field.append(Quote);
                    ++i;
                } else {
                    quoted = false;
                    afterQuoted = true;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        // A quote after other content, or after the closing quote, falls through to the last
        // branch and is kept as a plain character: ab"c stays ab"c.
        if (c == Quote && !afterQuoted && field.trimmed().isEmpty()) {
            // Blanks in front of the opening quote are layout, not content.
            field.clear();
            quoted = true;
            fieldBegun = true;
        } else if (c == Comma) {
            // Since a comma sets fieldBegun, "a," ends as two fields, "a" and an empty one.
            record.append(field);
            field.clear();
            fieldBegun = true;
            afterQuoted = false;
        } else if (afterQuoted && c == u' ') {
            // Blanks between the closing quote and the separator are layout as well.
        } else if (isLineEnd(c)) {
            // CRLF counts as a single line end, so it yields no blank record in between. A line
            // break inside quotes never gets here, because the quoted branch continues first.
            if (c == Cr && i + 1 < n && text[i + 1] == Lf)
                ++i;
            endRecord();
        } else {
            field.append(c);
            fieldBegun = true;
        }
    }
    // This flushes a last record that has no line end after it. After a trailing line end
    // fieldBegun is false, so no record is added.
    endRecord();
    return records;
}

int CsvTable::column(const QString& name) const
{
    const QString wanted = name.trimmed();
    // Among duplicate header names, the first one wins.
    for (int i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString CsvTable::field(int row, const QString& name) const
{
    int c = column(name);
    if (row < 0 || row >= int(rows.size()) || c < 0)
        return QString();
    // A missing cell reads as empty through value(c).
    return rows[size_t(row)].value(c);
}

std::optional<CsvTable> parseCsvTable(QStringView text)
{
    std::vector<QStringList> records = parseCsvRecords(text);
    if (records.empty())
        return std::nullopt;
    CsvTable table;
    table.header = records.front();
    const qsizetype width = table.header.size();
    // records holds at least the header here, so size() - 1 cannot wrap.
    table.rows.reserve(records.size() - 1);
    for (size_t i = 1; i < records.size(); ++i) {
        QStringList& row = records[i];
        // Rows shorter than the header are padded; longer rows keep their extra fields.
        while (row.size() < width)
            row.append(QString());
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::optional<CsvTable> readCsvFile(const QString& path, CsvFileError* error)
{
    auto fail = [&](int number, const QString& description) -> std::optional<CsvTable> {
        if (error)
            *error = CsvFileError{number, description};
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.error(), file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.error(), file.errorString());
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    // Invalid UTF-8 fails the whole read, reported under ReadError, rather than being read with
    // replacement characters.
    if (decode.hasError())
        return fail(QFileDevice::ReadError, QStringLiteral("The file is not UTF-8 text"));
    auto table = parseCsvTable(text);
    if (!table)
        return fail(QFileDevice::ReadError, QStringLiteral("The file has no header row"));
    return table;
}
