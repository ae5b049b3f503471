/*
 * Checks the stage table in two passes after sorting it by stage number as text. The first pass
 * notes empty numbers and IDs and rewrites the Row column. The second pass compares each row with
 * the row above, so a repeated number is always caught after the sort, but an ID is compared only
 * with its neighbour.
 */
#include "planning/StageValidation.h"

#include "common/GridTable.h"
#include "common/TableColumns.h"

namespace {
namespace Col = StageColumn;

QString rowError(int n, const QString& what)
{
    return QStringLiteral("\nError in row ") + QString::number(n) + QStringLiteral(": ") + what;
}

bool hasValue(const GridTable& t, int r, int c)
{
    return !t.text(r, c).isEmpty();
}
} // namespace

QString ValidateStageData(GridTable& stages)
{
    stages.sort({{Col::Number, GridTable::Order::Ascending, GridTable::Compare::Text}});
    QString missing;
    for (int r = 0; r < stages.rowCount(); ++r) {
        // n is the 1-based number used both in the messages and in the Row column, so table row 0
        // is reported as row 1.
        const int n = r + 1;
        if (!hasValue(stages, r, Col::Number))
            missing += rowError(n, QStringLiteral("Stage number missing"));
        if (!hasValue(stages, r, Col::Id))
            missing += rowError(n, QStringLiteral("Stage ID missing"));
        stages.setValue(r, Col::Row, n);
    }
    QString repeated;
    // Starts at 1 so that every row has a row above it; a table of 0 or 1 rows finds no repeats.
    for (int r = 1; r < stages.rowCount(); ++r) {
        const int n = r + 1;
        const QString number = stages.text(r, Col::Number);
        // Compared as text, so two empty numbers also count as a repeat, on top of being reported
        // as missing.
        if (number == stages.text(r - 1, Col::Number))
            repeated += rowError(n, QStringLiteral("Repetition of stage number ") + number);
        const QString id = stages.text(r, Col::Id);
        if (id == stages.text(r - 1, Col::Id))
            repeated += rowError(n, QStringLiteral("Repetition of stage ID ") + id);
    }
    if (missing.isEmpty() && repeated.isEmpty())
        return QString();
    // The missing findings come first, then a line break, then the repeats, even when one of the
    // two parts is empty.
    return missing + QStringLiteral("\n") + repeated;
}
