/*
 * Runs BuildResourceAndGroupRecords on shops made with the ShopFixture helpers and checks what it
 * leaves in the ProgramState. addResource adds resource rows, addGroup adds group rows and map
 * adds resource-to-group rows, and each test then builds with the fixture's start. Records are
 * read from index 1 on, and a failed build leaves only element 0 of ResourceRecords. A group's
 * Members list begins with its member count, followed by the resource indices in order.
 */
#include "model/ResourceBuild.h"
#include "ModelFixtures.h"

using ResourceBuild = ShopFixture;

TEST_F(ResourceBuild, CapacityAndCalendarRules)
{
    struct Case
    {
        const char* name;
        QVariant cal, capacity, trialCal, trialCap;
        float expectedCapacity;
        int expectedCal, expectedNormalCal;
    };
    // In these cases the capacity is the larger of Capacity and Trial Cap. among the values given,
    // with a Capacity of 0 counting as none and 1 used when neither is left, so 0 with a trial of
    // 0.5 gives 0.5; a Trial Cal. of 0 or of the never-available 3 replaces CalIndex but not
    // NormalCalIndex, while a blank or -1 trial is ignored.
    const std::vector<Case> cases = {
        {"both capacities empty", 1, QVariant(), QVariant(), QVariant(), 1.0f, 1, 1},
        {"trial capacity larger", 1, 2, QVariant(), 3, 3.0f, 1, 1},
        {"trial capacity smaller", 1, 3, QVariant(), 2, 3.0f, 1, 1},
        {"capacity 0 keeps 1", 1, 0, QVariant(), QVariant(), 1.0f, 1, 1},
        {"trial above a capacity of 0", 1, 0, QVariant(), 0.5, 0.5f, 1, 1},
        {"capacity text", 1, QStringLiteral("2.5 units"), QVariant(), QVariant(), 2.5f, 1, 1},
        {"trial calendar 0: always available", 2, 1, 0, QVariant(), 1.0f, 0, 2},
        {"trial calendar blank", 2, 1, QStringLiteral("  "), QVariant(), 1.0f, 2, 2},
        {"trial calendar -1", 2, 1, -1, QVariant(), 1.0f, 2, 2},
        {"trial never available", 1, 1, 3, QVariant(), 1.0f, 3, 1},
        {"no calendar", QVariant(), 1, QVariant(), QVariant(), 1.0f, 0, 0},
    };
    for (const Case& c : cases)
        addResource(QString::fromLatin1(c.name), c.cal, c.capacity, c.trialCal, c.trialCap);
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));
    ASSERT_EQ(s.ResourceCount, int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Resource records start at index 1, so case i is record i + 1.
        const ResourceRecord& r = s.ResourceRecords[i + 1];
        EXPECT_EQ(r.Capacity, cases[i].expectedCapacity) << cases[i].name;
        EXPECT_EQ(r.CalIndex, cases[i].expectedCal) << cases[i].name;
        EXPECT_EQ(r.NormalCalIndex, cases[i].expectedNormalCal) << cases[i].name;
        EXPECT_EQ(r.TimeFactor, 1.0f);
        EXPECT_EQ(r.taskCount(), 0);
        EXPECT_EQ(r.offPeriodCount(), 0);
    }
    EXPECT_EQ(s.ResourceRecords[1].ResName, QStringLiteral("Res both capacities empty"));
    EXPECT_EQ(s.ResourceRecords[4].SeqNum, 4);
    EXPECT_EQ(s.ResourceRowCount, int(cases.size()));
    // The fixture's Calendar table gives two weekly calendars, so the never-available calendar is
    // numbered 3, one past them.
    EXPECT_EQ(s.WeeklyCalendarCount, 2);
    EXPECT_EQ(s.NeverAvailableCalendar, 3);
}

TEST_F(ResourceBuild, AvailabilityIsSecondsAfterTheStartAndNeverNegative)
{
    // AvailTime counts seconds from start, and the first date lies 26 hours after it; a date
    // before start gives 0 rather than a negative count, and text that is no date also gives 0.
    addResource(QStringLiteral("later"), 1, 1, QVariant(), QVariant(), QStringLiteral("03/05/24 10:00 AM"));
    addResource(QStringLiteral("earlier"), 1, 1, QVariant(), QVariant(), QStringLiteral("03/01/24 10:00 AM"));
    addResource(QStringLiteral("no date"), 1, 1, QVariant(), QVariant(), QStringLiteral("soon"));
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));
    EXPECT_EQ(s.ResourceRecords[1].AvailTime, 26 * 3600);
    EXPECT_EQ(s.ResourceRecords[2].AvailTime, 0);
    EXPECT_EQ(s.ResourceRecords[3].AvailTime, 0);
}

TEST_F(ResourceBuild, GroupsListMembersByPreferenceOnceEach)
{
    for (const char* id : {"M1", "M2", "M3", "M4"})
        addResource(QString::fromLatin1(id));
    addGroup(QStringLiteral("G1"));
    addGroup(QStringLiteral("G2"));
    addGroup(QStringLiteral("G3"));
    // G1 lists members by falling preference, 5 before 1, with M2 ahead of M3 at the tie, hence
    // {3, 2, 3, 1}: the count 3, then M2, M3 and M1.
    map(QStringLiteral("M1"), QStringLiteral("G1"), 1);
    map(QStringLiteral("M2"), QStringLiteral("G1"), 5);
    map(QStringLiteral("M3"), QStringLiteral("G1"), 5);
    map(QStringLiteral(" M4 "), QStringLiteral("G2 "), QVariant()); // padded IDs, empty Pref.
    map(QStringLiteral("M1"), QStringLiteral("G2"), 0);             // preference 0: no member
    map(QStringLiteral("M9"), QStringLiteral("G2"), 3);             // unknown resource
    map(QStringLiteral("m2"), QStringLiteral("G2"), 3);             // case counts
    // In G3, M2 at 7 ranks above M3 at 4, and its second row at 2 adds nothing, which gives {2, 2,
    // 3}.
    map(QStringLiteral("M2"), QStringLiteral("G3"), 2);
    map(QStringLiteral("M2"), QStringLiteral("G3"), 7); // listed twice: once, first place
    map(QStringLiteral("M3"), QStringLiteral("G3"), 4);
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));
    ASSERT_EQ(s.GroupCount, 3);
    EXPECT_EQ(s.GroupRecords[1].GroupID, QStringLiteral("G1"));
    EXPECT_EQ(s.GroupRecords[1].GroupDesc, QStringLiteral("Group G1"));
    EXPECT_EQ(s.GroupRecords[1].Members, (std::vector<int>{3, 2, 3, 1}));
    EXPECT_EQ(s.GroupRecords[2].Members, (std::vector<int>{1, 4}));
    EXPECT_EQ(s.GroupRecords[3].Members, (std::vector<int>{2, 2, 3}));

    // The mapping table is left resolved: numbered, trimmed, ordered, with default Pref.
    const GridTable& m = s.ResourceGroupTable;
    EXPECT_EQ(m.text(0, ResourceGroupColumn::GroupId), QStringLiteral("G1"));
    // Rows of the mapping table are reordered like the members, so G1's first row now names M2.
    EXPECT_EQ(m.number(0, ResourceGroupColumn::ResIndex), 2); // M2 first
    for (int row = 0; row < m.rowCount(); ++row) {
        if (m.text(row, ResourceGroupColumn::ResourceId) == QStringLiteral("M4")) {
            EXPECT_EQ(m.text(row, ResourceGroupColumn::GroupId), QStringLiteral("G2"));
            EXPECT_EQ(m.number(row, ResourceGroupColumn::Pref), 1);
            EXPECT_EQ(m.number(row, ResourceGroupColumn::GroupIndex), 2);
        }
    }
    for (int row = 0; row < m.rowCount(); ++row) {
        if (m.text(row, ResourceGroupColumn::ResourceId) == QStringLiteral("M9")) {
            // An unknown resource stays in the table with ResIndex 0.
            EXPECT_EQ(m.number(row, ResourceGroupColumn::ResIndex), 0);
        }
    }
}

// The refusal of a calendar number: calendars go by their place, 1 to 2 in this shop.
QString calendarRefusal(const QString& cal)
{
    // M9 is always added as the second resource, after M1, so the message names row 2; the range 1
    // to 2 and never-available 3 match the fixture's two calendars.
    return cal + QStringLiteral(
                     " of resource M9 (row 2) names no calendar: calendars are numbered by their place "
                     "among the Cal_Num values of the Calendar table, 1 to 2 here (0 is always available, 3 "
                     "never available).");
}

TEST_F(ResourceBuild, FailuresLeaveNoRecords)
{
    struct Case
    {
        const char* name;
        std::function<void(Shop&)> spoil;
        QStringList messages;
    };
    const std::vector<Case> cases = {
        {"empty Calendar table",
         [](Shop& f) { f.calendarTable.clear(); },
         {QStringLiteral("Error in resource info")}},
        {"Cal # beyond the calendars",
         [](Shop& f) { f.addResource(QStringLiteral("M9"), 7); },
         {calendarRefusal(QStringLiteral("Cal # 7")), QStringLiteral("Error in resource info")}},
        {"Trial Cal. beyond the calendars",
         [](Shop& f) { f.addResource(QStringLiteral("M9"), 1, 1, 4); },
         {calendarRefusal(QStringLiteral("Trial Cal. 4")), QStringLiteral("Error in resource info")}},
        {"Cal # beyond an Integer",
         [](Shop& f) { f.addResource(QStringLiteral("M9"), 1e18); },
         {calendarRefusal(QStringLiteral("Cal # 1000000000000000000")),
          QStringLiteral("Error in resource info")}},
        {"Cal # of the table's own numbering (calendars 10 and 20 are 1 and 2)",
         [](Shop& f) {
             // Multiplying every Cal_Num by 10 makes the table's numbers 10 and 20, but calendars
             // still go by their place, so Cal # 20 is refused.
             for (CalendarShiftRow& row : f.calendarTable)
                 row.CalNum *= 10;
             f.addResource(QStringLiteral("M9"), 20);
         },
         {calendarRefusal(QStringLiteral("Cal # 20")), QStringLiteral("Error in resource info")}},
        {"Seq # beyond an Integer",
         [](Shop& f) { f.s.ResourceTable.setValue(f.addResource(QStringLiteral("M9")) - 1, 9, 1e18); },
         {QStringLiteral("Resource M9 (row 2), Seq #: \"1e+18\" is not a whole number from 1 to 32767."),
          QStringLiteral("Error in resource info")}},
        {"Capacity beyond a Single",
         [](Shop& f) { f.addResource(QStringLiteral("M9"), 1, 1e39); },
         {QStringLiteral("Resource M9 (row 2), Capacity: \"1e+39\" is too large for a capacity."),
          QStringLiteral("Error in resource info")}},
    };
    // Each case gets a fresh shop whose first build succeeds, so the checks below show that a
    // failed build clears what an earlier build left: only element 0 of ResourceRecords remains,
    // and the resource table is emptied to 0 rows while keeping its 13 columns.
    for (const Case& c : cases) {
        Shop f;
        f.addResource(QStringLiteral("M1"));
        ASSERT_TRUE(BuildResourceAndGroupRecords(f.s, f.start));
        ASSERT_EQ(f.s.ResourceCount, 1);
        c.spoil(f);
        EXPECT_FALSE(BuildResourceAndGroupRecords(f.s, f.start)) << c.name;
        EXPECT_EQ(f.ui.messageTexts(), c.messages) << c.name;
        EXPECT_EQ(f.s.ResourceCount, 0) << c.name;
        EXPECT_EQ(f.s.ResourceRecords.size(), 1u) << c.name;
        EXPECT_EQ(f.s.ResourceTable.rowCount(), 0) << c.name;
        EXPECT_EQ(f.s.ResourceTable.columnCount(), 13) << c.name;
    }
}

TEST_F(ResourceBuild, WithoutAStartNothingIsBuilt)
{
    addResource(QStringLiteral("M1"));
    EXPECT_FALSE(BuildResourceAndGroupRecords(s, std::nullopt));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in resource info"));
    // The failed build leaves the resource table empty, as the failure cases also check, so M1 is
    // added again and the count comes out as 1.
    addResource(QStringLiteral("M1"));
    EXPECT_TRUE(BuildResourceAndGroupRecords(s, std::optional<DateSerial>(start)));
    EXPECT_EQ(s.ResourceCount, 1);
}

// Resources and groups that share an ID: the mapping names the first row of that ID.
TEST_F(ResourceBuild, AnIdOfTwoRowsMapsToTheFirst)
{
    // Resource rows 1 and 3 share M1, rows 2 and 4 share M2, and group rows 1 and 3 share G1.
    for (const char* id : {"M1", "M2", "M1", "M2"})
        addResource(QString::fromLatin1(id));
    for (const char* id : {"G1", "G2", "G1"})
        addGroup(QString::fromLatin1(id));
    map(QStringLiteral("M2"), QStringLiteral("G1"));
    map(QStringLiteral("M1"), QStringLiteral("G1"));
    map(QStringLiteral("M1"), QStringLiteral("G2"));
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));
    // Both G1 mappings land on group 1 and name resources 1 and 2; group 3, the second G1 row,
    // gets no members and reads {0}.
    EXPECT_EQ(s.GroupRecords[1].Members, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(s.GroupRecords[2].Members, (std::vector<int>{1, 1}));
    EXPECT_EQ(s.GroupRecords[3].Members, std::vector<int>{0});
}
