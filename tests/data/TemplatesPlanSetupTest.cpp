/*
 * Exercises the load of routing templates, production plan quantities and sequence-dependent setup
 * times from an input database, plus two work-order commands on a bare ProgramState. StoresTest
 * builds on the shared InputShopTest fixture: its SetUp adds work order W1 with operation 1 and
 * resource M1 mapped to group G1, so each load has a minimal shop to read, and its helpers insert
 * template operations and setup rows. Each test fills tables through db, calls load(), and checks
 * the tables and name lists the readers fill, or the messages and control visibility recorded in
 * ui.
 */
#include "InputShopFixture.h"

#include "data/InputLoad.h"
#include "data/SetupTimesReader.h"
#include "data/TemplatePlanReader.h"

namespace {

class StoresTest : public InputShopTest
{
protected:
    void SetUp() override
    {
        InputShopTest::SetUp();
        addJob(QStringLiteral("W1"));
        addTask(QStringLiteral("W1"), 1);
        addResource(QStringLiteral("M1"));
        addGroup(QStringLiteral("G1"));
        addMapping(QStringLiteral("M1"), QStringLiteral("G1"), 1);
    }
    // Defaults give each operation batch size 5 and batch type 0; passing QVariant() stores Null
    // instead.
    void addTemplateOp(const QString& name, int task, const QVariant& batchSize = 5,
                       const QVariant& batchType = 0)
    {
        db.insert(QStringLiteral("Routing_templates"),
                  {QStringLiteral("Template_Num"), QStringLiteral("Task_Num"), QStringLiteral("BatchSize"),
                   QStringLiteral("BatchType")},
                  {name, task, batchSize, batchType});
    }
    // Each field is a QVariant so a test can store Null, a negative number or a text in Duration.
    void addSetup(const QVariant& task, const QVariant& part, const QVariant& before,
                  const QVariant& duration)
    {
        db.insert(QStringLiteral("SeqDepTimes"),
                  {QStringLiteral("Task_Description"), QStringLiteral("Prj_Type"),
                   QStringLiteral("Predecessor"), QStringLiteral("Duration")},
                  {task, part, before, duration});
    }
    // The control whose visibility the load records in ui when setup rows exist.
    const QString menu = QStringLiteral("mdifrmMain.mnuChangeoverTimes");
};

TEST_F(StoresTest, TemplatesLoadByNameWithTheirOperationCounts)
{
    // Inserted out of order, with B before A, so the test sees the load sort by name and then by
    // task number.
    for (int t : {3, 1, 2})
        addTemplateOp(QStringLiteral("B"), t);
    addTemplateOp(QStringLiteral("A"), 2, QVariant(), QVariant());
    addTemplateOp(QStringLiteral("A"), 1);
    ASSERT_TRUE(load());
    // Index 0 is a blank entry, so templates count from 1 and TemplateOpCounts lines up with the
    // names: A has 2 operations, B has 3.
    EXPECT_EQ(s.TemplateNames, (QStringList{QString(), "A", "B"}));
    EXPECT_EQ(s.TemplateOpCounts, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(column(s.TemplateOpTable, TemplateOpColumn::TemplateName),
              (QStringList{"A", "A", "B", "B", "B"}));
    EXPECT_EQ(column(s.TemplateOpTable, TemplateOpColumn::TaskNum), (QStringList{"1", "2", "1", "2", "3"}));
    EXPECT_TRUE(
        s.TemplateOpTable.value(1, TemplateOpColumn::BatchSize).isNull()); // Null batch size stays empty
    EXPECT_DOUBLE_EQ(s.TemplateOpTable.number(1, TemplateOpColumn::BatchType), 1); // Null batch type is 1

    db.exec(QStringLiteral("DELETE FROM Routing_templates"));
    // With no templates left the reader reports false and the names shrink to the blank entry
    // alone.
    EXPECT_FALSE(ReadRoutingTemplates(s));
    EXPECT_EQ(s.TemplateNames, QStringList{QString()});
}

// The database groups templates by their stored bytes; a name stored in two forms that read
// alike (P–100 with a legacy en dash, 0x96, beside its UTF-8, E2 80 93) is one template, its
// operations in the order of their numbers; a template whose bytes sort between the two
// (P° with a legacy degree sign, 0xB0) keeps its own, and so does one whose name differs
// only in a legacy letter (Pé100 and Pü100: 0xE9 and 0xFC).
TEST_F(StoresTest, NamesStoredInTwoFormsThatReadAlikeAreOneTemplate)
{
    // Casting a hex blob to TEXT stores those exact bytes as text, so the test controls the stored
    // form of each name.
    const QString add = QStringLiteral(
        "INSERT INTO Routing_templates (Template_Num, Task_Num) VALUES (CAST(x'%1' AS TEXT), %2)");
    // Rows go in out of task order, so the merged template shows its operations sorted by number:
    // 10, 20, 30.
    for (const auto& [bytes, task] : {std::pair{"5096313030", 30},
                                      {"50E28093313030", 20},
                                      {"50B0", 1},
                                      {"5096313030", 10},
                                      {"50E9313030", 5},
                                      {"50FC313030", 5}})
        db.exec(add.arg(QLatin1String(bytes)).arg(task));
    ASSERT_TRUE(load());
    const QString p100 = QStringLiteral("P\u2013100"), degree = QStringLiteral("P\u00B0"),
                  pe = QStringLiteral("P\u00E9100"), pu = QStringLiteral("P\u00FC100");
    EXPECT_EQ(s.TemplateNames, (QStringList{QString(), p100, degree, pe, pu}));
    EXPECT_EQ(s.TemplateOpCounts, (std::vector<int>{0, 3, 1, 1, 1}));
    EXPECT_EQ(column(s.TemplateOpTable, TemplateOpColumn::TemplateName),
              (QStringList{p100, p100, p100, degree, pe, pu}));
    EXPECT_EQ(column(s.TemplateOpTable, TemplateOpColumn::TaskNum),
              (QStringList{"10", "20", "30", "1", "5", "5"}));
}

TEST_F(StoresTest, PlanRowsKeepNullsWhereTheyHaveNoDefault)
{
    const QStringList fields{"Template_Num", "Job_ID", "Part_Number", "Qty", "Due_Date", "Selected"};
    // The B row is inserted first but loads second, after the J1 row.
    db.insert(QStringLiteral("ProductionPlanQty"), fields,
              {"B", "J2", QVariant(), QVariant(), "2027-02-01 00:00:00", QVariant()});
    db.insert(QStringLiteral("ProductionPlanQty"), fields, {"A", "J1", "P-1", 40, QVariant(), -1});
    ASSERT_TRUE(load());
    ASSERT_EQ(s.PlanQtyTable.rowCount(), 2);
    EXPECT_EQ(column(s.PlanQtyTable, PlanQtyColumn::WorkOrderId), (QStringList{"J1", "J2"}));
    // A Null Part_Number loads as an empty string, while a Null Qty stays Null.
    EXPECT_EQ(s.PlanQtyTable.value(1, PlanQtyColumn::PartNumber), QVariant(QString()));
    EXPECT_TRUE(s.PlanQtyTable.value(1, PlanQtyColumn::Qty).isNull());
    EXPECT_TRUE(readsAsDate(s.PlanQtyTable.value(1, PlanQtyColumn::DueDate), false));
    // A stored -1 reads as true; a Null Selected reads as false.
    EXPECT_TRUE(cellIsTrue(s.PlanQtyTable.value(0, PlanQtyColumn::Selected)));
    EXPECT_FALSE(cellIsTrue(s.PlanQtyTable.value(1, PlanQtyColumn::Selected)));

    db.exec(QStringLiteral("DELETE FROM ProductionPlanQty"));
    // Unlike the template reader, the plan reader succeeds on an empty table and leaves zero rows.
    EXPECT_TRUE(ReadProductionPlanQty(s));
    EXPECT_EQ(s.PlanQtyTable.rowCount(), 0);
}

TEST_F(StoresTest, SetupRowsWithoutAPositiveDurationAreDroppedAndTheRestNumbered)
{
    // Padding around names is trimmed: this row loads as task Turn, part P-2 after P-1.
    addSetup(" Turn ", " P-2 ", "P-1 ", 15);
    // Durations of 0, -4, Null and "soon" are dropped, and so is the row with a Null predecessor,
    // leaving three rows.
    addSetup("Turn", "P-1", "P-2", 0);
    addSetup("Turn", "P-1", "P-3", -4);
    addSetup("Turn", "P-1", "P-4", QVariant());
    addSetup("Turn", "P-1", "P-5", "soon");
    addSetup("Turn", "P-3", QVariant(), 5);
    // A text that begins with a number keeps that number: "7.5 min" loads as 7.5.
    addSetup("Turn", "P-3", "P-1", "7.5 min");
    addSetup("Paint", "P-1", "P-2", 2);
    ASSERT_TRUE(load());
    // Index 0 is blank, followed by the distinct task names in sorted order.
    EXPECT_EQ(s.SetupTaskNames, (QStringList{QString(), "Paint", "Turn"}));
    EXPECT_EQ(column(s.SeqDepSetupTable, SeqDepSetupColumn::Row), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(s.SeqDepSetupTable, SeqDepSetupColumn::Task), (QStringList{"Turn", "Paint", "Turn"}));
    EXPECT_EQ(column(s.SeqDepSetupTable, SeqDepSetupColumn::Part), (QStringList{"P-2", "P-1", "P-3"}));
    EXPECT_EQ(column(s.SeqDepSetupTable, SeqDepSetupColumn::PrecedingPart),
              (QStringList{"P-1", "P-2", "P-1"}));
    EXPECT_DOUBLE_EQ(s.SeqDepSetupTable.number(2, SeqDepSetupColumn::Time), 7.5);
    EXPECT_DOUBLE_EQ(s.SeqDepSetupTable.number(0, SeqDepSetupColumn::TaskIndex), -100);
    EXPECT_TRUE(ui.controlVisible.value(menu));
}

TEST_F(StoresTest, SetupTimesAreOptionalAndNeverReadFromTheCsvRoad)
{
    // Without SeqDepTimes the load stays silent and never records the menu's visibility.
    db.exec(QStringLiteral("DROP TABLE SeqDepTimes"));
    ASSERT_TRUE(load());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(ui.controlVisible.contains(menu));

    db.exec(
        QStringLiteral("CREATE TABLE SeqDepTimes (Task_Description TEXT, Prj_Type TEXT, Predecessor TEXT, "
                       "Duration REAL)"));
    addSetup("Turn", "P-1", "P-2", 3);
    // With these option values, LoadInputFile calls the reader it is given exactly once, and the
    // setup row just added is not read.
    db.exec(QStringLiteral(
        "UPDATE General_options SET Option_Value = 0 WHERE Option_Num <= 9 AND Option_Num NOT IN (2, 3)"));
    db.insert(QStringLiteral("General_options"), {"Option_Num", "Option_Value"}, {10, QVariant()});
    db.insert(QStringLiteral("General_options"), {"Option_Num", "Option_Value"}, {11, 1});
    db.insert(QStringLiteral("General_options"), {"Option_Num", "Option_Value"}, {12, 1});
    int csvReads = 0;
    ASSERT_TRUE(db.openIn(s));
    // LoadInputFile is called directly, not through load(), so the test can supply and count its
    // own reader.
    ASSERT_TRUE(LoadInputFile(s, parseDateTime(s.StartTimeText, s.DayFirstDates), [&](ProgramState& p) {
        ++csvReads;
        // The reader empties JobTable and reports success.
        p.JobTable.redim(0, JobColumn::Count, false);
        return true;
    }));
    EXPECT_EQ(csvReads, 1);
    EXPECT_EQ(s.SeqDepSetupTable.rowCount(), 0);
    EXPECT_FALSE(ui.controlVisible.contains(menu));
    EXPECT_EQ(s.InputCollected, TruthTrue);

    ui.messages.clear();
    // A reader that returns false makes the load fail with one message and sets InputCollected to
    // false.
    EXPECT_FALSE(LoadInputFile(s, parseDateTime(s.StartTimeText, s.DayFirstDates),
                               [](ProgramState&) { return false; }));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Failed to take input")});
    EXPECT_EQ(s.InputCollected, TruthFalse);
}

TEST(WorkOrderCommands, RandomTimesStayInRangeAndOverridesMatchExactIds)
{
    ProgramState s;
    s.OperationTable = GridTable(200, OperationColumn::Count);
    for (int r = 0; r < 200; ++r)
        s.OperationTable.setValue(r, OperationColumn::CycleTime, 3.0);
    // Starting from 200 rows with cycle time 3, every setup must come out as a whole number from 0
    // to 49, and fewer than half of the cycle times may become 0.
    RandomizeTaskTimes(s);
    int zeroCycles = 0;
    for (int r = 0; r < 200; ++r) {
        const double setup = s.OperationTable.number(r, OperationColumn::SetupTime);
        EXPECT_TRUE(setup >= 0 && setup <= 49 && setup == std::floor(setup)) << setup;
        zeroCycles += s.OperationTable.number(r, OperationColumn::CycleTime) == 0 ? 1 : 0;
    }
    EXPECT_LT(zeroCycles, 100);

    s.JobTable = GridTable(2, JobColumn::Count);
    s.JobTable.setValue(0, JobColumn::Id, QStringLiteral("W1"));
    s.JobTable.setValue(1, JobColumn::Id, QStringLiteral("w2"));
    s.JobDateOverrideTable = GridTable(3, JobDateOverrideColumn::Count);
    // W1's row gives a release date, while "x" leaves its due date Null; the W2 row matches no
    // work order, because IDs must match exactly, and w2's blank dates change nothing.
    const QVariantList rows[] = {{"W1", "01/10/27", "x"}, {"W2", "01/11/27", "01/12/27"}, {"w2", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < JobDateOverrideColumn::Count; ++c)
            s.JobDateOverrideTable.setValue(r, c, rows[r][c]);
    ApplyJobDateOverrides(s);
    EXPECT_EQ(s.JobTable.text(0, JobColumn::ReleaseDate), QStringLiteral("01/10/27"));
    EXPECT_TRUE(s.JobTable.value(0, JobColumn::DueDate).isNull());
    EXPECT_TRUE(s.JobTable.value(1, JobColumn::ReleaseDate).isNull()); // "W2" is not "w2"
}

} // namespace
