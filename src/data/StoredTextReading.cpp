#include "data/StoredTextReading.h"

#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>

namespace {

// Windows-1252 at 0x80-0x9F; every other byte is the character of its number.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString windows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

bool plainAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

} // namespace

QString textOfStoredBytes(QByteArrayView bytes)
{
    // Most texts of a shop are plain ASCII, which both readings agree on.
    if (plainAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    // A byte order mark stays a character of the text, as the text stores it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? windows1252(bytes) : text;
}

TextEncoding textEncodingNamed(const QString& name)
{
    if (name.compare(QLatin1String("UTF-16le"), Qt::CaseInsensitive) == 0)
        return TextEncoding::Utf16le;
    if (name.compare(QLatin1String("UTF-16be"), Qt::CaseInsensitive) == 0)
        return TextEncoding::Utf16be;
    return TextEncoding::Utf8;
}

QString textOfStoredBytes(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return textOfStoredBytes(bytes);
    // Each code unit as it is stored, a lone surrogate included: written back, the text is
    // the same bytes again.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        *out++ = QChar(encoding == TextEncoding::Utf16le ? qFromLittleEndian<char16_t>(bytes.data() + i)
                                                         : qFromBigEndian<char16_t>(bytes.data() + i));
    return text;
}

QByteArray storedBytesOf(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        if (encoding == TextEncoding::Utf16le)
            qToLittleEndian<char16_t>(c.unicode(), out);
        else
            qToBigEndian<char16_t>(c.unicode(), out);
        out += 2;
    }
    return bytes;
}
