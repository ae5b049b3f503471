/*
 * Lays the items of a PrintLine out into pieces at column positions and hands them to the backend
 * hooks one printed line at a time. print keeps a fractional position advanced by columnsOf. A tab
 * stop already passed flushes the pieces gathered so far as a line of their own. The first flushed
 * line opens the document, and print, endDoc and abortDoc share open_ for that. RecordingPrinter
 * renders pieces by padding with blanks.
 */
#include "common/LinePrinter.h"

#include <cmath>

QString fitField(const QString& text, int width)
{
    return text.left(width).leftJustified(width, u' ');
}

PrintLine& PrintLine::text(const QString& t)
{
    items_.push_back(Item{0, t});
    return *this;
}

PrintLine& PrintLine::tab(int column)
{
    // Columns below 1 become 1, which keeps 0 free to mark a text item.
    items_.push_back(Item{std::max(column, 1), QString()});
    return *this;
}

PrintLine& PrintLine::field(const QString& t, int width)
{
    return text(fitField(t, width));
}

void LinePrinter::setOrientation(int orientation)
{
    orientation_ = orientation;
    orientationChanged(orientation);
}

void LinePrinter::setFont(const QString& family, double points)
{
    fontChanged(family, points);
}

bool LinePrinter::flushPieces(std::vector<Piece>& pieces)
{
    if (!open_) {
        if (!beginDocument())
            return false;
        open_ = true;
    }
    const bool printed = printPieces(pieces);
    // The pieces are cleared even when printing failed.
    pieces.clear();
    return printed;
}

bool LinePrinter::print(const PrintLine& line)
{
    std::vector<Piece> pieces;
    double position = 1.0;
    for (const PrintLine::Item& item : line.items()) {
        if (item.tab > 0) {
            // Past the stop: the next item starts at that column of the following line.
            if (position > double(item.tab) && !flushPieces(pieces))
                return false;
            position = double(item.tab);
            continue;
        }
        pieces.push_back(Piece{position, item.text});
        position += columnsOf(item.text);
    }
    // What is left is always flushed, so an empty PrintLine prints an empty line and opens the
    // document if needed.
    return flushPieces(pieces);
}

bool LinePrinter::endDoc()
{
    // A document without lines is sent empty.
    if (!open_ && !beginDocument())
        return false;
    // open_ is cleared before sending, so a failed send still leaves no document open.
    open_ = false;
    return endDocument();
}

void LinePrinter::abortDoc()
{
    if (open_)
        discardDocument();
    open_ = false;
}

bool RecordingPrinter::beginDocument()
{
    lines.clear();
    events << QStringLiteral("begin");
    return true;
}

bool RecordingPrinter::printPieces(const std::vector<Piece>& pieces)
{
    // Lines are counted from 1 in the document, and the failing line is not recorded.
    if (failAtLine > 0 && lines.size() + 1 == failAtLine)
        return false;
    QString line;
    for (const Piece& p : pieces) {
        // An empty text leaves no mark, not even the blanks before it.
        if (p.text.isEmpty())
            continue;
        // Fractional columns round up to the next whole column (5.3 becomes 6), with a small
        // tolerance so that 6.0000000001 stays 6. The text starts at that column unless the line
        // already reaches past it, in which case the text follows directly.
        const int column = int(std::ceil(p.column - 1e-9));
        if (line.size() < column - 1)
            line = line.leftJustified(column - 1, u' ');
        line += p.text;
    }
    lines << line;
    return true;
}

bool RecordingPrinter::endDocument()
{
    events << QStringLiteral("end");
    documents.push_back(lines);
    return true;
}

void RecordingPrinter::discardDocument()
{
    events << QStringLiteral("abort");
    lines.clear();
}

void RecordingPrinter::orientationChanged(int orientation)
{
    events << QStringLiteral("orientation %1").arg(orientation);
}

void RecordingPrinter::fontChanged(const QString& family, double points)
{
    events << QStringLiteral("font %1 %2").arg(family).arg(points);
}
