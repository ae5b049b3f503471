#pragma once
// How every message names a cell of the work-order tables or a routing: the load's
// warnings, the Schedule's warnings and refusals and the writers' refusals alike. "Work
// order <ID>" (or a routing's own owner, "Routing P-100"), then ", operation <Task_Num>"
// for a cell of an operation, then ", <field>: <the cell>", the field named as its table
// names it ("CycleTime", "BatchSize").
#include <QString>
#include <QVariant>

QString workOrderPlace(const QString& id);
QString operationPlace(const QString& owner, const QString& taskNum);
QString namedCell(const QString& where, const char* field, const QVariant& cell);
// The same, then what is wrong with the cell: "<where>, <field>: <the cell> <why>.".
QString namedCell(const QString& where, const char* field, const QVariant& cell, const char* why);

// What a whole number that does not fit a 16-bit field is told.
inline constexpr const char* IntegerRangeText = "is not a whole number from -32768 to 32767";
