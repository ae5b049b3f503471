/*
 * Tests that saving a routing under a template name replaces exactly that template's rows in
 * Routing_templates. The saving goes through SaveRoutingTemplate, or through the two writers that
 * writeWith runs inside WriteInTransaction. Each test seeds raw rows with storeRow, builds a grid
 * with routing, saves it, and reads the stored rows back with templateRows. The cases cover field
 * conversion and trimming, a name bound as a value, an empty routing, and a failing row that must
 * leave the old rows and no open transaction. They also cover letter case, names stored in a
 * legacy code page, and a planner's extra column kept per operation.
 */
#include "data/RoutingTemplateRows.h"

#include "WriterFixture.h"
#include "data/RoutingValidation.h"

namespace {

using namespace OperationColumn;

// Turns a UTF-8 literal into a QString so the non-ASCII test texts keep their characters.
QString s_(const char* t)
{
    return QString::fromUtf8(t);
}

class TemplateRowsTest : public WriterTest
{
protected:
    // Seeds one row through the fixture's temp connection rather than the writers, so a test can
    // set up rows that the save must replace or leave alone.
    void storeRow(const QString& name, int task)
    {
        temp.insert(QStringLiteral("Routing_templates"),
                    {QStringLiteral("Template_Num"), QStringLiteral("Task_Num")}, {name, task});
    }
    // Every row gets task number 10 × (row + 1), batch size 1 and batch type 0, so the grid passes
    // validation unless a test changes a cell; routing(3) gives tasks 10, 20 and 30.
    static GridTable routing(int rows)
    {
        GridTable g(rows, Count);
        for (int r = 0; r < rows; ++r) {
            g.setValue(r, TaskNum, 10 * (r + 1));
            g.setValue(r, BatchSize, 1);
            g.setValue(r, BatchType, 0);
        }
        return g;
    }
    // The name is bound as a parameter, and ORDER BY Task_Num makes stored row r line up with grid
    // row r in the assertions.
    RecordSet templateRows(const QString& name)
    {
        return rows(
            QStringLiteral("SELECT * FROM Routing_templates WHERE Template_Num = ? ORDER BY Task_Num"),
            {name});
    }
};

TEST_F(TemplateRowsTest, ReplacesOnlyTheNamedTemplatesRows)
{
    // Two Gear rows and one Shaft row: the save must drop both old Gear rows and leave Shaft's
    // single row as it was.
    storeRow(s_("Gear"), 5);
    storeRow(s_("Gear"), 6);
    storeRow(s_("Shaft"), 10);
    GridTable g = routing(2);
    g.setValue(0, TaskDesc, s_("Turn"));
    g.setValue(0, SetupTime, 1.5);
    g.setValue(0, CycleTime, s_("0.25"));
    g.setValue(0, QtyForSetup, 2);
    // Padded texts show that predecessors and resource requirements are trimmed, both in the
    // stored row and in the grid cell itself.
    g.setValue(0, Predecessors, s_("  5  "));
    g.setValue(0, ResRqmt, s_(" M1, M2;2 "));
    g.setValue(0, BatchSize, 4);
    g.setValue(0, BatchType, 1);
    // An earliest start set here must not reach the table: the template save stores ESTime as
    // Null.
    g.setValue(0, ESTime, s_("03/08/24"));
    g.setValue(0, ExtPreced, s_("W9"));
    // A ticked SameResource is stored as -1; row 1's false value is stored as Null.
    g.setValue(0, SameResource, true);
    g.setValue(1, SameResource, false);

    ASSERT_TRUE(SaveRoutingTemplate(s, s_("Gear"), g));
    EXPECT_EQ(templateRows(s_("Shaft")).rowCount(), 1);
    RecordSet rs = templateRows(s_("Gear"));
    ASSERT_EQ(rs.rowCount(), 2);
    auto f = [&](int r, const char* field) { return rs.value(r, s_(field)); };
    EXPECT_EQ(f(0, "Task_Num").toInt(), 10);
    EXPECT_EQ(f(0, "Task_Description").toString(), s_("Turn"));
    EXPECT_EQ(f(0, "SetupTime").toDouble(), 1.5);
    EXPECT_EQ(f(0, "CycleTime").toDouble(), 0.25);
    EXPECT_EQ(f(0, "QtyForSetup").toDouble(), 2.0);
    EXPECT_EQ(f(0, "Preceded_By").toString(), s_("5"));
    EXPECT_EQ(f(0, "ResRqmts").toString(), s_("M1, M2;2"));
    EXPECT_EQ(f(0, "BatchSize").toInt(), 4);
    EXPECT_EQ(f(0, "BatchType").toInt(), 1);
    EXPECT_TRUE(f(0, "ESTime").isNull()) << "earliest starts are not kept in templates";
    EXPECT_EQ(f(0, "SameResource").toInt(), -1) << "a ticked truth value counts as set";
    EXPECT_EQ(g.text(0, Predecessors), s_("5")) << "trimmed in the grid as well";
    EXPECT_EQ(g.text(0, ResRqmt), s_("M1, M2;2"));

    // The second row: unset fields keep the table's defaults (Null), times 0.
    EXPECT_TRUE(f(1, "Task_Description").isNull());
    // The template save writes 0 for unset setup and cycle times, unlike the work-order writer,
    // which leaves an unset setup time Null.
    EXPECT_EQ(f(1, "SetupTime").toDouble(), 0.0);
    EXPECT_EQ(f(1, "CycleTime").toDouble(), 0.0);
    EXPECT_TRUE(f(1, "QtyForSetup").isNull());
    EXPECT_TRUE(f(1, "Preceded_By").isNull());
    EXPECT_TRUE(f(1, "SameResource").isNull());
}

TEST_F(TemplateRowsTest, TheNameIsAValueNeverSqlText)
{
    // Quotes in this name would change a WHERE clause built from text; the Gear row surviving
    // shows that only rows named exactly this were replaced.
    const QString tricky = s_("x' OR '1'='1");
    storeRow(s_("Gear"), 5);
    storeRow(tricky, 7);
    GridTable g = routing(1);
    ASSERT_TRUE(SaveRoutingTemplate(s, tricky, g));
    EXPECT_EQ(templateRows(s_("Gear")).rowCount(), 1);
    RecordSet rs = templateRows(tricky);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, s_("Task_Num")).toInt(), 10);
}

TEST_F(TemplateRowsTest, AnEmptyRoutingDeletesTheTemplatesRows)
{
    storeRow(s_("Gear"), 5);
    // Zero rows still counts as a successful save, and it leaves the named template with no rows.
    GridTable g = routing(0);
    ASSERT_TRUE(SaveRoutingTemplate(s, s_("Gear"), g));
    EXPECT_EQ(templateRows(s_("Gear")).rowCount(), 0);
}

TEST_F(TemplateRowsTest, AFailedRowKeepsThePreviousRows)
{
    storeRow(s_("Gear"), 5);
    GridTable g = routing(2);
    // The second row's task number is not a number, so the save fails after the first row was
    // valid; the old Task_Num 5 row must still be there, so the delete and the inserts were undone
    // together.
    g.setValue(1, TaskNum, s_("ten"));
    EXPECT_FALSE(SaveRoutingTemplate(s, s_("Gear"), g));
    RecordSet rs = templateRows(s_("Gear"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, s_("Task_Num")).toInt(), 5);
    // No transaction may stay open after the failure, and this failure shows no message.
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

// Both writers: the work-order editor's and the template editor's.
bool writeWith(ProgramState& s, bool fromWorkOrder, const QString& name, GridTable& g)
{
    // Runs one writer inside WriteInTransaction on the input connection: the work-order writer
    // also takes the dialogs and the date order, while the template writer takes only the
    // database, name and grid.
    return WriteInTransaction(s.InputDbConnection.get(), [&](InputDatabase& db) {
        return fromWorkOrder ? WriteTemplateRecords(db, name, g, s.dialogs(), s.DayFirstDates)
                             : SaveRoutingTemplateRows(db, name, g);
    });
}

TEST_F(TemplateRowsTest, ANameInAnyLetterCaseReplacesThatTemplatesRows)
{
    for (bool fromWorkOrder : {false, true}) {
        SCOPED_TRACE(fromWorkOrder);
        // Empties the table so the second writer starts from the same rows as the first.
        ASSERT_TRUE(db().exec(s_("DELETE FROM Routing_templates")));
        storeRow(s_("Gear"), 5);
        storeRow(s_("gEAR"), 6);
        storeRow(s_("Gearbox"), 7);
        GridTable g = routing(3);
        // Both writers match the name without regard to letter case: the Gear and gEAR rows go,
        // Gearbox stays as a different name, and the three new rows carry the name as passed,
        // GEAR.
        ASSERT_TRUE(writeWith(s, fromWorkOrder, s_("GEAR"), g));
        EXPECT_EQ(
            rows(s_("SELECT * FROM Routing_templates WHERE Template_Num IN ('Gear', 'gEAR')")).rowCount(), 0);
        EXPECT_EQ(templateRows(s_("GEAR")).rowCount(), 3);
        EXPECT_EQ(templateRows(s_("Gearbox")).rowCount(), 1);
    }
}

TEST_F(TemplateRowsTest, AWorkOrdersRoutingKeepsEarliestStartsNotSameResource)
{
    storeRow(s_("Gear"), 5);
    GridTable g = routing(3);
    // The work-order writer keeps a negative setup time as given, and it stores row 1's unset
    // setup time as Null.
    g.setValue(0, SetupTime, -2);
    // The padded text with a time is stored as 2027-03-08 06:30:00, a blank text becomes Null, and
    // this writer stores SameResource as Null even when it is ticked.
    g.setValue(0, ESTime, s_(" 03/08/27 06:30 AM "));
    g.setValue(0, SameResource, true);
    g.setValue(1, ESTime, s_("  "));
    g.setValue(2, SetupTime, 1.5);
    ASSERT_TRUE(writeWith(s, true, s_("Gear"), g));
    RecordSet rs = templateRows(s_("Gear"));
    ASSERT_EQ(rs.rowCount(), 3);
    auto f = [&](int r, const char* field) { return rs.value(r, s_(field)); };
    EXPECT_EQ(f(0, "SetupTime").toDouble(), -2.0) << "setup time as given";
    EXPECT_TRUE(f(1, "SetupTime").isNull());
    EXPECT_EQ(f(2, "SetupTime").toDouble(), 1.5);
    EXPECT_EQ(f(0, "ESTime").toString(), s_("2027-03-08 06:30:00"));
    EXPECT_TRUE(f(1, "ESTime").isNull());
    EXPECT_TRUE(f(2, "ESTime").isNull());
    EXPECT_TRUE(f(0, "SameResource").isNull());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TemplateRowsTest, AnEarliestStartThatIsNoDateWritesNothing)
{
    storeRow(s_("Gear"), 5);
    GridTable g = routing(3);
    // An earliest start that is not a date on the third row fails the whole write with a one-based
    // row number, and the rows already written in the transaction are undone, leaving only the
    // seeded row.
    g.setValue(2, ESTime, s_("next week"));
    EXPECT_FALSE(writeWith(s, true, s_("Gear"), g));
    EXPECT_EQ(ui.messageTexts(), QStringList{s_("Date in row 3 of Routing Info table is wrong")});
    RecordSet rs = templateRows(s_("Gear"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, s_("Task_Num")).toInt(), 5);
    EXPECT_EQ(db().transactionDepth(), 0);
}

// A template whose name another tool stored in a legacy code page (P–100 with the en dash
// 0x96; Pé-100 with the letter 0xE9; one row of it in another letter case) is found by the
// name it reads as: either writer replaces all its rows and writes every row, the added one
// too, in the name's stored bytes, a text left as read (a description) in its own; the
// delete by that name leaves none of its rows. The other templates stay whole.
TEST_F(TemplateRowsTest, ATemplateNamedInALegacyCodePageIsFoundByTheNameItReadsAs)
{
    // Each legacy name comes as raw bytes in two spellings; CAST(x'..' AS TEXT) stores exactly
    // those bytes rather than a UTF-8 encoding.
    const struct
    {
        const char *upper, *lower; // the name's bytes in hex, in two letter cases
    } names[] = {{"5096313030", "7096313030"}, {"50E92D313030", "70E92D313030"}};
    const QString add = s_("INSERT INTO Routing_templates (Template_Num, Task_Num, Task_Description) VALUES "
                           "(CAST(x'%1' AS TEXT), %2, CAST(x'%3' AS TEXT))");
    const QString described = s_("547572EE"); // "Tur" and a lone 0xEE
    for (bool fromWorkOrder : {false, true})
        for (const auto& name : names) {
            SCOPED_TRACE(std::string(name.upper) + (fromWorkOrder ? " from a work order" : ""));
            temp.exec(s_("DELETE FROM Routing_templates"));
            // Four rows in the upper spelling and one, task 50, in the lower, all with the same
            // raw description, plus a Shaft row that must survive.
            for (int task : {10, 20, 30, 40})
                temp.exec(add.arg(s_(name.upper)).arg(task).arg(described));
            temp.exec(add.arg(s_(name.lower)).arg(50).arg(described));
            storeRow(s_("Shaft"), 10);
            // The name as the program reads it back; this decoded text, not the bytes, is what the
            // writers and the delete receive.
            const QString read = rows(s_("SELECT Template_Num FROM Routing_templates WHERE Task_Num = 10 AND "
                                         "Template_Num <> 'Shaft'"))
                                     .value(0, 0)
                                     .toString();
            GridTable g = routing(2);
            // Row 0 takes the description as read, so the writer stores it in its own bytes; row 1
            // becomes task 60, an operation that was not stored before.
            g.setValue(
                0, TaskDesc,
                rows(s_("SELECT Task_Description FROM Routing_templates WHERE Task_Num = 10")).value(0, 0));
            g.setValue(1, TaskNum, 60);
            ASSERT_TRUE(writeWith(s, fromWorkOrder, read, g));
            RecordSet rs = rows(s_("SELECT hex(Template_Num), Task_Num, hex(Task_Description) FROM "
                                   "Routing_templates ORDER BY Task_Num, Template_Num"));
            QStringList stored;
            for (int r = 0; r < rs.rowCount(); ++r)
                stored << rs.value(r, 0).toString() + u' ' + rs.value(r, 1).toString() + u' ' +
                              rs.value(r, 2).toString();
            // Only tasks 10 and 60 remain for the template, both in the upper spelling's bytes;
            // task 10 keeps its original description bytes and task 60 has none, while tasks 20 to
            // 50 and the lower-spelling row are gone.
            EXPECT_EQ(stored, (QStringList{s_(name.upper) + s_(" 10 ") + described, s_("5368616674 10 "),
                                           s_(name.upper) + s_(" 60 ")}));

            // Deleting by the read name must remove both remaining rows of that template,
            // whichever bytes they hold.
            ASSERT_TRUE(DeleteRoutingTemplates(s, {read}));
            EXPECT_EQ(rows(s_("SELECT Template_Num FROM Routing_templates")).rowCount(), 1);
            EXPECT_EQ(templateRows(s_("Shaft")).rowCount(), 1);
        }
}

// A planner's own column of Routing_templates stays with its operation (by Task_Num) when
// either writer replaces the template's rows; an operation no longer in the routing takes
// its values with it, and the fields the writers own are written as before.
TEST_F(TemplateRowsTest, APlannersOwnColumnStaysWithItsOperation)
{
    // A column the writers do not know; its values below are a text, a real, a blob and Null, to
    // show that each survives with its storage type.
    temp.exec(s_("ALTER TABLE Routing_templates ADD COLUMN Fixture"));
    const QStringList fields{s_("Template_Num"), s_("Task_Num"), s_("Fixture"), s_("ESTime")};
    for (bool fromWorkOrder : {false, true}) {
        SCOPED_TRACE(fromWorkOrder);
        temp.exec(s_("DELETE FROM Routing_templates"));
        // Task 10 holds an earliest start, which the writers own and rewrite; task 50 is not in
        // routing(3), so its row and F-50 must go.
        temp.insert(s_("Routing_templates"), fields, {s_("Gear"), 10, s_("F-10"), s_("2027-03-08 06:30:00")});
        temp.insert(s_("Routing_templates"), fields, {s_("gEAR"), 20, 4.5, QVariant()});
        temp.insert(s_("Routing_templates"), fields, {s_("Gear"), 30, QByteArray("\x00\xff", 2), QVariant()});
        temp.insert(s_("Routing_templates"), fields, {s_("Gear"), 50, s_("F-50"), QVariant()});
        temp.insert(s_("Routing_templates"), fields, {s_("Shaft"), 10, s_("S-10"), QVariant()});
        GridTable g = routing(3);
        ASSERT_TRUE(writeWith(s, fromWorkOrder, s_("GEAR"), g));
        RecordSet rs = rows(s_("SELECT Template_Num, Task_Num, quote(Fixture), quote(ESTime) FROM "
                               "Routing_templates ORDER BY Template_Num, Task_Num"));
        QStringList stored;
        for (int r = 0; r < rs.rowCount(); ++r)
            stored << QStringList{rs.value(r, 0).toString(), rs.value(r, 1).toString(),
                                  rs.value(r, 2).toString(), rs.value(r, 3).toString()}
                          .join(u' ');
        // quote() shows the storage types: GEAR 10, 20 and 30 keep F-10, 4.5 and the blob even
        // though the rows now carry the name GEAR, ESTime is rewritten as Null, and Shaft stays
        // the same.
        EXPECT_EQ(stored.join(u'\n').toStdString(), "GEAR 10 'F-10' NULL\nGEAR 20 4.5 NULL\n"
                                                    "GEAR 30 X'00FF' NULL\nShaft 10 'S-10' NULL");
    }
}

} // namespace
