#pragma once
// Writes .xlsx workbooks through libxlsxwriter, keeping little in memory: within one
// sheet rows go out in ascending order (a write to a row above the last one fails),
// while sheets may be written in any order. Every column remembers the longest text
// written into it, so that columns can be fitted to their contents without a second
// pass over the cells.
//
//   WorkbookWriter book(path);
//   SheetWriter* sheet = book.addSheet("Summary");
//   sheet->text(1, 1, "Title", CellStyle::Title);
//   sheet->fitColumns(1, 9);
//   if (!book.close()) ... nothing usable was written
//
// Rows and columns count from 1, as in the sheet (row 1, column 1 is A1).
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

enum class CellStyle { Plain, Bold, Title }; // a title is bold and blue

class WorkbookWriter;

class SheetWriter
{
public:
    void text(int row, int column, const QString& value, CellStyle style = CellStyle::Plain);
    void number(int row, int column, double value, CellStyle style = CellStyle::Plain);
    // Numbers as numbers, everything else as its text; Null writes an empty cell that
    // only carries the style (nothing at all when plain).
    void value(int row, int column, const QVariant& value, CellStyle style = CellStyle::Plain);
    void blank(int row, int column, CellStyle style);

    // Width in characters of the default font.
    void setColumnWidth(int column, double width);
    // Sets every column from first to last that holds a value to the width of its
    // longest text; columns without values keep the default width.
    void fitColumns(int first, int last);

private:
    friend class WorkbookWriter;
    SheetWriter(WorkbookWriter& book, lxw_worksheet* sheet) : book_(book), sheet_(sheet) {}
    void noteLength(int column, qsizetype length);

    WorkbookWriter& book_;
    lxw_worksheet* sheet_;
    std::vector<qsizetype> longest_{0}; // by column, from 1
};

class WorkbookWriter
{
public:
    // Starts a workbook that close() writes to path.
    explicit WorkbookWriter(const QString& path);
    // Closes the workbook when close() was not called (the file is written all the same).
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    // A new sheet after the others; nullptr when it cannot be added (a bad or repeated
    // name), which also fails the workbook.
    SheetWriter* addSheet(const QString& name);

    // True once any write has failed.
    bool failed() const { return failed_; }
    // Writes the file. False when it could not be written or any write before failed.
    bool close();
    // Why close() could not write the file ("" when it could, or a write before failed).
    QString closeError() const { return closeError_; }

private:
    friend class SheetWriter;
    lxw_format* format(CellStyle style) const;
    void check(int error);

    lxw_workbook* book_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_format* title_ = nullptr;
    std::vector<std::unique_ptr<SheetWriter>> sheets_;
    bool failed_ = false;
    QString closeError_;
};
