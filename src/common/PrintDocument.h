#pragma once
// Building blocks of the printed reports: a line of texts at their tab columns, a
// dashed rule, and one report's document that stops at the first failure.
#include "common/LinePrinter.h"

#include <initializer_list>
#include <utility>

// A line of texts, each at its column (column 1 starts the line without a tab stop).
PrintLine columnsLine(std::initializer_list<std::pair<int, QString>> texts);
// A rule of `dashes` "-" characters.
PrintLine ruleLine(int dashes);

// Prints the lines of one report in order; after a failure nothing more is printed,
// and end() discards the document and sets the printer back to portrait.
class PrintDocument
{
public:
    explicit PrintDocument(LinePrinter& printer) : printer_(printer) {}

    PrintDocument& line(const PrintLine& l = PrintLine());
    // Row n, followed by a rule of `dashes` after every fifth.
    PrintDocument& row(int n, const PrintLine& l, int dashes);
    // Sends the document (false when any line or the sending failed); portrait after a
    // failure, and after success too when toPortrait.
    bool end(bool toPortrait);

private:
    LinePrinter& printer_;
    bool ok_ = true;
};
