/*
 * Turns text typed into a grid cell into the value the cell takes, or a refusal, according to the
 * column's kind. Text columns always accept, converting the text back to the cell's old number,
 * date or boolean kind when it reads that way. For other kinds, blank input is refused for
 * required columns and otherwise gives the column's empty value. Numbers are checked for wholeness
 * and bounds. Each refusal's problem quotes the trimmed text, and refusedEntryMessage wraps it
 * with the column caption and row label.
 */
#include "gui/CellEntry.h"

#include "common/DateTime.h"
#include "common/Values.h"

#include <cmath>

namespace {

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString boundText(double v)
{
    // Up to 15 significant digits, so 0.5 prints as "0.5" and 1e20 as "1e+20".
    return QString::number(v, 'g', 15);
}

CellEntry refused(const QString& problem)
{
    return CellEntry{false, QVariant(), problem};
}

CellEntry accepted(const QVariant& value)
{
    return CellEntry{true, value, QString()};
}

// The text as a Text column takes it: a cell that held a number or a date keeps its
// kind where the text allows, so that sorts and readers see numbers as numbers.
QVariant keptKind(const QVariant& old, const QString& text, bool dayFirst)
{
    // A bool cell stays bool: any nonzero number gives true and "0" gives false. Text that does
    // not read as the old kind stays plain text.
    switch (old.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        if (readsAsNumber(text))
            return leadingNumber(text);
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        if (auto d = parseDateTime(text, dayFirst))
            return fromSerial(*d);
        break;
    case QMetaType::Bool:
        if (readsAsNumber(text))
            return leadingNumber(text) != 0;
        break;
    default:
        break;
    }
    return text;
}

std::optional<QString> outOfRange(const GridColumn& column, double v, const QString& text)
{
    // A minimum flagged aboveMinimum is exclusive, so with minimum 0 the value 0 itself counts as
    // below.
    const bool below =
        column.minimum && (v < *column.minimum || (column.aboveMinimum && v == *column.minimum));
    const bool above = column.maximum && v > *column.maximum;
    if (!below && !above)
        return std::nullopt;
    // The exclusive-minimum wording takes precedence even when a maximum also exists.
    if (below && column.aboveMinimum)
        return quoted(text) + QStringLiteral(" is not more than ") + boundText(*column.minimum);
    // With both bounds the message does not say which side failed: minimum 1, maximum 10 and text
    // "12" give "\"12\" is not between 1 and 10".
    if (column.minimum && column.maximum)
        return quoted(text) + QStringLiteral(" is not between %1 and %2")
                                  .arg(boundText(*column.minimum), boundText(*column.maximum));
    if (below)
        return quoted(text) + QStringLiteral(" is less than ") + boundText(*column.minimum);
    return quoted(text) + QStringLiteral(" is more than ") + boundText(*column.maximum);
}

CellEntry readNumber(const GridColumn& column, const QString& text)
{
    const QString t = text.trimmed();
    if (!readsAsNumber(t))
        return refused(quoted(t) + QStringLiteral(" is not a number"));
    const double v = leadingNumber(t);
    const bool integer = column.kind == ColumnKind::Integer;
    // A field whose reader rounds takes the fraction; its bounds hold for what it reads.
    const bool rounds = integer && column.roundsToWhole;
    // An Integer column that does not round refuses "2.5". Number and Single columns accept
    // fractions.
    if (integer && !rounds && v != std::floor(v))
        return refused(quoted(t) + QStringLiteral(" is not a whole number"));
    // A rounding column checks its bounds against roundHalfEven's value but stores the unrounded
    // double at the end.
    if (auto problem = outOfRange(column, rounds ? roundHalfEven(v) : v, t))
        return refused(*problem);
    // Below 9e15 in size a double still holds every integer exactly, so the value becomes
    // qlonglong. Larger whole values stay double.
    if (integer && !rounds && std::fabs(v) < 9.0e15)
        return accepted(QVariant(qlonglong(v)));
    return accepted(QVariant(v));
}

} // namespace

CellEntry readCellEntry(const GridColumn& column, const QVariant& old, const QString& text, bool dayFirst)
{
    // Text columns are never refused, not even when the text is blank and the column is required.
    if (column.kind == ColumnKind::Text)
        return accepted(keptKind(old, text, dayFirst));
    // Whitespace alone counts as blank.
    if (text.trimmed().isEmpty()) {
        if (column.required)
            return refused(QStringLiteral("a value is needed"));
        // With no emptyValue the cell takes a null QVariant.
        return accepted(column.emptyValue ? QVariant(*column.emptyValue) : QVariant());
    }
    switch (column.kind) {
    case ColumnKind::Integer:
    case ColumnKind::Number:
    case ColumnKind::Single:
        return readNumber(column, text);
    case ColumnKind::Date:
        // The untrimmed text goes to parseDateTime; only the message trims it.
        if (auto d = parseDateTime(text, dayFirst))
            return accepted(fromSerial(*d));
        return refused(quoted(text.trimmed()) + QStringLiteral(" is not a date"));
    case ColumnKind::Truth:
        if (!readsAsNumber(text))
            return refused(quoted(text.trimmed()) +
                           QStringLiteral(" is not %1 or 0").arg(column.tickedValue));
        // Any nonzero number stores the column's tickedValue and zero stores 0; with tickedValue
        // -1, "5" stores -1.
        return accepted(QVariant(leadingNumber(text) != 0 ? column.tickedValue : 0));
    case ColumnKind::Text:
        // Never reached, since Text returns above; the accept after the switch covers it.
        break;
    }
    return accepted(text);
}

QString refusedEntryMessage(const QString& caption, const QString& rowLabel, const QString& problem)
{
    return QStringLiteral("%1 of %2: %3; the cell keeps its value.").arg(caption, rowLabel, problem);
}
