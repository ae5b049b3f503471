// The packed cells of a grid table: every value reads back with its type and value,
// through every kind of edit, and the values held beside the cells do not pile up.
#include "common/GridTable.h"
#include "common/Values.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
using Key = GridTable::SortKey;

QVariant doubleBits(std::uint64_t bits)
{
    return QVariant(std::bit_cast<double>(bits));
}

struct Case
{
    const char* name;
    QVariant value;
};

// One of each kind a table holds, with the edges of each packed form.
std::vector<Case> cases()
{
    const QDateTime local(QDate(2027, 1, 4), QTime(6, 0, 0));
    return {
        {"null", QVariant()},
        {"typed null text", QVariant(QMetaType::fromType<QString>())},
        {"typed null double", QVariant(QMetaType::fromType<double>())},
        {"typed null date", QVariant(QMetaType::fromType<QDateTime>())},
        {"true", QVariant(true)},
        {"false", QVariant(false)},
        {"int zero", QVariant(0)},
        {"int -1", QVariant(-1)},
        {"int min", QVariant(std::numeric_limits<int>::min())},
        {"int max", QVariant(std::numeric_limits<int>::max())},
        {"long 7", QVariant(qlonglong(7))},
        {"long -7", QVariant(qlonglong(-7))},
        {"long 48-bit top", QVariant(qlonglong((1LL << 47) - 1))},
        {"long 48-bit bottom", QVariant(qlonglong(-(1LL << 47)))},
        {"long past 48 bits", QVariant(qlonglong(1LL << 47))},
        {"long below 48 bits", QVariant(qlonglong(-(1LL << 47) - 1))},
        {"long max", QVariant(std::numeric_limits<qlonglong>::max())},
        {"long min", QVariant(std::numeric_limits<qlonglong>::min())},
        {"double 0", QVariant(0.0)},
        {"double -0", QVariant(-0.0)},
        {"double 12.5", QVariant(12.5)},
        {"double -3e300", QVariant(-3e300)},
        {"double denormal", QVariant(std::numeric_limits<double>::denorm_min())},
        {"double inf", QVariant(std::numeric_limits<double>::infinity())},
        {"double -inf", QVariant(-std::numeric_limits<double>::infinity())},
        {"double quiet NaN", QVariant(std::numeric_limits<double>::quiet_NaN())},
        {"double NaN as hardware makes it", doubleBits(0xFFF8000000000000ULL)},
        {"double NaN that looks like a tag", doubleBits(0xFFF6000000000005ULL)},
        {"double NaN with every bit", doubleBits(0xFFFFFFFFFFFFFFFFULL)},
        {"double NaN low payload", doubleBits(0xFFF0000000000001ULL)},
        {"float 1.5", QVariant(1.5f)},
        {"float -0", QVariant(-0.0f)},
        {"float 7163.76", QVariant(7163.76f)},
        {"float NaN", QVariant(std::numeric_limits<float>::quiet_NaN())},
        {"null text", QVariant(QString())},
        {"empty text", QVariant(QStringLiteral(""))},
        {"text", QVariant(QStringLiteral("Weld 3"))},
        {"number text", QVariant(QStringLiteral(" 12.5kg"))},
        {"date-time local", QVariant(local)},
        {"date-time UTC", QVariant(QDateTime(QDate(2027, 1, 4), QTime(6, 0, 0), Qt::UTC))},
        {"date-time offset", QVariant(QDateTime(QDate(2027, 1, 4), QTime(6, 0), Qt::OffsetFromUTC, 3600))},
        {"date-time with milliseconds", QVariant(local.addMSecs(1))},
        {"date", QVariant(QDate(1899, 12, 30))},
        {"time", QVariant(QTime(23, 59, 59))},
        {"unsigned", QVariant(4000000000U)},
        {"unsigned long", QVariant(qulonglong(5))},
        {"bytes", QVariant(QByteArray("ab"))},
        {"list", QVariant(QStringList{QStringLiteral("a")})},
    };
}

// Same type, same null-ness, same value; numbers bit for bit, texts null or not, date-times
// with their time zone or offset.
::testing::AssertionResult same(const QVariant& got, const QVariant& want)
{
    auto fail = [&](const char* what) {
        return ::testing::AssertionFailure()
               << what << ": got " << got.typeName() << " " << got.toString().toStdString() << ", want "
               << want.typeName() << " " << want.toString().toStdString();
    };
    if (got.typeId() != want.typeId())
        return fail("type");
    if (got.isNull() != want.isNull())
        return fail("null");
    switch (want.typeId()) {
    case QMetaType::Double:
        if (std::bit_cast<std::uint64_t>(got.toDouble()) != std::bit_cast<std::uint64_t>(want.toDouble()))
            return fail("bits");
        break;
    case QMetaType::Float:
        if (std::bit_cast<std::uint32_t>(got.toFloat()) != std::bit_cast<std::uint32_t>(want.toFloat()))
            return fail("bits");
        break;
    case QMetaType::QString:
        if (got.toString() != want.toString() || got.toString().isNull() != want.toString().isNull())
            return fail("text");
        break;
    case QMetaType::QDateTime:
        if (got.toDateTime() != want.toDateTime() ||
            got.toDateTime().timeSpec() != want.toDateTime().timeSpec() ||
            got.toDateTime().offsetFromUtc() != want.toDateTime().offsetFromUtc())
            return fail("date-time");
        break;
    default:
        if (got != want)
            return fail("value");
    }
    return ::testing::AssertionSuccess();
}

// number() and text() read a cell as leadingNumber and cellText read its value.
void expectReaders(const GridTable& t, int r, int c, const QVariant& want)
{
    const double n = t.number(r, c), w = leadingNumber(want);
    EXPECT_TRUE(n == w || (std::isnan(n) && std::isnan(w))) << n << " " << w;
    EXPECT_EQ(t.text(r, c), cellText(want));
    EXPECT_EQ(t.text(r, c).isNull(), cellText(want).isNull());
}

// A plain grid of variants to hold a table's expected cells.
using Reference = std::vector<std::vector<QVariant>>;

void expectTable(const GridTable& t, const Reference& want)
{
    ASSERT_EQ(t.rowCount(), int(want.size()));
    for (int r = 0; r < t.rowCount(); ++r) {
        ASSERT_EQ(t.columnCount(), int(want[r].size()));
        for (int c = 0; c < t.columnCount(); ++c)
            EXPECT_TRUE(same(t.value(r, c), want[r][c])) << "row " << r << " column " << c;
    }
}

// Every case in turn down column 0, row numbers in column 1, a shared text in column 2.
GridTable tableOfCases(Reference& want)
{
    const auto all = cases();
    const QString shared = QStringLiteral("shared text");
    GridTable t(int(all.size()), 3);
    want.assign(all.size(), std::vector<QVariant>(3));
    for (int r = 0; r < t.rowCount(); ++r) {
        want[r] = {all[r].value, QVariant(r), QVariant(r % 2 ? shared : QString::number(r))};
        for (int c = 0; c < 3; ++c)
            t.setValue(r, c, want[r][c]);
    }
    return t;
}
} // namespace

TEST(GridTableCells, EveryKindReadsBackExactly)
{
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.name);
        GridTable t(2, 2);
        t.setValue(0, 1, k.value);
        QVariant moved = k.value;
        t.setValue(1, 0, std::move(moved));
        EXPECT_TRUE(same(t.value(0, 1), k.value));
        EXPECT_TRUE(same(t.value(1, 0), k.value));
        expectReaders(t, 0, 1, k.value);
        EXPECT_TRUE(same(t.value(0, 0), QVariant())); // neighbours untouched
        EXPECT_TRUE(same(t.value(1, 1), QVariant()));
    }
}

// Each kind written over each other kind: the cell holds the last value, the others stay.
TEST(GridTableCells, OverwritingKeepsOnlyTheLastValue)
{
    const auto all = cases();
    for (const Case& first : all)
        for (const Case& second : all) {
            GridTable t(1, 3);
            t.setValue(0, 0, QStringLiteral("left"));
            t.setValue(0, 2, QDateTime(QDate(2027, 1, 4), QTime(6, 0)));
            t.setValue(0, 1, first.value);
            t.setValue(0, 1, second.value);
            EXPECT_TRUE(same(t.value(0, 1), second.value)) << first.name << " then " << second.name;
            EXPECT_EQ(t.text(0, 0), QStringLiteral("left"));
            EXPECT_EQ(t.value(0, 2).toDateTime(), QDateTime(QDate(2027, 1, 4), QTime(6, 0)));
        }
}

// A text given to many cells is held once: every cell reads back the same characters in
// the same place, and the table holds one entry for it.
TEST(GridTableCells, SharedTextIsHeldOnce)
{
    const QString shared = QStringLiteral("Paint shop, line ") + QString::number(2);
    GridTable t(1000, 2);
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setValue(r, 0, shared);
        t.setValue(r, 1, QVariant(shared)); // a temporary that holds the same copy
    }
    EXPECT_EQ(t.pooledValues(), 1u);
    for (int r = 0; r < t.rowCount(); r += 97)
        EXPECT_EQ(t.value(r, 1).toString().constData(), shared.constData()) << r;

    // Overwriting all but one cell keeps the entry for the last one.
    for (int r = 0; r < t.rowCount(); ++r) {
        t.setValue(r, 1, r);
        if (r > 0)
            t.setValue(r, 0, QVariant());
    }
    EXPECT_EQ(t.text(0, 0), shared);
    EXPECT_EQ(t.pooledValues(), 1u);
}

// A date-time copied into many cells is held once, whatever its kind, and an equal one
// made apart from it still reads back exactly; another date-time has its own entry.
TEST(GridTableCells, CopiedDateTimeIsHeldOnce)
{
    const QDateTime dates[] = {QDateTime(QDate(2027, 1, 4), QTime(6, 0)),
                               QDateTime(QDate(2027, 1, 4), QTime(6, 0), Qt::UTC),
                               QDateTime(QDate(2027, 1, 4), QTime(6, 0), Qt::OffsetFromUTC, 3600),
                               QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))};
    for (const QDateTime& date : dates) {
        SCOPED_TRACE(date.toString(Qt::ISODateWithMs).toStdString());
        const QVariant copied(date);
        GridTable t(1000, 2);
        for (int r = 0; r < t.rowCount(); ++r) {
            t.setValue(r, 0, copied);
            t.setValue(r, 1, QVariant(copied)); // a temporary copy of the same value
        }
        EXPECT_EQ(t.pooledValues(), 1u);
        t.setValue(7, 1, QDateTime(date.date(), date.time(), date.timeSpec(), date.offsetFromUtc()));
        t.setValue(8, 1, date.addSecs(1));
        EXPECT_LE(t.pooledValues(), 3u);
        for (int r = 0; r < t.rowCount(); r += 97)
            EXPECT_TRUE(same(t.value(r, 0), copied)) << r;
        EXPECT_TRUE(same(t.value(7, 1), copied));
        EXPECT_TRUE(same(t.value(8, 1), QVariant(date.addSecs(1))));

        // Every cell but one let go: the entry stays for the last one, and a copy written
        // once the others are gone finds it again.
        for (int r = 1; r < t.rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                t.setValue(r, c, r);
        EXPECT_LE(t.pooledValues(), 3u); // one live, the others free
        t.setValue(1, 0, copied);
        EXPECT_TRUE(same(t.value(0, 0), copied));
        EXPECT_TRUE(same(t.value(1, 0), copied));
        t.setValue(0, 0, QVariant());
        t.setValue(1, 0, QVariant());
        t.setValue(2, 0, QVariant(date.addDays(1))); // a dead entry is no match
        EXPECT_TRUE(same(t.value(2, 0), QVariant(date.addDays(1))));
    }
}

// A table edited over and over, or emptied, does not keep growing its pools.
TEST(GridTableCells, EditsDoNotGrowThePools)
{
    struct Edit
    {
        const char* name;
        void (*apply)(GridTable&);
        std::size_t atMost;
    };
    const int rows = 20000;
    const Edit edits[] = {
        {"fresh texts over one cell many times",
         [](GridTable& t) {
             for (int i = 0; i < 100000; ++i)
                 t.setValue(5, 1, QStringLiteral("t%1").arg(i));
         },
         rows + 1},
        {"dates over every cell, then numbers",
         [](GridTable& t) {
             for (int r = 0; r < t.rowCount(); ++r)
                 t.setValue(r, 0, QDate(2027, 1, 1).addDays(r));
             for (int r = 0; r < t.rowCount(); ++r)
                 for (int c = 0; c < 2; ++c)
                     t.setValue(r, c, r);
         },
         std::size_t(rows / 2)},
        {"all but ten rows deleted", [](GridTable& t) { t.deleteRows(10, rows); }, 1024},
        {"a column deleted", [](GridTable& t) { t.deleteColumns(1); }, 0},
        {"shrunk, keeping cells", [](GridTable& t) { t.redim(10, 2, true); }, 1024},
        {"resized without keeping", [](GridTable& t) { t.redim(rows, 2, false); }, 0},
        {"cleared", [](GridTable& t) { t.clear(); }, 0},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        GridTable t(rows, 2);
        for (int r = 0; r < rows; ++r)
            t.setValue(r, 1, QStringLiteral("row %1").arg(r));
        e.apply(t);
        EXPECT_LE(t.pooledValues(), e.atMost);
        for (int r = 0; r < std::min(t.rowCount(), 10); ++r)
            for (int c = 0; c < t.columnCount(); ++c) {
                const QVariant v = t.value(r, c);
                EXPECT_TRUE(v.isNull() || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::QDate ||
                            v.toString().startsWith(u't') || v.toString() == QStringLiteral("row %1").arg(r))
                    << r << " " << c;
            }
    }
}

TEST(GridTableCells, ResizesKeepOrDropEveryKind)
{
    Reference want;
    GridTable t = tableOfCases(want);
    const int rows = t.rowCount();

    t.redim(rows + 2, 4, true); // grown: the new cells are Null
    for (auto& row : want)
        row.push_back(QVariant());
    want.resize(rows + 2, std::vector<QVariant>(4));
    expectTable(t, want);

    t.redim(rows - 3, 2, true); // shrunk: the cells inside both sizes survive
    want.resize(rows - 3);
    for (auto& row : want)
        row.resize(2);
    expectTable(t, want);

    t.redim(4, 3, false);
    expectTable(t, Reference(4, std::vector<QVariant>(3)));
    t.setValue(3, 2, QStringLiteral("again"));
    EXPECT_EQ(t.text(3, 2), QStringLiteral("again"));
}

TEST(GridTableCells, RowAndColumnEditsKeepEveryKind)
{
    Reference want;
    GridTable t = tableOfCases(want);

    t.insertRows(3, 2);
    want.insert(want.begin() + 3, 2, std::vector<QVariant>(3));
    t.setValue(4, 0, QStringLiteral("inserted"));
    want[4][0] = QStringLiteral("inserted");
    expectTable(t, want);

    t.deleteRows(10, 5);
    want.erase(want.begin() + 10, want.begin() + 15);
    expectTable(t, want);

    t.deleteColumns(1);
    for (auto& row : want)
        row.erase(row.begin() + 1);
    expectTable(t, want);

    t.reserveTexts(1000); // the texts held so far move into the larger room
    t.appendRows();
    want.push_back({QStringLiteral("after the room grew"), QVariant()});
    t.setValue(t.upperRow(), 0, want.back()[0]);
    expectTable(t, want);

    const GridTable copy = t; // a copy keeps its own cells while the table changes
    t.clear();
    expectTable(copy, want);
}

// Sorting moves whole rows in place, stable, every kind of cell with its row.
TEST(GridTableCells, SortMovesWholeRowsStably)
{
    struct SortCase
    {
        const char* name;
        int first, last; // -1: the whole table
        Key key;
    };
    const SortCase sorts[] = {
        {"numbers descending", -1, -1, {1, GridTable::Order::Descending, GridTable::Compare::Number}},
        {"texts, repeated", -1, -1, {2, GridTable::Order::Ascending, GridTable::Compare::Text}},
        {"every kind by its text", -1, -1, {0, GridTable::Order::Ascending, GridTable::Compare::Text}},
        {"a range on texts", 5, 30, {2, GridTable::Order::Descending, GridTable::Compare::Text}},
    };
    for (const SortCase& s : sorts) {
        SCOPED_TRACE(s.name);
        Reference want;
        GridTable t = tableOfCases(want);
        const int first = s.first < 0 ? 0 : s.first;
        const int last = s.last < 0 ? t.rowCount() - 1 : s.last;
        std::stable_sort(want.begin() + first, want.begin() + last + 1, [&](const auto& a, const auto& b) {
            const int c = s.key.compare == GridTable::Compare::Text
                              ? QString::compare(cellText(a[s.key.column]), cellText(b[s.key.column]))
                              : (leadingNumber(a[s.key.column]) < leadingNumber(b[s.key.column])   ? -1
                                 : leadingNumber(a[s.key.column]) > leadingNumber(b[s.key.column]) ? 1
                                                                                                   : 0);
            return s.key.order == GridTable::Order::Ascending ? c < 0 : c > 0;
        });
        if (s.first < 0)
            t.sort({s.key});
        else
            t.sort(s.first, s.last, {s.key});
        expectTable(t, want);
    }
}
