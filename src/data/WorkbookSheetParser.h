#pragma once
// Reads one worksheet part into a Worksheet in a single pass: cells are kept per row,
// texts come from the shared strings, numbers in a date format become dates.
#include "data/Workbook.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class WorksheetParser
{
public:
    WorksheetParser(const std::vector<QString>& sharedStrings, std::shared_ptr<const WorkbookStyles> styles,
                    bool date1904);

    // nullopt, with the reason in error(), when the XML is broken or a cell cannot be
    // read (a reference outside the sheet, a number that is none, a shared string the
    // workbook does not have).
    std::optional<Worksheet> parse(const QString& name, const QByteArray& xml, const QString& part);
    const QString& error() const { return error_; }

    // The largest sheet: rows 1 .. 1048576, columns 1 .. 16384 (A .. XFD).
    static constexpr int MaxRow = 1048576;
    static constexpr int MaxColumn = 16384;
    // "B12" -> row 12, column 2; false for a reference outside the sheet.
    static bool parseReference(QStringView ref, int& row, int& column);
    // A stored number shown as a date, as a day count from 1899-12-30; nullopt when it
    // lies outside the dates a workbook can show.
    static std::optional<double> dateSerial(double stored, bool date1904);

private:
    struct Context;
    bool readSheetData(Context& c);
    bool readRow(Context& c, int rowNumber);
    bool readCell(Context& c, Worksheet::Row& row, int& nextColumn);
    bool readColumns(Context& c);
    void finish(Worksheet& sheet);

    const std::vector<QString>& sharedStrings_;
    std::shared_ptr<const WorkbookStyles> styles_;
    bool date1904_;
    QString error_;
};
