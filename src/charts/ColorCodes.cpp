/*
 * Turns colour codes, given as numbers or as text, into QColor values. Codes with the top bit set
 * name an application palette role by their low byte; other codes carry red, green and blue in
 * their three low bytes.
 */
#include "charts/ColorCodes.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
QPalette::ColorRole systemRole(int index)
{
    switch (index) {
    case 0x04: // menu
    case 0x0F: // button face
        return QPalette::Button;
    case 0x05: // window background
        return QPalette::Base;
    case 0x07: // menu text
    case 0x08: // window text
        return QPalette::WindowText;
    case 0x0D:
        return QPalette::Highlight;
    case 0x0E:
        return QPalette::HighlightedText;
    case 0x10: // button shadow
        return QPalette::Mid;
    case 0x11: // grey text
        return QPalette::PlaceholderText;
    case 0x12:
        return QPalette::ButtonText;
    case 0x14: // button highlight
        return QPalette::Light;
    case 0x17:
        return QPalette::ToolTipText;
    case 0x18:
        return QPalette::ToolTipBase;
    default: // application workspace, desktop, borders, captions
        return QPalette::Window;
    }
}
} // namespace

QColor colorFromCode(qint64 code)
{
    // Negative codes wrap: -1 becomes 0xFFFFFFFF, whose top bit is set, so it picks the role for
    // 0xFF, which is the default Window role.
    auto value = static_cast<quint32>(code);
    if (value & 0x80000000u)
        return QGuiApplication::palette().color(systemRole(int(value & 0xFFu)));
    // Red is the lowest byte: 0x0000FF gives QColor(255, 0, 0), and 0xFF0000 gives pure blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::optional<QColor> colorFromText(const QString& text)
{
    QString t = text.trimmed();
    // Text such as "&HFF&" loses its trailing & and is read as hex 255; text without the &H prefix
    // is read as decimal.
    if (t.endsWith(u'&'))
        t.chop(1);
    bool ok = false;
    qint64 code = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        code = t.mid(2).toLongLong(&ok, 16);
    else
        code = t.toLongLong(&ok, 10);
    // Text that does not parse as a number gives nullopt.
    if (!ok)
        return std::nullopt;
    return colorFromCode(code);
}
