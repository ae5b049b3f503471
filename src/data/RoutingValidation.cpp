#include "data/RoutingValidation.h"

#include "common/DateTime.h"
#include "common/Dialogs.h"
#include "common/Values.h"
#include "data/CellsWithoutNumbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

bool isBlankCell(const QVariant& cell)
{
    return cellText(cell).trimmed().isEmpty();
}

void removeBlankRows(GridTable& routing)
{
    for (int r = routing.upperRow(); r >= 0; --r)
        if (isBlankCell(routing.value(r, OperationColumn::TaskNum)))
            routing.deleteRows(r);
}

// The number in a cell cut down to a whole number; nullopt when that does not fit a
// 16-bit Integer.
std::optional<std::int16_t> cutDown(const QVariant& cell)
{
    return toInteger(intFloor(leadingNumber(cell)));
}

// A whole number as a cell: an Integer while it fits one.
QVariant wholeCell(double v)
{
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return QVariant(int(v));
    return std::abs(v) < exactIntegers ? QVariant(qlonglong(v)) : QVariant(v);
}

enum class RowCheck { Passed, Failed, Unexpected };

// A number of the row too large for its field, and what the field takes.
struct TooLarge
{
    const char* field = nullptr;
    QVariant cell;
    const char* takes = nullptr;
};

// With `keepTexts` a cell that holds a text which is no number ("7b", "10 pcs") passes
// the row's checks as its number would, but stays as it stands, for the caller to name:
// stored back it would become a number it is not. A batch field beyond the 16-bit field
// passes, cut down, where `taken` says the load took it so.
RowCheck normaliseRow(GridTable& routing, int row, Dialogs& ui, bool dayFirst, bool keepTexts,
                      const TakenByLoad& taken, TooLarge& tooLarge)
{
    using namespace OperationColumn;
    const QString rowText = QString::number(row + 1);
    auto unexpected = [&](const char* field, int column, const char* takes) {
        tooLarge = {field, routing.value(row, column), takes};
        return RowCheck::Unexpected;
    };

    auto seq = toLong(leadingNumber(routing.value(row, TaskNum)));
    if (!seq)
        return unexpected("Task_Num", TaskNum, "is not a whole number from 1 to 2147483647");
    if (*seq <= 0) {
        ui.messageBox(QStringLiteral("Error: Seq # in row ") + rowText + QStringLiteral(" incorrect."));
        return RowCheck::Failed;
    }
    if (!(keepTexts && holdsNoNumber(routing.value(row, TaskNum))))
        routing.setValue(row, TaskNum, QVariant(int(*seq)));

    auto batchField = [&](int column) -> std::optional<double> {
        const QVariant& cell = routing.value(row, column);
        if (const auto whole = cutDown(cell))
            return double(*whole);
        const double read = intFloor(leadingNumber(cell));
        if (std::isfinite(read) && taken && taken(routing.value(row, TaskNum), column, cell))
            return read;
        return std::nullopt;
    };
    auto batchSize = batchField(BatchSize);
    auto batchType = batchField(BatchType);
    if (!batchSize)
        return unexpected("BatchSize", BatchSize, IntegerRangeText);
    if (!batchType)
        return unexpected("BatchType", BatchType, IntegerRangeText);
    const double size = *batchSize <= 1 ? 1 : *batchSize;
    int type = (*batchType < 0 || *batchType > 2) ? 0 : int(*batchType);
    if (size == 1)
        type = 0;
    // The batch type is stored by the batch size: a text in either keeps both.
    if (!(keepTexts &&
          (holdsNoNumber(routing.value(row, BatchSize)) || holdsNoNumber(routing.value(row, BatchType))))) {
        routing.setValue(row, BatchSize, wholeCell(size));
        routing.setValue(row, BatchType, QVariant(type));
    }

    const QVariant& es = routing.value(row, ESTime);
    if (!isBlankCell(es) && !readsAsDate(es, dayFirst)) {
        ui.messageBox(QStringLiteral("Date in row ") + rowText +
                      QStringLiteral(" of Routing Info table is wrong"));
        return RowCheck::Failed;
    }
    return RowCheck::Passed;
}

bool checkIncreasing(const GridTable& routing, Dialogs& ui)
{
    for (int r = 0; r < routing.upperRow(); ++r) {
        const int here = routing.value(r, OperationColumn::TaskNum).toInt();
        const int next = routing.value(r + 1, OperationColumn::TaskNum).toInt();
        if (here >= next) {
            ui.messageBox(QStringLiteral("Error: Seq #s  ") + QString::number(here) +
                          QStringLiteral(" and ") + QString::number(next) +
                          QStringLiteral("  are not in increasing order."));
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

// The messages of one check.
struct RoutingTexts
{
    QString unexpected; // any failure other than a refused row
    QString empty;      // no row with an operation number left
    // When not empty, number cells that hold texts are kept and named (CellsWithoutNumbers),
    // each row as "<owner>, operation <Opr #>", once every row has passed; and a number
    // too large for its field is named the same way, after the unexpected error's text.
    QString owner;
    TakenByLoad taken; // batch fields the load took beyond the 16-bit field
};

// Drops the rows without an operation number, then normalises every row in order; the
// first refused row has shown its message. With an owner, the cells that hold texts which
// are no numbers are named last, with those of `named`.
bool cleanRouting(GridTable& routing, Dialogs& ui, bool dayFirst, const RoutingTexts& texts,
                  const CellsWithoutNumbers& named = CellsWithoutNumbers())
{
    const bool keepTexts = !texts.owner.isEmpty();
    if (routing.columnCount() < OperationColumn::Count) {
        ui.messageBox(texts.unexpected);
        return false;
    }
    removeBlankRows(routing);
    if (routing.isEmpty()) {
        ui.messageBox(texts.empty);
        return false;
    }
    for (int r = 0; r <= routing.upperRow(); ++r) {
        TooLarge tooLarge;
        switch (normaliseRow(routing, r, ui, dayFirst, keepTexts, texts.taken, tooLarge)) {
        case RowCheck::Passed:
            break;
        case RowCheck::Failed:
            return false;
        case RowCheck::Unexpected:
            ui.messageBox(
                !keepTexts
                    ? texts.unexpected
                    : texts.unexpected + QStringLiteral("\r\n") +
                          namedCell(operationPlace(texts.owner, routing.text(r, OperationColumn::TaskNum)),
                                    tooLarge.field, tooLarge.cell, tooLarge.takes));
            return false;
        }
    }
    if (keepTexts) {
        CellsWithoutNumbers cells = named;
        cells.addRouting(routing, texts.owner);
        if (cells.refuse(ui))
            return false;
    }
    return true;
}

} // namespace

bool ValidateRoutingGrid(GridTable& routing, Dialogs& ui, bool dayFirst, const QString& owner)
{
    const RoutingTexts texts{QStringLiteral("Error in validating routing info"),
                             QStringLiteral("Error: Routing is empty."),
                             owner,
                             {}};
    return cleanRouting(routing, ui, dayFirst, texts) && checkIncreasing(routing, ui);
}

bool ValidateRoutingTable(GridTable& routing, Dialogs& ui, bool dayFirst, const QString& owner,
                          const CellsWithoutNumbers& named, const TakenByLoad& taken)
{
    const RoutingTexts texts{QStringLiteral("Error in routing"),
                             QStringLiteral("Error: No routing given -  failure to Save"), owner, taken};
    return cleanRouting(routing, ui, dayFirst, texts, named);
}
