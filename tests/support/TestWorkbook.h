#pragma once
// Real .xlsx files for tests, written with libxlsxwriter, and small changes to an
// existing file's parts (a damaged part, another date system) through libzip.
// Rows and columns count from 1, as the reader counts them.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class TestWorkbook
{
public:
    // constantMemory writes texts inline instead of into the shared strings.
    explicit TestWorkbook(const QString& path, bool constantMemory = false);
    ~TestWorkbook();
    TestWorkbook(const TestWorkbook&) = delete;
    TestWorkbook& operator=(const TestWorkbook&) = delete;

    lxw_worksheet* addSheet(const QString& name);
    // A cell format with a number format ("yyyy-mm-dd", "0.00", ...), bold and a font
    // colour (0xRRGGBB; negative for none).
    lxw_format* format(const char* numberFormat, bool bold = false, int fontColor = -1);

    // Writes a value by its type: QString text, double or int number, bool truth
    // value, QDateTime a date in `dateFormat` (yyyy-mm-dd when none); Null writes nothing.
    void write(lxw_worksheet* sheet, int row, int column, const QVariant& value,
               lxw_format* format = nullptr);
    // Every row in order from `firstRow`, every value from column 1.
    void writeRows(lxw_worksheet* sheet, int firstRow, const std::vector<QVariantList>& rows);
    void formula(lxw_worksheet* sheet, int row, int column, const char* formula, double result);
    void columnWidth(lxw_worksheet* sheet, int column, double width);

    // Writes the file; false when libxlsxwriter failed.
    bool close();

    lxw_format* dateFormat = nullptr;

private:
    lxw_workbook* book_ = nullptr;
};

// A workbook with one sheet holding `rows` from row 1.
bool writeWorkbook(const QString& path, const QString& sheetName, const std::vector<QVariantList>& rows);

// Reads and replaces one part of an existing zip file; false when that fails.
QByteArray readZipEntry(const QString& path, const QString& entry);
bool replaceZipEntry(const QString& path, const QString& entry, const QByteArray& content);
