#pragma once
// The cell formats of a workbook (its styles part), as far as reading values needs
// them: whether a format shows a number as a date or time, and the font of a cell.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct CellFont
{
    bool bold = false;
    // 0xAARRGGBB as the workbook gives it; nullopt for the automatic colour or a colour
    // given by theme or palette index.
    std::optional<std::uint32_t> color;
};

class WorkbookStyles
{
public:
    // Reads the styles part; false, with the reason in error, when its XML is broken.
    bool parse(const QByteArray& xml, QString& error);

    // The cell format with index `style` (the s attribute of a cell); an index the
    // workbook does not define counts as the default format 0.
    bool isDateStyle(int style) const;
    CellFont font(int style) const;

    // Whether a number format shows a date or time: the built-in date and time formats
    // and format codes with day, month, year, hour or second parts.
    static bool isDateFormat(int numFmtId, const QString& formatCode);

private:
    struct CellFormat
    {
        bool isDate = false;
        int fontId = 0;
    };
    const CellFormat* format(int style) const;

    std::vector<CellFormat> formats_;
    std::vector<CellFont> fonts_;
};
