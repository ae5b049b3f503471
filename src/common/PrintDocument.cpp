/*
 * Builds report lines and prints them, keeping one ok flag so that nothing more is sent after the
 * first failure.
 */
#include "common/PrintDocument.h"

PrintLine columnsLine(std::initializer_list<std::pair<int, QString>> texts)
{
    PrintLine line;
    for (const auto& [column, text] : texts) {
        if (column > 1)
            line.tab(column);
        line.text(text);
    }
    return line;
}

PrintLine ruleLine(int dashes)
{
    return PrintLine().text(QString(dashes, u'-'));
}

PrintDocument& PrintDocument::line(const PrintLine& l)
{
    // Short-circuits, so print is not called once ok_ is false.
    ok_ = ok_ && printer_.print(l);
    return *this;
}

PrintDocument& PrintDocument::row(int n, const PrintLine& l, int dashes)
{
    line(l);
    // Rows 0, 5 and 10 are each followed by a rule.
    return n % 5 == 0 ? line(ruleLine(dashes)) : *this;
}

bool PrintDocument::end(bool toPortrait)
{
    ok_ = ok_ && printer_.endDoc();
    if (!ok_)
        printer_.abortDoc();
    if (toPortrait || !ok_)
        printer_.setOrientation(Portrait);
    return ok_;
}
