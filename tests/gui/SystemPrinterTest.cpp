// The line printer on QPrinter, printing into a PDF file.
#include "gui/SystemPrinter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prints to a PDF file in a temporary directory and inspects the raw file afterwards.
TEST(SystemPrinter, PrintsLandscapePagesIntoAPdfFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    SystemPrinter printer(path);
    // Landscape is set before the first line; switching to Portrait after endDoc must not change
    // the finished file.
    printer.setOrientation(Landscape);
    printer.setFont(QStringLiteral("Arial"), 8);
    // More lines than a page holds: the printer starts the next page itself.
    for (int n = 1; n <= 150; ++n)
        ASSERT_TRUE(printer.print(
            PrintLine().text(QString::number(n)).tab(11).text("WO-1").tab(24).field("Customer", 25)));
    ASSERT_TRUE(printer.endDoc());
    printer.setOrientation(Portrait);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Matches "/Type /Page" not followed by "s", so the /Pages node is not counted; two or more
    // pages show the printer started a new page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_GE(QString::fromLatin1(bytes).count(page), 2);
    // Every page is wider than high.
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    int boxes = 0;
    // Each /MediaBox gives a page's width and then its height, and every one must be wider than
    // high.
    for (const auto& m : box.globalMatch(QString::fromLatin1(bytes))) {
        ++boxes;
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << m.captured(0).toStdString();
    }
    EXPECT_GE(boxes, 2);
}

TEST(SystemPrinter, AnAbortedDocumentLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aborted.pdf"));
    SystemPrinter printer(path);
    ASSERT_TRUE(printer.print(PrintLine().text("a line")));
    // Aborting after a line has been printed closes the document and must leave no output file.
    printer.abortDoc();
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
