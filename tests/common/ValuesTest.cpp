/*
 * Checks the helpers that read and show stored cell values. They read a number from a text prefix,
 * a whole text or a typed QVariant, and give the text of a cell. They format single-precision
 * numbers and picture formats, round half to even, and convert with range checks to 16- and 32-bit
 * integers. They also read stored yes/no cells and shorten values quoted in messages.
 */
#include "common/Values.h"
#include "common/Truth.h"

#include <gtest/gtest.h>

// The number is the longest readable prefix, and blanks inside it are skipped: "1 2" reads 12. An
// exponent without digits is dropped ("4e" gives 4), and text with no digits gives 0.
TEST(Values, LeadingNumberReadsThePrefixAndSkipsBlanks)
{
    struct Case
    {
        const char* text;
        double expected;
    } cases[] = {
        {"12.5kg", 12.5}, {"abc", 0},  {"", 0},        {" 7 ", 7}, {"-3.25", -3.25},
        {"1 2", 12},      {".5", 0.5}, {"1e3x", 1000}, {"4e", 4},  {"+8", 8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Values, LeadingNumberOfCells)
{
    EXPECT_EQ(leadingNumber(QVariant()), 0.0);
    // A true boolean reads as -1, not 1.
    EXPECT_EQ(leadingNumber(QVariant(true)), -1.0);
    EXPECT_EQ(leadingNumber(QVariant(42)), 42.0);
    EXPECT_EQ(leadingNumber(QVariant(QStringLiteral("3 units"))), 3.0);
}

// Every kind of cell the tables hold, typed cells without a value among them, reads
// as its number (0 when it has none); texts read as themselves (a null text as null).
TEST(Values, NumbersAndTextsOfTypedCells)
{
    struct Case
    {
        QVariant cell;
        double number;
        const char* text; // nullptr: not a text cell
        bool nullText = false;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads as the nearest double.
    // A QVariant built from a bare type holds no value and reads 0; for QString its text stays
    // null, unlike an empty string.
    const Case cases[] = {
        {QVariant(2.75), 2.75, nullptr},
        {QVariant(-1e300), -1e300, nullptr},
        {QVariant::fromValue<qlonglong>(-9007199254740993LL), -9007199254740992.0, nullptr},
        {QVariant(-12), -12.0, nullptr},
        {QVariant::fromValue<uint>(7), 7.0, nullptr},
        {QVariant(false), 0.0, nullptr},
        {QVariant(QMetaType::fromType<double>()), 0.0, nullptr},
        {QVariant(QMetaType::fromType<qlonglong>()), 0.0, nullptr},
        {QVariant(QMetaType::fromType<int>()), 0.0, nullptr},
        {QVariant(QStringLiteral(" 5.5 kg")), 5.5, " 5.5 kg"},
        {QVariant(QStringLiteral("")), 0.0, ""},
        {QVariant(QString()), 0.0, "", true},
        {QVariant(QMetaType::fromType<QString>()), 0.0, "", true},
    };
    for (const Case& c : cases) {
        const std::string name =
            (QString::fromLatin1(c.cell.typeName()) + u' ' + c.cell.toString()).toStdString();
        EXPECT_EQ(leadingNumber(c.cell), c.number) << name;
        if (!c.text)
            continue;
        EXPECT_EQ(cellText(c.cell), QString::fromLatin1(c.text)) << name;
        EXPECT_EQ(cellText(c.cell).isNull(), c.nullText) << name;
    }
}

TEST(Values, ReadsAsNumber)
{
    // The whole text must be a number, blanks around it allowed; "12b" and a null text fail.
    EXPECT_FALSE(readsAsNumber(QString()));
    EXPECT_FALSE(readsAsNumber(QStringLiteral("12b")));
    EXPECT_FALSE(readsAsNumber(QVariant()));
    EXPECT_TRUE(readsAsNumber(QStringLiteral(" 7 ")));
    EXPECT_TRUE(readsAsNumber(QStringLiteral("-1.5")));
    EXPECT_TRUE(readsAsNumber(QVariant(3.5)));
}

TEST(Values, HasLeadingNumber)
{
    // A sign and blanks may come before the digits, but a sign or point alone has no number.
    for (const char* yes : {"12 pcs", " 0", "-3", "+ 4", ".5", "- .5kg"})
        EXPECT_TRUE(hasLeadingNumber(QVariant(QString::fromLatin1(yes)))) << yes;
    for (const char* no : {"", "abc", "-", ".", "x1", " . "})
        EXPECT_FALSE(hasLeadingNumber(QVariant(QString::fromLatin1(no)))) << no;
    EXPECT_FALSE(hasLeadingNumber(QVariant()));
    EXPECT_TRUE(hasLeadingNumber(QVariant(0.0)));
    EXPECT_TRUE(hasLeadingNumber(QVariant(true)));
}

TEST(Values, SingleTextShowsSevenSignificantDigits)
{
    // Seven significant digits: 12345678 needs eight, so it switches to exponent form.
    EXPECT_EQ(singleText(double(7163.76f)), QStringLiteral("7163.76"));
    EXPECT_EQ(singleText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(singleText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(singleText(-1234567.0), QStringLiteral("-1234567"));
    EXPECT_EQ(singleText(12345678.0), QStringLiteral("1.234568E+07"));
    EXPECT_EQ(singleText(0.0), QStringLiteral("0"));
}

TEST(Values, RoundingIsHalfToEvenWithRangeChecks)
{
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; intFloor rounds toward minus
    // infinity.
    EXPECT_EQ(roundHalfEven(2.5), 2.0);
    EXPECT_EQ(roundHalfEven(3.5), 4.0);
    EXPECT_EQ(roundHalfEven(-2.5), -2.0);
    EXPECT_EQ(roundHalfEven(-3.5), -4.0);
    EXPECT_EQ(roundHalfEven(2.4999), 2.0);
    EXPECT_EQ(intFloor(-0.5), -1.0);
    EXPECT_EQ(intFloor(1.9), 1.0);

    // The range is checked after rounding: 32767.6 rounds to 32768, past the 16-bit maximum.
    EXPECT_EQ(toInteger(32767.4), std::optional<std::int16_t>(32767));
    EXPECT_FALSE(toInteger(32767.6).has_value());
    EXPECT_FALSE(toInteger(-32768.6).has_value());
    EXPECT_EQ(toLong(100000.5), std::optional<std::int32_t>(100000));
    EXPECT_FALSE(toLong(3e9).has_value());
}

TEST(Values, NumberPictures)
{
    struct Case
    {
        double v;
        const char* picture;
        const char* expected;
    } cases[] = {
        {0.5, "####.00", ".50"},
        {0, "#####00.00", "00.00"},
        {2, "####0.##", "2."},
        {2.345, "####0.##", "2.35"},
        {12.5, "###0.00", "12.50"},
        {1.234, "##0.00", "1.23"},
        {7.98, "###0.00", "7.98"},
        {12.3456, "######00.000", "12.346"},
        {45000.0 / 3600, "###0.00 hrs", "12.50 hrs"},
        {-1.5, "0.0", "-1.5"},
        {1234567, "#,##0", "1,234,567"},
        {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"}, // rounds to zero: no sign
        {-0.5, "####.00", "-.50"},
        {-100.25, "#####00.00", "-100.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.v, QString::fromUtf8(c.picture)), QString::fromUtf8(c.expected))
            << c.v << " " << c.picture;
}

TEST(Values, StoredYesNoCells)
{
    // Any non-zero number counts as true, as does the text "True".
    EXPECT_TRUE(cellIsTrue(QVariant(-1)));
    EXPECT_TRUE(cellIsTrue(QVariant(1)));
    EXPECT_TRUE(cellIsTrue(QVariant(true)));
    EXPECT_TRUE(cellIsTrue(QVariant(QStringLiteral("True"))));
    EXPECT_FALSE(cellIsTrue(QVariant(0)));
    EXPECT_FALSE(cellIsTrue(QVariant()));
    EXPECT_FALSE(cellIsTrue(QVariant(QStringLiteral("False"))));
}

// A stored value quoted in a message: its text in quotes, cut after 40 characters with the
// whole length named, so that a cell of a megabyte stays a readable line; nothing at all is
// "no value". A name (an ID) is cut the same way, without quotes.
TEST(Values, ShownValuesAreCutToAReadableLength)
{
    const QString forty(40, u'7');
    // 39 a's, the emoji and "b" are 42 UTF-16 units, but the expected count is 41, so characters
    // are counted as code points. The cut stops before the emoji rather than splitting its pair.
    const QString smile = QStringLiteral("\U0001F600"); // two UTF-16 units
    struct Case
    {
        QVariant value;
        QString shown;
    } cases[] = {
        {QVariant(), QStringLiteral("no value")},
        {QStringLiteral("1,000"), QStringLiteral("\"1,000\"")},
        {QStringLiteral(""), QStringLiteral("\"\"")},
        {2.5, QStringLiteral("\"2.5\"")},
        {forty, u'"' + forty + u'"'},
        {QString(1 << 20, u'1'), u'"' + QString(40, u'1') + QStringLiteral("...\" (1048576 characters)")},
        {QString(39, u'a') + smile + u'b',
         u'"' + QString(39, u'a') + QStringLiteral("...\" (41 characters)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownValue(c.value), c.shown) << c.value.toString().left(50).toStdString();
    EXPECT_EQ(shownText(QStringLiteral("WO-1")), QStringLiteral("WO-1"));
    EXPECT_EQ(shownText(QString(50, u'W')), QString(40, u'W') + QStringLiteral("... (50 characters)"));
}

// A cell holds no number when it is a text that is neither blank nor wholly a number.
TEST(Values, CellsHoldingTextsThatAreNoNumbers)
{
    // "1,000" and "-" are not whole numbers, so they count as holding no number. Blank texts,
    // Null, numbers and booleans do not.
    for (const char* no : {"1,000", "12 pcs", "abc", "2 min", "-"})
        EXPECT_TRUE(holdsNoNumber(QVariant(QString::fromLatin1(no)))) << no;
    for (const QVariant& yes :
         {QVariant(QStringLiteral(" 1000 ")), QVariant(QStringLiteral("")),
          QVariant(QStringLiteral(" \t\r\n")), QVariant(), QVariant(2.5), QVariant(true)})
        EXPECT_FALSE(holdsNoNumber(yes)) << yes.toString().toStdString();
    EXPECT_TRUE(isBlankText(QStringLiteral(" \t")));
    EXPECT_FALSE(isBlankText(QStringLiteral(" x ")));
}
