#include "data/NewOrdersImport.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/Workbook.h"

#include <QDate>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// Sheet columns, from 1.
enum SheetColumn {
    ColTemplate = 1,
    ColJobId,
    ColPart,
    ColQty,
    ColRelease,
    ColDue,
    ColCount,
    ColPriority,
    ColSelected
};

// A count or priority: the leading number of the cell's text as a Single.
std::optional<float> singleValue(const QString& text)
{
    const double v = leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(v);
}

QVariant dateOrToday(const QVariant& cell, bool dayFirst, DateSerial today)
{
    return fromSerial(cellDate(cell, dayFirst).value_or(today));
}

// Fills plan row k from sheet row r; false when a cell cannot be converted.
bool fillPlanRow(GridTable& plan, int k, const Worksheet& sheet, int r, const QString& templateName,
                 bool dayFirst, DateSerial today)
{
    const std::optional<std::int32_t> qty = toLong(roundHalfEven(leadingNumber(sheet.text(r, ColQty))));
    const std::optional<float> count = singleValue(sheet.text(r, ColCount));
    const std::optional<float> priority = singleValue(sheet.text(r, ColPriority));
    if (!qty || !count || !priority)
        return false;
    plan.setValue(k, PlanQtyColumn::Row, k + 1);
    plan.setValue(k, PlanQtyColumn::TemplateId, templateName);
    plan.setValue(k, PlanQtyColumn::WorkOrderId, sheet.text(r, ColJobId));
    plan.setValue(k, PlanQtyColumn::PartNumber, sheet.text(r, ColPart));
    plan.setValue(k, PlanQtyColumn::Qty, *qty);
    plan.setValue(k, PlanQtyColumn::ReleaseDate, dateOrToday(sheet.value(r, ColRelease), dayFirst, today));
    plan.setValue(k, PlanQtyColumn::DueDate, dateOrToday(sheet.value(r, ColDue), dayFirst, today));
    plan.setValue(k, PlanQtyColumn::BatchCount, *count);
    plan.setValue(k, PlanQtyColumn::Priority, *priority);
    if (leadingNumber(sheet.text(r, ColSelected)) != 0)
        plan.setValue(k, PlanQtyColumn::Selected, -1);
    return true;
}

} // namespace

QString newOrdersWorkbookPath(const ProgramState& s)
{
    return s.programFile(QString::fromLatin1(NewOrdersWorkbookName));
}

bool OpenNewOrdersWorkbook(ProgramState& s, Workbook& book)
{
    const QString path = newOrdersWorkbookPath(s);
    if (book.open(path))
        return true;
    s.dialogs().messageBox(QStringLiteral("File: ") + path + QStringLiteral("\r\nnot available"));
    return false;
}

std::optional<GridTable> newOrdersPlan(const Worksheet& sheet, bool dayFirst, DateSerial today)
{
    // Row 1 is the header; the data are the later rows that hold a cell. The rows taken
    // are counted first, so that only rows the file really holds size the plan.
    std::vector<std::pair<int, QString>> taken;
    for (int r : sheet.rowsWithCells(2)) {
        QString templateName = sheet.text(r, ColTemplate).trimmed();
        if (!templateName.isEmpty())
            taken.emplace_back(r, std::move(templateName));
    }
    GridTable plan(int(taken.size()), PlanQtyColumn::Count);
    for (int k = 0; k < int(taken.size()); ++k)
        if (!fillPlanRow(plan, k, sheet, taken[k].first, taken[k].second, dayFirst, today))
            return std::nullopt;
    return plan;
}

bool ReadNewOrdersSheet(ProgramState& s)
{
    Workbook book;
    if (!OpenNewOrdersWorkbook(s, book)) {
        s.dialogs().messageBox(QStringLiteral("Failed to open Excel file"));
        return false;
    }
    const std::optional<Worksheet> sheet = book.sheet(QString::fromLatin1(NewOrdersSheetName));
    const QDate today = QDate::currentDate();
    std::optional<GridTable> plan =
        sheet ? newOrdersPlan(*sheet, s.DayFirstDates, toSerial(today.year(), today.month(), today.day()))
              : std::nullopt;
    if (!plan) {
        s.dialogs().messageBox(QStringLiteral("Failed to read Excel data"));
        return false;
    }
    // The plan changes only once the whole sheet was read.
    s.PlanQtyTable = std::move(*plan);
    return true;
}
