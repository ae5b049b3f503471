#pragma once
// The drawing of one week of shifts: an hour scale over seven day rows (MON to SUN),
// each shift a green bar on the rows it covers. Pure: twips in, primitives out.
#include "common/GridTable.h"
#include "gui/Drawing.h"

#include <QStringList>

// The day names of day numbers 1 .. 7, element 0 empty.
const QStringList& weekDayNames();

// Draws the shifts of `shifts` (their day values, ShiftColumn::StartValue/EndValue)
// into a picture `width` x `height` twips. Rows whose day values do not read are left
// out.
Drawing DrawWeekCalendar(const GridTable& shifts, double width, double height);
