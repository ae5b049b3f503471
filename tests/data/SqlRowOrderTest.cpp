/*
 * Tests the helpers that judge, from values as read back, whether rows already stand in the order
 * SQLite's ORDER BY would give them. sqlOrder is checked against a table of value pairs.
 * RisingKeys is fed key pairs row by row until it refuses one. DeclaredColumns judges a column's
 * declared type. OrdersByStoredValues and DeclaredColumnsOf are run against a temporary database,
 * which must already hold Jobs and tasks since the test creates only Folded and a view.
 */
#include "data/SqlRowOrder.h"

#include "data/InputDatabase.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Comparing names rather than enum values makes a failed EXPECT_STREQ print a readable word; a
// value outside the three named ones also prints as Unknown.
const char* orderName(SqlOrder o)
{
    switch (o) {
    case SqlOrder::Before:
        return "Before";
    case SqlOrder::Same:
        return "Same";
    case SqlOrder::After:
        return "After";
    default:
        return "Unknown";
    }
}

// ORDER BY places Null first, numbers by value, then texts by their bytes, then blobs;
// where the values as read cannot prove the stored order the answer is Unknown.
TEST(SqlOrder, PlacesValuesAsTheDatabaseSortsThem)
{
    const QVariant null;
    // big is 2^60; against two it must be After, which only a comparison by value gives, since by
    // text "1152..." would come before "2".
    const QVariant one = qlonglong(1), two = qlonglong(2), big = qlonglong(1) << 60;
    const QVariant half = 0.5, twoReal = 2.0;
    // lowA checks byte order: 'B' is 0x42 and 'a' is 0x61, so B sorts before a even though a comes
    // first alphabetically.
    const QVariant a = QStringLiteral("A"), b = QStringLiteral("B"), lowA = QStringLiteral("a");
    struct Case
    {
        QVariant left, right;
        SqlOrder expected;
    } cases[] = {
        {null, null, SqlOrder::Same},
        {null, one, SqlOrder::Before},
        {null, a, SqlOrder::Before},
        {one, null, SqlOrder::After},
        {one, two, SqlOrder::Before},
        {big, two, SqlOrder::After},
        {two, two, SqlOrder::Same},
        {half, twoReal, SqlOrder::Before},
        {two, a, SqlOrder::Before}, // numbers before texts
        {a, twoReal, SqlOrder::After},
        {a, b, SqlOrder::Before},
        {b, lowA, SqlOrder::Before}, // bytes, not letters: "B" before "a"
        {a, QStringLiteral("AB"), SqlOrder::Before},
        {QStringLiteral(""), a, SqlOrder::Before},
        {a, a, SqlOrder::Same},
        // Only the database can say how these stand.
        {one, half, SqlOrder::Unknown},
        {twoReal, two, SqlOrder::Unknown},
        {QStringLiteral("\u00c41"), a, SqlOrder::Unknown},
        {a, QString::fromUtf8("\xf0\x9f\x98\x80"), SqlOrder::Unknown},
        {QByteArray("A"), a, SqlOrder::Unknown},
        {a, QVariant(true), SqlOrder::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(orderName(sqlOrder(c.left, c.right)), orderName(c.expected))
            << c.left.toString().toStdString() << " vs " << c.right.toString().toStdString();
}

// Keys must rise strictly from row to row: a repeated key is a tie whose order only the
// database knows.
TEST(RisingKeys, FollowOnlyStrictlyRisingKeys)
{
    const QVariant w1 = QStringLiteral("W1"), w2 = QStringLiteral("W2");
    const QVariant ten = qlonglong(10), twenty = qlonglong(20);
    const QVariant FullWidth = QString::fromUtf8("\xef\xbc\xa1");
    struct Case
    {
        const char* name;
        std::vector<std::pair<QVariant, QVariant>> rows;
        int follows;     // rows accepted before the first refusal (all of them: rows.size())
        QString repeats; // per accepted row: 'r' when its first key repeated the row before's
    } cases[] = {
        {"rising on the second key", {{w1, ten}, {w1, twenty}, {w2, ten}}, 3, "-r-"},
        {"first key decides", {{w1, twenty}, {w2, ten}}, 2, "--"},
        {"a repeated key", {{w1, ten}, {w1, ten}}, 1, "-"},
        {"falling", {{w2, ten}, {w1, twenty}}, 1, "-"},
        {"Null first", {{w1, QVariant()}, {w1, ten}}, 2, "-r"},
        {"a real after an integer", {{w1, ten}, {w1, 10.5}}, 1, "-"},
        {"Null first keys repeat", {{QVariant(), ten}, {QVariant(), twenty}}, 2, "-r"},
        {"equal texts beyond plain ASCII prove nothing", {{FullWidth, ten}, {FullWidth, twenty}}, 1, "-"},
    };
    // Each case starts a fresh RisingKeys and reads firstKeyRepeated after each accepted row: in
    // "rising on the second key" row 2 repeats W1 but rises from 10 to 20, giving 3 accepted and
    // "-r-".
    for (const Case& c : cases) {
        RisingKeys keys;
        int accepted = 0;
        QString repeats;
        for (const auto& [first, second] : c.rows) {
            // The first row of every case here is accepted, since there is nothing before it to
            // compare with.
            if (!keys.follow({first, second}))
                break;
            ++accepted;
            repeats += keys.firstKeyRepeated() ? u'r' : u'-';
        }
        EXPECT_EQ(accepted, c.follows) << c.name;
        EXPECT_EQ(repeats, c.repeats) << c.name;
    }
}

// The expectations follow SQLite's affinity rules: a type containing INT is integer even with CHAR
// in it, an empty type or BLOB has no affinity, and an unrecognised name such as DATE falls to
// numeric.
TEST(DeclaredColumns, TextComparedAsIsOnlyWithoutNumericAffinity)
{
    const struct
    {
        const char* type;
        bool asIs;
    } cases[] = {
        {"TEXT", true},     {"VARCHAR(20)", true}, {"CLOB", true},     {"", true},
        {"BLOB", true},     {"INTEGER", false},    {"CHARINT", false}, {"REAL", false},
        {"NUMERIC", false}, {"DATE", false},       {"DOUBLE", false},
    };
    for (const auto& c : cases) {
        // The first column, Other, is INTEGER, so only job_id's type decides; finding it as Job_ID
        // shows that the lookup ignores case.
        DeclaredColumns columns{{QStringLiteral("Other"), QStringLiteral("job_id")},
                                {QStringLiteral("INTEGER"), QString::fromLatin1(c.type)}};
        EXPECT_EQ(columns.comparesTextAsIs(QStringLiteral("Job_ID")), c.asIs) << c.type;
    }
    EXPECT_FALSE(DeclaredColumns{}.comparesTextAsIs(QStringLiteral("Job_ID")));
}

TEST(OrdersByStoredValues, OnlyOrdinaryTablesWithoutACollation)
{
    TempDatabase temp;
    InputDatabase db;
    ASSERT_TRUE(db.open(temp.path()));
    // A NOCASE collation lets ORDER BY disagree with the stored bytes, so this table must be
    // refused.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE Folded (Job_ID TEXT COLLATE NOCASE)")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE VIEW Shown AS SELECT Job_ID FROM Jobs")));
    EXPECT_TRUE(OrdersByStoredValues(db, QStringLiteral("Jobs")));
    EXPECT_TRUE(OrdersByStoredValues(db, QStringLiteral("tasks")));
    EXPECT_FALSE(OrdersByStoredValues(db, QStringLiteral("Folded")));
    EXPECT_FALSE(OrdersByStoredValues(db, QStringLiteral("Shown")));
    EXPECT_FALSE(OrdersByStoredValues(db, QStringLiteral("Missing")));

    // The result is empty for a missing table; names follow column order, Job_ID being Jobs'
    // second column.
    const auto columns = DeclaredColumnsOf(db, QStringLiteral("Jobs"));
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->names.value(1), QStringLiteral("Job_ID"));
    EXPECT_TRUE(columns->comparesTextAsIs(QStringLiteral("Job_ID")));
    EXPECT_FALSE(DeclaredColumnsOf(db, QStringLiteral("Missing")));
}

} // namespace
