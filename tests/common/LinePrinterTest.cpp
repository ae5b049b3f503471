// The line layout of the printed reports, checked through the recording printer.
#include "common/LinePrinter.h"

#include <gtest/gtest.h>

namespace {

// One layout check: a label for failure messages, a PrintLine to print, and the lines the recorder
// should capture.
struct LayoutCase
{
    const char* what;
    PrintLine line;
    QStringList printed;
};

TEST(LinePrinter, TabStopsPlaceTextsInCharacterColumns)
{
    // tab(n) moves to 1-based column n. After "1", four spaces put "R1" at column 6. If the text
    // already ends at or past column n-1, the tab either does nothing or starts a new line padded
    // to the stop: "1234567" puts "x" after five spaces on the next line. field(s, w) cuts or pads
    // s to exactly w characters, and a trailing tab adds nothing.
    const LayoutCase cases[] = {
        {"texts follow each other", PrintLine().text("ab").text("cd"), {"abcd"}},
        {"a stop moves to its column", PrintLine().text("1").tab(6).text("R1"), {"1    R1"}},
        {"a stop at the position stays", PrintLine().text("12345").tab(6).text("x"), {"12345x"}},
        {"past the stop: the next line", PrintLine().text("1234567").tab(6).text("x"), {"1234567", "     x"}},
        {"a first stop", PrintLine().tab(3).text("x"), {"  x"}},
        {"a field is cut", PrintLine().field("abcdefgh", 5).text("|"), {"abcde|"}},
        {"a field is filled", PrintLine().field("ab", 5).text("|"), {"ab   |"}},
        {"an empty line", PrintLine(), {""}},
        {"a stop at the end", PrintLine().text("a").tab(4), {"a"}},
    };
    for (const LayoutCase& c : cases) {
        RecordingPrinter printer;
        ASSERT_TRUE(printer.print(c.line)) << c.what;
        EXPECT_EQ(printer.lines, c.printed) << c.what << ": " << printer.lines.join(u'|').toStdString();
    }
}

// The first printed line opens a document ("begin"), and print() with no line adds an empty line.
// Orientations are recorded by value (Landscape 2, Portrait 1). abortDoc discards the open
// document, so only the first is kept.
TEST(LinePrinter, EachDocumentIsOneJob)
{
    RecordingPrinter printer;
    printer.setOrientation(Landscape);
    printer.setFont(QStringLiteral("Arial"), 8);
    EXPECT_FALSE(printer.documentOpen());
    ASSERT_TRUE(printer.print(PrintLine().text("first")));
    EXPECT_TRUE(printer.documentOpen());
    ASSERT_TRUE(printer.print());
    ASSERT_TRUE(printer.endDoc());
    printer.setOrientation(Portrait);
    EXPECT_EQ(printer.orientation(), Portrait);
    ASSERT_TRUE(printer.print(PrintLine().text("second")));
    printer.abortDoc();
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_EQ(printer.events, (QStringList{"orientation 2", "font Arial 8", "begin", "end", "orientation 1",
                                           "begin", "abort"}));
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0], (QStringList{"first", ""}));
}

TEST(LinePrinter, AFailedLineIsReported)
{
    RecordingPrinter printer;
    // The second line fails, and aborting then leaves no document and no captured lines.
    printer.failAtLine = 2;
    EXPECT_TRUE(printer.print(PrintLine().text("one")));
    EXPECT_FALSE(printer.print(PrintLine().text("two")));
    printer.abortDoc();
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(printer.lines.isEmpty());
}

} // namespace
