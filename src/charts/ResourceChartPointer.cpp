/*
 * Turns a y position in the label column into a resource number, and a resource into its
 * utilisation tool tip. LabelRows records where the drawn rows start, how high they are and which
 * resource sits in row 1, for the normal view (InitMc) or the full view (resource 1). Both
 * look-ups check their result against resourceCount.
 */
#include "charts/ResourceChartPointer.h"

#include "charts/ResourceChartRecords.h"
#include "common/Values.h"

#include <algorithm>
#include <cmath>

LabelRows normalViewLabelRows(double rowsTop, double rowHeight, int rowsVisible, int initMc,
                              int resourceCount)
{
    return LabelRows{rowsTop, rowHeight, rowsVisible, initMc, resourceCount};
}

LabelRows fullViewLabelRows(double rowsTop, double rowHeight, int resourceCount)
{
    return LabelRows{rowsTop, rowHeight, resourceCount, 1, resourceCount};
}

std::optional<int> resourceAtClick(double y, const LabelRows& rows)
{
    // !(rowHeight > 0) also rejects a NaN height.
    if (!(rows.rowHeight > 0.0) || !std::isfinite(y) || y < rows.rowsTop ||
        y >= rows.rowsTop + rows.rowsVisible * rows.rowHeight)
        return std::nullopt;
    const std::int64_t left = std::int64_t(rows.resourceCount) - rows.firstRow + 1;
    const std::int64_t n = std::min<std::int64_t>(rows.rowsVisible, left);
    // The first row whose bottom line lies below y.
    const double r = std::floor((y - rows.rowsTop) / rows.rowHeight) + 1.0;
    if (r < 1.0 || r > double(n))
        return std::nullopt;
    // With rowsTop 500, rowHeight 300, firstRow 4 and y 1150, r is 3, so resource 6.
    const std::int64_t resource = std::int64_t(r) + rows.firstRow - 1;
    if (resource < 1 || resource > rows.resourceCount)
        return std::nullopt;
    return int(resource);
}

std::optional<int> resourceAtPointer(double y, const LabelRows& rows)
{
    if (!(rows.rowHeight > 0.0) || !std::isfinite(y))
        return std::nullopt;
    // There is no check against the drawn rows: with firstRow 5, a y just above rowsTop gives p =
    // 4.
    const double p = std::floor((y - rows.rowsTop) / rows.rowHeight) + rows.firstRow;
    if (p < 1.0 || p > double(rows.resourceCount))
        return std::nullopt;
    return int(p);
}

QString utilisationToolTip(const ProgramState& s, int resource)
{
    const ResourceRecord* res = chartResource(s, resource);
    if (!res)
        return QString();
    return formatNumber(res->UtilPct, QStringLiteral("##0.00")) + QStringLiteral(" %");
}
