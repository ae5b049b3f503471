#pragma once
// Reads .xlsx workbooks: the sheets by name and the values of their cells. Only
// stored values are read (a formula's last result, never the formula itself), and
// nothing is ever written. A file that is no workbook, a missing part or broken XML
// fails with a reason, never a crash.
//
//   Workbook book;
//   if (!book.open(path)) ... book.error()
//   std::optional<Worksheet> jobs = book.sheet("jobs");   // nullopt: no such sheet, or broken
//   for (int r : jobs->rowsWithCells(2)) jobs->value(r, 1) ...
//
// Rows and columns count from 1, as in the sheet (row 1, column 1 is A1).
#include "data/WorkbookArchive.h"
#include "data/WorkbookStyles.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QXmlStreamReader;

enum class CellKind { Empty, Number, Text, Boolean, Date, Error };

class Worksheet
{
public:
    // The rectangle that holds every cell the sheet stores; all 0 when it stores none.
    struct Range
    {
        int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
        bool isEmpty() const { return lastRow == 0; }
        int rowCount() const { return isEmpty() ? 0 : lastRow - firstRow + 1; }
        int columnCount() const { return isEmpty() ? 0 : lastColumn - firstColumn + 1; }
    };

    const QString& name() const { return name_; }
    const Range& usedRange() const { return used_; }
    // The numbers of the rows from `first` on that hold a cell, ascending. Walk a sheet by
    // these, not by every number up to usedRange().lastRow: a file of a few kilobytes may
    // hold a cell in the sheet's last row.
    std::vector<int> rowsWithCells(int first = 1) const;

    CellKind kind(int row, int column) const;
    // Null for an empty cell; a double, a QString, a bool, a QDateTime for a number
    // shown as a date or time (in the workbook's date system), or the error's code
    // ("#N/A") as a QString.
    QVariant value(int row, int column) const;
    // The value as text: texts as stored, numbers in their shortest point-decimal form,
    // dates as "yyyy-MM-dd" (with " hh:mm:ss" when they hold a time, the time alone
    // before the first day), "TRUE"/"FALSE", error codes as stored; "" when empty.
    QString text(int row, int column) const;

    CellFont font(int row, int column) const;
    bool isBold(int row, int column) const { return font(row, column).bold; }
    // The width a column was given, in characters; nullopt when it has the default.
    std::optional<double> columnWidth(int column) const;

private:
    friend class WorksheetParser;
    struct Cell
    {
        int column = 0;
        CellKind kind = CellKind::Empty;
        int style = 0;
        double number = 0; // numbers, dates (as stored), truth values
        QString text;      // texts and error codes
    };
    struct Row
    {
        int row = 0;
        std::vector<Cell> cells; // ascending columns
    };
    struct ColumnWidth
    {
        int first = 0, last = 0;
        double width = 0;
    };

    const Cell* cell(int row, int column) const;

    QString name_;
    Range used_;
    std::vector<Row> rows_; // ascending rows
    std::vector<ColumnWidth> widths_;
    std::shared_ptr<const WorkbookStyles> styles_;
    bool date1904_ = false;
};

class Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;

    // Opens the file and reads its sheet list, shared strings and styles. False, with
    // the reason in error(), when any of them cannot be read.
    bool open(const QString& path, const WorkbookLimits& limits = {});
    bool isOpen() const { return archive_.isOpen(); }
    const QString& error() const { return error_; }

    // The sheet names in the workbook's order.
    QStringList sheetNames() const;
    // Sheet names match without regard to letter case, as the workbook treats them.
    bool hasSheet(const QString& name) const;
    // Reads the sheet; nullopt, with the reason in error(), when there is no such sheet
    // or it cannot be read.
    std::optional<Worksheet> sheet(const QString& name);

    // True when the workbook counts dates from 1904 instead of 1900.
    bool uses1904Dates() const { return date1904_; }

    // A link from one part to another: its id, the last segment of its type
    // ("worksheet", "sharedStrings" ...) and the target part's name.
    struct Relationship
    {
        QString id, type, target;
    };

private:
    struct SheetEntry
    {
        QString name;
        QString part; // the sheet's part in the archive
    };
    bool readParts();
    // The part's bytes; nullopt with the archive's reason in error_.
    std::optional<QByteArray> readPart(const QString& part);
    // Reads a part's XML, `readRoot` from inside its root element; false with the
    // reason in error_ when the part is missing or its XML broken.
    bool readXmlPart(const QString& part, QStringView root,
                     const std::function<void(QXmlStreamReader&)>& readRoot);
    // The relationships of a part (none when it has no relationships part).
    bool readRelationships(const QString& part, std::vector<Relationship>& list);
    bool readWorkbookPart(const QString& part);
    bool readSharedStrings(const QString& part);
    bool readStyles(const QString& part);
    const SheetEntry* findSheet(const QString& name) const;

    WorkbookArchive archive_;
    QString error_;
    std::vector<SheetEntry> sheets_;
    std::vector<QString> sharedStrings_;
    std::shared_ptr<WorkbookStyles> styles_;
    bool date1904_ = false;
};
