/*
 * Turns one worksheet part's XML into a Worksheet in a single pass of a QXmlStreamReader. parse()
 * hands sheetData to readSheetData and cols to readColumns. readSheetData passes each row to
 * readRow, and readRow passes each cell to readCell, all sharing the reader and the sheet through
 * a Context. Failures are raised on the reader, so each level stops once hasError() is true, and
 * parse() turns that error into error_. Only after a clean read does finish() order rows and
 * cells, drop duplicates and set the used range.
 */
#include "data/WorkbookSheetParser.h"

#include "common/DateTime.h"
#include "data/WorkbookXml.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

using namespace workbookxml;

struct WorksheetParser::Context
{
    QXmlStreamReader& xml;
    Worksheet& sheet;
};

// sharedStrings_ is held by reference, so the vector passed in must outlive the parser.
WorksheetParser::WorksheetParser(const std::vector<QString>& sharedStrings,
                                 std::shared_ptr<const WorkbookStyles> styles, bool date1904)
    : sharedStrings_(sharedStrings), styles_(std::move(styles)), date1904_(date1904)
{
}

bool WorksheetParser::parseReference(QStringView ref, int& row, int& column)
{
    qsizetype i = 0;
    int c = 0;
    // Up to three ASCII capitals are read as base-26 digits with A as 1, so "AB" gives 1*26+2 =
    // 28. Lower case or a fourth letter ends the letters and leaves a non-digit that the loop
    // below refuses.
    for (; i < ref.size() && i < 3 && ref[i].isUpper() && ref[i].unicode() < 128; ++i)
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
    if (i == 0 || c > MaxColumn)
        return false;
    QStringView digits = ref.mid(i);
    // Seven digits are enough for MaxRow and cannot overflow an int.
    if (digits.isEmpty() || digits.size() > 7)
        return false;
    int r = 0;
    for (QChar d : digits) {
        if (d < u'0' || d > u'9')
            return false;
        r = r * 10 + (d.unicode() - u'0');
    }
    if (r < 1 || r > MaxRow)
        return false;
    row = r;
    column = c;
    return true;
}

std::optional<double> WorksheetParser::dateSerial(double stored, bool date1904)
{
    // The last day a workbook shows is 9999-12-31; negative numbers show no date.
    constexpr double LastDay = 2958466.0;
    if (!std::isfinite(stored) || stored < 0)
        return std::nullopt;
    // A value below 1 is a time of day and keeps its fraction unchanged.
    if (stored < 1) // a time of day alone
        return stored;
    // Adding 1462 moves a 1904-system count onto the count from 1899-12-30 that the function
    // returns.
    if (date1904)
        return stored + 1462 < LastDay ? std::optional(stored + 1462) : std::nullopt;
    // In the 1900 system, stored 1 becomes 2, which is 1900-01-01 counted from 1899-12-30, while
    // 61, the first day from 1 March 1900 on, is returned unchanged.
    if (stored >= LastDay)
        return std::nullopt;
    // The 1900 system counts a 29 February 1900 that never was: its first 60 days lie
    // one day early against the calendar.
    return stored < 61 ? stored + 1 : stored;
}

std::optional<Worksheet> WorksheetParser::parse(const QString& name, const QByteArray& data,
                                                const QString& part)
{
    error_.clear();
    Worksheet sheet;
    sheet.name_ = name;
    sheet.styles_ = styles_;
    sheet.date1904_ = date1904_;

    QXmlStreamReader xml(data);
    Context c{xml, sheet};
    if (enterRoot(xml, u"worksheet")) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"sheetData") {
                if (!readSheetData(c))
                    break;
            } else if (xml.name() == u"cols") {
                if (!readColumns(c))
                    break;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Errors raised inside readSheetData or readColumns land here too, since they are raised on
    // the same reader.
    if (xml.hasError()) {
        error_ = failure(xml, part);
        return std::nullopt;
    }
    finish(sheet);
    return sheet;
}

bool WorksheetParser::readSheetData(Context& c)
{
    int nextRow = 1;
    while (c.xml.readNextStartElement()) {
        if (c.xml.name() != u"row") {
            c.xml.skipCurrentElement();
            continue;
        }
        int number = nextRow;
        // A row without r takes the number after the previous row, so r="5" followed by an
        // unnumbered row gives 6. An r that is not a number becomes 0 and is refused.
        if (const QStringView r = attribute(c.xml, u"r"); !r.isEmpty()) {
            bool ok = false;
            number = r.toInt(&ok);
            if (!ok)
                number = 0;
        }
        if (number < 1 || number > MaxRow) {
            c.xml.raiseError(
                QStringLiteral("row number %1 lies outside the sheet").arg(attribute(c.xml, u"r")));
            return false;
        }
        if (!readRow(c, number))
            return false;
        nextRow = number + 1;
    }
    return !c.xml.hasError();
}

bool WorksheetParser::readRow(Context& c, int rowNumber)
{
    Worksheet::Row row;
    row.row = rowNumber;
    int nextColumn = 1;
    while (c.xml.readNextStartElement()) {
        if (c.xml.name() != u"c") {
            c.xml.skipCurrentElement();
            continue;
        }
        if (!readCell(c, row, nextColumn))
            return false;
    }
    if (c.xml.hasError())
        return false;
    // A row element that held no c elements is not stored, so rowsWithCells does not list it.
    if (!row.cells.empty())
        c.sheet.rows_.push_back(std::move(row));
    return true;
}

bool WorksheetParser::readCell(Context& c, Worksheet::Row& row, int& nextColumn)
{
    QXmlStreamReader& xml = c.xml;
    const QString ref = attribute(xml, u"r").toString();
    // Without r, the cell takes the column after the previous cell in the row, starting at A.
    int column = nextColumn;
    if (!ref.isEmpty()) {
        int refRow = 0;
        if (!parseReference(ref, refRow, column)) {
            xml.raiseError(QStringLiteral("cell reference %1 lies outside the sheet").arg(ref));
            return false;
        }
    } else if (column > MaxColumn) {
        xml.raiseError(QStringLiteral("row %1 has more cells than a sheet has columns").arg(row.row));
        return false;
    }
    nextColumn = column + 1;
    const QString where = ref.isEmpty() ? QStringLiteral("in row %1").arg(row.row) : ref;

    Worksheet::Cell cell;
    cell.column = column;
    cell.style = intAttribute(xml, u"s").value_or(0);
    const QString type = attribute(xml, u"t").toString();
    QString stored;
    bool hasValue = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            stored = xml.readElementText();
            hasValue = true;
        } else if (xml.name() == u"is") {
            stored = readStringItem(xml);
            // Inline string content counts as the value only when the type is inlineStr.
            hasValue = type == u"inlineStr";
        } else {
            xml.skipCurrentElement(); // formulas are not evaluated: their stored result counts
        }
    }
    if (xml.hasError())
        return false;

    // A cell with neither v nor inline text is kept as Empty, still holding its style.
    if (!hasValue) {
        cell.kind = CellKind::Empty;
    } else if (type == u"s") {
        bool ok = false;
        const int index = stored.trimmed().toInt(&ok);
        // The index must name an existing shared string; a bad one fails the whole sheet instead
        // of showing blank text.
        if (!ok || index < 0 || index >= int(sharedStrings_.size())) {
            xml.raiseError(
                QStringLiteral("cell %1 names shared string %2, which does not exist").arg(where, stored));
            return false;
        }
        cell.kind = CellKind::Text;
        cell.text = sharedStrings_[index];
    } else if (type == u"inlineStr" || type == u"str") {
        cell.kind = CellKind::Text;
        cell.text = decodeEscapes(stored);
    } else if (type == u"b") {
        cell.kind = CellKind::Boolean;
        // Any text other than 1 or true, such as 0 or false, reads as false.
        cell.number = (stored.trimmed() == u"1" || stored.trimmed() == u"true") ? 1 : 0;
    } else if (type == u"e") {
        cell.kind = CellKind::Error;
        cell.text = stored;
    } else if (type == u"d") {
        const QDateTime dt = QDateTime::fromString(stored.trimmed(), Qt::ISODate);
        if (!dt.isValid()) {
            xml.raiseError(QStringLiteral("cell %1 holds %2, which is no date").arg(where, stored));
            return false;
        }
        cell.kind = CellKind::Date;
        cell.number = toSerial(dt);
    } else {
        bool ok = false;
        const double v = stored.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            xml.raiseError(QStringLiteral("cell %1 holds %2, which is no number").arg(where, stored));
            return false;
        }
        // A number in a date format that dateSerial refuses, such as -1, stays a Number.
        const std::optional<double> date =
            styles_->isDateStyle(cell.style) ? dateSerial(v, date1904_) : std::nullopt;
        cell.kind = date ? CellKind::Date : CellKind::Number;
        cell.number = date ? *date : v;
    }
    row.cells.push_back(std::move(cell));
    return true;
}

bool WorksheetParser::readColumns(Context& c)
{
    while (c.xml.readNextStartElement()) {
        if (c.xml.name() == u"col") {
            const int first = intAttribute(c.xml, u"min").value_or(0);
            const int last = intAttribute(c.xml, u"max").value_or(0);
            bool ok = false;
            const double width = attribute(c.xml, u"width").toDouble(&ok);
            // A col entry with a missing or non-finite width, or with columns outside
            // 1..MaxColumn, is dropped without an error.
            if (ok && std::isfinite(width) && first >= 1 && first <= last && last <= MaxColumn)
                c.sheet.widths_.push_back({first, last, width});
        }
        c.xml.skipCurrentElement();
    }
    return !c.xml.hasError();
}

void WorksheetParser::finish(Worksheet& sheet)
{
    // Rows and cells normally come in order; put them in order when they did not,
    // a later cell with the same reference winning.
    auto& rows = sheet.rows_;
    auto byRow = [](const Worksheet::Row& a, const Worksheet::Row& b) { return a.row < b.row; };
    // stable_sort keeps rows with the same number in file order, so the merge below appends the
    // later row's cells after the earlier row's.
    if (!std::is_sorted(rows.begin(), rows.end(), byRow))
        std::stable_sort(rows.begin(), rows.end(), byRow);
    std::vector<Worksheet::Row> merged;
    merged.reserve(rows.size());
    for (Worksheet::Row& r : rows) {
        if (!merged.empty() && merged.back().row == r.row) {
            auto& cells = merged.back().cells;
            cells.insert(cells.end(), std::make_move_iterator(r.cells.begin()),
                         std::make_move_iterator(r.cells.end()));
        } else {
            merged.push_back(std::move(r));
        }
    }
    rows = std::move(merged);

    auto byColumn = [](const Worksheet::Cell& a, const Worksheet::Cell& b) { return a.column < b.column; };
    Worksheet::Range& used = sheet.used_;
    for (Worksheet::Row& r : rows) {
        auto& cells = r.cells;
        // Stable again, so among equal columns the one read last stays last, and the loop below
        // keeps it. B3=1 and then B3=2 in two row 3 elements leave [B:1, B:2], and B3 reads 2.
        if (!std::is_sorted(cells.begin(), cells.end(), byColumn))
            std::stable_sort(cells.begin(), cells.end(), byColumn);
        // Keep the last of equal columns.
        auto out = cells.begin();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (std::next(it) != cells.end() && std::next(it)->column == it->column)
                continue;
            if (out != it)
                *out = std::move(*it);
            ++out;
        }
        cells.erase(out, cells.end());

        // Rows arrive ascending, so the first one sets firstRow and each later one only moves
        // lastRow. cells is never empty here because only rows with cells were stored. Rows 2
        // (B..D) and 5 (A..C) give rows 2..5 and columns 1..4.
        if (used.isEmpty()) {
            used = {r.row, r.row, cells.front().column, cells.back().column};
        } else {
            used.lastRow = r.row;
            used.firstColumn = std::min(used.firstColumn, cells.front().column);
            used.lastColumn = std::max(used.lastColumn, cells.back().column);
        }
    }
}
