/*
 * Tests the CSV layer. parseCsvRecords splits text into records of fields, and parseCsvTable adds
 * column lookup that ignores case. csvBare, csvQuoted and CsvWriter form and save lines, and each
 * written line parses back to the fields it came from. readCsvFile reads a file as UTF-8 and
 * reports failures in a CsvFileError. CsvFileWriter and saveTextFile are run under a FileSizeLimit
 * to show that a write that fails partway keeps the old file's bytes.
 */
#include "data/CsvFileWriter.h"
#include "data/CsvReader.h"
#include "data/CsvWriter.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the field list from UTF-8 literals, so expected values with non-ASCII letters such as
// "Müller" compare equal to the parsed text.
QStringList fields(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out.append(QString::fromUtf8(s));
    return out;
}

struct ParseCase
{
    const char* name;
    const char* text;
    std::vector<QStringList> expected;
};

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CsvParse, SplitsRecordsAndFields)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseCsvRecords(QString::fromUtf8(c.text)), c.expected) << c.name;
}

// The cases show the parser's rules. LF, CR LF and a lone CR each end a record. Blank lines make
// no record, but an empty quoted field makes a record of one empty field. Blanks outside quotes
// are dropped, and a quote inside a bare field is kept as text. An unterminated quote takes the
// rest of the text, line end included.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    ::testing::Values(
        ParseCase{"plain", "a,b,c\n1,2,3\n", {fields({"a", "b", "c"}), fields({"1", "2", "3"})}},
        ParseCase{"crlf and no final line end", "a,b\r\n1,2", {fields({"a", "b"}), fields({"1", "2"})}},
        ParseCase{"lone cr", "a\r1\r", {fields({"a"}), fields({"1"})}},
        ParseCase{
            "quoted comma and quote", "\"x, y\",\"say \"\"hi\"\"\"\n", {fields({"x, y", "say \"hi\""})}},
        ParseCase{"quoted line breaks", "\"two\r\nlines\",z\n", {fields({"two\r\nlines", "z"})}},
        ParseCase{"empty fields kept", ",a,,\n", {fields({"", "a", "", ""})}},
        ParseCase{"blank lines skipped", "a\n\n\r\nb\n", {fields({"a"}), fields({"b"})}},
        ParseCase{"empty quoted field is a field", "\"\"\n", {fields({""})}},
        ParseCase{"blanks around quotes", "a, \"b,c\" ,d\n", {fields({"a", "b,c", "d"})}},
        ParseCase{"quote inside a bare field is text", "ab\"c,d\n", {fields({"ab\"c", "d"})}},
        ParseCase{
            "byte-order mark dropped", "\xEF\xBB\xBFJob_ID\nW1\n", {fields({"Job_ID"}), fields({"W1"})}},
        ParseCase{"utf-8 text", "Kunde\nM\xC3\xBCller\n", {fields({"Kunde"}), fields({"Müller"})}},
        ParseCase{"unterminated quote runs to the end", "\"abc,d\n", {fields({"abc,d\n"})}}));

TEST(CsvTable, FindsColumnsWithoutRegardToCaseAndPadsShortRows)
{
    // The header " qty " is found as "Qty", so blanks around header names do not stop the lookup.
    // The row "W1,5" is shorter than the three columns: field() gives an empty string for the
    // missing column, for a row past the end, and for an unknown column (whose index is -1). Text
    // made only of line ends gives no table at all.
    auto table = parseCsvTable(u"Job_ID, qty ,SELECT\nW1,5\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->column(QStringLiteral("job_id")), 0);
    EXPECT_EQ(table->column(QStringLiteral("Qty")), 1);
    EXPECT_EQ(table->column(QStringLiteral("Select")), 2);
    EXPECT_EQ(table->column(QStringLiteral("Revenue")), -1);
    ASSERT_EQ(table->rows.size(), 1u);
    EXPECT_EQ(table->field(0, QStringLiteral("QTY")), QStringLiteral("5"));
    EXPECT_EQ(table->field(0, QStringLiteral("Select")), QString());
    EXPECT_EQ(table->field(3, QStringLiteral("Qty")), QString());
    EXPECT_FALSE(parseCsvTable(u"\r\n\r\n"));
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndEveryLineParsesBack)
{
    // csvBare quotes a field only when it holds a comma or a quote, doubling any quote inside.
    // csvQuoted always quotes, so an empty string becomes a pair of quotes.
    EXPECT_EQ(csvBare(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(csvBare(QStringLiteral("a,b")), QStringLiteral("\"a,b\""));
    EXPECT_EQ(csvBare(QStringLiteral("5\" pipe")), QStringLiteral("\"5\"\" pipe\""));
    EXPECT_EQ(csvQuoted(QStringLiteral("x")), QStringLiteral("\"x\""));
    EXPECT_EQ(csvQuoted(QString()), QStringLiteral("\"\""));

    const QStringList awkward{QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
                              QStringLiteral("line\nbreak"), QString(), QStringLiteral(" lead")};
    CsvWriter w;
    // The fields include a line break, an empty field and a leading blank. All of them must come
    // back unchanged when w.text() is parsed.
    w.addBareLine(awkward);
    // addLine takes fields that are already formed, so the caller chooses per field between quoted
    // and bare.
    w.addLine({csvQuoted(QStringLiteral("q\"")), csvBare(QStringLiteral("7"))});
    auto back = parseCsvRecords(w.text());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], awkward);
    EXPECT_EQ(back[1], (QStringList{QStringLiteral("q\""), QStringLiteral("7")}));
}

TEST(CsvFiles, SaveReplacesTheFileAndReadsBackUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    CsvWriter w;
    w.addBareLine({QStringLiteral("Name"), QStringLiteral("Note")});
    w.addBareLine({QStringLiteral("Øre"), QStringLiteral("a,b")});
    // Saving then reading back checks that a non-ASCII letter survives as UTF-8 and that a comma
    // inside a field is still one field.
    ASSERT_TRUE(w.save(path));
    auto table = readCsvFile(path);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->field(0, QStringLiteral("name")), QStringLiteral("Øre"));
    EXPECT_EQ(table->field(0, QStringLiteral("note")), QStringLiteral("a,b"));

    CsvFileError error;
    // A missing file fails to open, giving OpenError with a description. A save into a folder that
    // does not exist also fails with a message, and the out.csv saved earlier stays in place.
    EXPECT_FALSE(readCsvFile(dir.filePath(QStringLiteral("missing.csv")), &error));
    EXPECT_EQ(error.number, QFileDevice::OpenError);
    EXPECT_FALSE(error.description.isEmpty());
    QString saveError;
    EXPECT_FALSE(w.save(dir.filePath(QStringLiteral("no/such/folder/out.csv")), &saveError));
    EXPECT_FALSE(saveError.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(CsvFiles, RefusesTextThatIsNotUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("latin1.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A lone 0xFC byte is not valid UTF-8, so the read refuses the file with ReadError instead of
    // guessing an encoding.
    f.write("Name\nM\xFCller\n");
    f.close();
    CsvFileError error;
    EXPECT_FALSE(readCsvFile(path, &error));
    EXPECT_EQ(error.number, QFileDevice::ReadError);
}

// A file that cannot be written whole, whether its last bytes fail when the file is
// replaced or a block fails on the way, leaves the old file as it was and names the
// system's reason: the schedule's CSV files and every whole text file (AccessInputfiles.txt,
// the text reports).
TEST(CsvFileWriter, AFileThatCannotBeWrittenWholeLeavesTheOldOne)
{
    // Builds a writer that writes the given number of rows of "WO-1" and a line number. Varying
    // the count lets one case fail on the last bytes and another fail on a block written along the
    // way.
    const auto csvLines = [](int lines) {
        return [lines](const QString& path, QString* error) {
            CsvFileWriter out(path);
            if (!out.open(error))
                return true; // the open must succeed: the failure comes later
            for (int line = 0; line < lines; ++line) {
                out.bare(u"WO-1");
                out.wholeNumber(line);
                out.endLine();
            }
            return out.commit(error);
        };
    };
    const auto text = [](const QString& path, QString* error) {
        return saveTextFile(path, QString(200, u'x'), error);
    };
    struct Case
    {
        const char* name;
        long long limit; // bytes the disk still takes
        std::function<bool(const QString&, QString*)> write;
    };
    const Case cases[] = {
        {"NothingFits", 0, csvLines(10)},
        {"TheLastBytesDoNotFit", 600, csvLines(100)},            // a small file written at the end
        {"ABlockOnTheWayDoesNotFit", 1500000, csvLines(200000)}, // well over one block
        {"NoTextFits", 0, text},
        {"TheTextDoesNotFitWhole", 100, text},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        {
            // The old file is written in its own scope so it is closed before the failing write
            // replaces it.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old\r\n");
        }
        QString error;
        {
            // The limit lasts only for this block. The error is compared afterwards with the
            // reason FileSizeLimit gives.
            FileSizeLimit disk(c.limit);
            EXPECT_FALSE(c.write(path, &error)) << c.name;
        }
        EXPECT_EQ(error, FileSizeLimit::reason()) << c.name;
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), QByteArray("old\r\n")) << c.name;
        // Only out.csv is left in the folder: the failed write leaves no second or partial file
        // beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.csv"}) << c.name;
    }
}

} // namespace
