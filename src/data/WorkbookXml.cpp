/*
 * Helpers the part readers share around QXmlStreamReader: enterRoot puts the reader on the root
 * element, the attribute lookups match by local name, and failure words the error once a read has
 * ended. A reader calls enterRoot first; when it returns false the reader's error is already
 * raised, so the caller's hasError check and failure give the reason.
 */
#include "data/WorkbookXml.h"

namespace workbookxml {

bool enterRoot(QXmlStreamReader& xml, QStringView rootName)
{
    while (!xml.atEnd()) {
        // Tokens before the root, such as the XML declaration and comments, are passed over.
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            xml.raiseError(QStringLiteral("a document type declaration is not allowed"));
            return false;
        case QXmlStreamReader::StartElement:
            if (xml.name() != rootName) {
                xml.raiseError(QStringLiteral("root element %1 where %2 was expected")
                                   .arg(xml.name().toString(), rootName.toString()));
                return false;
            }
            return true;
        default:
            break;
        }
    }
    // A parse error already raised is kept as the first reason rather than replaced.
    if (!xml.hasError())
        xml.raiseError(QStringLiteral("no root element"));
    return false;
}

QString failure(const QXmlStreamReader& xml, const QString& part)
{
    return QStringLiteral("%1, line %2: %3").arg(part).arg(xml.lineNumber()).arg(xml.errorString());
}

QStringView attribute(const QXmlStreamReader& xml, QStringView localName)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == localName)
            return a.value();
    return {};
}

QStringView qualifiedAttribute(const QXmlStreamReader& xml, QStringView localName)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == localName && !a.namespaceUri().isEmpty() && a.namespaceUri() != xml.namespaceUri())
            return a.value();
    return {};
}

std::optional<int> intAttribute(const QXmlStreamReader& xml, QStringView localName)
{
    bool ok = false;
    const int v = attribute(xml, localName).toInt(&ok);
    // An absent attribute gives empty text, which fails toInt; so does "12x".
    return ok ? std::optional(v) : std::nullopt;
}

bool truthAttribute(const QXmlStreamReader& xml, QStringView localName, bool whenAbsent)
{
    const QStringView v = attribute(xml, localName);
    // An empty value counts as absent. Any value other than "1", "true" or "on" gives false.
    if (v.isEmpty())
        return whenAbsent;
    return v == u"1" || v == u"true" || v == u"on";
}

QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            // Plain text and the text of each run are joined in document order.
            text += xml.readElementText();
        } else if (xml.name() == u"r") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t")
                    text += xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement(); // phonetic runs and properties
        }
    }
    // Escapes are decoded once all pieces are joined.
    return decodeEscapes(text);
}

QString decodeEscapes(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Needs seven characters: "_x000D_" becomes U+000D and i moves past its closing
        // underscore. With non-hex digits the underscore is kept as text and the scan goes on.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace workbookxml
