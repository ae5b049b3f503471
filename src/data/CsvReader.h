#pragma once
// Reads comma-separated text: quoted fields with embedded commas, quotes ("" inside a
// quoted field) and line breaks, CRLF, LF or CR line ends, a UTF-8 byte-order mark,
// and a header row whose names are matched without regard to letter case.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// Splits text into records of fields. A record that is entirely empty (a blank line)
// is skipped; so is the line end after the last record.
std::vector<QStringList> parseCsvRecords(QStringView text);

// A CSV file with a header row.
struct CsvTable
{
    QStringList header;
    // Every data record, padded with empty fields to the header's width.
    std::vector<QStringList> rows;

    // The column whose header name equals name, letter case aside (surrounding blanks
    // of the header are ignored); -1 when there is none.
    int column(const QString& name) const;
    bool hasColumn(const QString& name) const { return column(name) >= 0; }
    // The field of row r under the named column; empty when either is missing.
    QString field(int row, const QString& name) const;
};

// The first record becomes the header; the rest are the rows. nullopt when the text
// holds no record at all.
std::optional<CsvTable> parseCsvTable(QStringView text);

// Why a file could not be read: the file error's number (QFileDevice::FileError, or
// ReadError for text that is not UTF-8) and its description.
struct CsvFileError
{
    int number = 0;
    QString description;
};

// Reads a UTF-8 file (a leading byte-order mark is dropped) into a table. On failure
// returns nullopt and, when asked, the reason in error.
std::optional<CsvTable> readCsvFile(const QString& path, CsvFileError* error = nullptr);
