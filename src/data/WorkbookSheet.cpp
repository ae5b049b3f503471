/*
 * Answers lookups on a Worksheet that WorksheetParser has filled. Each accessor finds the cell by
 * binary search over rows_ and their cells, which finish() leaves sorted and free of duplicates.
 * It then turns the stored kind and number or text into a value, a text or a font. A position
 * without a cell reads as empty.
 */
#include "common/DateTime.h"
#include "common/Values.h"
#include "data/Workbook.h"

#include <algorithm>
#include <cmath>

// Two lower_bound searches, first for the row and then for the column; nullptr when either is
// absent.
const Worksheet::Cell* Worksheet::cell(int row, int column) const
{
    const auto r =
        std::lower_bound(rows_.begin(), rows_.end(), row, [](const Row& a, int n) { return a.row < n; });
    if (r == rows_.end() || r->row != row)
        return nullptr;
    const auto c = std::lower_bound(r->cells.begin(), r->cells.end(), column,
                                    [](const Cell& a, int n) { return a.column < n; });
    if (c == r->cells.end() || c->column != column)
        return nullptr;
    return &*c;
}

std::vector<int> Worksheet::rowsWithCells(int first) const
{
    // Starts at the first stored row numbered `first` or above, so the rows before it cost
    // nothing.
    const auto from =
        std::lower_bound(rows_.begin(), rows_.end(), first, [](const Row& a, int n) { return a.row < n; });
    std::vector<int> numbers;
    numbers.reserve(std::size_t(rows_.end() - from));
    for (auto r = from; r != rows_.end(); ++r)
        numbers.push_back(r->row);
    return numbers;
}

CellKind Worksheet::kind(int row, int column) const
{
    const Cell* c = cell(row, column);
    return c ? c->kind : CellKind::Empty;
}

QVariant Worksheet::value(int row, int column) const
{
    const Cell* c = cell(row, column);
    if (!c)
        return QVariant();
    switch (c->kind) {
    case CellKind::Empty:
        return QVariant();
    case CellKind::Number:
        return c->number;
    case CellKind::Boolean:
        // Truth values are stored in number, and any value other than 0 reads as true.
        return c->number != 0;
    case CellKind::Date:
        return fromSerial(c->number);
    case CellKind::Text:
    case CellKind::Error:
        return c->text;
    }
    // Reached only when kind holds a value outside the enum.
    return QVariant();
}

QString Worksheet::text(int row, int column) const
{
    const Cell* c = cell(row, column);
    if (!c)
        return QString();
    switch (c->kind) {
    case CellKind::Empty:
        return QString();
    case CellKind::Number:
        return cellText(c->number);
    case CellKind::Boolean:
        return c->number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellKind::Date: {
        const QDateTime dt = fromSerial(c->number);
        // A serial below 1 has no day part, so only the time is shown.
        if (c->number < 1)
            return dt.time().toString(QStringLiteral("HH:mm:ss"));
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case CellKind::Text:
    case CellKind::Error:
        return c->text;
    }
    return QString();
}

CellFont Worksheet::font(int row, int column) const
{
    const Cell* c = cell(row, column);
    // A position without a cell takes style 0; without any styles the default CellFont comes back.
    return styles_ ? styles_->font(c ? c->style : 0) : CellFont{};
}

std::optional<double> Worksheet::columnWidth(int column) const
{
    // The file stores the width with the cell padding of the default font (digits 7
    // pixels wide, 5 pixels padding); the spreadsheet shows it without, in
    // characters rounded to hundredths. Widths are whole pixels, so 12.5 shows as 12.57.
    constexpr double DigitPixels = 7;
    constexpr double PaddingPixels = 5;
    // Searching from the back makes the last cols entry that covers the column win when entries
    // overlap.
    for (auto it = widths_.rbegin(); it != widths_.rend(); ++it) {
        if (column < it->first || column > it->last)
            continue;
        const double pixels =
            std::trunc((256 * it->width + std::trunc(128 / DigitPixels)) / 256 * DigitPixels);
        // Below one character the padding shrinks with the width.
        const double characters = pixels < DigitPixels + PaddingPixels
                                      ? pixels / (DigitPixels + PaddingPixels)
                                      : (pixels - PaddingPixels) / DigitPixels;
        // Adding 0.5 before truncating rounds the characters to hundredths.
        return std::trunc(characters * 100 + 0.5) / 100;
    }
    return std::nullopt;
}
