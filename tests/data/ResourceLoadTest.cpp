/*
 * Builds small input databases through the fixture's helpers, runs load() and checks the shop
 * state `s` and the messages that `ui` collected. The Resources tests cover how resources are
 * ordered, fields found whatever their letter case, failed loads, and the warnings for repeated
 * IDs, resources that share a group's ID, calendar numbers naming no calendar and mapping rows
 * naming nothing. A parameterised suite removes one required table or column per run and expects
 * the load to fail with one message naming it. The Exceptions fixture adds five resources and one
 * group, then checks how shop and worker exception patterns load, what a bad period drops, and how
 * pattern resource indices follow a resorted resource table.
 */
#include "InputShopFixture.h"

#include "data/CalendarExceptionLoader.h"
#include "data/ResourceReader.h"

namespace {

class Resources : public InputShopTest
{
protected:
    // A group MILL of one member, M2, and an input that loads with one warning.
    void loadWithGroupMill(const QString& warning)
    {
        db.insert(QStringLiteral("Groups"), {QStringLiteral("Group_Description"), QStringLiteral("Group_ID")},
                  {QStringLiteral("Mills"), QStringLiteral("MILL")});
        addMapping(QStringLiteral("M2"), QStringLiteral("MILL"), 1);
        // An ASSERT inside a void helper returns only from the helper, so a failed load still
        // fails the test, but the caller's following lines run.
        ASSERT_TRUE(load());
        EXPECT_EQ(ui.messageTexts(), QStringList{warning});
        EXPECT_EQ(s.InputCollected, TruthTrue);
    }
};

// R1 and R2 use addResource's defaults, R3 gets sequence 1 and a null capacity, and R0 gets
// sequence 2; the load sorts by sequence, then by descending ID within a tie.
TEST_F(Resources, EqualSequenceNumbersComeOutInDescendingIdOrder)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1, QStringLiteral("R1"));
    addResource(QStringLiteral("R1"));
    addResource(QStringLiteral("R2"));
    addResource(QStringLiteral("R3"), 1, QVariant());
    addResource(QStringLiteral("R0"), 2);
    ASSERT_TRUE(load());
    // R0 has the smallest ID yet comes last, because its sequence number 2 outranks the ID order.
    EXPECT_EQ(column(s.ResourceTable, ResourceColumn::Id), (QStringList{"R3", "R2", "R1", "R0"}));
    // Row keeps each resource's insertion position: R3 was the third row added and R0 the fourth,
    // so the column reads 3, 2, 1, 4 after the sort.
    EXPECT_EQ(column(s.ResourceTable, ResourceColumn::Row), (QStringList{"3", "2", "1", "4"}));
    // WorkerLocateTable is not resorted and keeps the insertion order.
    EXPECT_EQ(column(s.WorkerLocateTable, WorkerLocateColumn::ResourceId),
              (QStringList{"R1", "R2", "R3", "R0"}));
    EXPECT_DOUBLE_EQ(s.ResourceTable.number(0, ResourceColumn::Capacity), 1); // Null capacity
    EXPECT_EQ(s.ResourceCount, 4);
    // ResourceRecords is indexed from 1 and follows the sorted table, so record 1 is R3.
    EXPECT_EQ(s.ResourceRecords[1].ResID, QStringLiteral("R3"));
    EXPECT_EQ(s.ResourcesHaveBottleneck, TruthTrue);
}

// A field is the field whatever its letter case, as the database names it.
TEST_F(Resources, ABottleneckFieldInSmallLettersIsRead)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1, QStringLiteral("R1"));
    addResource(QStringLiteral("R1"));
    // After the rename the column exists only as `bottleneck`, so the load can find it only by a
    // lookup that ignores case.
    db.exec(QStringLiteral("ALTER TABLE Resources RENAME COLUMN Bottleneck TO bottleneck"));
    db.exec(QStringLiteral("UPDATE Resources SET bottleneck = -1"));
    ASSERT_TRUE(load());
    EXPECT_EQ(s.ResourcesHaveBottleneck, TruthTrue);
    EXPECT_EQ(s.ResourceTable.text(0, ResourceColumn::Bottleneck), QStringLiteral("-1"));
}

// A job and task but no Resources rows: the load stops with a single error and collects no input.
TEST_F(Resources, AnEmptyResourceTableGivesOneMessageAndNoInput)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1);
    EXPECT_FALSE(load());
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: Resource information not available")});
    EXPECT_EQ(s.InputCollected, TruthFalse);
    // The default true passed to value() makes the check fail unless the load explicitly hid the
    // wait label.
    EXPECT_EQ(ui.controlVisible.value(QStringLiteral("frmFileInput.lblWait"), true), false);
}

TEST_F(Resources, AFailedResourceBuildFailsTheLoad)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1);
    addResource(QStringLiteral("M1"));
    // With the Calendar table emptied, building the resources fails even though the Resources
    // table itself is valid.
    db.exec(QStringLiteral("DELETE FROM Calendar"));
    EXPECT_FALSE(load());
    EXPECT_EQ(s.InputCollected, TruthFalse);
    // The failure must not be reported as a job-creation failure, so the resource step's own
    // failure ends the load.
    EXPECT_FALSE(ui.messageTexts().contains(QStringLiteral("Failed in job creation")));
}

TEST_F(Resources, ACalendarTimeThatIsNoTimeIsNamedWhenTheLoadFails)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1);
    addResource(QStringLiteral("M1"));
    // Calendar 2's start time reads as a time of day, but its end time "4 pm" does not, and the
    // message must name that row, field and value.
    db.insert(QStringLiteral("Calendar"),
              {QStringLiteral("Cal_Num"), QStringLiteral("Start_day"), QStringLiteral("Start_time"),
               QStringLiteral("End_Day"), QStringLiteral("End_Time")},
              {2, 1, QStringLiteral("08:00:00"), 1, QStringLiteral("4 pm")});
    EXPECT_FALSE(load());
    EXPECT_TRUE(ui.messageTexts().contains(QStringLiteral(
        "\nError in resource calendars\r\nCalendar row 6 (Cal_Num 2), End_Time: \"4 pm\" is no "
        "time of day.\r\nDo not proceed")))
        << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(s.InputCollected, TruthFalse);
}

// The first load has no groups or mapping rows and passes with a warning; the same database then
// gets groups and mapping rows and is loaded again.
TEST_F(Resources, GroupsAndMappingSkipIncompleteRowsAndTheLoadGoesOnWithoutMapping)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1);
    addResource(QStringLiteral("M1"));
    addResource(QStringLiteral("M2"));
    ASSERT_TRUE(load());
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Warning: Resource mapping not available")});
    EXPECT_EQ(s.ResourceGroupTable.rowCount(), 0);

    db.insert(QStringLiteral("Groups"), {QStringLiteral("Group_Description"), QStringLiteral("Group_ID")},
              {QStringLiteral("Mills"), QStringLiteral("G1")});
    // A group row without Group_ID, which the load must skip.
    db.insert(QStringLiteral("Groups"), {QStringLiteral("Group_Description")}, {QStringLiteral("No ID")});
    addMapping(QStringLiteral("M1"), QStringLiteral("G1"), -2);
    // A mapping row without a resource ID, which the load must skip as well.
    addMapping(QVariant(), QStringLiteral("G1"), 5);
    addMapping(QStringLiteral("M2"), QStringLiteral("G1"), 3);
    // The first load's warning is cleared so the second load's messages are checked alone.
    ui.messages.clear();
    ASSERT_TRUE(load());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(column(s.GroupTable, GroupColumn::Id), QStringList{"G1"});
    ASSERT_EQ(s.ResourceGroupTable.rowCount(), 2);
    EXPECT_EQ(s.GroupRecords[1].GroupID, QStringLiteral("G1"));
    // The test does not fix the order of the two mapping rows, so it finds M1's row before
    // checking it.
    const int m1 =
        s.ResourceGroupTable.text(0, ResourceGroupColumn::ResourceId) == QLatin1String("M1") ? 0 : 1;
    EXPECT_EQ(s.ResourceGroupTable.text(m1, ResourceGroupColumn::ResourceId), QStringLiteral("M1"));
    // M1's preference of -2 is stored as 0 in the loaded table.
    EXPECT_DOUBLE_EQ(s.ResourceGroupTable.number(m1, ResourceGroupColumn::Pref), 0); // -2 becomes 0
}

// A resource whose ID is also a group's takes that group's operations (resource before
// group, as designed); the load lists it among its warnings.
TEST_F(Resources, AResourceWithAGroupsIdIsListedAmongTheWarnings)
{
    addJob(QStringLiteral("W1"));
    // The task names MILL, which is both a resource here and a group set up by loadWithGroupMill.
    addTask(QStringLiteral("W1"), 1, QStringLiteral("MILL"));
    addResource(QStringLiteral("MILL"));
    addResource(QStringLiteral("M2"));
    loadWithGroupMill(
        QStringLiteral("Warning: these resources have the ID of a group; an operation that names "
                       "the ID takes the resource alone:\r\nResource MILL (row 1) and group MILL"));
}

// Every warning on resource IDs stands in one message, a list for each kind: here a
// resource row that repeats an earlier row's ID and one with a group's ID.
TEST_F(Resources, ADuplicateResourceRowIsListedAmongTheWarnings)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1, QStringLiteral("M2"));
    addResource(QStringLiteral("MILL"), 1);
    addResource(QStringLiteral("M2"), 2);
    // A second M2 at row 3, with sequence 3 and capacity 4, repeats row 2's ID.
    addResource(QStringLiteral("M2"), 3, 4);
    // The duplicate-ID list comes before the group-ID list, and a blank line separates the two
    // within one message.
    loadWithGroupMill(
        QStringLiteral("Warning: these resources have the ID of an earlier resource; an operation that names "
                       "the ID takes the earlier one:\r\nResource M2 (row 3) has the ID of row 2\r\n\r\n"
                       "Warning: these resources have the ID of a group; an operation that names "
                       "the ID takes the resource alone:\r\nResource MILL (row 1) and group MILL"));
}

// A resource's stored calendar number that names no calendar of the Calendar table is
// named with the row, field and value and what the run makes of it; 0 (always available)
// and the table's own calendars are not.
TEST_F(Resources, ResourceCalendarsThatNameNoCalendarAreNamed)
{
    // Each case holds the stored Calendar value, the text the warning should end with, and the
    // calendar index the record should get; the fixture's Calendar table has only calendar 1.
    const struct
    {
        QVariant stored;
        const char* named; // "" when the value is not named
        int calendar;
    } cases[] = {
        {QVariant(), "no value: always available", 0},
        {QStringLiteral("abc"), "\"abc\": always available", 0},
        {-1, "\"-1\": always available", 0},
        {2, "\"2\": never available", 2},
        {1.5, "\"1.5\": never available", 2},
        {0, "", 0},
        {1, "", 1},
        {QStringLiteral("1"), "", 1},
    };
    // A mapping of M1 to group MILL is added so that no warning other than the calendar warning
    // appears.
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1, QStringLiteral("M1"));
    addGroup(QStringLiteral("MILL"));
    addMapping(QStringLiteral("M1"), QStringLiteral("MILL"), 1);
    for (const auto& c : cases) {
        // Each case starts with a single M1 row, so ResourceRecords[1] is always that resource.
        db.exec(QStringLiteral("DELETE FROM Resources"));
        addResource(QStringLiteral("M1"), 1, 1, c.stored);
        ui.messages.clear();
        // The case's text labels the failure, so a failing case is easy to identify.
        ASSERT_TRUE(load()) << c.named;
        const QString named = QString::fromLatin1(c.named);
        EXPECT_EQ(
            ui.messageTexts(),
            named.isEmpty()
                ? QStringList{}
                : QStringList{QStringLiteral("Warning: these resources' calendar numbers name no calendar "
                                             "of the Calendar table (its calendars are numbered 1 to "
                                             "1):\r\nResource M1 (row 1), Calendar: ") +
                              named});
        // A null value, a non-number or a negative value gives 0 (always available); 2 and 1.5
        // both give 2 with "never available"; 0, 1 and the string "1" pass without a warning.
        EXPECT_EQ(s.ResourceRecords[1].NormalCalIndex, c.calendar) << c.named;
    }
}

// Mapping rows whose resource or group does not exist add no member; the load names them.
TEST_F(Resources, MappingRowsNamingNoResourceOrGroupAreNamed)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1, QStringLiteral("G1"));
    addResource(QStringLiteral("M1"));
    addResource(QStringLiteral("M2"), 2);
    addGroup(QStringLiteral("G1"));
    addMapping(QStringLiteral("M1"), QStringLiteral("G1"), 1);
    // The padded " MX " shows up as MX in the message, so IDs are trimmed before matching and
    // naming.
    addMapping(QStringLiteral(" MX "), QStringLiteral("G1"), 2);
    addMapping(QStringLiteral("M2"), QStringLiteral("GX"), 1);
    addMapping(QStringLiteral("MY"), QStringLiteral("GY"), 1);
    ASSERT_TRUE(load());
    // The rows are named in a different order from the one they were added in, with the reason for
    // each: missing resource, missing group or both.
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral(
                  "Warning: these resource-group mapping rows name a resource or group that does not exist; "
                  "they add no member to any group:\r\nResource MY, group GY: no such resource or group\r\n"
                  "Resource M2, group GX: no such group\r\nResource MX, group G1: no such resource")});
    // The vector holds a count followed by 1-based resource indices, so {1, 1} is one member,
    // resource 1 (M1); the three bad rows add nothing.
    EXPECT_EQ(s.GroupRecords[1].Members, (std::vector<int>{1, 1}));
    EXPECT_EQ(s.InputCollected, TruthTrue);
}

// One damage case: an SQL statement run on the fixture database, and the text the failure message
// should end with.
struct TableDamage
{
    const char* damage;
    const char* named;
};

// Runs AMissingTableOrColumnFailsTheLoadNamingIt once for each TableDamage value.
class ResourceTables : public InputShopTest, public ::testing::WithParamInterface<TableDamage>
{
};

// A table or column the resource read needs fails the load, named in one message.
TEST_P(ResourceTables, AMissingTableOrColumnFailsTheLoadNamingIt)
{
    addJob(QStringLiteral("W1"));
    addTask(QStringLiteral("W1"), 1, QStringLiteral("G1"));
    addResource(QStringLiteral("M1"));
    addMapping(QStringLiteral("M1"), QStringLiteral("G1"), 1);
    // The damage runs after the rows are added, so the data exists and only the schema is wrong.
    db.exec(QString::fromLatin1(GetParam().damage));
    EXPECT_FALSE(load());
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Failed to take input\r\n") +
                                             QString::fromLatin1(GetParam().named)});
    EXPECT_EQ(s.InputCollected, TruthFalse);
}

// Eight cases: each of the three tables is dropped, and the Preference, Group_ID, Seq_Num and
// Calendar columns are each removed.
INSTANTIATE_TEST_SUITE_P(
    Damages, ResourceTables,
    ::testing::Values(
        TableDamage{"DROP TABLE Resource_Group",
                    "The table Resource_Group is missing from the input database."},
        TableDamage{"DROP TABLE Groups", "The table Groups is missing from the input database."},
        TableDamage{"DROP TABLE Resources", "The table Resources is missing from the input database."},
        TableDamage{"ALTER TABLE Resource_Group DROP COLUMN Preference",
                    "The table Resource_Group has no column Preference."},
        TableDamage{"ALTER TABLE Resource_Group DROP COLUMN Group_ID",
                    "The table Resource_Group has no column Group_ID."},
        TableDamage{"ALTER TABLE Groups DROP COLUMN Group_ID", "The table Groups has no column Group_ID."},
        TableDamage{"ALTER TABLE Resources DROP COLUMN Seq_Num",
                    "The table Resources has no column Seq_Num."},
        TableDamage{"ALTER TABLE Resources DROP COLUMN Calendar",
                    "The table Resources has no column Calendar."}));

// Adds one worker exception pattern: a CalExcepWorkers row, a CalExcep_McListWorkers row per
// resource ID and a CalExcep_periodsWorkers row per start/end pair; by default activated is -1.
void addWorkerPattern(TempDatabase& db, const QString& name, const QStringList& resources,
                      const QList<QPair<QString, QString>>& periods, int activated = -1)
{
    db.insert(QStringLiteral("CalExcepWorkers"),
              {QStringLiteral("CalExcep_name"), QStringLiteral("Activated")}, {name, activated});
    for (const QString& r : resources)
        db.insert(QStringLiteral("CalExcep_McListWorkers"),
                  {QStringLiteral("CalExcep_name"), QStringLiteral("MC_ID")}, {name, r});
    for (const auto& p : periods)
        db.insert(QStringLiteral("CalExcep_periodsWorkers"),
                  {QStringLiteral("CalExcep_name"), QStringLiteral("Start_time"), QStringLiteral("End_time")},
                  {name, p.first, p.second});
}

// Every test starts with five resources R1 to R5 (sequence numbers 1 to 5, so the loaded order is
// R1 first) and group G1 holding R1.
class Exceptions : public InputShopTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the database and state exist before rows are added.
        InputShopTest::SetUp();
        addJob(QStringLiteral("W1"));
        addTask(QStringLiteral("W1"), 1);
        for (int r = 1; r <= 5; ++r)
            addResource(QStringLiteral("R%1").arg(r), r);
        addGroup(QStringLiteral("G1"));
        addMapping(QStringLiteral("R1"), QStringLiteral("G1"), 1);
    }
    // Pattern 0 is the shop pattern; its resource list starts with a count, then the 1-based
    // indices of the resources no worker pattern claims.
    std::vector<int> pool() const { return s.ExceptionPatterns[0].PatternResources; }
    // Adds one shop-level exception period whose On_or_off value is given by `on`.
    void addShopPeriod(const QString& start, const QString& end, int on)
    {
        db.insert(QStringLiteral("CalExcep_periodsShop"),
                  {QStringLiteral("Start_time"), QStringLiteral("End_time"), QStringLiteral("On_or_off")},
                  {start, end, on});
    }
};

// One start/end pair that most worker pattern tests use as their only period.
const QPair<QString, QString> Week{"2027-01-11 00:00:00", "2027-01-15 23:59:00"};

TEST_F(Exceptions, NoRowsGiveTheShopPatternAloneWithEveryResource)
{
    ASSERT_TRUE(load());
    ASSERT_EQ(s.ExceptionPatterns.size(), 1u);
    EXPECT_EQ(s.ExceptionPatterns[0].PatternName, QStringLiteral("Pattern 0"));
    EXPECT_EQ(s.ExceptionPatterns[0].periodCount(), 0);
    // With no worker patterns the pool holds all five resources: count 5, then indices 1 to 5.
    EXPECT_EQ(pool(), (std::vector<int>{5, 1, 2, 3, 4, 5}));
    // ExceptionPatternCount counts worker patterns only, so the shop pattern alone leaves it at 0.
    EXPECT_EQ(s.ExceptionPatternCount, 0);
}

TEST_F(Exceptions, WorkerPatternsLoadByNameAndThePoolHoldsTheOthers)
{
    // A zero-length off period; the later row below is an on period (-1) that starts earlier.
    addShopPeriod(QStringLiteral("2027-02-15 00:00:00"), QStringLiteral("2027-02-15 00:00:00"), 0);
    addShopPeriod(QStringLiteral("2027-01-23 07:00:00"), QStringLiteral("2027-01-23 15:00:00"), -1);
    addWorkerPattern(db, QStringLiteral("B"), {"R4", "R2"}, {Week});
    addWorkerPattern(db, QStringLiteral("A"), {"R2", "XX"}, {Week});
    // C uses the default activated value, yet with no periods it loads as not activated and raises
    // a warning.
    addWorkerPattern(db, QStringLiteral("C"), {"R5"}, {}); // no periods: kept, not activated
    ASSERT_TRUE(load());
    EXPECT_EQ(
        ui.messageTexts(),
        QStringList{QStringLiteral("Warning for calendar exception C\r\nNo exception intervals specified")});
    ASSERT_EQ(s.ExceptionPatternCount, 3);
    // A is added after B but is pattern 1, so patterns are ordered by name: A, B, C.
    const ExceptionPatternRecord& a = s.ExceptionPatterns[1];
    EXPECT_EQ(a.PatternName, QStringLiteral("A"));
    EXPECT_EQ(a.Activated, TruthTrue);
    EXPECT_EQ(a.PatternResources, (std::vector<int>{1, 2})); // XX names no resource
    EXPECT_EQ(a.PatternResourceIDs, (QStringList{QString(), "R2"}));
    EXPECT_EQ(s.ExceptionPatterns[3].Activated, TruthFalse);
    EXPECT_EQ(s.ExceptionPatterns[0].periodCount(), 2);
    EXPECT_EQ(s.ExceptionPatterns[0].PeriodOnOff[1], 1); // ordered by start: the Saturday first
    // R2, R4 and R5 belong to worker patterns (including inactive C), leaving R1 and R3: count 2,
    // then 1 and 3.
    EXPECT_EQ(pool(), (std::vector<int>{2, 1, 3}));
}

TEST_F(Exceptions, ABadWorkerPeriodDropsEveryWorkerPatternButKeepsTheShop)
{
    // The shop row ends one minute before it starts, which is refused.
    addShopPeriod(QStringLiteral("2027-02-15 08:00:00"), QStringLiteral("2027-02-15 07:59:00"), 0);
    addWorkerPattern(db, QStringLiteral("A"), {"R1"}, {Week});
    addWorkerPattern(db, QStringLiteral("B"), {"R2"}, {Week});
    // C's only period has an unreadable start and an empty end.
    addWorkerPattern(db, QStringLiteral("C"), {"R3"}, {{"someday", ""}});
    ASSERT_TRUE(load());
    EXPECT_EQ(ui.messageTexts().size(), 2);
    // Each message names the refused row and what its refusal drops.
    EXPECT_TRUE(
        ui.messageTexts()[0].startsWith(QStringLiteral("Error in shop level exception periods:\r\n")));
    EXPECT_TRUE(ui.messageTexts()[0].endsWith(QStringLiteral(
        "\r\nRow 1 of CalExcep_periodsShop (in start order); no shop exception period is applied.")));
    EXPECT_EQ(ui.messageTexts()[1],
              QStringLiteral(
                  "Error in exception periods for C:\r\nImproper date in someday or \r\nRow 1 of the periods "
                  "of C (in start order); no worker exception pattern is applied."));
    // One bad worker period drops the valid A and B as well, leaving only the shop pattern, which
    // has no periods because its one row was refused.
    EXPECT_EQ(s.ExceptionPatterns.size(), 1u);
    EXPECT_EQ(s.ExceptionPatterns[0].periodCount(), 0);
    // With no worker patterns left, the pool's count is back to all five resources.
    EXPECT_EQ(pool().front(), 5);
}

TEST_F(Exceptions, ABadShopRowIsNamedWithWhatItDrops)
{
    addShopPeriod(QStringLiteral("2027-02-01 08:00:00"), QStringLiteral("2027-02-01 16:00:00"), 0);
    // Only the middle row ends before it starts, yet rows 1 and 3, which are valid, are dropped
    // too.
    addShopPeriod(QStringLiteral("2027-02-08 08:00:00"), QStringLiteral("2027-02-08 07:00:00"), 0);
    addShopPeriod(QStringLiteral("2027-02-15 08:00:00"), QStringLiteral("2027-02-15 16:00:00"), 0);
    ASSERT_TRUE(load());
    ASSERT_EQ(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.lastMessage().startsWith(QStringLiteral("Error in shop level exception periods:\r\n")));
    EXPECT_TRUE(ui.lastMessage().endsWith(QStringLiteral(
        "\r\nRow 2 of CalExcep_periodsShop (in start order); no shop exception period is applied.")));
    EXPECT_EQ(s.ExceptionPatterns[0].periodCount(), 0);
}

TEST_F(Exceptions, PatternsFollowTheirResourcesWhenTheTableIsResorted)
{
    addWorkerPattern(db, QStringLiteral("A"), {"R2"}, {Week});
    ASSERT_TRUE(load());
    // Right after load, R2 is at index 2, since the sequence order puts it in table row 1 and
    // indices are row + 1.
    const int before = s.ExceptionPatterns[1].PatternResources[1];
    EXPECT_EQ(s.ResourceTable.text(before - 1, ResourceColumn::Id), QStringLiteral("R2"));
    // A descending ID sort puts R5 first, moving R2 to row 3, which is index 4.
    s.ResourceTable.sort({{ResourceColumn::Id, GridTable::Order::Descending, GridTable::Compare::Text}});
    // Indices are not updated by the sort itself; this call maps the patterns to the new rows by
    // resource ID.
    ResolvePatternResources(s);
    const int after = s.ExceptionPatterns[1].PatternResources[1];
    EXPECT_EQ(s.ResourceTable.text(after - 1, ResourceColumn::Id), QStringLiteral("R2"));
    EXPECT_NE(after, before);
    // The pool now leaves out index 4, which is R2's new place, and holds the other four.
    EXPECT_EQ(pool(), (std::vector<int>{4, 1, 2, 3, 5}));
}

TEST_F(Exceptions, AQuoteInAPatternNameIsJustText)
{
    // The apostrophe must reach the queries as plain text, so the pattern still gets its one
    // resource and its period.
    addWorkerPattern(db, QStringLiteral("O'Neil vacation"), {"R1"}, {Week});
    ASSERT_TRUE(load());
    ASSERT_EQ(s.ExceptionPatternCount, 1);
    EXPECT_EQ(s.ExceptionPatterns[1].periodCount(), 1);
}

} // namespace
