/*
 * Imports a plan by periods from a workbook. The periods sheet is read and checked into a period
 * table and its period copies. Then the quantities sheet is read into one row per template, with
 * one column per period. The plan changes only after both sheets have been read; any failure shows
 * a message and leaves it as it was.
 */
#include "data/PeriodPlanWorkbook.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/Workbook.h"
#include "model/PeriodPlan.h"

namespace {

// A cell's value as a date: a date cell, a text that reads as one, or a number taken as
// a day count.
std::optional<DateSerial> sheetDate(const QVariant& cell, bool dayFirst)
{
    // A numeric cell is taken as a day count before cellDate is tried; for example, 45000 becomes
    // DateSerial 45000.
    if (cell.typeId() == QMetaType::Double)
        return cell.toDouble();
    return cellDate(cell, dayFirst);
}

} // namespace

std::optional<GridTable> ReadPeriodsSheet(const Worksheet& sheet, bool dayFirst)
{
    // Every row from 2 to the last must hold a period: a row without one (a sheet that
    // holds fewer rows than its last row number) has no dates.
    const int n = sheet.usedRange().lastRow;
    // A used range that ends at row 5 needs cells in each of rows 2 to 5. A blank row 4 leaves
    // three rows with cells, and the sheet is refused.
    if (n < 2 || int(sheet.rowsWithCells(2).size()) != n - 1)
        return std::nullopt;
    GridTable periods(n - 1, PlanPeriodColumn::Count);
    for (int r = 2; r <= n; ++r) {
        const std::optional<DateSerial> start = sheetDate(sheet.value(r, 2), dayFirst);
        const std::optional<DateSerial> end = sheetDate(sheet.value(r, 3), dayFirst);
        if (!start || !end)
            return std::nullopt;
        // Sheet row 2 becomes period 1.
        periods.setValue(r - 2, PlanPeriodColumn::Row, r - 1);
        periods.setValue(r - 2, PlanPeriodColumn::Name, sheet.text(r, 1));
        periods.setValue(r - 2, PlanPeriodColumn::Start, fromSerial(*start));
        periods.setValue(r - 2, PlanPeriodColumn::End, fromSerial(*end));
    }
    return periods;
}

std::optional<GridTable> ReadPlanSheet(const Worksheet& sheet, const QStringList& templateNames, int P)
{
    GridTable plan = emptyPeriodPlan(templateNames, P);
    for (int r : sheet.rowsWithCells(2)) {
        // Column 1 names the template, searched from index 1 in exact letter case. Rows naming no
        // template are skipped, and a later row for the same template overwrites an earlier one.
        const int t = int(templateNames.indexOf(sheet.text(r, 1), 1));
        if (t < 1)
            continue;
        for (int p = 1; p <= P; ++p) {
            // Period p sits in column 1+p. Rounding is half to even, so 2.5 becomes 2 and 3.5
            // becomes 4. A quantity that does not fit a Long fails the sheet.
            const std::optional<std::int32_t> q = toLong(roundHalfEven(leadingNumber(sheet.text(r, 1 + p))));
            if (!q)
                return std::nullopt;
            plan.setValue(t - 1, PeriodPlanColumn::FirstPeriod + p - 1, *q);
        }
    }
    return plan;
}

bool ImportPlanWorkbook(ProgramState& s, PeriodPlan& plan, const QString& path)
{
    Workbook book;
    if (!book.open(path.trimmed())) {
        s.dialogs().messageBox(QStringLiteral("Error in accessing Excel file"));
        return false;
    }
    const std::optional<Worksheet> periodsSheet = book.sheet(QString::fromLatin1(PlanPeriodsSheetName));
    std::optional<GridTable> periods =
        periodsSheet ? ReadPeriodsSheet(*periodsSheet, s.DayFirstDates) : std::nullopt;
    std::optional<std::vector<PlanPeriod>> copies =
        periods ? periodCopiesOf(*periods, s.DayFirstDates) : std::nullopt;
    if (!copies) {
        s.dialogs().messageBox(QStringLiteral("Error in planning periods"));
        return false;
    }
    // The number of periods just read sizes the quantity columns.
    const int P = periods->rowCount();
    const std::optional<Worksheet> planSheet = book.sheet(QString::fromLatin1(PlanQuantitiesSheetName));
    std::optional<GridTable> quantities =
        planSheet ? ReadPlanSheet(*planSheet, s.TemplateNames, P) : std::nullopt;
    if (!quantities) {
        s.dialogs().messageBox(QStringLiteral("Error in planning data"));
        return false;
    }
    // The plan is assigned only here, after both sheets were read.
    plan.periods = std::move(*periods);
    plan.periodCopies = std::move(*copies);
    plan.P = P;
    plan.T = int(s.TemplateNames.size()) - 1;
    plan.plan = std::move(*quantities);
    computePlanTotals(plan, s.TemplateOpCounts);
    return true;
}
