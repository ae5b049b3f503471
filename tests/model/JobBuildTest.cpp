/*
 * Exercises the job build: FillJobStructures reads the shop's work-order and operation tables into
 * JobRecords and OperationRecords indexed from 1, with times in seconds from the schedule start.
 * It either succeeds, perhaps with one warning, or stops with one error message. Tests write rows
 * through the fixture helpers addJob, addResource, addGroup and map, and run
 * BuildResourceAndGroupRecords first when requirement texts must resolve. They then check the
 * records, the Locate and start-date tables and the ui messages. Some tests go on to
 * CountOperations, OrderJobsByDueDate or InitMachineArray, or build a second time to check what
 * carries over from the previous run.
 */
#include "model/JobBuild.h"
#include "ModelFixtures.h"
#include "common/Values.h"
#include "model/ResourceBuild.h"

using JobBuild = ShopFixture;

// A large quantity is carried in units: 25000 pieces give unit size 2.5 and 10000 units, so Qty is
// 25000 / 2.5 = 10000 while QtyOrdered keeps 25000. A fractional quantity rounds up, so 3.5 gives
// 4 units. A quantity under one is raised to Qty 1 with one unit.
TEST_F(JobBuild, QuantitiesAndUnits)
{
    // The fields in order are the Qty cell, then the expected Qty, QtyOrdered, UnitSize and
    // QtyUnits.
    struct Case
    {
        QVariant qty;
        float expectedQty, ordered, unitSize;
        int units;
    };
    const std::vector<Case> cases = {
        {25000, 10000, 25000, 2.5f, 10000},
        {2.5, 2.5f, 2.5f, 1, 2},
        {3.5, 3.5f, 3.5f, 1, 4},
        {0.3, 1, 0.3f, 1, 1}, // a fraction of an item is still one unit
        {QStringLiteral(" 12 "), 12, 12, 1, 12},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        addJob(QStringLiteral("W%1").arg(i), cases[i].qty);
    // Neither the zero-quantity row nor the unselected row becomes a job, so JobCount equals the
    // five cases.
    addJob(QStringLiteral("zero"), 0); // selected, but nothing to make
    s.JobTable.setValue(addJob(QStringLiteral("unselected"), 5), JobColumn::Select, 0);

    ASSERT_TRUE(FillJobStructures(s));
    ASSERT_EQ(s.JobCount, int(cases.size()));
    EXPECT_EQ(s.BaseJobCount, s.JobCount);
    // BaseJobOrder has one entry per job plus one, which matches records indexed from 1.
    EXPECT_EQ(s.BaseJobOrder.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Case i is record i + 1, and RowIndex counts table rows from 1 in the same way.
        const JobRecord& j = s.JobRecords[i + 1];
        EXPECT_EQ(j.Qty, cases[i].expectedQty) << i;
        EXPECT_EQ(j.QtyOrdered, cases[i].ordered) << i;
        EXPECT_EQ(j.UnitSize, cases[i].unitSize) << i;
        EXPECT_EQ(j.QtyUnits, cases[i].units) << i;
        EXPECT_EQ(j.RowIndex, int(i) + 1);
        // With no release date, ReleaseTime is 1 second. With no predecessors, the list is {0},
        // the same form as an empty OpList.
        EXPECT_EQ(j.ReleaseTime, 1);
        EXPECT_EQ(j.PredecessorJobs, std::vector<int>{0});
    }
    // The customer, revenue and priority come from the row that addJob writes, not from the case.
    EXPECT_EQ(s.JobRecords[1].CustomerName, QStringLiteral("Customer"));
    EXPECT_EQ(s.JobRecords[1].Revenue, 100.0f);
    EXPECT_EQ(s.JobRecords[1].Priority, 1);
}

// With leveling on, a work order is taken by its DemandRate, not its Qty. The row with rate 5 and
// Qty 0 becomes the one job, with zero units and zero ordered. The row with Qty 8 and no rate is
// left out.
TEST_F(JobBuild, LevelingTakesJobsByDemandRate)
{
    const int row = addJob(QStringLiteral("rate"), 0);
    s.JobTable.setValue(row, JobColumn::DemandRate, 5);
    addJob(QStringLiteral("no rate"), 8);
    s.ProductionLevelingOn = TruthTrue;
    ASSERT_TRUE(FillJobStructures(s));
    ASSERT_EQ(s.JobCount, 1);
    const JobRecord& j = s.JobRecords[1];
    EXPECT_EQ(j.JobID, QStringLiteral("rate"));
    EXPECT_EQ(j.Qty, 0.0f);
    EXPECT_EQ(j.DemandRate, 5.0f);
    EXPECT_EQ(j.QtyUnits, 0);
    EXPECT_EQ(j.QtyOrdered, 0.0f);
}

TEST_F(JobBuild, ReleaseAndDueTimes)
{
    // addJob takes the due date as its fourth argument and the release date as its fifth, as the
    // expected times show.
    addJob(QStringLiteral("due late"), 1, {Op{}}, dateAfter(400));
    addJob(QStringLiteral("released before"), 1, {Op{}}, QVariant(), dateAfter(-2));
    addJob(QStringLiteral("released later"), 1, {Op{}}, dateAfter(10.25), dateAfter(3));
    ASSERT_TRUE(FillJobStructures(s));
    // ReleaseInput keeps the release as given, or 0 when there is none. Given only a 400-day due
    // date, the build still sets a release time of 40 days.
    EXPECT_EQ(s.JobRecords[1].ReleaseInput, 0);
    EXPECT_EQ(s.JobRecords[1].ReleaseTime, 40 * 86400);
    EXPECT_DOUBLE_EQ(s.JobRecords[1].DueTime, 400 * 86400.0);
    // A release 2 days before the start keeps -172800 in ReleaseInput, while the working
    // ReleaseTime is raised to 1 second.
    EXPECT_EQ(s.JobRecords[2].ReleaseInput, -2 * 86400);
    EXPECT_EQ(s.JobRecords[2].ReleaseTime, 1);
    EXPECT_EQ(s.JobRecords[3].ReleaseTime, 3 * 86400);
    EXPECT_DOUBLE_EQ(s.JobRecords[3].DueTime, 10.25 * 86400);
}

// A row the build cannot take stops it with one message naming the cell as every message
// names it (the work order by its ID, the operation by its Task_Num, the field by its
// table's name) and what the value must be.
TEST_F(JobBuild, RefusedRowsStopTheBuildWithTheirMessage)
{
    // Each case writes its rows into a fresh Shop through add, and gives the reason expected after
    // the fixed headline.
    struct Case
    {
        const char* name;
        std::function<void(Shop&)> add;
        QString why;
    };
    const std::vector<Case> cases = {
        {"due date a century away",
         [](Shop& f) { f.addJob(QStringLiteral("W1"), 1, {Shop::Op{}}, f.dateAfter(36500)); },
         QStringLiteral("The release or due date of work order W1 lies too far from the schedule start")},
        {"release a century away",
         [](Shop& f) { f.addJob(QStringLiteral("W2"), 1, {Shop::Op{}}, QVariant(), f.dateAfter(36500)); },
         QStringLiteral("The release or due date of work order W2 lies too far from the schedule start")},
        {"negative cycle time",
         [](Shop& f) {
             // Fields left alone keep their defaults, so only the cycle time is wrong here and the
             // operation is named by its default Task_Num, 10.
             Shop::Op op;
             op.cycle = -2;
             f.addJob(QStringLiteral("W3"), 1, {op});
         },
         QStringLiteral("Work order W3, operation 10, CycleTime: \"-2\" is negative.")},
        {"negative setup quantity",
         [](Shop& f) {
             Shop::Op op;
             op.qtyForSetup = -1;
             f.addJob(QStringLiteral("W4"), 1, {op});
         },
         QStringLiteral("Work order W4, operation 10, QtyForSetup: \"-1\" is negative.")},
        {"Null task number",
         [](Shop& f) {
             // With no Task_Num, the operation is named by its row in the operation table, counted
             // from 1.
             Shop::Op op;
             op.taskNum = QVariant();
             f.addJob(QStringLiteral("W5"), 1, {op});
         },
         QStringLiteral("Work order W5, operation row 1, Task_Num: no value.")},
        {"same-resource text",
         [](Shop& f) {
             Shop::Op op;
             op.sameResource = QStringLiteral("maybe");
             f.addJob(QStringLiteral("W6"), 1, {op});
         },
         QStringLiteral("Work order W6, operation 10, SameResource: \"maybe\" is neither yes nor no.")},
        {"Null priority",
         [](Shop& f) {
             // setValue on the row that addJob returns overwrites one cell after the whole row has
             // been written.
             f.s.JobTable.setValue(f.addJob(QStringLiteral("W7"), 1), JobColumn::Priority, QVariant());
         },
         QStringLiteral("Work order W7, Priority: no value.")},
        {"Null quantity", [](Shop& f) { f.addJob(QStringLiteral("W8"), QVariant()); },
         QStringLiteral("Work order W8, Qty: no value.")},
        {"priority beyond an Integer",
         [](Shop& f) {
             // Priority and Penalty must fit a 16-bit signed whole number, and 40000 does not.
             f.s.JobTable.setValue(f.addJob(QStringLiteral("W9"), 1), JobColumn::Priority, 40000);
         },
         QStringLiteral("Work order W9, Priority: \"40000\" is not a whole number from -32768 to 32767.")},
        {"row index beyond an Integer (32,768 work orders)",
         [](Shop& f) {
             f.s.JobTable.setValue(f.addJob(QStringLiteral("W10"), 1), JobColumn::RowIndex, 32768);
         },
         QStringLiteral(
             "Work order W10, Row Index: \"32768\" is beyond 32767: a schedule holds at most 32767 "
             "work orders.")},
        {"cycle time beyond a Long of seconds",
         [](Shop& f) {
             Shop::Op op;
             // The cell value alone, before any quantity multiplies it, gives seconds beyond a
             // 32-bit signed number.
             op.cycle = 1e12;
             f.addJob(QStringLiteral("W11"), 1, {op});
         },
         QStringLiteral(
             "Work order W11, operation 10, CycleTime: \"1000000000000\" gives a whole number beyond "
             "-2147483648 to 2147483647.")},
        // A cycle time that fits for one piece but not for the work order's quantity: the
        // quantity is named, with the operation it overflows.
        {"quantity beyond what a unit's cycle time can hold",
         [](Shop& f) {
             // The first operation has setup only, so the overflowing operation is the second one,
             // Task_Num 20, and the message names that one.
             Shop::Op none;
             none.cycle = 0;
             none.setup = 1;
             Shop::Op op;
             op.taskNum = 20;
             op.cycle = 0.48;
             // W15 is the second work order, and the message still names it by its ID.
             f.addJob(QStringLiteral("ok"), 2);
             f.addJob(QStringLiteral("W15"), 1e18, {none, op});
         },
         QStringLiteral("Work order W15, Qty: \"1e+18\" is too large for operation 20: its CycleTime "
                        "\"0.48\" times the quantity goes beyond 2147483647 seconds.")},
        {"quantity beyond what the run time can hold",
         [](Shop& f) {
             Shop::Op op;
             // Worked: 4000 minutes is 240000 s per piece, and 240000 × 10000 = 2.4e9, which
             // passes 2147483647 even though the cycle time alone fits.
             op.cycle = 4000;
             f.addJob(QStringLiteral("W16"), 10000, {op});
         },
         QStringLiteral("Work order W16, Qty: \"10000\" is too large for operation 10: its CycleTime "
                        "\"4000\" times the quantity goes beyond 2147483647 seconds.")},
        // An operation is named by its Task_Num, the number as it stands when it does not
        // fit, by its row when there is no number to name it by.
        {"task number beyond a Long",
         [](Shop& f) {
             Shop::Op op;
             // A Task_Num too large for a Long is refused, and the operation is named by the
             // number as written, 1e+18.
             op.taskNum = 1e18;
             f.addJob(QStringLiteral("W17"), 1, {op});
         },
         QStringLiteral("Work order W17, operation 1e+18, Task_Num: \"1e+18\" gives a whole number beyond "
                        "-2147483648 to 2147483647.")},
        {"blank task number",
         [](Shop& f) {
             Shop::Op op;
             op.taskNum = QStringLiteral(" ");
             // The blank Task_Num leaves nothing to name the operation by, so the message uses its
             // table row. Row 1 is the ok job's one operation, and rows 2 and 3 belong to W18.
             op.cycle = -1;
             f.addJob(QStringLiteral("ok"), 1);
             f.addJob(QStringLiteral("W18"), 1, {Shop::Op{}, op});
         },
         QStringLiteral("Work order W18, operation row 3, CycleTime: \"-1\" is negative.")},
        {"batch size beyond a Long",
         [](Shop& f) {
             Shop::Op op;
             op.taskNum = 30;
             // 1e10 is past 2147483647, so the batch size is refused as it stands.
             op.batchSize = 1e10;
             f.addJob(QStringLiteral("W19"), 1, {op});
         },
         QStringLiteral(
             "Work order W19, operation 30, BatchSize: \"10000000000\" gives a whole number beyond "
             "-2147483648 to 2147483647.")},
        {"Null demand while leveling",
         [](Shop& f) {
             f.s.ProductionLevelingOn = TruthTrue;
             // With leveling on, the demand cell is required, and an empty one stops the build.
             f.s.JobTable.setValue(f.addJob(QStringLiteral("W20"), 0), JobColumn::DemandRate, QVariant());
         },
         QStringLiteral("Work order W20, Demand: no value.")},
        // A work order without an ID is named by its row of the work-order table.
        {"blank Work Order ID",
         [](Shop& f) {
             f.addJob(QStringLiteral("ok"), 1);
             // The blank ID " " leaves only the row to name the work order by: row 2, counted from
             // 1, since "ok" fills row 1.
             const int row = f.addJob(QStringLiteral(" "), 1);
             f.s.JobTable.setValue(row, JobColumn::Penalty, 70000);
         },
         QStringLiteral("Work order row 2, Penalty: \"70000\" is not a whole number from -32768 to 32767.")},
        {"operation of a work order with a blank ID",
         [](Shop& f) {
             Shop::Op op;
             op.cycle = -2;
             // An empty ID is also named by its row, in an operation's message as well.
             f.addJob(QStringLiteral(""), 1, {op});
         },
         QStringLiteral("Work order row 1, operation 10, CycleTime: \"-2\" is negative.")},
        {"empty quantity text", [](Shop& f) { f.addJob(QStringLiteral("W13"), QStringLiteral("")); },
         QStringLiteral("Work order W13, Qty: \"\" is not a number.")},
        {"no Work Order ID",
         [](Shop& f) {
             // Clearing the ID cell leaves no value at all, so the work order is named by its row
             // and the reason is that Job_ID has no value.
             f.s.JobTable.setValue(f.addJob(QStringLiteral("W14"), 1), JobColumn::Id, QVariant());
         },
         QStringLiteral("Work order row 1, Job_ID: no value.")},
    };
    for (const Case& c : cases) {
        // A fresh Shop per case keeps each build to its own rows and messages, so exactly one
        // message is compared.
        Shop f;
        c.add(f);
        EXPECT_FALSE(FillJobStructures(f.s)) << c.name;
        // Each refusal arrives as one message: the fixed headline, CRLF, then the reason.
        EXPECT_EQ(f.ui.messageTexts(),
                  QStringList{QStringLiteral("Error in filling job structures\r\n") + c.why})
            << c.name;
    }
}

// Setup and cycle cells are read in minutes and stored as whole seconds.
TEST_F(JobBuild, OperationTimesInSeconds)
{
    Op a; // 60 s units: setup 1.5 min, cycle 0.25 min
    a.taskNum = 20;
    a.desc = QStringLiteral("Drill");
    a.setup = 1.5;
    a.cycle = 0.25;
    a.esTime = dateAfter(1);
    // A SameResource of -1 is kept as -1.
    a.sameResource = -1;
    Op b;
    b.desc = QVariant();
    b.setup = -3;
    b.batchSize = 0;
    b.batchType = 1;
    b.esTime = dateAfter(-1);
    Op c;
    c.batchSize = 4;
    c.batchType = 3;
    c.sameResource = true;
    addJob(QStringLiteral("W1"), 40, {a, b, c});
    ASSERT_TRUE(FillJobStructures(s));
    const JobRecord& j = s.JobRecords[1];
    ASSERT_EQ(j.OpCount, 3);
    // Worked: setup 1.5 × 60 = 90 s, cycle 0.25 × 60 = 15 s, and run 15 × 40 pieces = 600 s. The
    // label joins Task_Num and description with " - ".
    const OperationRecord& oa = j.Ops[1];
    EXPECT_EQ(oa.OpLabel, QStringLiteral("20 - Drill"));
    EXPECT_EQ(oa.TaskDescription, QStringLiteral("Drill"));
    EXPECT_EQ(oa.SetupTime, 90);
    EXPECT_EQ(oa.CycleTime, 15);
    EXPECT_EQ(oa.RunTime, 600);
    EXPECT_EQ(oa.OpQty, 40);
    // An earliest start one day out is 86400 s, and the same value goes into WorkingESTime.
    EXPECT_EQ(oa.ESTime, 86400);
    EXPECT_EQ(oa.WorkingESTime, 86400);
    EXPECT_EQ(oa.SameResource, -1);
    // b keeps the default Task_Num 10 and has a null description, which gives the label "10 - "
    // and an empty TaskDescription. Its negative setup becomes 0, its batch size 0 becomes 1 with
    // batch type 1 read as 0, and an earliest start before the schedule start becomes 1 second.
    const OperationRecord& ob = j.Ops[2];
    EXPECT_EQ(ob.OpLabel, QStringLiteral("10 - "));
    EXPECT_EQ(ob.TaskDescription, QString());
    EXPECT_EQ(ob.SetupTime, 0);
    EXPECT_EQ(ob.BatchSize, 1);
    EXPECT_EQ(ob.BatchType, 0);
    EXPECT_EQ(ob.ESTime, 1);
    EXPECT_EQ(ob.SameResource, 0);
    // c's batch type 3 also reads as 0 while its batch size 4 stays, and a true SameResource is
    // stored as -1.
    const OperationRecord& oc = j.Ops[3];
    EXPECT_EQ(oc.BatchSize, 4);
    EXPECT_EQ(oc.BatchType, 0);
    EXPECT_EQ(oc.SameResource, -1);
}

// 25000 pieces give unit size 2.5, as in QuantitiesAndUnits, and per-piece values are scaled by
// it.
TEST_F(JobBuild, UnitSizeScalesCyclesSetupUnitsAndBatches)
{
    Op a;
    a.cycle = 2;
    a.qtyForSetup = 10;
    a.batchSize = 5;
    a.batchType = 1;
    Op b = a;
    b.batchType = 2;
    Op c = a;
    c.batchSize = 2;
    addJob(QStringLiteral("W1"), 25000, {a, b, c});
    ASSERT_TRUE(FillJobStructures(s));
    const JobRecord& j = s.JobRecords[1];
    // Worked: the cycle is 2 min = 120 s per piece, times 2.5 = 300 s per unit. The setup quantity
    // is 10 / 2.5 = 4 units while QtyForSetup keeps 10, and the batch is 5 / 2.5 = 2 units.
    EXPECT_EQ(j.Ops[1].CycleTime, 300);
    EXPECT_EQ(j.Ops[1].RunTime, 1200000);
    EXPECT_EQ(j.Ops[1].SetupQtyUnits, 4);
    EXPECT_EQ(j.Ops[1].QtyForSetup, 10.0f);
    EXPECT_EQ(j.Ops[1].BatchSize, 2);
    EXPECT_EQ(j.Ops[1].BatchType, 1);
    EXPECT_EQ(j.Ops[2].CycleTime, 120); // per transfer batch: unscaled
    EXPECT_EQ(j.Ops[2].BatchType, 2);
    // Scaled, c's batch of 2 pieces is 0.8 of a unit, and it ends as BatchSize 1 with BatchType 0.
    EXPECT_EQ(j.Ops[3].BatchSize, 1);
    EXPECT_EQ(j.Ops[3].BatchType, 0);
}

// An operation whose setup and run both round to zero seconds is removed, and the operations kept
// are renumbered from 1.
TEST_F(JobBuild, OperationsWithoutTimeAreDropped)
{
    Op none;
    none.cycle = 0;
    Op setupOnly;
    setupOnly.taskNum = 20;
    setupOnly.setup = 5;
    setupOnly.cycle = 0;
    Op run;
    run.taskNum = 30;
    run.cycle = 2;
    Op tiny; // 0.3 s rounds to nothing
    tiny.setup = 0.005;
    tiny.cycle = 0;
    addJob(QStringLiteral("W1"), 1, {none, setupOnly, run, tiny});
    addJob(QStringLiteral("W2"), 1, {none, tiny});
    ASSERT_TRUE(FillJobStructures(s));
    const JobRecord& j = s.JobRecords[1];
    EXPECT_EQ(j.OpCount, 2);
    // OpList starts with the count of operations kept, followed by one entry per operation.
    EXPECT_EQ(j.OpList, (std::vector<int>{2, 1, 1}));
    ASSERT_EQ(j.opUpper(), 2);
    EXPECT_EQ(j.Ops[1].TaskNum, 20);
    EXPECT_EQ(j.Ops[2].TaskNum, 30);
    // W2 loses both of its operations yet stays a job, with OpCount 0 and OpList {0}.
    EXPECT_EQ(s.JobRecords[2].OpCount, 0);
    EXPECT_EQ(s.JobRecords[2].OpList, std::vector<int>{0});
}

TEST_F(JobBuild, RequirementTextsResolveAsOneWholeId)
{
    // Resource indices follow the order of addResource: M1 is 1, G1 is 2, M3 is 3 and 4, "M1, M2"
    // is 5, M5 is 6 and M7 is 7.
    for (const char* id : {"M1", "G1", "M3", "M3", "M1, M2"})
        addResource(QString::fromLatin1(id));
    addResource(QStringLiteral("M5"));
    addResource(QStringLiteral("M7"));
    for (const char* id : {"G1", "G2", "G3"})
        addGroup(QString::fromLatin1(id));
    // As the expected lists show, a group lists its members by the third argument of map, highest
    // first: M5 (9), M1 (5), M7 (1).
    map(QStringLiteral("M5"), QStringLiteral("G2"), 9);
    map(QStringLiteral("M1"), QStringLiteral("G2"), 5);
    map(QStringLiteral("M7"), QStringLiteral("G2"), 1);
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));

    struct Case
    {
        QVariant text;
        std::vector<int> eligible;
    };
    // Each list is a count followed by resource indices. A text must match one ID exactly after
    // trimming, case included, and is never split at commas or semicolons. A duplicate ID resolves
    // to its first index.
    const std::vector<Case> cases = {
        {QStringLiteral("M1"), {1, 1}},
        {QStringLiteral("  M1 "), {1, 1}},
        {QStringLiteral("m1"), {0}},
        {QStringLiteral("G1"), {1, 2}}, // a resource wins over a group of the same ID
        {QStringLiteral("g2"), {0}},
        {QStringLiteral("G2"), {3, 6, 1, 7}},
        {QStringLiteral("G3"), {0}}, // a group without members
        {QStringLiteral("M3"), {1, 3}},
        {QStringLiteral("M1;2"), {0}},
        {QStringLiteral("M1, M2"), {1, 5}}, // only because a resource has exactly that ID
        {QStringLiteral("M5, M7"), {0}},
        {QString(), {0}},
        {QStringLiteral("nowhere"), {0}},
    };
    // All cases become operations of one work order, so Ops[i + 1] answers case i.
    std::vector<Op> ops;
    for (const Case& c : cases) {
        Op op;
        op.resRqmt = c.text;
        ops.push_back(op);
    }
    addJob(QStringLiteral("W1"), 1, ops);
    ASSERT_TRUE(FillJobStructures(s));
    const JobRecord& j = s.JobRecords[1];
    ASSERT_EQ(j.OpCount, int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const OperationRecord& op = j.Ops[i + 1];
        EXPECT_EQ(op.EligibleRes, cases[i].eligible) << cellText(cases[i].text).toStdString();
        // The required list equals the eligible one, and RequiredQty has as many elements, the
        // count slot included.
        EXPECT_EQ(op.RequiredRes, cases[i].eligible);
        EXPECT_EQ(op.RequiredQty.size(), cases[i].eligible.size());
        // The requirement text is kept as cellText renders the cell.
        EXPECT_EQ(op.ResRqmtsText, cellText(cases[i].text));
    }
}

// Operations asking for the same group hold one list between them; narrowing one
// operation's list (as a campaign does) leaves the others' alone.
TEST_F(JobBuild, OperationsOfOneGroupShareItsListUntilOneChangesIt)
{
    // G1 lists M3 before M1 (map value 2 before 1), so its list is {2, 3, 1}.
    for (const char* id : {"M1", "M2", "M3"})
        addResource(QString::fromLatin1(id));
    addGroup(QStringLiteral("G1"));
    map(QStringLiteral("M1"), QStringLiteral("G1"), 1);
    map(QStringLiteral("M3"), QStringLiteral("G1"), 2);
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));
    Op byGroup;
    byGroup.resRqmt = QStringLiteral("G1");
    addJob(QStringLiteral("W1"), 1, {byGroup, byGroup});
    addJob(QStringLiteral("W2"), 1, {byGroup});
    ASSERT_TRUE(FillJobStructures(s));

    OperationRecord& first = s.JobRecords[1].Ops[1];
    const OperationRecord& second = s.JobRecords[1].Ops[2];
    const OperationRecord& other = s.JobRecords[2].Ops[1];
    const std::vector<int> members{2, 3, 1};
    // sharesWith checks for the same storage, not just equal contents. Both operations of W1 and
    // the one operation of W2 hold the group's list.
    EXPECT_TRUE(first.EligibleRes.sharesWith(second.EligibleRes));
    EXPECT_TRUE(first.EligibleRes.sharesWith(other.EligibleRes));
    EXPECT_TRUE(first.RequiredQty.sharesWith(other.RequiredQty));

    // assign and edit give first its own copy, and edit()[1] = 1 turns {2, 3, 1} into {2, 1, 1}.
    first.EligibleRes.assign({1, 3});
    first.RequiredRes.edit()[1] = 1;
    EXPECT_EQ(first.EligibleRes, (std::vector<int>{1, 3}));
    EXPECT_EQ(first.RequiredRes, (std::vector<int>{2, 1, 1}));
    // second and other still see the group's members, so nothing was written through the shared
    // storage.
    for (const OperationRecord* op : {&second, &other}) {
        EXPECT_EQ(op->EligibleRes, members);
        EXPECT_EQ(op->RequiredRes, members);
    }
}

TEST_F(JobBuild, LocateListCompletionsAndCounts)
{
    addJob(QStringLiteral("B7"), 1, {Op{}, Op{}, Op{}, Op{}});
    // A work order with no operations still becomes a job and gets a Locate row.
    addJob(QStringLiteral("A12"), 1, {});
    addJob(QStringLiteral("C3"), 1, std::vector<Op>(7));
    s.AvePieceInv = 12.5f;
    ASSERT_TRUE(FillJobStructures(s));
    // The build copies AvePieceInv into PrevAvePieceInv.
    EXPECT_EQ(s.PrevAvePieceInv, 12.5f);
    // Locate rows are sorted by ID text and point to job numbers, so A12 in row 0 is job 2.
    EXPECT_EQ(s.JobIdLocateTable.rowCount(), 3);
    EXPECT_EQ(s.JobIdLocateTable.text(0, JobIdLocateColumn::JobId), QStringLiteral("A12"));
    EXPECT_EQ(s.JobIdLocateTable.number(0, JobIdLocateColumn::Job), 2);
    EXPECT_EQ(s.JobIdLocateTable.text(1, JobIdLocateColumn::JobId), QStringLiteral("B7"));

    ASSERT_TRUE(CountOperations(s));
    // Worked: 4 + 0 + 7 operations gives 11.
    EXPECT_EQ(s.TotalOpCount, 11);

    // The next build records this run's completions before replacing the records.
    s.JobRecords[1].CompletionTime = 2 * 86400;
    ASSERT_TRUE(FillJobStructures(s));
    // The rebuild writes one start-date row per job, in job order. Job 1, completed at 2 days,
    // gives start + 2. Job 2, with no completion, gives start. The new records begin with
    // CompletionTime 0.
    EXPECT_EQ(s.readDate(s.JobStartDateTable.value(0, JobStartDateColumn::StartDate)), start + 2);
    EXPECT_EQ(s.readDate(s.JobStartDateTable.value(1, JobStartDateColumn::StartDate)), start);
    EXPECT_EQ(s.JobRecords[1].CompletionTime, 0.0);
}

TEST_F(JobBuild, CountOperationsRefusesAnUnbuiltRecord)
{
    s.JobCount = 2;
    s.JobRecords.assign(3, JobRecord{});
    s.JobRecords[1].OpList = {4, 1, 1, 1, 1};
    // Record 2 has an empty OpList, so there is no count to read and CountOperations fails.
    s.JobRecords[2].OpList.clear();
    EXPECT_FALSE(CountOperations(s));
    // Record 1's count was taken from the head of its OpList before record 2 failed, so records
    // are counted one by one until the failure.
    EXPECT_EQ(s.JobRecords[1].OpCount, 4);
}

TEST_F(JobBuild, JobsByDueDateAndTheMachine)
{
    addJob(QStringLiteral("late"), 1, {Op{}}, dateAfter(9));
    addJob(QStringLiteral("none"), 1);
    addJob(QStringLiteral("early"), 1, {Op{}}, dateAfter(2));
    ASSERT_TRUE(FillJobStructures(s));
    OrderJobsByDueDate(s);
    // The list starts with the job count, then jobs by due date: early (3) at 2 days, then none
    // (2) without a due date, then late (1) at 9 days.
    EXPECT_EQ(s.JobsByDueDate, (std::vector<int>{3, 2, 3, 1}));

    // With no resources built here, InitMachineArray gives one machine, Dummy Mc, at index 1, with
    // capacity 500000, calendar 0 and no tasks.
    ASSERT_TRUE(InitMachineArray(s));
    EXPECT_EQ(s.MachineCount, 1);
    ASSERT_EQ(s.MachineRecords.size(), 2u);
    EXPECT_EQ(s.MachineRecords[1].ResID, QStringLiteral("Dummy Mc"));
    EXPECT_EQ(s.MachineRecords[1].Capacity, 500000.0f);
    EXPECT_EQ(s.MachineRecords[1].CalIndex, 0);
    EXPECT_EQ(s.MachineRecords[1].taskCount(), 0);
}

// A requirement naming nothing keeps its designed resolution (a time step without a
// resource), and the build says so once, listing work order, operation and text.
TEST_F(JobBuild, RequirementsNamingNoResourceAreListedOnce)
{
    addResource(QStringLiteral("LATHE"));
    addGroup(QStringLiteral("EMPTY"));
    addGroup(QStringLiteral("MILLS"));
    // map with no third argument puts LATHE in MILLS, and EMPTY is left without members.
    map(QStringLiteral("LATHE"), QStringLiteral("MILLS"));
    ASSERT_TRUE(BuildResourceAndGroupRecords(s, start));
    auto op = [](const char* requirement, int num) {
        Op o;
        o.taskNum = num;
        o.resRqmt = QString::fromLatin1(requirement);
        return o;
    };
    addJob(QStringLiteral("W1"), 1, {op("LATHEZ", 10), op("LATHE", 20), op(" ", 30)});
    addJob(QStringLiteral("W2"), 1, {op("MILLS", 10), op("EMPTY", 20), op("LATHE, MILLS", 30)});
    // Messages from earlier steps are cleared, so only the build's own warning is compared.
    ui.messages.clear();
    ASSERT_TRUE(FillJobStructures(s));
    // One warning lists, one line each, every operation whose text names nothing or names an empty
    // group. Operations are labelled with the default description Cut. The blank text of W1's
    // operation 30 is not listed, and LATHE and MILLS resolve.
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral(
                  "Warning: these operations name no resource and are scheduled as time steps:\r\n"
                  "Work order W1, operation 10 - Cut: \"LATHEZ\" names no resource and no group\r\n"
                  "Work order W2, operation 20 - Cut: group \"EMPTY\" has no members\r\n"
                  "Work order W2, operation 30 - Cut: \"LATHE, MILLS\" names no resource and no group")});
    // Listed operations keep an empty eligible list and the build still succeeds.
    EXPECT_EQ(s.JobRecords[1].Ops[1].eligibleCount(), 0); // still a time step
    EXPECT_EQ(s.JobRecords[1].Ops[2].eligibleCount(), 1);
    EXPECT_EQ(s.JobRecords[2].Ops[1].eligibleCount(), 1);
}

// A number cell of a selected work order that is not wholly a number ("1,000" is no
// thousand, "abc" no 0) leaves that work order out of the run: one warning names each,
// with the field and the text as it stands, and every other work order is built. An
// empty cell keeps its meaning.
TEST_F(JobBuild, CellsThatAreNoNumbersLeaveTheirWorkOrderOut)
{
    const QString headline =
        QStringLiteral("Warning: these selected work orders hold values that are no numbers and are not "
                       "scheduled:\r\n");
    // A cell of work order W2 (JobTable row 1) or of its one operation (OperationTable row 1).
    enum Table { Jobs, Operations };
    struct Case
    {
        Table table;
        int column;
        QVariant cell;
        QString line; // empty: W2 is built
    };
    // Named as the load and the writers name them: the work order, the operation by its
    // Task_Num, the field as the table calls it.
    const QString job = QStringLiteral("Work order W2, "),
                  op = QStringLiteral("Work order W2, operation 10, ");
    const Case cases[] = {
        {Jobs, JobColumn::Qty, QStringLiteral("1,000"), job + "Qty: \"1,000\""},
        {Jobs, JobColumn::Qty, QStringLiteral("12 pcs"), job + "Qty: \"12 pcs\""},
        {Jobs, JobColumn::Qty, QStringLiteral("abc"), job + "Qty: \"abc\""},
        {Jobs, JobColumn::Priority, QStringLiteral("abc"), job + "Priority: \"abc\""},
        {Jobs, JobColumn::Penalty, QStringLiteral("high"), job + "Penalty: \"high\""},
        {Jobs, JobColumn::DemandRate, QStringLiteral("5/h"), job + "Demand: \"5/h\""},
        {Operations, OperationColumn::TaskNum, QStringLiteral("20a"),
         "Work order W2, operation 20a, Task_Num: \"20a\""},
        {Operations, OperationColumn::SetupTime, QStringLiteral("abc"), op + "SetupTime: \"abc\""},
        {Operations, OperationColumn::CycleTime, QStringLiteral("1,5"), op + "CycleTime: \"1,5\""},
        {Operations, OperationColumn::CycleTime, QStringLiteral("2 min"), op + "CycleTime: \"2 min\""},
        {Operations, OperationColumn::QtyForSetup, QStringLiteral("five"), op + "QtyForSetup: \"five\""},
        {Operations, OperationColumn::BatchSize, QStringLiteral("10 pcs"), op + "BatchSize: \"10 pcs\""},
        {Operations, OperationColumn::BatchType, QStringLiteral("two"), op + "BatchType: \"two\""},
        // Empty cells and numbers as texts keep their meaning.
        {Operations, OperationColumn::SetupTime, QStringLiteral(" "), QString()},
        {Operations, OperationColumn::CycleTime, QStringLiteral("1.5"), QString()},
        {Jobs, JobColumn::Qty, QStringLiteral(" 5 "), QString()},
    };
    for (const Case& c : cases) {
        const std::string name = cellText(c.cell).toStdString();
        Shop f;
        f.addJob(QStringLiteral("W1"), 1);
        // W2 is the second row added, so row is 1 in both tables, since each work order here has
        // one operation.
        const int row = f.addJob(QStringLiteral("W2"), 5);
        (c.table == Jobs ? f.s.JobTable : f.s.OperationTable).setValue(row, c.column, c.cell);
        f.addJob(QStringLiteral("W3"), 1);
        // Leaving a work order out is only a warning, so the build still succeeds.
        ASSERT_TRUE(FillJobStructures(f.s)) << name << f.ui.messageTexts().join(u'|').toStdString();
        QStringList built;
        for (int j = 1; j <= f.s.JobCount; ++j)
            built << f.s.JobRecords[j].JobID;
        // An empty expected line means the cell keeps its meaning: all three work orders are built
        // and no message is shown.
        if (c.line.isEmpty()) {
            EXPECT_EQ(built, (QStringList{"W1", "W2", "W3"})) << name;
            EXPECT_TRUE(f.ui.messages.empty()) << name << f.ui.lastMessage().toStdString();
            continue;
        }
        EXPECT_EQ(built, (QStringList{"W1", "W3"})) << name;
        // A dropped row leaves no gap. BaseJobCount and JobRecords count two jobs plus slot 0, and
        // W3, now job 2, keeps RowIndex 3, its table row counted from 1.
        EXPECT_EQ(f.s.BaseJobCount, 2) << name;
        EXPECT_EQ(f.s.JobRecords.size(), 3u) << name;
        EXPECT_EQ(f.s.JobRecords[2].RowIndex, 3) << name;
        EXPECT_EQ(f.s.JobIdLocateTable.rowCount(), 2) << name;
        EXPECT_EQ(f.ui.messageTexts(), QStringList{headline + c.line}) << name;
    }
}

// Selected rows with nothing to make are not scheduled, as designed, and are named.
TEST_F(JobBuild, SelectedRowsWithNothingToMakeAreNamed)
{
    addJob(QStringLiteral("W1"), 4);
    addJob(QStringLiteral("W2"), 0);
    // A negative quantity is named as well as a zero one, and both carry the reason "is not above
    // 0".
    addJob(QStringLiteral("W3"), -3);
    s.JobTable.setValue(addJob(QStringLiteral("W4"), 0), JobColumn::Select, 0); // not selected: not named
    // These rows only warn, so the build succeeds with W1 alone.
    ASSERT_TRUE(FillJobStructures(s));
    EXPECT_EQ(s.JobCount, 1);
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral(
                                     "Warning: these selected work orders have nothing to make and are not "
                                     "scheduled:\r\n"
                                     "Work order W2, Qty: \"0\" is not above 0.\r\n"
                                     "Work order W3, Qty: \"-3\" is not above 0.")});
}

// A Same Resource cell reads as a truth value whatever form the input gave it: numbers
// of every width, texts, yes/no values.
TEST_F(JobBuild, SameResourceCellsOfEveryForm)
{
    // Nonzero numbers of any type, fractions included, read as -1, and zero reads as 0. Texts are
    // trimmed, "true" and "FALSE" are read regardless of case, and an empty text reads as 0.
    const std::vector<std::pair<QVariant, std::int16_t>> cases = {
        {0, 0},
        {-1, -1},
        {2, -1},
        {QVariant::fromValue<qlonglong>(-1), -1},
        {QVariant::fromValue<qlonglong>(0), 0},
        {QVariant::fromValue<uint>(1), -1},
        {0.0, 0},
        {0.5, -1},
        {true, -1},
        {false, 0},
        {QStringLiteral(" -1 "), -1},
        {QStringLiteral("0"), 0},
        {QStringLiteral("true"), -1},
        {QStringLiteral("FALSE"), 0},
        {QStringLiteral(""), 0},
    };
    std::vector<Op> ops(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        ops[i].sameResource = cases[i].first;
    addJob(QStringLiteral("W1"), 1, ops);
    ASSERT_TRUE(FillJobStructures(s));
    const JobRecord& j = s.JobRecords[1];
    ASSERT_EQ(j.OpCount, int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(j.Ops[i + 1].SameResource, cases[i].second) << cases[i].first.toString().toStdString();
}

// Every job's completion of the last run becomes its row's start date for the next
// build, whether its neighbours completed at the same moment or not.
TEST_F(JobBuild, EachJobKeepsItsOwnPreviousCompletion)
{
    // Repeated and zero completions sit next to each other, and each row's start date must still
    // be start plus its own job's days.
    const std::vector<double> completionDays = {0, 0, 2, 2, 0, 1.5};
    for (std::size_t i = 0; i < completionDays.size(); ++i)
        addJob(QStringLiteral("W%1").arg(i + 1), 1, {Op{}});
    ASSERT_TRUE(FillJobStructures(s));
    for (std::size_t i = 0; i < completionDays.size(); ++i)
        s.JobRecords[i + 1].CompletionTime = completionDays[i] * 86400;
    // The second build turns the first run's completions into JobStartDateTable rows, one per job
    // in job order.
    ASSERT_TRUE(FillJobStructures(s));
    for (std::size_t i = 0; i < completionDays.size(); ++i)
        EXPECT_EQ(s.readDate(s.JobStartDateTable.value(int(i), JobStartDateColumn::StartDate)),
                  start + completionDays[i])
            << i;
}

// A completion counts from the start of the run that made it, not from the start of the
// run now building: a later start leaves the earlier completions where they were. A job
// the last run did not complete gives the new start, as before any run.
TEST_F(JobBuild, PreviousCompletionsCountFromTheStartOfTheirRun)
{
    // Job 2's 0 means no completion, so its start date follows whatever ScheduleStart is now.
    const std::vector<double> completionDays = {1.25, 0, 9};
    for (std::size_t i = 0; i < completionDays.size(); ++i)
        addJob(QStringLiteral("W%1").arg(i + 1), 1, {Op{}});
    ASSERT_TRUE(FillJobStructures(s));
    for (std::size_t i = 0; i < completionDays.size(); ++i)
        s.JobRecords[i + 1].CompletionTime = completionDays[i] * 86400;
    for (const double laterBy : {0.0, 7.0, -2.5}) {
        // Worked for laterBy 7: W1's 1.25 days count from the old start, so its date stays start +
        // 1.25, not start + 8.25.
        s.ScheduleStart = start + laterBy;
        ASSERT_TRUE(FillJobStructures(s));
        const std::vector<DateSerial> expected = {start + 1.25, start + laterBy, start + 9};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(s.readDate(s.JobStartDateTable.value(int(i), JobStartDateColumn::StartDate)),
                      expected[i])
                << laterBy << " " << i;
        // The next build's completions count from this build's start.
        s.ScheduleStart = start;
        // Rebuilding at start and setting the completions again makes each pass begin from
        // completions counted from start.
        ASSERT_TRUE(FillJobStructures(s));
        for (std::size_t i = 0; i < completionDays.size(); ++i)
            s.JobRecords[i + 1].CompletionTime = completionDays[i] * 86400;
    }
}

// A leveling run leaves the copied jobs of its cycles behind the base jobs; each work
// order keeps the completion of its own job, not of a later cycle's copy.
TEST_F(JobBuild, CopiedCycleJobsLeaveThePreviousCompletionsAlone)
{
    addJob(QStringLiteral("W1"), 1, {Op{}});
    addJob(QStringLiteral("W2"), 1, {Op{}});
    ASSERT_TRUE(FillJobStructures(s));
    s.JobRecords[1].CompletionTime = 86400;
    s.JobRecords[2].CompletionTime = 2 * 86400;
    // Two cycles append copies of both base jobs, each copy completing 3 or 6 days later than its
    // base job.
    for (int cycle = 1; cycle <= 2; ++cycle)
        for (int k = 1; k <= 2; ++k) {
            s.JobRecords.push_back(s.JobRecords[std::size_t(k)]);
            s.JobRecords.back().CompletionTime += cycle * 3 * 86400;
        }
    ASSERT_TRUE(FillJobStructures(s));
    // Only base jobs 1 and 2 feed the two start-date rows, giving 1 and 2 days, not a copy's 4, 5,
    // 7 or 8.
    EXPECT_EQ(s.readDate(s.JobStartDateTable.value(0, JobStartDateColumn::StartDate)), start + 1);
    EXPECT_EQ(s.readDate(s.JobStartDateTable.value(1, JobStartDateColumn::StartDate)), start + 2);
}

// The Locate list orders work orders by exact ID text; equal IDs keep their job order.
TEST_F(JobBuild, LocateListOrdersIdsExactlyAndKeepsEqualOnesInJobOrder)
{
    for (const char* id : {"b", "B", "a", "B", "A10", "A2"})
        addJob(QString::fromLatin1(id), 1, {Op{}});
    ASSERT_TRUE(FillJobStructures(s));
    // Order is by character code, so capitals come before lower case and "A10" comes before "A2"
    // as text. The two "B" rows keep jobs 2 then 4.
    const std::vector<std::pair<const char*, int>> expected = {{"A10", 5}, {"A2", 6}, {"B", 2},
                                                               {"B", 4},   {"a", 3},  {"b", 1}};
    ASSERT_EQ(s.JobIdLocateTable.rowCount(), int(expected.size()));
    for (int row = 0; row < int(expected.size()); ++row) {
        EXPECT_EQ(s.JobIdLocateTable.text(row, JobIdLocateColumn::JobId),
                  QString::fromLatin1(expected[row].first))
            << row;
        EXPECT_EQ(s.JobIdLocateTable.number(row, JobIdLocateColumn::Job), expected[row].second) << row;
    }
}

// Work orders of one routing carry one copy of each label between them.
TEST_F(JobBuild, OperationsOfOneRoutingShareTheirLabels)
{
    Op drill;
    drill.taskNum = 20;
    drill.desc = QStringLiteral("Drill");
    // Both work orders carry the default operation, labelled "10 - Cut", and the same drill.
    addJob(QStringLiteral("W1"), 1, {Op{}, drill});
    addJob(QStringLiteral("W2"), 1, {Op{}, drill});
    ASSERT_TRUE(FillJobStructures(s));
    const JobRecord& a = s.JobRecords[1];
    const JobRecord& b = s.JobRecords[2];
    EXPECT_EQ(a.Ops[1].OpLabel, QStringLiteral("10 - Cut"));
    EXPECT_EQ(b.Ops[2].OpLabel, QStringLiteral("20 - Drill"));
    // Equal constData pointers show the two work orders hold one string buffer per label, not
    // merely equal text.
    EXPECT_EQ(a.Ops[1].OpLabel.constData(), b.Ops[1].OpLabel.constData());
    EXPECT_EQ(a.Ops[2].OpLabel.constData(), b.Ops[2].OpLabel.constData());
    EXPECT_NE(a.Ops[1].OpLabel, a.Ops[2].OpLabel);
}
