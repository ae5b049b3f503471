// The workbook reader over real .xlsx files written with libxlsxwriter, and over
// damaged or hostile variants of them.
#include "common/DateTime.h"
#include "data/Workbook.h"
#include "data/WorkbookSheetParser.h"
#include "support/TestWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

// Builds a date-time from its parts. Omitted clock fields mean midnight, so at(2024, 3, 15) is the
// start of that day.
QDateTime at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss));
}

class WorkbookReader : public ::testing::Test
{
protected:
    // Each test gets its own directory, which is removed with the fixture, so a file such as
    // book.xlsx never carries over from one test to the next.
    QTemporaryDir dir;
    QString path(const char* name = "book.xlsx") const { return dir.filePath(QString::fromLatin1(name)); }

    // A workbook with one sheet "Data" holding `rows` from A1.
    QString simpleBook(const std::vector<QVariantList>& rows, const char* name = "book.xlsx")
    {
        // EXPECT rather than ASSERT, because a gtest ASSERT can only return from a function that
        // returns void, and this helper returns the path.
        EXPECT_TRUE(writeWorkbook(path(name), QStringLiteral("Data"), rows));
        return path(name);
    }
    // Opens its own Workbook, which is destroyed on return; the returned sheet stays usable, as
    // AWorksheetOutlivesItsWorkbook checks. A failed open or a missing sheet records a failure
    // with the reader's error and yields an empty optional.
    static std::optional<Worksheet> sheetOf(const QString& file, const QString& name = QStringLiteral("Data"))
    {
        Workbook book;
        EXPECT_TRUE(book.open(file)) << book.error().toStdString();
        std::optional<Worksheet> sheet = book.sheet(name);
        EXPECT_TRUE(sheet) << book.error().toStdString();
        return sheet;
    }
    // The sheet part of a one-sheet workbook, edited.
    void editSheetXml(const QString& file, const std::function<void(QByteArray&)>& edit)
    {
        // Only the first sheet's part is edited, so this helper suits books with one sheet.
        const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
        QByteArray xml = readZipEntry(file, part);
        // A failing ASSERT here ends only this helper. The calling test goes on, and its own
        // checks then fail on the unedited file.
        ASSERT_FALSE(xml.isEmpty());
        edit(xml);
        ASSERT_TRUE(replaceZipEntry(file, part, xml));
    }
};

// ---- cell kinds, values and texts -------------------------------------------------

struct CellCase
{
    // Label that SCOPED_TRACE shows when a check of this case fails.
    const char* what;
    // Column in row 1 where writeAllKinds put the value. The cases table must use the same column
    // numbers.
    int column;
    CellKind kind;
    QVariant value;
    QString text;
};

// One row of every kind, written once with shared strings and once with inline
// strings (libxlsxwriter's constant-memory mode); both must read the same.
class CellKinds : public WorkbookReader, public ::testing::WithParamInterface<bool>
{
protected:
    // Writes one kind per column of row 1. GetParam() chooses which of the two string modes
    // TestWorkbook uses.
    QString writeAllKinds()
    {
        TestWorkbook book(path(), GetParam());
        lxw_worksheet* ws = book.addSheet(QStringLiteral("Data"));
        book.write(ws, 1, 1, QStringLiteral("Drill"));
        book.write(ws, 1, 2, 2.5);
        book.write(ws, 1, 3, true);
        book.write(ws, 1, 4, false);
        book.write(ws, 1, 5, at(2024, 3, 15));
        book.write(ws, 1, 6, at(2024, 3, 15, 14, 30), book.format("yyyy-mm-dd hh:mm"));
        book.write(ws, 1, 7, 0.75, book.format("hh:mm"));
        book.write(ws, 1, 8, 1234.5, book.format("#,##0.00"));
        book.formula(ws, 1, 9, "=2+3", 5);
        book.write(ws, 1, 10, QStringLiteral("  Müller ✓ "));
        book.write(ws, 1, 11, QStringLiteral("Drill"));         // the same text again
        book.write(ws, 1, 12, -3.0, book.format("yyyy-mm-dd")); // no date before 1900
        book.write(ws, 1, 13, 45000.0, book.format("[$-409]d\\-mmm\\-yy;@"));
        book.write(ws, 1, 14, 7.0, book.format("\"day\" 0")); // quoted d is text
        book.write(ws, 1, 15, 1e-7);
        book.write(ws, 1, 16, QStringLiteral("tab\there\x01"));
        EXPECT_TRUE(book.close());
        return path();
    }
};

TEST_P(CellKinds, EveryKindReadsBackWithItsValueAndText)
{
    const std::optional<Worksheet> sheet = sheetOf(writeAllKinds());
    ASSERT_TRUE(sheet);
    // The expected text is not the formatted display. For example, 1234.5 under "#,##0.00" reads
    // "1234.5", and 0.75 of a day under "hh:mm" is 18 hours, so it reads "18:00:00". A date format
    // on -3 leaves a number, a locale prefix such as [$-409] still makes a date, and the quoted
    // "day" does not.
    const CellCase cases[] = {
        {"shared or inline text", 1, CellKind::Text, QStringLiteral("Drill"), QStringLiteral("Drill")},
        {"number", 2, CellKind::Number, 2.5, QStringLiteral("2.5")},
        {"true", 3, CellKind::Boolean, true, QStringLiteral("TRUE")},
        {"false", 4, CellKind::Boolean, false, QStringLiteral("FALSE")},
        {"date", 5, CellKind::Date, at(2024, 3, 15), QStringLiteral("2024-03-15")},
        {"date and time", 6, CellKind::Date, at(2024, 3, 15, 14, 30), QStringLiteral("2024-03-15 14:30:00")},
        {"time of day", 7, CellKind::Date, fromSerial(0.75), QStringLiteral("18:00:00")},
        {"number format", 8, CellKind::Number, 1234.5, QStringLiteral("1234.5")},
        {"formula result", 9, CellKind::Number, 5.0, QStringLiteral("5")},
        {"unicode and blanks", 10, CellKind::Text, QStringLiteral("  Müller ✓ "),
         QStringLiteral("  Müller ✓ ")},
        {"repeated text", 11, CellKind::Text, QStringLiteral("Drill"), QStringLiteral("Drill")},
        {"negative date", 12, CellKind::Number, -3.0, QStringLiteral("-3")},
        {"locale date format", 13, CellKind::Date, fromSerial(45000), QStringLiteral("2023-03-15")},
        {"quoted letters", 14, CellKind::Number, 7.0, QStringLiteral("7")},
        {"small number", 15, CellKind::Number, 1e-7, QStringLiteral("1e-07")},
        {"control characters", 16, CellKind::Text, QStringLiteral("tab\there\x01"),
         QStringLiteral("tab\there\x01")},
    };
    // Kind, value and text are checked separately, so one wrong field does not hide the others.
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sheet->kind(1, c.column), c.kind);
        EXPECT_EQ(sheet->value(1, c.column), c.value);
        EXPECT_EQ(sheet->text(1, c.column), c.text);
    }
    // Outside the stored cells everything is empty.
    EXPECT_EQ(sheet->kind(1, 17), CellKind::Empty);
    // Row 2 was never written, and reading it gives a null value rather than an error.
    EXPECT_TRUE(sheet->value(2, 1).isNull());
    EXPECT_EQ(sheet->text(99, 99), QString());
    // Rows and columns count from 1, so 0,0 lies outside the sheet and reads like any absent cell.
    EXPECT_TRUE(sheet->value(0, 0).isNull());
}

// false writes shared strings and true writes inline strings; every case runs in both modes.
INSTANTIATE_TEST_SUITE_P(SharedAndInlineStrings, CellKinds, ::testing::Values(false, true));

// In the 1900 system, serial 60 is the nonexistent 29 February 1900, so 59 is 28 February and 61
// is 1 March. A plain count from 30 December 1899, which is right from March 1900 on, would put 1
// and 59 one day early.
TEST_F(WorkbookReader, DatesBeforeMarch1900AreNotShiftedByTheMissingLeapDay)
{
    TestWorkbook book(path());
    lxw_worksheet* ws = book.addSheet(QStringLiteral("Data"));
    book.write(ws, 1, 1, 1.0, book.dateFormat);  // 1900-01-01
    book.write(ws, 2, 1, 59.0, book.dateFormat); // 1900-02-28
    book.write(ws, 3, 1, 61.0, book.dateFormat); // 1900-03-01
    book.write(ws, 4, 1, at(1900, 1, 1));
    ASSERT_TRUE(book.close());
    const auto sheet = sheetOf(path());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->value(1, 1), at(1900, 1, 1));
    EXPECT_EQ(sheet->value(2, 1), at(1900, 2, 28));
    EXPECT_EQ(sheet->value(3, 1), at(1900, 3, 1));
    EXPECT_EQ(sheet->value(4, 1), at(1900, 1, 1));
}

TEST_F(WorkbookReader, A1904WorkbookCountsItsDatesFrom1904)
{
    TestWorkbook book(path());
    lxw_worksheet* ws = book.addSheet(QStringLiteral("Data"));
    book.write(ws, 1, 1, 0.0, book.dateFormat);
    book.write(ws, 2, 1, 1.5, book.format("yyyy-mm-dd hh:mm"));
    ASSERT_TRUE(book.close());
    // The 1904 flag is set by editing workbook.xml after writing. The ASSERT checks that the
    // element the edit hooks onto is there.
    QByteArray xml = readZipEntry(path(), QStringLiteral("xl/workbook.xml"));
    ASSERT_TRUE(xml.contains("<workbookPr"));
    xml.replace("<workbookPr", "<workbookPr date1904=\"1\"");
    ASSERT_TRUE(replaceZipEntry(path(), QStringLiteral("xl/workbook.xml"), xml));

    Workbook b;
    ASSERT_TRUE(b.open(path())) << b.error().toStdString();
    EXPECT_TRUE(b.uses1904Dates());
    const auto sheet = b.sheet(QStringLiteral("Data"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->value(1, 1), QVariant(fromSerial(0.0)))
        << "below one day is a time of day in both systems";
    // Serial 1.5 counts from 1 January 1904, so one and a half days later is 2 January at noon.
    EXPECT_EQ(sheet->value(2, 1), at(1904, 1, 2, 12, 0));
}

TEST(WorkbookDateFormats, DayMonthYearHourOrSecondOutsideQuotesMakeADate)
{
    // Cases with an empty code are judged by their id alone; those with id 164 are judged by their
    // code. "[Red]" holds a d, but bracketed text is skipped. "\\d" escapes the letter and "_m"
    // pads with it, so neither counts. "[h]" is elapsed hours and does count. In "0;[Red]-0;yyyy"
    // the date letters stand only in the third section, and the format is not a date.
    const struct
    {
        int id;
        const char* code;
        bool isDate;
    } cases[] = {
        {14, "", true},
        {22, "", true},
        {45, "", true},
        {0, "", false},
        {2, "", false},
        {49, "", false},
        {164, "dd/mm/yyyy", true},
        {164, "[h]:mm", true},
        {164, "[Red]0.00", false},
        {164, "0.00\"h\"", false},
        {164, "\\d0", false},
        {164, "General", false},
        {164, "0;[Red]-0;yyyy", false},
        {164, "mmm", true},
        {164, "#,##0 _m", false},
        {164, "@", false},
    };
    // Streaming the id and the code names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(WorkbookStyles::isDateFormat(c.id, QString::fromUtf8(c.code)), c.isDate)
            << c.id << " " << c.code;
}

// ---- sheets, used range, fonts and widths -----------------------------------------

TEST_F(WorkbookReader, SheetsComeInTheirOrderAndAreFoundByNameWithoutRegardToCase)
{
    // Three sheets are added in a chosen order with mixed case; the third is left empty.
    TestWorkbook book(path());
    book.write(book.addSheet(QStringLiteral("PERIODS")), 1, 1, QStringLiteral("first"));
    book.write(book.addSheet(QStringLiteral("Plan")), 1, 1, QStringLiteral("second"));
    book.addSheet(QStringLiteral("jobs"));
    ASSERT_TRUE(book.close());

    Workbook b;
    ASSERT_TRUE(b.open(path())) << b.error().toStdString();
    // Names keep the order in which the sheets were added and their stored spelling.
    EXPECT_EQ(b.sheetNames(), (QStringList{"PERIODS", "Plan", "jobs"}));
    EXPECT_TRUE(b.hasSheet(QStringLiteral("periods")));
    // Lookup ignores case, but name() returns the spelling stored in the workbook.
    const auto plan = b.sheet(QStringLiteral("PLAN"));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->name(), QStringLiteral("Plan"));
    EXPECT_EQ(plan->text(1, 1), QStringLiteral("second"));

    const auto jobs = b.sheet(QStringLiteral("jobs"));
    ASSERT_TRUE(jobs);
    // A sheet with no cells has an empty range of zero rows, not a one-cell range.
    EXPECT_TRUE(jobs->usedRange().isEmpty());
    EXPECT_EQ(jobs->usedRange().rowCount(), 0);

    EXPECT_FALSE(b.hasSheet(QStringLiteral("Orders")));
    EXPECT_FALSE(b.sheet(QStringLiteral("Orders")));
    // A failed lookup leaves an error that names the sheet asked for.
    EXPECT_TRUE(b.error().contains(QLatin1String("Orders")));
}

TEST_F(WorkbookReader, UsedRangeSpansTheStoredCellsWithGapsInside)
{
    TestWorkbook book(path());
    lxw_worksheet* ws = book.addSheet(QStringLiteral("Data"));
    book.write(ws, 2, 2, QStringLiteral("B2"));
    book.write(ws, 2, 4, 4.0);                  // C2 missing inside the row
    book.write(ws, 6, 3, QStringLiteral("C6")); // rows 3..5 blank
    ASSERT_TRUE(book.close());
    const auto sheet = sheetOf(path());
    ASSERT_TRUE(sheet);
    // The range is the bounding box of the stored cells. Rows 2 to 6 and columns 2 to 4 give 5
    // rows and 3 columns, counting the blank rows and C2.
    const Worksheet::Range used = sheet->usedRange();
    EXPECT_EQ(used.firstRow, 2);
    EXPECT_EQ(used.lastRow, 6);
    EXPECT_EQ(used.firstColumn, 2);
    EXPECT_EQ(used.lastColumn, 4);
    EXPECT_EQ(used.rowCount(), 5);
    EXPECT_EQ(used.columnCount(), 3);
    // Gaps inside the range read as empty cells.
    EXPECT_EQ(sheet->kind(2, 3), CellKind::Empty);
    EXPECT_EQ(sheet->value(2, 4), QVariant(4.0));
    EXPECT_EQ(sheet->text(6, 3), QStringLiteral("C6"));
}

TEST_F(WorkbookReader, TheRangeComesFromTheCellsNotFromTheStatedDimension)
{
    // Without a dimension, and with a forged one that claims the whole sheet.
    const char* names[] = {"none.xlsx", "forged.xlsx"};
    // The empty array deletes the element, and the second value claims every cell of the sheet.
    // With either, the range must still end at B2.
    const QByteArray dimensions[] = {QByteArray(), QByteArray("<dimension ref=\"A1:XFD1048576\"/>")};
    for (int i = 0; i < 2; ++i) {
        const QString file = simpleBook({{QStringLiteral("a"), 1.0}, {QStringLiteral("b"), 2.0}}, names[i]);
        editSheetXml(file, [&](QByteArray& xml) {
            // This ASSERT inside the lambda leaves only the lambda.
            const qsizetype from = xml.indexOf("<dimension");
            ASSERT_GE(from, 0);
            // Replaces everything from "<dimension" through its closing "/>", so the length is the
            // end index + 2 - from.
            xml.replace(from, xml.indexOf("/>", from) + 2 - from, dimensions[i]);
        });
        const auto sheet = sheetOf(file);
        ASSERT_TRUE(sheet) << names[i];
        EXPECT_EQ(sheet->usedRange().lastRow, 2) << names[i];
        EXPECT_EQ(sheet->usedRange().lastColumn, 2) << names[i];
        EXPECT_EQ(sheet->text(2, 1), QStringLiteral("b")) << names[i];
    }
}

// A few kilobytes may name the last cell of the sheet: the sheet is walked by the rows
// that hold cells, never by every row number up to its last cell.
TEST_F(WorkbookReader, ASheetIsWalkedByTheRowsThatHoldCells)
{
    TestWorkbook book(path());
    // A single cell sits at XFD1048576, the last row and column, so a reader that stepped through
    // every row up to the range's end would take a million steps.
    book.write(book.addSheet(QStringLiteral("Far")), 1048576, 16384, QStringLiteral("last"));
    lxw_worksheet* gaps = book.addSheet(QStringLiteral("Gaps"));
    book.write(gaps, 1, 1, QStringLiteral("header"));
    book.write(gaps, 2, 3, 2.0);
    book.write(gaps, 5, 1, QStringLiteral("after a gap"));
    ASSERT_TRUE(book.close());
    // The book stays small, which shows that a tiny file can name the far corner of the sheet.
    EXPECT_LT(QFile(path()).size(), 10000);

    const auto far = sheetOf(path(), QStringLiteral("Far"));
    ASSERT_TRUE(far);
    EXPECT_EQ(far->rowsWithCells(), std::vector<int>{1048576});
    // The argument is the first row to report. With cells in rows 1, 2 and 5, rowsWithCells(2)
    // gives 2 and 5, and rowsWithCells(6) gives none.
    EXPECT_EQ(far->rowsWithCells(2), std::vector<int>{1048576});
    EXPECT_EQ(far->usedRange().rowCount(), 1);
    EXPECT_EQ(far->text(1048576, 16384), QStringLiteral("last"));

    const auto gapped = sheetOf(path(), QStringLiteral("Gaps"));
    ASSERT_TRUE(gapped);
    EXPECT_EQ(gapped->rowsWithCells(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(gapped->rowsWithCells(2), (std::vector<int>{2, 5}));
    EXPECT_EQ(gapped->rowsWithCells(6), std::vector<int>{});
}

TEST_F(WorkbookReader, CellsWithoutReferencesAndOutOfOrderFollowTheirPlace)
{
    const QString file = simpleBook({{1.0}});
    // Replaces the whole sheetData with rows out of order, a row and cells with no reference, and
    // two cells that both name A1.
    editSheetXml(file, [](QByteArray& xml) {
        const qsizetype from = xml.indexOf("<sheetData>");
        // The end index includes the closing tag's length, so the old element is removed whole.
        const qsizetype to = xml.indexOf("</sheetData>") + int(strlen("</sheetData>"));
        xml.replace(from, to - from,
                    "<sheetData><row r=\"3\"><c r=\"B3\"><v>32</v></c><c r=\"A3\"><v>31</v></c></row>"
                    "<row><c><v>41</v></c><c><v>42</v></c></row>"
                    "<row r=\"1\"><c r=\"A1\"><v>11</v></c><c r=\"A1\"><v>12</v></c></row></sheetData>");
    });
    const auto sheet = sheetOf(file);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->value(3, 1), QVariant(31.0));
    EXPECT_EQ(sheet->value(3, 2), QVariant(32.0));
    EXPECT_EQ(sheet->value(4, 1), QVariant(41.0)) << "a row without number follows the one before";
    EXPECT_EQ(sheet->value(4, 2), QVariant(42.0));
    EXPECT_EQ(sheet->value(1, 1), QVariant(12.0)) << "the later of two equal references counts";
    // Row 1 comes last in the XML yet still reads as row 1, because rows are placed by their
    // number, not by their position.
    EXPECT_EQ(sheet->usedRange().firstRow, 1);
    EXPECT_EQ(sheet->usedRange().lastRow, 4);
}

TEST_F(WorkbookReader, BoldColourAndColumnWidthReadBack)
{
    TestWorkbook book(path());
    lxw_worksheet* ws = book.addSheet(QStringLiteral("Data"));
    book.write(ws, 1, 1, QStringLiteral("plain"));
    // No number format, bold, and the colour 0xFF0000.
    book.write(ws, 1, 2, QStringLiteral("bold red"), book.format(nullptr, true, 0xFF0000));
    book.write(ws, 1, 3, at(2024, 1, 2), book.format("dd/mm/yyyy", true));
    book.columnWidth(ws, 2, 20);
    book.columnWidth(ws, 3, 12.5);
    book.columnWidth(ws, 4, 0.5);
    ASSERT_TRUE(book.close());
    const auto sheet = sheetOf(path());
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isBold(1, 1));
    // The plain cell may carry some default colour; this check only rules out the red one.
    EXPECT_FALSE(sheet->font(1, 1).color && *sheet->font(1, 1).color == 0xFFFF0000u);
    EXPECT_TRUE(sheet->isBold(1, 2));
    // The written 0xFF0000 reads back with a leading FF byte, as 0xFFFF0000.
    EXPECT_EQ(sheet->font(1, 2).color, std::optional<std::uint32_t>(0xFFFF0000u));
    EXPECT_TRUE(sheet->isBold(1, 3));
    EXPECT_EQ(sheet->value(1, 3), at(2024, 1, 2));
    // Column 1 was never sized, so it reports no width rather than a default.
    EXPECT_FALSE(sheet->columnWidth(1));
    EXPECT_EQ(sheet->columnWidth(2), std::optional<double>(20));
    EXPECT_EQ(sheet->columnWidth(3), std::optional<double>(12.57)) << "a width is whole pixels";
    // 0.5 reads back unchanged, unlike 12.5.
    EXPECT_EQ(sheet->columnWidth(4), std::optional<double>(0.5));
}

TEST_F(WorkbookReader, CellReferencesConvertWithinTheSheetOnly)
{
    const struct
    {
        const char* ref;
        bool ok;
        int row, column;
    } cases[] = {
        {"A1", true, 1, 1},     {"Z9", true, 9, 26},
        {"AA10", true, 10, 27}, {"XFD1048576", true, 1048576, 16384},
        {"XFE1", false, 0, 0},  {"A1048577", false, 0, 0},
        {"A0", false, 0, 0},    {"1A", false, 0, 0},
        {"a1", false, 0, 0},    {"", false, 0, 0},
        {"AAAA1", false, 0, 0}, {"A99999999999", false, 0, 0},
    };
    for (const auto& c : cases) {
        int row = 0, column = 0;
        // row and column are checked only when parsing succeeds.
        EXPECT_EQ(WorksheetParser::parseReference(QString::fromLatin1(c.ref), row, column), c.ok) << c.ref;
        if (c.ok) {
            EXPECT_EQ(row, c.row) << c.ref;
            EXPECT_EQ(column, c.column) << c.ref;
        }
    }
}

// ---- broken and hostile files -----------------------------------------------------

TEST_F(WorkbookReader, FilesThatAreNoWorkbookFailWithAReason)
{
    // CSV text saved under an .xlsx name.
    QFile text(path("text.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Work Order ID,Qty\nWO-1,5\n");
    text.close();

    // A real workbook cut in half.
    const QString whole = simpleBook({{QStringLiteral("x")}}, "whole.xlsx");
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QFile cut(path("cut.xlsx"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    // A zip that holds no workbook.
    int error = 0;
    zip_t* z = zip_open(path("other.zip").toUtf8().constData(), ZIP_CREATE, &error);
    ASSERT_NE(z, nullptr);
    // static because libzip reads the buffer only when zip_close writes the archive, so the buffer
    // must outlive this statement. 5 is the length of "hello" without its terminator, and the 0
    // tells libzip not to free the buffer.
    static const char hello[] = "hello";
    zip_file_add(z, "hello.txt", zip_source_buffer(z, hello, 5, 0), 0);
    ASSERT_EQ(zip_close(z), 0);

    QFile empty(path("empty.xlsx"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // missing.xlsx is never created.
    for (const char* name : {"missing.xlsx", "text.xlsx", "cut.xlsx", "other.zip", "empty.xlsx"}) {
        Workbook b;
        EXPECT_FALSE(b.open(path(name))) << name;
        // After a failed open the workbook is not open, lists no names and gives no sheet, but it
        // does give a reason.
        EXPECT_FALSE(b.isOpen()) << name;
        EXPECT_FALSE(b.error().isEmpty()) << name;
        EXPECT_TRUE(b.sheetNames().isEmpty()) << name;
        EXPECT_FALSE(b.sheet(QStringLiteral("Data"))) << name;
    }
}

TEST_F(WorkbookReader, BrokenPartsFailCleanly)
{
    // Damage to the sheet part lets open() succeed and fails sheet(); damage to the shared
    // strings, styles, workbook or relationships fails open() itself. The sheet cases use string
    // index 7 against a table holding one string, the number "1.2.3", column XFE and row 2000000
    // beyond the grid, and a DOCTYPE whose entities expand the cell text.
    const struct
    {
        const char* what;
        const char* part;
        QByteArray content;
        bool opens; // the damage shows only when the sheet is read
    } cases[] = {
        {"sheet XML cut short", "xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><worksheet><sheetData><row>", true},
        {"sheet of another kind", "xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><chartsheet/>", true},
        {"shared string that is not there", "xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row></sheetData></worksheet>",
         true},
        {"number that is none", "xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1.2.3</v></c></row></sheetData></worksheet>",
         true},
        {"cell beyond the last column", "xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row></sheetData></worksheet>", true},
        {"row beyond the last row", "xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r=\"2000000\"><c><v>1</v></c></row></sheetData></worksheet>", true},
        {"entity bomb", "xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;\">]>"
         "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" "
         "t=\"str\"><v>&b;</v></c></row></sheetData></worksheet>",
         true},
        {"shared strings broken", "xl/sharedStrings.xml", "<sst><si><t>open", false},
        {"styles broken", "xl/styles.xml", "<styleSheet><cellXfs>", false},
        {"workbook broken", "xl/workbook.xml", "<workbook><sheets><sheet name=", false},
        {"relationships broken", "xl/_rels/workbook.xml.rels", "<Relationships", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh book, since replaceZipEntry edits the file in place.
        const QString file = simpleBook({{QStringLiteral("text"), 1.0}});
        ASSERT_TRUE(replaceZipEntry(file, QString::fromLatin1(c.part), c.content));
        Workbook b;
        // An unexpected result stops the whole test here and shows the reader's error.
        ASSERT_EQ(b.open(file), c.opens) << b.error().toStdString();
        if (!c.opens) {
            EXPECT_FALSE(b.error().isEmpty());
            continue;
        }
        // Every sheet-level damage must make sheet() fail and leave a reason.
        EXPECT_FALSE(b.sheet(QStringLiteral("Data")));
        EXPECT_FALSE(b.error().isEmpty());
    }
}

TEST_F(WorkbookReader, PartsLargerThanTheLimitAreRefused)
{
    // A sheet of a megabyte of blanks compresses to almost nothing.
    const QString file = simpleBook({{1.0}});
    editSheetXml(
        file, [](QByteArray& xml) { xml.replace("<sheetData>", QByteArray(1 << 20, ' ') + "<sheetData>"); });

    // With a 64 KiB part limit the file still opens, since only the sheet part is large, and the
    // sheet is refused when it is read.
    WorkbookLimits small;
    small.maxPartBytes = 64 * 1024;
    Workbook b;
    ASSERT_TRUE(b.open(file, small)) << b.error().toStdString();
    EXPECT_FALSE(b.sheet(QStringLiteral("Data")));
    EXPECT_TRUE(b.error().contains(QLatin1String("larger"))) << b.error().toStdString();

    WorkbookLimits tiny;
    // A file limit of 100 bytes makes open() itself fail.
    tiny.maxFileBytes = 100;
    EXPECT_FALSE(b.open(file, tiny));
    EXPECT_TRUE(b.error().contains(QLatin1String("larger"))) << b.error().toStdString();

    // The same Workbook object opens again with the default limits, so a failed open leaves it
    // usable.
    EXPECT_TRUE(b.open(file)) << "the default limits take the same file";
    EXPECT_TRUE(b.sheet(QStringLiteral("Data")));
}

// Whatever the damage, the reader answers with a workbook or a reason, never a crash.
TEST_F(WorkbookReader, RandomDamageNeverCrashes)
{
    // One sheet holds text, numbers, booleans and a bold coloured date, so the damage can hit
    // strings, styles and values.
    TestWorkbook book(path("good.xlsx"));
    lxw_worksheet* ws = book.addSheet(QStringLiteral("Data"));
    book.writeRows(ws, 1, {{"Template", "Job", 1.5, true}, {"A", "WO-1", 2.0, false}});
    book.write(ws, 3, 1, at(2024, 3, 4), book.format("yyyy-mm-dd", true, 0x00FF00));
    ASSERT_TRUE(book.close());
    const QByteArray sheetXml = readZipEntry(path("good.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    QFile good(path("good.xlsx"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray zipBytes = good.readAll();
    good.close();

    // A fixed seed makes every run damage the bytes the same way, so any crash repeats.
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        // Drops the low 8 bits before taking the remainder.
        return (seed >> 8) % below;
    };
    // Works on a copy and makes 1 to 4 edits, each of which either overwrites one byte with a
    // random value or removes 1 to 16 bytes.
    auto damage = [&](QByteArray bytes) {
        for (int k = 1 + int(next(4)); k > 0; --k) {
            const int at = int(next(std::uint32_t(bytes.size())));
            if (next(2))
                bytes[at] = char(next(256));
            else
                bytes.remove(at, 1 + int(next(16)));
        }
        return bytes;
    };
    // Reads value, text and font of up to 10 rows by 5 columns. The results are ignored; the test
    // passes as long as nothing crashes.
    auto readCells = [](const Worksheet& sheet) {
        for (int r = 1; r <= std::min(sheet.usedRange().lastRow, 10); ++r)
            for (int c = 1; c <= 5; ++c) {
                sheet.value(r, c);
                sheet.text(r, c);
                sheet.font(r, c);
            }
    };
    const std::vector<QString> strings{QStringLiteral("Template"), QStringLiteral("Job")};
    // Default-constructed styles, shared by every round's parser.
    const auto styles = std::make_shared<WorkbookStyles>();
    // Each round damages the zipped file, which is read through Workbook, and separately the raw
    // sheet XML, which goes straight to WorksheetParser so that its damage reaches the XML reading
    // without first failing in the zip.
    for (int round = 0; round < 100; ++round) {
        QFile f(path("damaged.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damage(zipBytes));
        f.close();
        Workbook b;
        // A failure to open the file or to read a sheet is an accepted outcome.
        if (b.open(path("damaged.xlsx")))
            for (const QString& name : b.sheetNames())
                if (auto sheet = b.sheet(name))
                    readCells(*sheet);

        // The parser is given two shared strings and the shared styles.
        WorksheetParser parser(strings, styles, false);
        if (auto sheet = parser.parse(QStringLiteral("Data"), damage(sheetXml), QStringLiteral("sheet1.xml")))
            readCells(*sheet);
    }
}

TEST_F(WorkbookReader, AWorksheetOutlivesItsWorkbook)
{
    // Declared outside the block so it outlives the TestWorkbook and the Workbook, both of which
    // are destroyed at the closing brace.
    std::optional<Worksheet> sheet;
    {
        TestWorkbook book(path());
        book.write(book.addSheet(QStringLiteral("Data")), 1, 1, QStringLiteral("kept"),
                   book.format(nullptr, true));
        ASSERT_TRUE(book.close());
        Workbook b;
        ASSERT_TRUE(b.open(path()));
        sheet = b.sheet(QStringLiteral("Data"));
    }
    ASSERT_TRUE(sheet);
    // The text and the bold font both survive, so the sheet does not depend on the Workbook object
    // that produced it.
    EXPECT_EQ(sheet->text(1, 1), QStringLiteral("kept"));
    EXPECT_TRUE(sheet->isBold(1, 1));
}

} // namespace
