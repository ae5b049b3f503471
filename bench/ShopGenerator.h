#pragma once
// A synthetic job shop written as an input database: seeded, so the same sizes and seed
// always give the same file. Two-shift machine calendars (or many-shift ones) and day-shift
// workers over the horizon, a shop holiday, worker vacations, part numbers with
// sequence-dependent setups, transfer batches, alternative machines through groups and some
// late releases.
#include <QString>
#include <cstdint>

struct ShopSize
{
    int workOrders = 100;
    int operationsPerOrder = 5;
    int resources = 20; // machines and workers together
    int groups = 6;
    int partNumbers = 12;
    int horizonWeeks = 52;
    // Extra weekly calendars of many short shifts (each shift half of its slot), laid on the
    // machines in turn; none by default. They measure the memory of long expanded calendars.
    int denseCalendars = 0;
    int shiftsPerWeek = 5000; // in each dense calendar
    std::uint64_t seed = 1;
    QString start = QStringLiteral("2027-01-04 06:00:00"); // releases and exceptions are placed from here
};

// Creates `path` (replacing an existing file) with the tables of `schemaPath` and the
// shop. False with `error` set when the file cannot be written.
bool GenerateShopDatabase(const QString& path, const QString& schemaPath, const ShopSize& size,
                          QString& error);

// data/schema.sql of the source tree this program was built from.
QString DefaultSchemaPath();
