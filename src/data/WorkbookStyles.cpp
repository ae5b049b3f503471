/*
 * Reads a workbook's styles part into two tables: one entry per cellXfs xf, holding whether its
 * number format shows a date or time and its font index, and the fonts in the order they are
 * given. parse collects custom format codes by id while reading and decides date or not only after
 * the whole part is read, so the numFmts, fonts and cellXfs sections may come in any order.
 * isDateStyle and font both look up through format, which falls back to entry 0 for an index out
 * of range.
 */
#include "data/WorkbookStyles.h"

#include "data/WorkbookXml.h"

#include <QHash>
#include <QXmlStreamReader>

using namespace workbookxml;

namespace {

// The built-in formats that show dates and times (ids 14-22 and 45-47).
bool isBuiltInDateFormat(int id)
{
    // Any other id, such as 0 or 49, counts as no date.
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// Elapsed-time sections such as [h], [mm] and [ss]; other bracketed parts are colours,
// conditions or locales.
bool isElapsedTime(QStringView inside)
{
    if (inside.isEmpty())
        return false;
    // Every character must be the same letter, case aside: "hh" and "MM" pass, "hm" or "$-409"
    // fail.
    const QChar c = inside[0].toLower();
    if (c != u'h' && c != u'm' && c != u's')
        return false;
    for (QChar x : inside)
        if (x.toLower() != c)
            return false;
    return true;
}

std::optional<std::uint32_t> rgbColor(QStringView rgb)
{
    bool ok = false;
    std::uint32_t v = rgb.toUInt(&ok, 16);
    if (!ok || (rgb.size() != 6 && rgb.size() != 8))
        return std::nullopt;
    // The text must parse as hex and have six or eight digits. Six digits (RRGGBB) get an opaque
    // alpha: "FF0000" becomes 0xFFFF0000.
    if (rgb.size() == 6)
        v |= 0xFF000000u;
    return v;
}

CellFont readFont(QXmlStreamReader& xml)
{
    CellFont font;
    // Every child, read or not, is skipped to its end, so the loop stays at the font's level. A b
    // without val counts as bold; a color with only theme or indexed has no rgb and gives nullopt.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"b")
            font.bold = truthAttribute(xml, u"val", true);
        else if (xml.name() == u"color")
            font.color = rgbColor(attribute(xml, u"rgb"));
        xml.skipCurrentElement();
    }
    return font;
}

} // namespace

bool WorkbookStyles::isDateFormat(int numFmtId, const QString& formatCode)
{
    // A custom code decides alone, even when its id lies in a built-in date range.
    if (formatCode.isEmpty())
        return isBuiltInDateFormat(numFmtId);
    // Only the first section (positive numbers) decides; literal text, escaped
    // characters, padding and colour or locale brackets say nothing.
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype close = formatCode.indexOf(u'"', i + 1);
            // An unclosed quote ends the scan, so the code counts as no date.
            if (close < 0)
                break;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Skips the escaped, padding or fill character, so the d of "\d" is not taken as a
            // day.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = formatCode.indexOf(u']', i + 1);
            if (close < 0)
                break;
            // "[h]:mm" is a date at its bracket; "[Red]" or "[$-409]" is skipped whole.
            if (isElapsedTime(QStringView(formatCode).mid(i + 1, close - i - 1)))
                return true;
            i = close;
        } else {
            // "mm/dd/yy" is found at its first m, while "0.00" reaches the end and gives false.
            switch (c.toLower().unicode()) {
            case u'd':
            case u'm':
            case u'y':
            case u'h':
            case u's':
                return true;
            default:
                break;
            }
        }
    }
    return false;
}

bool WorkbookStyles::parse(const QByteArray& data, QString& error)
{
    // Cleared first so that parsing again does not add to an earlier result.
    formats_.clear();
    fonts_.clear();
    QHash<int, QString> codes;
    std::vector<std::pair<int, int>> xfs; // numFmtId, fontId

    QXmlStreamReader xml(data);
    if (enterRoot(xml, u"styleSheet")) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"numFmts") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"numFmt") {
                        // A numFmt without a numeric id is ignored; a repeated id keeps the last
                        // code, as insert replaces.
                        if (auto id = intAttribute(xml, u"numFmtId"))
                            codes.insert(*id, attribute(xml, u"formatCode").toString());
                    }
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == u"fonts") {
                while (xml.readNextStartElement()) {
                    // readFont reads up to the font's end tag itself, so only other children need
                    // skipping.
                    if (xml.name() == u"font")
                        fonts_.push_back(readFont(xml));
                    else
                        xml.skipCurrentElement();
                }
            } else if (xml.name() == u"cellXfs") {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"xf")
                        xfs.emplace_back(intAttribute(xml, u"numFmtId").value_or(0),
                                         intAttribute(xml, u"fontId").value_or(0));
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // A missing or wrong root also lands here, as enterRoot raises an error. Both tables are
    // emptied, so a failed parse leaves no styles.
    if (xml.hasError()) {
        error = failure(xml, QStringLiteral("styles"));
        formats_.clear();
        fonts_.clear();
        return false;
    }
    formats_.reserve(xfs.size());
    for (const auto& [numFmtId, fontId] : xfs)
        formats_.push_back({isDateFormat(numFmtId, codes.value(numFmtId)), fontId});
    return true;
}

const WorkbookStyles::CellFormat* WorkbookStyles::format(int style) const
{
    if (style >= 0 && style < int(formats_.size()))
        return &formats_[style];
    // nullptr only when the part defines no xf at all.
    return formats_.empty() ? nullptr : &formats_[0];
}

bool WorkbookStyles::isDateStyle(int style) const
{
    const CellFormat* f = format(style);
    return f && f->isDate;
}

CellFont WorkbookStyles::font(int style) const
{
    const CellFormat* f = format(style);
    // A font index outside the table gives a default font: not bold, no colour.
    if (!f || f->fontId < 0 || f->fontId >= int(fonts_.size()))
        return {};
    return fonts_[f->fontId];
}
