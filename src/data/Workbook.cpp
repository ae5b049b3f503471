/*
 * Opens an .xlsx package through WorkbookArchive and reads it in a fixed order: the package
 * relationships lead to the workbook part, whose own relationships lead to its sheets, shared
 * strings and styles. open clears the sheet list, strings, styles, 1904 flag and error before
 * reading, and error_ holds the reason for any failure. Sheet entries first carry the relationship
 * id given in the workbook part, and readParts then replaces it with the resolved part name.
 * sheet() reads that part on each call and passes it to a new WorksheetParser with the workbook's
 * shared strings, styles and date system.
 */
#include "data/Workbook.h"

#include "data/WorkbookSheetParser.h"
#include "data/WorkbookXml.h"

#include <QDir>
#include <QXmlStreamReader>
#include <algorithm>

using namespace workbookxml;

using Relationship = Workbook::Relationship;

namespace {

// The relationships part that belongs to a part: "xl/workbook.xml" has
// "xl/_rels/workbook.xml.rels", the package itself "_rels/.rels".
QString relationshipsPart(const QString& part)
{
    // With no slash, lastIndexOf gives -1, so left(0) is empty and mid(0) is the whole name: ""
    // gives "_rels/.rels", and "xl/workbook.xml" (slash at 2) gives "xl/_rels/workbook.xml.rels".
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship's target as a part name: relative to the folder of the part it
// belongs to, or from the package root when it starts with "/". Empty when it
// leads outside the package.
QString resolveTarget(const QString& sourcePart, const QString& target)
{
    // From "xl/workbook.xml", the target "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml"; for the package itself the source is empty and the target stands
    // as given.
    QString path =
        target.startsWith(u'/') ? target.mid(1) : sourcePart.left(sourcePart.lastIndexOf(u'/') + 1) + target;
    path = QDir::cleanPath(path);
    // cleanPath folds "xl/../x" to "x", but a path that climbs above the root keeps its leading
    // "..", as "../a" does.
    if (path.startsWith(QLatin1String("..")) || path.startsWith(u'/'))
        return QString();
    return path;
}

// The relationship type's last segment, the same in both namespaces
// (".../officeDocument", ".../worksheet", ".../sharedStrings", ".../styles").
QString typeName(const QString& type)
{
    return type.mid(type.lastIndexOf(u'/') + 1);
}

} // namespace

Workbook::Workbook() = default;
Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

bool Workbook::open(const QString& path, const WorkbookLimits& limits)
{
    sheets_.clear();
    sharedStrings_.clear();
    // A new styles object is made, so styles parsed from an earlier workbook do not carry over.
    styles_ = std::make_shared<WorkbookStyles>();
    date1904_ = false;
    error_.clear();
    if (!archive_.open(path, limits)) {
        error_ = archive_.error();
        return false;
    }
    if (!readParts()) {
        // Replacing the archive with a default one drops the opened file, and the partly read
        // lists are emptied; error_ keeps the reason the failing step set.
        archive_ = WorkbookArchive();
        sheets_.clear();
        sharedStrings_.clear();
        return false;
    }
    return true;
}

namespace {

const Relationship* findByType(const std::vector<Relationship>& list, QStringView type)
{
    for (const Relationship& r : list)
        if (r.type == type && !r.target.isEmpty())
            return &r;
    return nullptr;
}

} // namespace

bool Workbook::readParts()
{
    std::vector<Relationship> package, parts;
    if (!readRelationships(QString(), package))
        return false;
    const Relationship* main = findByType(package, u"officeDocument");
    // When the package has no relationships part, or none of type officeDocument, the conventional
    // workbook location is tried.
    const QString workbookPart = main ? main->target : QStringLiteral("xl/workbook.xml");
    if (!archive_.contains(workbookPart)) {
        error_ = QStringLiteral("no workbook part: this file is no .xlsx workbook");
        return false;
    }
    if (!readRelationships(workbookPart, parts) || !readWorkbookPart(workbookPart))
        return false;

    // Sheet ids become part names.
    for (SheetEntry& sheet : sheets_) {
        // Matches the id held in sheet.part against the workbook's relationships; an unmatched id
        // leaves the part empty, which sheet() reports as a missing part.
        const auto it = std::find_if(parts.begin(), parts.end(),
                                     [&](const Relationship& r) { return r.id == sheet.part; });
        sheet.part = it != parts.end() ? it->target : QString();
    }
    // Shared strings and styles are optional: without them the string list stays empty and the
    // styles stay as newly made.
    if (const Relationship* strings = findByType(parts, u"sharedStrings");
        strings && !readSharedStrings(strings->target))
        return false;
    if (const Relationship* styles = findByType(parts, u"styles"); styles && !readStyles(styles->target))
        return false;
    return true;
}

std::optional<QByteArray> Workbook::readPart(const QString& part)
{
    std::optional<QByteArray> data = archive_.read(part);
    if (!data)
        error_ = archive_.error();
    return data;
}

bool Workbook::readXmlPart(const QString& part, QStringView root,
                           const std::function<void(QXmlStreamReader&)>& readRoot)
{
    const std::optional<QByteArray> data = readPart(part);
    if (!data)
        return false;
    QXmlStreamReader xml(*data);
    // readRoot runs only when the reader reaches the expected root element, and the part fails
    // only when the reader holds an error.
    if (enterRoot(xml, root))
        readRoot(xml);
    if (xml.hasError()) {
        error_ = failure(xml, part);
        return false;
    }
    return true;
}

bool Workbook::readRelationships(const QString& part, std::vector<Relationship>& list)
{
    const QString relsPart = relationshipsPart(part);
    // A part without a relationships part has no relationships, which is no error: the list is
    // left as it is.
    if (!archive_.contains(relsPart))
        return true;
    return readXmlPart(relsPart, u"Relationships", [&](QXmlStreamReader& xml) {
        while (xml.readNextStartElement()) {
            // External targets are skipped, because resolveTarget would treat them as paths inside
            // the package; every element is then skipped to its end, children included.
            if (xml.name() == u"Relationship" && attribute(xml, u"TargetMode") != u"External")
                list.push_back({attribute(xml, u"Id").toString(),
                                typeName(attribute(xml, u"Type").toString()),
                                resolveTarget(part, attribute(xml, u"Target").toString())});
            xml.skipCurrentElement();
        }
    });
}

bool Workbook::readWorkbookPart(const QString& part)
{
    return readXmlPart(part, u"workbook", [this](QXmlStreamReader& xml) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"workbookPr") {
                // A workbookPr without date1904 keeps the 1900 date system.
                date1904_ = truthAttribute(xml, u"date1904", false);
                xml.skipCurrentElement();
            } else if (xml.name() == u"sheets") {
                while (xml.readNextStartElement()) {
                    // Until the relationships are read, the part holds the sheet's id.
                    if (xml.name() == u"sheet")
                        sheets_.push_back(
                            {attribute(xml, u"name").toString(), qualifiedAttribute(xml, u"id").toString()});
                    xml.skipCurrentElement();
                }
            } else {
                xml.skipCurrentElement();
            }
        }
    });
}

bool Workbook::readSharedStrings(const QString& part)
{
    return readXmlPart(part, u"sst", [this](QXmlStreamReader& xml) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"si")
                sharedStrings_.push_back(readStringItem(xml));
            else
                xml.skipCurrentElement();
        }
    });
}

bool Workbook::readStyles(const QString& part)
{
    const std::optional<QByteArray> data = readPart(part);
    if (!data)
        return false;
    QString why;
    if (!styles_->parse(*data, why)) {
        error_ = part + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const SheetEntry& s : sheets_)
        names << s.name;
    return names;
}

const Workbook::SheetEntry* Workbook::findSheet(const QString& name) const
{
    // Names compare without case, so of two sheets whose names differ only in case, the first
    // listed is found.
    for (const SheetEntry& s : sheets_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

bool Workbook::hasSheet(const QString& name) const
{
    return findSheet(name) != nullptr;
}

std::optional<Worksheet> Workbook::sheet(const QString& name)
{
    // The error is cleared first, so after this call error_ describes only this call.
    error_.clear();
    const SheetEntry* entry = findSheet(name);
    if (!entry) {
        error_ = QStringLiteral("the workbook has no sheet \"%1\"").arg(name);
        return std::nullopt;
    }
    // The part is empty when no relationship matched the sheet's id, and it may also be absent
    // from the archive.
    if (entry->part.isEmpty() || !archive_.contains(entry->part)) {
        error_ = QStringLiteral("the part of sheet \"%1\" is missing").arg(entry->name);
        return std::nullopt;
    }
    const std::optional<QByteArray> data = readPart(entry->part);
    if (!data)
        return std::nullopt;
    WorksheetParser parser(sharedStrings_, styles_, date1904_);
    std::optional<Worksheet> sheet = parser.parse(entry->name, *data, entry->part);
    if (!sheet)
        error_ = parser.error();
    return sheet;
}
