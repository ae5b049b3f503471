/*
 * Computes the twips rectangles of the chart's picture boxes, slider, scroll bars and splitters in
 * three cases: the design layout, its fit to a window size, and the shift after a label column's
 * splitter is released. Each function takes a layout by value and returns the changed copy.
 */
#include "charts/GanttLayout.h"

#include <algorithm>

GanttChartLayout designGanttLayout()
{
    GanttChartLayout l;
    l.picJobs = QRectF(55, 1440, 1455, 4770);
    l.picOprs = QRectF(1560, 1440, 2055, 4770);
    l.chart = QRectF(3675, 1440, 8325, 4770);
    l.slider = QRectF(2640, 1140, 8775, 300);
    l.hScroll = QRectF(3675, 6240, 8715, 255);
    l.vScroll = QRectF(12120, 1440, 285, 4800);
    l.pic1 = QRectF(13440, 2160, 75, 1695);
    l.pic2 = QRectF(13680, 2160, 75, 1695);
    return l;
}

GanttChartLayout arrangeGanttLayout(GanttChartLayout l, double windowWidth, double windowHeight)
{
    const double oprsRight = l.picOprs.left() + l.picOprs.width();
    // Example: window 16000, oprsRight 3615 and scroll bar 285 give a chart width of
    // (16000−3615−285)×0.95 = 11495.
    l.chart.setWidth((windowWidth - oprsRight - l.vScroll.width()) * 0.95);
    l.slider.setWidth(l.chart.left() + l.chart.width() - LegendRight);
    // Four scroll-bar heights are left free below the chart.
    l.chart.setHeight(windowHeight - l.chart.top() - 4 * l.hScroll.height());
    l.hScroll = QRectF(l.chart.left(), l.chart.top() + l.chart.height(), l.chart.width(), l.hScroll.height());
    l.vScroll = QRectF(oprsRight + l.chart.width(), l.vScroll.top(), l.vScroll.width(), l.chart.height());
    for (QRectF* r : {&l.picOprs, &l.picJobs})
        r->setHeight(l.chart.height());
    for (QRectF* r : {&l.pic1, &l.pic2})
        *r = QRectF(r->left(), l.chart.top(), r->width(), l.chart.height());
    return l;
}

GanttChartLayout releaseSplitter(GanttChartLayout l, LabelColumn column, double barLeft)
{
    QRectF& box = column == LabelColumn::Jobs ? l.picJobs : l.picOprs;
    // Column widths are held between 500 and 3500 twips. The chart's left edge moves by the change
    // in width while its width shrinks by the same amount, so its right edge stays where it was.
    const double width = std::clamp(barLeft - box.left(), 500.0, 3500.0);
    const double diff = width - box.width();
    box.setWidth(width);
    if (column == LabelColumn::Jobs)
        l.picOprs.translate(diff, 0);
    l.chart = QRectF(l.chart.left() + diff, l.chart.top(), l.chart.width() - diff, l.chart.height());
    l.hScroll = QRectF(l.chart.left(), l.hScroll.top(), l.chart.width(), l.hScroll.height());
    return l;
}
