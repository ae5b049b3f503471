/*
 * Checks that colour codes keep red in the low byte and blue in the high byte, that text may be
 * decimal or &H…& hex, and that codes with the 0x80000000 bit follow the application palette.
 */
#include "charts/ColorCodes.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(ColorCodes, BlueIsTheHighByte)
{
    EXPECT_EQ(colorFromCode(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromCode(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(colorFromText(QStringLiteral("&H00C0FF&")), QColor(255, 192, 0));
    EXPECT_EQ(colorFromText(QStringLiteral("65280")), QColor(0, 255, 0));
    // A colour name is not a code.
    EXPECT_FALSE(colorFromText(QStringLiteral("red")).has_value());
}

TEST(ColorCodes, SystemColoursFollowThePalette)
{
    QPalette p = QGuiApplication::palette();
    EXPECT_EQ(colorFromText(QStringLiteral("&H8000000C&")), p.color(QPalette::Window));
    EXPECT_EQ(colorFromCode(0x8000000F), p.color(QPalette::Button));
    EXPECT_EQ(colorFromCode(0x80000008), p.color(QPalette::WindowText));
}
