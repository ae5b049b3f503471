/*
 * Wraps libxlsxwriter to write real workbooks with rows and columns counted from 1, and libzip to
 * read or overwrite one entry of an existing zip file. The constructor creates the workbook.
 * Sheets, formats, cells, formulas and column widths are then added to it, and close writes the
 * file once. The destructor calls close as well, so a workbook left open is still written, but its
 * result is lost. The free functions are one-call shortcuts: writeWorkbook builds a one-sheet
 * book, and the zip helpers change parts of a finished file.
 */
#include "support/TestWorkbook.h"

#include <xlsxwriter.h>
#include <zip.h>

TestWorkbook::TestWorkbook(const QString& path, bool constantMemory)
{
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    book_ = workbook_new_opt(path.toUtf8().constData(), &options);
    // A shared date format made up front, so QDateTime cells written without a format show a date
    // and not a bare serial number.
    dateFormat = format("yyyy-mm-dd");
}

TestWorkbook::~TestWorkbook()
{
    close();
}

lxw_worksheet* TestWorkbook::addSheet(const QString& name)
{
    return workbook_add_worksheet(book_, name.toUtf8().constData());
}

lxw_format* TestWorkbook::format(const char* numberFormat, bool bold, int fontColor)
{
    lxw_format* f = workbook_add_format(book_);
    if (numberFormat)
        format_set_num_format(f, numberFormat);
    if (bold)
        format_set_bold(f);
    if (fontColor >= 0)
        format_set_font_color(f, lxw_color_t(fontColor));
    return f;
}

void TestWorkbook::write(lxw_worksheet* sheet, int row, int column, const QVariant& value, lxw_format* format)
{
    // Turns counting from 1 into counting from 0: row 1, column 1 becomes (0,0), cell A1.
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    switch (value.typeId()) {
    // An invalid QVariant leaves the cell empty.
    case QMetaType::UnknownType:
        break;
    case QMetaType::QString:
        worksheet_write_string(sheet, r, c, value.toString().toUtf8().constData(), format);
        break;
    case QMetaType::Bool:
        worksheet_write_boolean(sheet, r, c, value.toBool() ? 1 : 0, format);
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Seconds are passed as whole numbers, so milliseconds are dropped.
        lxw_datetime d{dt.date().year(), dt.date().month(),  dt.date().day(),
                       dt.time().hour(), dt.time().minute(), double(dt.time().second())};
        worksheet_write_datetime(sheet, r, c, &d, format ? format : dateFormat);
        break;
    }
    default:
        worksheet_write_number(sheet, r, c, value.toDouble(), format);
        break;
    }
}

void TestWorkbook::writeRows(lxw_worksheet* sheet, int firstRow, const std::vector<QVariantList>& rows)
{
    // Row i goes to sheet row firstRow + i: with firstRow 2, rows[1][0] lands in row 3, column 1.
    for (int i = 0; i < int(rows.size()); ++i)
        for (int c = 0; c < int(rows[i].size()); ++c)
            write(sheet, firstRow + i, c + 1, rows[i][c]);
}

void TestWorkbook::formula(lxw_worksheet* sheet, int row, int column, const char* formula, double result)
{
    // The result is stored as the formula's cached value, which readers that do not recalculate
    // see.
    worksheet_write_formula_num(sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), formula, nullptr, result);
}

void TestWorkbook::columnWidth(lxw_worksheet* sheet, int column, double width)
{
    // The first and last column are the same, so only this column's width changes.
    worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
}

bool TestWorkbook::close()
{
    // book_ is cleared after the first close, so a second close, or the destructor's, does nothing
    // and gives true.
    if (!book_)
        return true;
    const lxw_error e = workbook_close(book_);
    book_ = nullptr;
    return e == LXW_NO_ERROR;
}

bool writeWorkbook(const QString& path, const QString& sheetName, const std::vector<QVariantList>& rows)
{
    TestWorkbook book(path);
    book.writeRows(book.addSheet(sheetName), 1, rows);
    return book.close();
}

QByteArray readZipEntry(const QString& path, const QString& entry)
{
    int error = 0;
    // When the file or the entry cannot be opened, an empty array comes back, the same as for an
    // empty entry.
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!z)
        return {};
    QByteArray data;
    if (zip_file_t* f = zip_fopen(z, entry.toUtf8().constData(), 0)) {
        char buffer[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            data.append(buffer, qsizetype(n));
        zip_fclose(f);
    }
    // The archive was opened read-only, so it is closed without writing.
    zip_discard(z);
    return data;
}

bool replaceZipEntry(const QString& path, const QString& entry, const QByteArray& content)
{
    int error = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), 0, &error);
    if (!z)
        return false;
    // libzip copies the bytes when the archive is written, at zip_close.
    const QByteArray copy = content;
    zip_source_t* source = zip_source_buffer(z, copy.constData(), zip_uint64_t(copy.size()), 0);
    // ZIP_FL_OVERWRITE replaces an entry of the same name or adds a new one; on failure the
    // archive is discarded and the file stays as it was.
    if (!source || zip_file_add(z, entry.toUtf8().constData(), source, ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        zip_discard(z);
        return false;
    }
    // Nothing reaches the disk before zip_close, so a nonzero result means the new content was not
    // written.
    return zip_close(z) == 0;
}
