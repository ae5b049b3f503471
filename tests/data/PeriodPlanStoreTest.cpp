// The plan by periods in the input database and in a plan workbook: reading periods
// and quantities, the checks and saves of both tables (each one transaction), and the
// import of the sheets "PERIODS" and "PLAN" that changes the plan only when both read.
#include "WriterFixture.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/PeriodPlanReader.h"
#include "data/PeriodPlanSaving.h"
#include "data/PeriodPlanWorkbook.h"
#include "model/PeriodPlan.h"
#include "support/TestWorkbook.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

// Fixture for the period plan tests: it gives two named templates after an empty entry at index 0
// and adds rows to the PlanPeriods and ProductionPlanPeriods tables of the temporary database. The
// plan read or saved by each test lives in the pp field.
class PeriodPlanStore : public WriterTest
{
protected:
    // Plan that each test reads into and checks. The workbook tests keep one plan across all their
    // cases to show that a failed import leaves it unchanged.
    PeriodPlan pp;

    void SetUp() override
    {
        // The base SetUp runs first. The template lists below are then set on top of what it
        // prepares.
        WriterTest::SetUp();
        // P-100 has 4 operations, P-200 one.
        s.TemplateNames = {QString(), QStringLiteral("P-100"), QStringLiteral("P-200")};
        // Counts are aligned by index with TemplateNames. The operation counts checked below are
        // quantity totals times these numbers, for example 7 * 4 + 3 * 1.
        s.TemplateOpCounts = {0, 4, 1};
    }
    void addPeriod(const QString& name, const QString& start, const QString& end)
    {
        // Dates are stored as text in the form "yyyy-MM-dd hh:mm:ss". The reader has to parse that
        // text itself.
        temp.insert(QStringLiteral("PlanPeriods"), {"Period_Name", "Start_Date", "End_Date"},
                    {name, start, end});
    }
    void addQuantity(const QString& item, const QString& period, const QVariant& qty)
    {
        // Qty is a QVariant so that any stored value can be inserted as it is.
        temp.insert(QStringLiteral("ProductionPlanPeriods"), {"Item_Number", "Period_Name", "Qty"},
                    {item, period, qty});
    }
    // Two periods, stored out of their End_Date order.
    void storeTwoPeriods()
    {
        // W13 is inserted first, so the rowid order is the reverse of the End_Date order. A reader
        // that sorts by End_Date therefore puts W12 first.
        addPeriod(QStringLiteral("W13"), QStringLiteral("2027-03-29 00:00:00"),
                  QStringLiteral("2027-04-04 18:00:00"));
        addPeriod(QStringLiteral("W12"), QStringLiteral("2027-03-22 00:00:00"),
                  QStringLiteral("2027-03-28 18:00:00"));
    }
    // Periods count from 1, so quantity(r, 1) is the cell of the earliest period.
    QVariant quantity(int row, int period) const { return pp.plan.value(row, pp.periodColumn(period)); }
    // Lists the stored rows in rowid order as "item/period/qty", for example "P-100/W12/2.5". This
    // checks both the values written and the order they were inserted in.
    QStringList storedQuantities()
    {
        QStringList list;
        const RecordSet rs = rows(
            QStringLiteral("SELECT Item_Number, Period_Name, Qty FROM ProductionPlanPeriods ORDER BY rowid"));
        for (int r = 0; r < rs.rowCount(); ++r)
            list << QStringLiteral("%1/%2/%3")
                        .arg(rs.value(r, 0).toString(), rs.value(r, 1).toString(), cellText(rs.value(r, 2)));
        return list;
    }
};

// Periods are sorted by End_Date and their Row values count from 1. periodCopies is also indexed
// from 1, so [1] is W12 and [2] is W13. Part names match only in the exact letter case. Rows with
// an unknown part or period are dropped. For a repeated part and period, the later row wins.
TEST_F(PeriodPlanStore, ReadsPeriodsByEndDateAndTheQuantitiesOfKnownParts)
{
    storeTwoPeriods();
    addQuantity(QStringLiteral("P-100"), QStringLiteral("W13"), 5);
    addQuantity(QStringLiteral("P-100"), QStringLiteral("W12"), 2);
    addQuantity(QStringLiteral("p-200"), QStringLiteral("W12"), 9); // another letter case: no template
    addQuantity(QStringLiteral("P-900"), QStringLiteral("W12"), 9); // no template
    addQuantity(QStringLiteral("P-200"), QStringLiteral("W99"), 9); // no period
    addQuantity(QStringLiteral("P-200"), QStringLiteral("W13"), 1);
    addQuantity(QStringLiteral("P-200"), QStringLiteral("W13"), 3); // the later row counts
    ASSERT_TRUE(ReadProductionPlan(s, pp));
    ASSERT_EQ(pp.P, 2);
    EXPECT_EQ(pp.T, 2);
    EXPECT_EQ(pp.periods.text(0, PlanPeriodColumn::Name), QStringLiteral("W12"));
    EXPECT_EQ(pp.periods.number(1, PlanPeriodColumn::Row), 2);
    // The stored start text is read back as a date-time equal to 2027-03-29 00:00 from its serial.
    EXPECT_EQ(pp.periods.value(1, PlanPeriodColumn::Start).toDateTime(), fromSerial(toSerial(2027, 3, 29)));
    EXPECT_EQ(pp.periodCopies[2].name, QStringLiteral("W13"));
    // The 18:00 end of W12 is carried into the copy as a serial that includes the hour.
    EXPECT_EQ(pp.periodCopies[1].end, toSerial(2027, 3, 28, 18));

    ASSERT_EQ(pp.plan.rowCount(), 2);
    EXPECT_EQ(pp.plan.text(1, PeriodPlanColumn::PartNumber), QStringLiteral("P-200"));
    EXPECT_EQ(quantity(0, 1).toDouble(), 2);
    EXPECT_EQ(quantity(0, 2).toDouble(), 5);
    // The only W12 rows left for P-200 were dropped, so its cell stays null rather than 0.
    EXPECT_TRUE(quantity(1, 1).isNull());
    EXPECT_EQ(quantity(1, 2).toDouble(), 3);
    // P-100 sums 2 + 5 = 7. P-200 has only the later 3.
    EXPECT_EQ(pp.plan.number(0, PeriodPlanColumn::Total), 7);
    EXPECT_EQ(pp.plan.number(1, PeriodPlanColumn::Total), 3);
    // P-100 gives 7 times 4 operations and P-200 gives 3 times 1, which is 31.
    EXPECT_EQ(pp.operationCount, 7 * 4 + 3 * 1);
}

// In every case the read fails, fills no plan row and shows no message. The cases run in order on
// one database, so a table dropped in one case is still missing in the later cases.
TEST_F(PeriodPlanStore, NoPlanWithoutPeriodsOrTables)
{
    struct Case
    {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"no periods", nullptr},
        {"a start that is no date", "UPDATE PlanPeriods SET Start_Date = 'soon' WHERE Period_Name = 'W12'"},
        {"no quantity table", "DROP TABLE ProductionPlanPeriods"},
        {"no period table", "DROP TABLE PlanPeriods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case without SQL stores no period at all. The others first store two good periods
        // and then break one thing.
        if (c.sql) {
            storeTwoPeriods();
            db().exec(QString::fromLatin1(c.sql));
        }
        // A fresh plan for each case, so a row count of 0 shows that this read filled nothing in.
        pp = PeriodPlan{};
        EXPECT_FALSE(ReadProductionPlan(s, pp));
        EXPECT_EQ(pp.plan.rowCount(), 0);
        EXPECT_TRUE(ui.messages.empty());
        // Clears the stored periods so the next case starts without them.
        if (c.sql)
            db().exec(QStringLiteral("DELETE FROM PlanPeriods"));
    }
    // The older reader fails here as well, before any Prodplan table exists.
    EXPECT_FALSE(ReadProductionPlan_OLD(s, pp, 2027)) << "only with a table Prodplan";
}

TEST_F(PeriodPlanStore, TheOlderReaderKeysQuantitiesByPeriodNumber)
{
    // An empty Prodplan table is enough to let the older reader run.
    db().exec(QStringLiteral("CREATE TABLE Prodplan (Item_Number TEXT)"));
    // The older rows carry a Period number instead of a period name.
    db().exec(QStringLiteral("ALTER TABLE ProductionPlanPeriods ADD COLUMN Period INTEGER"));
    const QStringList fields{"Item_Number", "Period", "Qty"};
    // P-200 is stored with period 2 before period 1. The cells below still follow the period
    // numbers: 3 in period 1 and 4 in period 2.
    temp.insert(QStringLiteral("ProductionPlanPeriods"), fields, {"P-200", 2, 4});
    temp.insert(QStringLiteral("ProductionPlanPeriods"), fields, {"P-200", 1, 3});
    temp.insert(QStringLiteral("ProductionPlanPeriods"), fields, {"P-900", 1, 5});
    ASSERT_TRUE(ReadProductionPlan_OLD(s, pp, 2027));
    // Without periods to read, as many as the plan numbers, all on January 1.
    ASSERT_EQ(pp.P, 2);
    // The start and the end are both January 1 of the year passed in, 2027.
    EXPECT_EQ(pp.periodCopies[2].start, toSerial(2027, 1, 1));
    EXPECT_EQ(pp.periodCopies[2].end, toSerial(2027, 1, 1));
    // One row per part number read, whether or not a template has its name.
    ASSERT_EQ(pp.plan.rowCount(), 2);
    EXPECT_EQ(pp.plan.text(0, PeriodPlanColumn::PartNumber), QStringLiteral("P-200"));
    // RtNum is the index of the template with that name: 2 for P-200. P-900 has no template and
    // gets 0.
    EXPECT_EQ(pp.plan.number(0, PeriodPlanColumn::RtNum), 2);
    EXPECT_EQ(quantity(0, 1).toDouble(), 3);
    EXPECT_EQ(quantity(0, 2).toDouble(), 4);
    EXPECT_EQ(pp.plan.number(1, PeriodPlanColumn::RtNum), 0);
    // P-200 gives 3 + 4 = 7 with one operation. The 5 of P-900 adds nothing.
    EXPECT_EQ(pp.operationCount, 7 * 1);
}

// Each case spoils one cell and expects exactly one message naming the 1-based row. The stored
// table still holds its two rows afterwards. Only the start date message carries a title.
TEST_F(PeriodPlanStore, SavingPeriodsRefusesTheFirstFaultyRow)
{
    storeTwoPeriods();
    struct Case
    {
        int row;
        int column;
        QVariant value;
        QString message;
        QString title;
    };
    const Case cases[] = {
        {1, PlanPeriodColumn::Name, QString(), "No period name in row 2", ""},
        {0, PlanPeriodColumn::Name, QVariant(), "No period name in row 1", ""},
        {0, PlanPeriodColumn::Start, QStringLiteral("13/45/27"), "Error in start date in row 1",
         "Capacity Plan"},
        {1, PlanPeriodColumn::End, QString(), "Error in end date in row 2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Read again for every case so that the cell spoiled in the previous case is restored.
        ASSERT_TRUE(ReadPlanPeriods(s, pp));
        // An empty QString and a null QVariant both count as no name.
        pp.periods.setValue(c.row, c.column, c.value);
        ui.messages.clear();
        EXPECT_FALSE(SavePlanPeriods(s, pp));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].title, c.title);
        // The refused save has not touched PlanPeriods.
        EXPECT_EQ(temp.count(QStringLiteral("PlanPeriods")), 2);
    }
}

// Saving follows the Row column, not the order on screen. The apostrophe in the new name has to
// survive the write. The end text is month/day/year with a 12-hour clock and is stored as
// "2027-04-05 06:00:00".
TEST_F(PeriodPlanStore, SavingPeriodsRewritesTheTableInRowOrder)
{
    storeTwoPeriods();
    ASSERT_TRUE(ReadPlanPeriods(s, pp));
    // Descending by Row, so W13 is shown in grid row 0 before the save.
    pp.periods.sort({{PlanPeriodColumn::Row, GridTable::Order::Descending, GridTable::Compare::Number}});
    pp.periods.setValue(0, PlanPeriodColumn::Name, QStringLiteral("Week 13's"));
    pp.periods.setValue(0, PlanPeriodColumn::End, QStringLiteral("04/05/27 06:00 AM"));
    EXPECT_TRUE(SavePlanPeriods(s, pp));
    EXPECT_TRUE(ui.messages.empty());
    // After the save the grid is sorted by Row again.
    EXPECT_EQ(pp.periods.text(0, PlanPeriodColumn::Name), QStringLiteral("W12")) << "back in row order";
    const RecordSet rs =
        rows(QStringLiteral("SELECT Period_Name, Start_Date, End_Date FROM PlanPeriods ORDER BY rowid"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("W12"));
    EXPECT_EQ(rs.value(1, 0).toString(), QStringLiteral("Week 13's"));
    EXPECT_EQ(rs.value(1, 1).toString(), QStringLiteral("2027-03-29 00:00:00"));
    EXPECT_EQ(rs.value(1, 2).toString(), QStringLiteral("2027-04-05 06:00:00"));

    // A failing write leaves the table as it was.
    db().exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PlanPeriods WHEN NEW.Period_Name = 'W12' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The trigger aborts the insert of W12, the first row to be written. The renamed second row
    // would show in the table if any of this write stayed.
    pp.periods.setValue(1, PlanPeriodColumn::Name, QStringLiteral("W13 again"));
    EXPECT_FALSE(SavePlanPeriods(s, pp));
    // The message adds the database error text after CRLF.
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error: Saving of planning periods failed\r\nrefused"));
    // The name saved earlier is still there, so the delete and the inserts were rolled back
    // together.
    EXPECT_EQ(rows(QStringLiteral("SELECT Period_Name FROM PlanPeriods WHERE Period_Name = ?"), {"Week 13's"})
                  .rowCount(),
              1);
    EXPECT_EQ(temp.count(QStringLiteral("PlanPeriods")), 2);
}

TEST_F(PeriodPlanStore, SavingQuantitiesWritesOnlyPlannedCells)
{
    storeTwoPeriods();
    addQuantity(QStringLiteral("P-200"), QStringLiteral("W12"), 8);
    ASSERT_TRUE(ReadProductionPlan(s, pp));
    pp.plan.setValue(0, pp.periodColumn(1), 2.5);
    pp.plan.setValue(0, pp.periodColumn(2), 0);
    pp.plan.setValue(1, pp.periodColumn(1), QVariant());
    pp.plan.setValue(1, pp.periodColumn(2), 3);
    // Shown in another order: saved by row number all the same, and left as shown.
    sortPlanByHeader(pp, PeriodPlanColumn::Row);
    EXPECT_TRUE(SavePlanQuantities(s, pp));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(storedQuantities(), (QStringList{"P-100/W12/2.5", "P-200/W13/3"}));
    EXPECT_EQ(pp.plan.text(0, PeriodPlanColumn::PartNumber), QStringLiteral("P-200"));

    // Read back, the cells of 0 or nothing are empty and count 0.
    PeriodPlan back;
    // Read into a separate plan so that nothing carries over from pp.
    ASSERT_TRUE(ReadProductionPlan(s, back));
    EXPECT_TRUE(back.plan.value(0, back.periodColumn(2)).isNull());
    EXPECT_TRUE(back.plan.value(1, back.periodColumn(1)).isNull());
    // The stored 2.5 reads back as a total of 2. The count is 2 * 4 + 3 * 1 = 11.
    EXPECT_EQ(back.plan.number(0, PeriodPlanColumn::Total), 2);
    EXPECT_EQ(back.operationCount, 2 * 4 + 3);

    // A failing write is rolled back.
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ProductionPlanPeriods "
                             "WHEN NEW.Item_Number = 'P-200' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // After the sort, row 1 is P-100. The trigger refuses P-200, so the whole save fails and the
    // stored 2.5 is not replaced by 9.
    pp.plan.setValue(1, pp.periodColumn(1), 9);
    EXPECT_FALSE(SavePlanQuantities(s, pp));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error: Saving failed\r\nrefused"));
    EXPECT_EQ(storedQuantities(), (QStringList{"P-100/W12/2.5", "P-200/W13/3"}));
}

// Adds a workbook plan.xlsx in the temporary folder. Its sheet PERIODS has headers in row 1 and
// periods from row 2, and its sheet PLAN has a part column followed by period columns headed "1"
// to "3".
class PlanWorkbook : public PeriodPlanStore
{
public:
    QString path() const { return QDir(temp.folder()).filePath(QStringLiteral("plan.xlsx")); }
    // The plan before an import: one period, P-100 planned for 6.
    void setOldPlan()
    {
        storeTwoPeriods();
        addQuantity(QStringLiteral("P-100"), QStringLiteral("W12"), 6);
        // Two periods are left, and P-100 is planned for 6 in W12.
        ASSERT_TRUE(ReadProductionPlan(s, pp));
    }
    void expectOldPlan()
    {
        // The plan that setOldPlan leaves: two periods, three copies counting index 0, and 6 * 4 =
        // 24 operations from P-100.
        EXPECT_EQ(pp.P, 2);
        EXPECT_EQ(pp.periods.text(0, PlanPeriodColumn::Name), QStringLiteral("W12"));
        EXPECT_EQ(pp.periodCopies.size(), 3u);
        ASSERT_EQ(pp.plan.rowCount(), 2);
        EXPECT_EQ(quantity(0, 1).toDouble(), 6);
        EXPECT_EQ(pp.operationCount, 24);
    }
    // With withPlanSheet false, only PERIODS is written. The import test uses this for a missing
    // PLAN sheet.
    void writePlanBook(const std::vector<QVariantList>& periods, const std::vector<QVariantList>& plan,
                       bool withPlanSheet = true)
    {
        TestWorkbook book(path());
        lxw_worksheet* sheet = book.addSheet(QStringLiteral("PERIODS"));
        book.writeRows(sheet, 1, {{"Period", "Start", "End"}});
        book.writeRows(sheet, 2, periods);
        if (withPlanSheet) {
            lxw_worksheet* quantities = book.addSheet(QStringLiteral("PLAN"));
            book.writeRows(quantities, 1, {{"Part", "1", "2", "3"}});
            book.writeRows(quantities, 2, plan);
        }
        // A failed ASSERT here returns only from this helper, so the caller keeps running.
        ASSERT_TRUE(book.close());
    }
};

// A local date-time on the whole hour h.
QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

// The import replaces the periods and period columns and recomputes totals and the operation
// count. The path with spaces around it still opens. The start text "05/10/27" of M2 is read as
// May 10. Only parts whose name matches a template exactly are kept.
TEST_F(PlanWorkbook, ImportBringsPeriodsColumnsTotalsAndCountInLine)
{
    setOldPlan();
    writePlanBook({{"M1", at(2027, 5, 3), at(2027, 5, 9, 18)},
                   {"M2", QStringLiteral("05/10/27"), at(2027, 5, 16, 18)},
                   {"M3", at(2027, 5, 17), at(2027, 5, 23, 18)}},
                  {{"P-200", 2.5, "3.5", QVariant()},
                   {"p-100", 7, 7, 7}, // another letter case: no template
                   {"P-900", 7, 7, 7}, // no template
                   {"P-100", 1, 0, "2 units"}});
    // The surrounding spaces are cut off before the file is opened.
    ASSERT_TRUE(ImportPlanWorkbook(s, pp, QStringLiteral("  ") + path() + QStringLiteral(" ")));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    ASSERT_EQ(pp.P, 3);
    ASSERT_EQ(pp.periods.rowCount(), 3);
    EXPECT_EQ(pp.periods.number(2, PlanPeriodColumn::Row), 3);
    EXPECT_EQ(pp.periods.text(1, PlanPeriodColumn::Name), QStringLiteral("M2"));
    EXPECT_EQ(pp.periods.value(1, PlanPeriodColumn::Start).toDateTime(), at(2027, 5, 10));
    // Three periods plus the unused index 0.
    ASSERT_EQ(pp.periodCopies.size(), 4u);
    EXPECT_EQ(pp.periodCopies[3].name, QStringLiteral("M3"));
    EXPECT_EQ(pp.periodCopies[1].end, toSerial(2027, 5, 9, 18));
    ASSERT_EQ(pp.plan.columnCount(), PeriodPlanColumn::FirstPeriod + 3);
    // P-200: 2.5 makes 2, "3.5" makes 4, an empty cell 0.
    EXPECT_EQ(quantity(1, 1).toInt(), 2);
    EXPECT_EQ(quantity(1, 2).toInt(), 4);
    EXPECT_EQ(quantity(1, 3).toInt(), 0);
    // The P-100 row reads 1, 0 and "2 units" as 2, which totals 3.
    EXPECT_EQ(quantity(0, 1).toInt(), 1);
    EXPECT_EQ(quantity(0, 3).toInt(), 2);
    EXPECT_EQ(pp.plan.number(0, PeriodPlanColumn::Total), 3);
    EXPECT_EQ(pp.plan.number(1, PeriodPlanColumn::Total), 6);
    // P-100 gives 3 times 4 operations and P-200 gives 6 times 1, which is 18.
    EXPECT_EQ(pp.operationCount, 3 * 4 + 6 * 1);
}

// Each case must end with exactly one message and the old plan unchanged. The messages separate a
// file that cannot be opened, faulty periods and a faulty plan sheet.
TEST_F(PlanWorkbook, AFailedImportLeavesThePlanAsItWas)
{
    struct Case
    {
        const char* what;
        std::function<void(PlanWorkbook&)> write;
        const char* message;
    };
    const std::vector<QVariantList> goodPeriods{{"M1", at(2027, 5, 3), at(2027, 5, 9)}};
    const std::vector<QVariantList> goodPlan{{"P-100", 1}};
    const Case cases[] = {
        {"no workbook", [](PlanWorkbook&) {}, "Error in accessing Excel file"},
        {"not a workbook",
         [](PlanWorkbook& t) {
             // Plain comma-separated text under the .xlsx name.
             QFile f(t.path());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("Period,Start,End\n");
         },
         "Error in accessing Excel file"},
        {"no period rows",
         [](PlanWorkbook& t) {
             // Only the header row is on PERIODS.
             t.writePlanBook({}, {{"P-100", 1}});
         },
         "Error in planning periods"},
        {"a start that is no date",
         [&](PlanWorkbook& t) {
             t.writePlanBook({{"M1", "early May", at(2027, 5, 9)}}, goodPlan);
         },
         "Error in planning periods"},
        {"an empty end",
         [&](PlanWorkbook& t) {
             // The single period row has no end cell.
             t.writePlanBook({{"M1", at(2027, 5, 3)}}, goodPlan);
         },
         "Error in planning periods"},
        {"a cell far below the periods",
         [&](PlanWorkbook& t) {
             TestWorkbook book(t.path());
             lxw_worksheet* sheet = book.addSheet(QStringLiteral("PERIODS"));
             book.writeRows(sheet, 1, {{"Period", "Start", "End"}, goodPeriods[0]});
             // One cell at the last row and column of a sheet stretches the used range far below
             // the only period row.
             book.write(sheet, 1048576, 16384, QStringLiteral("last"));
             ASSERT_TRUE(book.close());
         },
         "Error in planning periods"},
        {"no sheet PLAN", [&](PlanWorkbook& t) { t.writePlanBook(goodPeriods, {}, false); },
         "Error in planning data"},
        {"a quantity beyond a Long",
         [&](PlanWorkbook& t) {
             // 3e10 is beyond the 32-bit range that ends at 2147483647.
             t.writePlanBook(goodPeriods, {{"P-100", 3e10}});
         },
         "Error in planning data"},
    };
    // The old plan is set once. Since every case must leave it unchanged, each case starts from
    // the same plan.
    setOldPlan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file so that "no workbook" finds nothing and every other case writes its own
        // book.
        QFile::remove(path());
        c.write(*this);
        ui.messages.clear();
        EXPECT_FALSE(ImportPlanWorkbook(s, pp, path()));
        EXPECT_EQ(ui.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        expectOldPlan();
    }
}

} // namespace
