/*
 * Writes xlsx files through libxlsxwriter. WorkbookWriter owns the workbook and its two formats,
 * creates the SheetWriter objects and writes the file in close. Each SheetWriter turns 1-based
 * rows and columns into the library's 0-based ones and hands every library result to check, so one
 * failed write marks the whole workbook failed. Cell writes also record the longest length per
 * column, which fitColumns turns into widths.
 */
#include "data/WorkbookWriter.h"

#include <algorithm>
#include <xlsxwriter.h>

namespace {

// The longest text a cell holds.
constexpr qsizetype MaxCellText = 32767;
// setColumnWidth clamps widths to between 0 and this.
constexpr double MaxColumnWidth = 255.0;

lxw_row_t rowIndex(int row)
{
    // Numbers below 1 count as 1: row 0 or -3 writes index 0, row 1.
    return lxw_row_t(std::max(row, 1) - 1);
}

lxw_col_t columnIndex(int column)
{
    return lxw_col_t(std::max(column, 1) - 1);
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

void SheetWriter::text(int row, int column, const QString& value, CellStyle style)
{
    // Longer text is cut, and the length recorded is that of the cut text, in UTF-16 units.
    const QString cut = value.left(MaxCellText);
    noteLength(column, cut.size());
    book_.check(worksheet_write_string(sheet_, rowIndex(row), columnIndex(column), cut.toUtf8().constData(),
                                       book_.format(style)));
}

void SheetWriter::number(int row, int column, double value, CellStyle style)
{
    // A number's width is that of its text to 15 significant digits: 1234.5 counts 6.
    noteLength(column, QString::number(value, 'g', 15).size());
    book_.check(
        worksheet_write_number(sheet_, rowIndex(row), columnIndex(column), value, book_.format(style)));
}

void SheetWriter::value(int row, int column, const QVariant& value, CellStyle style)
{
    // isNumber has no Bool case, so a bool is written as its text.
    if (value.isNull())
        blank(row, column, style);
    else if (isNumber(value))
        number(row, column, value.toDouble(), style);
    else
        text(row, column, value.toString(), style);
}

void SheetWriter::blank(int row, int column, CellStyle style)
{
    // A plain blank writes nothing; a styled one writes only the format.
    if (style != CellStyle::Plain)
        book_.check(worksheet_write_blank(sheet_, rowIndex(row), columnIndex(column), book_.format(style)));
}

void SheetWriter::setColumnWidth(int column, double width)
{
    book_.check(worksheet_set_column(sheet_, columnIndex(column), columnIndex(column),
                                     std::clamp(width, 0.0, MaxColumnWidth), nullptr));
}

void SheetWriter::fitColumns(int first, int last)
{
    // Columns never written lie beyond longest_ or hold 0 and keep the default width. One
    // character is added: a longest text of 10 gives width 11.
    for (int c = std::max(first, 1); c <= last && c < int(longest_.size()); ++c)
        if (longest_[size_t(c)] > 0)
            setColumnWidth(c, double(longest_[size_t(c)]) + 1.0);
}

void SheetWriter::noteLength(int column, qsizetype length)
{
    // Writes to column 0 or below land in column 1 but are not recorded.
    if (column < 1)
        return;
    // Grows to hold the column; index 0 is never used.
    if (size_t(column) >= longest_.size())
        longest_.resize(size_t(column) + 1, 0);
    qsizetype& longest = longest_[size_t(column)];
    longest = std::max(longest, length);
}

WorkbookWriter::WorkbookWriter(const QString& path)
{
    lxw_workbook_options options{};
    // Rows are written out as they are finished instead of being kept for the close.
    options.constant_memory = LXW_TRUE;
    // Without a workbook every later addSheet returns nullptr and close returns false.
    book_ = workbook_new_opt(path.toUtf8().constData(), &options);
    if (!book_) {
        failed_ = true;
        return;
    }
    bold_ = workbook_add_format(book_);
    format_set_bold(bold_);
    title_ = workbook_add_format(book_);
    format_set_bold(title_);
    format_set_font_color(title_, LXW_COLOR_BLUE);
}

WorkbookWriter::~WorkbookWriter()
{
    close();
}

SheetWriter* WorkbookWriter::addSheet(const QString& name)
{
    lxw_worksheet* sheet = book_ ? workbook_add_worksheet(book_, name.toUtf8().constData()) : nullptr;
    if (!sheet) {
        failed_ = true;
        return nullptr;
    }
    // The SheetWriter constructor is private, so only this friend can create it. The sheets die in
    // close, which clears sheets_.
    sheets_.push_back(std::unique_ptr<SheetWriter>(new SheetWriter(*this, sheet)));
    return sheets_.back().get();
}

bool WorkbookWriter::close()
{
    if (!book_)
        return false;
    // book_ is nulled right after, so a second close, and the destructor after close, return false
    // without writing again.
    const lxw_error result = workbook_close(book_);
    book_ = nullptr;
    sheets_.clear();
    if (result != LXW_NO_ERROR)
        closeError_ = QString::fromUtf8(lxw_strerror(result));
    // False also when the file was written but an earlier write had failed.
    return result == LXW_NO_ERROR && !failed_;
}

lxw_format* WorkbookWriter::format(CellStyle style) const
{
    switch (style) {
    case CellStyle::Bold:
        return bold_;
    case CellStyle::Title:
        return title_;
    case CellStyle::Plain:
        break;
    }
    // Plain gives nullptr, libxlsxwriter's default format.
    return nullptr;
}

void WorkbookWriter::check(int error)
{
    if (error != LXW_NO_ERROR)
        failed_ = true;
}
