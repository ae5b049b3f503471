#include "data/PlanQtyChecks.h"

#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"

#include <QSet>
#include <exception>

namespace {

using namespace PlanQtyColumn;

// A message naming the row, for the caller to show.
struct PlanFault
{
    QString message;
};

QString inRow(const char* text, int rowNumber)
{
    return QString::fromLatin1(text) + QString::number(rowNumber);
}

void requireTemplatesAndIds(GridTable& plan)
{
    for (int i = 0; i < plan.rowCount(); ++i) {
        plan.setValue(i, Row, i + 1);
        if (plan.text(i, TemplateId).isEmpty())
            throw PlanFault{inRow("Error: No Routing in row ", i + 1)};
        if (plan.text(i, WorkOrderId).trimmed().isEmpty())
            throw PlanFault{inRow("Error: No job ID in row ", i + 1)};
    }
}

void requireDistinctIds(const GridTable& plan)
{
    QSet<QString> seen;
    seen.reserve(plan.rowCount());
    for (int i = 0; i < plan.rowCount(); ++i) {
        const QString id = plan.text(i, WorkOrderId);
        if (seen.contains(id))
            throw PlanFault{QStringLiteral("Error: Same Job ID in at least two rows")};
        seen.insert(id);
    }
}

// A date cell as written back: date cells as they are, texts trimmed. True when it
// is empty or a date.
bool trimDate(GridTable& plan, int row, int column, bool dayFirst)
{
    const QVariant& cell = plan.value(row, column);
    if (cell.typeId() == QMetaType::QDateTime || cell.typeId() == QMetaType::QDate)
        return true;
    const QString text = cellText(cell).trimmed();
    plan.setValue(row, column, text);
    return text.isEmpty() || cellDate(text, dayFirst).has_value();
}

void checkRow(GridTable& plan, int i, bool dayFirst)
{
    const int n = i + 1;
    // A Qty must be wholly a number: read by its leading number "1,000" would be saved as 1.
    if (!readsAsNumber(plan.value(i, Qty)) || !(plan.number(i, Qty) > 0))
        throw PlanFault{inRow("Error: Incorrect Qty in row ", n)};
    if (!trimDate(plan, i, ReleaseDate, dayFirst))
        throw PlanFault{inRow("Error: Incorrect release date in row ", n)};
    if (!trimDate(plan, i, DueDate, dayFirst))
        throw PlanFault{inRow("Error: Incorrect due date in row ", n)};
    // A priority that begins with a number but is none ("1,5") would be saved as that
    // number; one without any ("high") takes the priority of rows without one.
    const QVariant& given = plan.value(i, Priority);
    if (hasLeadingNumber(given) && holdsNoNumber(given))
        throw PlanFault{inRow("Error: Incorrect priority in row ", n)};
    plan.setValue(i, BatchCount, 1);
    const double priority = plan.number(i, Priority);
    plan.setValue(i, Priority, priority == 0 ? DefaultPlanPriority : priority);
}

} // namespace

bool ValidatePlanRows(ProgramState& s)
{
    GridTable& plan = s.PlanQtyTable;
    try {
        requireTemplatesAndIds(plan);
        requireDistinctIds(plan);
        for (int i = 0; i < plan.rowCount(); ++i)
            checkRow(plan, i, s.DayFirstDates);
    } catch (const PlanFault& fault) {
        s.dialogs().messageBox(fault.message);
        return false;
    } catch (const std::exception&) {
        s.dialogs().messageBox(QStringLiteral("Error in validation"));
        return false;
    }
    return true;
}
