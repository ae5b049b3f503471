#pragma once
// Small helpers shared by the readers of a workbook's XML parts. Elements are matched
// by their local name, so both the transitional and the strict namespaces read.
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>
#include <optional>

namespace workbookxml {

// Moves to the root element and checks its local name. A document type declaration
// is refused: the package never has one, and it is how entity bombs come in.
bool enterRoot(QXmlStreamReader& xml, QStringView rootName);

// The reason a part could not be read, naming the part and the line.
QString failure(const QXmlStreamReader& xml, const QString& part);

// An attribute by local name, namespace aside; empty when absent.
QStringView attribute(const QXmlStreamReader& xml, QStringView localName);
// An attribute in a namespace other than the element's own (such as r:id); empty when absent.
QStringView qualifiedAttribute(const QXmlStreamReader& xml, QStringView localName);
// A whole-number attribute; nullopt when absent or not a number.
std::optional<int> intAttribute(const QXmlStreamReader& xml, QStringView localName);

// Truth values as the package writes them: "1"/"true" true, "0"/"false" false; an
// absent attribute gives `whenAbsent`.
bool truthAttribute(const QXmlStreamReader& xml, QStringView localName, bool whenAbsent);

// The text of a string item (a shared string or an inline string) from the current
// element to its end: plain <t> or the <t> of every run; phonetic runs are left out.
QString readStringItem(QXmlStreamReader& xml);

// Text stored with _xHHHH_ escapes (control characters, and "_x005F_" for "_").
QString decodeEscapes(const QString& text);

} // namespace workbookxml
