// The new-orders import: sheet "jobs" of NewOrders.xlsx in the program's folder
// replaces the plan by quantity.
#include "data/NewOrdersImport.h"
#include "common/DateTime.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "data/Workbook.h"
#include "support/FakeUi.h"
#include "support/TestWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Local date-time with the minutes defaulting to 0, used to state the expected date cells.
QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm));
}

// Midnight of the current day, which the tests expect for empty or unreadable dates.
QDateTime today()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

// First row of every written sheet, so cell k of a test row falls under title k.
const QVariantList Header{"Template", "Job ID", "Part",     "Qty",     "Release",
                          "Due",      "Count",  "Priority", "Selected"};

class NewOrdersImport : public ::testing::Test
{
protected:
    // Serves as the program folder, so the workbook and any stray files vanish with the test.
    QTemporaryDir dir;
    ProgramState s;
    FakeUi ui;

    void SetUp() override
    {
        ui.attachTo(s);
        // The import looks for NewOrders.xlsx in this folder.
        s.setProgramFolder(dir.path());
        // A plan that an import must replace, or keep when it fails.
        s.PlanQtyTable = GridTable(1, PlanQtyColumn::Count);
        // The marker that expectPlanKept checks after a failed import.
        s.PlanQtyTable.setValue(0, PlanQtyColumn::TemplateId, QStringLiteral("Kept"));
    }
    // The path the import reads and that the missing-file message names.
    QString workbookPath() const { return QDir(dir.path()).filePath(QStringLiteral("NewOrders.xlsx")); }
    // NewOrders.xlsx with a header row and `rows` below it on sheet `sheetName`.
    void writeOrders(std::vector<QVariantList> rows, const QString& sheetName = QStringLiteral("jobs"))
    {
        // The header goes first, so the first given row becomes the first data row, numbered 1 in
        // the plan.
        rows.insert(rows.begin(), Header);
        // An ASSERT inside a helper returns only from the helper, and the test goes on.
        ASSERT_TRUE(writeWorkbook(workbookPath(), sheetName, rows));
    }
    const GridTable& plan() const { return s.PlanQtyTable; }
    void expectPlanKept()
    {
        // If the row count is wrong, the ASSERT returns before the marker cell is read.
        ASSERT_EQ(plan().rowCount(), 1);
        EXPECT_EQ(plan().value(0, PlanQtyColumn::TemplateId), QVariant(QStringLiteral("Kept")));
    }
};

TEST_F(NewOrdersImport, EveryColumnFillsItsPlanColumn)
{
    // The first row gives typed cells and the second gives text, so both paths of each column run.
    // The selected values 1.0 and -1.0 both become -1.
    writeOrders({
        {"  Bracket ", "WO-1", "P-100", 12.0, at(2024, 3, 4), at(2024, 3, 29, 16, 30), 3.0, 5.5, 1.0},
        {"Housing", "WO-2", "", "7 pcs", "03/15/2024", "not a date", "", "2", -1.0},
    });
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(plan().rowCount(), 2);
    ASSERT_EQ(plan().columnCount(), PlanQtyColumn::Count);

    EXPECT_EQ(plan().value(0, PlanQtyColumn::Row), QVariant(1));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::TemplateId), QVariant(QStringLiteral("Bracket")))
        << "the template is trimmed";
    EXPECT_TRUE(plan().value(0, PlanQtyColumn::TemplateIndex).isNull())
        << "the template index is found later";
    EXPECT_EQ(plan().value(0, PlanQtyColumn::WorkOrderId), QVariant(QStringLiteral("WO-1")));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::PartNumber), QVariant(QStringLiteral("P-100")));
    // A numeric 12.0 is stored as the int 12.
    EXPECT_EQ(plan().value(0, PlanQtyColumn::Qty), QVariant(12));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::ReleaseDate), QVariant(at(2024, 3, 4)));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::DueDate), QVariant(at(2024, 3, 29, 16, 30)));
    // The batch count and priority are stored as floats.
    EXPECT_EQ(plan().value(0, PlanQtyColumn::BatchCount), QVariant(3.0f));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::Priority), QVariant(5.5f));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::Selected), QVariant(-1));

    EXPECT_EQ(plan().value(1, PlanQtyColumn::Row), QVariant(2));
    EXPECT_EQ(plan().value(1, PlanQtyColumn::PartNumber), QVariant(QString()));
    EXPECT_EQ(plan().value(1, PlanQtyColumn::Qty), QVariant(7)) << "the leading number of a text";
    EXPECT_EQ(plan().value(1, PlanQtyColumn::ReleaseDate), QVariant(at(2024, 3, 15)))
        << "a text that reads as a date";
    EXPECT_EQ(plan().value(1, PlanQtyColumn::DueDate), QVariant(today())) << "a text that is no date";
    // An empty count cell gives 0.
    EXPECT_EQ(plan().value(1, PlanQtyColumn::BatchCount), QVariant(0.0f));
    EXPECT_EQ(plan().value(1, PlanQtyColumn::Priority), QVariant(2.0f));
    EXPECT_EQ(plan().value(1, PlanQtyColumn::Selected), QVariant(-1));
}

TEST_F(NewOrdersImport, AHeaderAloneGivesAnEmptyPlan)
{
    // Only the header row is written.
    writeOrders({});
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    EXPECT_EQ(plan().rowCount(), 0);
    EXPECT_EQ(plan().columnCount(), PlanQtyColumn::Count);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(NewOrdersImport, RowsWithABlankTemplateAreSkippedAndTheNumbersHaveNoGaps)
{
    // Empty rows, whitespace-only templates and null templates are dropped. The Row numbers count
    // only the kept rows, so A, B and C get 1, 2 and 3.
    writeOrders({
        {"A", "WO-1", "", 1.0},
        {},
        {"   ", "WO-skipped", "", 1.0},
        {QVariant(), "WO-skipped-too", "", 1.0},
        {"B", "WO-2", "", 1.0},
        {},
        {"C", "WO-3", "", 1.0},
    });
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    ASSERT_EQ(plan().rowCount(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(plan().value(k, PlanQtyColumn::Row), QVariant(k + 1));
        EXPECT_EQ(plan().value(k, PlanQtyColumn::WorkOrderId), QVariant(QStringLiteral("WO-%1").arg(k + 1)))
            << "the sheet's order stays";
    }
}

TEST_F(NewOrdersImport, QuantitiesRoundHalfToEvenAndSelectionsNeedANonZeroNumber)
{
    // Each case is a row with template T, its qty in column 3 and its selection in column 8.
    // Halves go to even: 2.5→2, 3.5→4, -2.5→-2. "4.5 units"→4, while "abc" and null give 0. Zero,
    // null and "yes" leave a row unselected. Any non-zero number, including the text "1" and 0.5,
    // selects it.
    const struct
    {
        QVariant qty;
        int expectedQty;
        QVariant selected;
        bool isSelected;
    } cases[] = {
        {2.5, 2, 0.0, false},  {3.5, 4, QVariant(), false}, {QVariant(), 0, QStringLiteral("yes"), false},
        {"abc", 0, 1.0, true}, {-2.5, -2, -1.0, true},      {"4.5 units", 4, QStringLiteral("1"), true},
        {0.49, 0, 0.5, true},
    };
    std::vector<QVariantList> rows;
    for (const auto& c : cases)
        rows.push_back({"T", "WO", "", c.qty, QVariant(), QVariant(), QVariant(), QVariant(), c.selected});
    writeOrders(rows);
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    ASSERT_EQ(plan().rowCount(), int(std::size(cases)));
    for (int k = 0; k < int(std::size(cases)); ++k) {
        // Failures are labelled with the case index.
        SCOPED_TRACE(k);
        EXPECT_EQ(plan().value(k, PlanQtyColumn::Qty), QVariant(cases[k].expectedQty));
        if (cases[k].isSelected)
            EXPECT_EQ(plan().value(k, PlanQtyColumn::Selected), QVariant(-1));
        else
            EXPECT_TRUE(plan().value(k, PlanQtyColumn::Selected).isNull())
                << "unselected rows keep the cell empty";
        // The release cell is empty in every case.
        EXPECT_EQ(plan().value(k, PlanQtyColumn::ReleaseDate), QVariant(today()))
            << "an empty release date is today";
    }
}

TEST_F(NewOrdersImport, TextDatesFollowTheDayOrderOfTheOptions)
{
    // Read month first, "03/04/2024" is 4 March, and "13/04/2024" fails because 13 is no month.
    writeOrders({{"T", "WO", "", 1.0, "03/04/2024", "13/04/2024"}});
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::ReleaseDate), QVariant(at(2024, 3, 4)));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::DueDate), QVariant(today())) << "month 13 is no date";

    s.setDayFirst(true);
    // The same file is read again with day first: 3 April and 13 April. This read replaces the
    // plan from the first one.
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::ReleaseDate), QVariant(at(2024, 4, 3)));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::DueDate), QVariant(at(2024, 4, 13)));
}

TEST_F(NewOrdersImport, ANumberThatIsNoDateCellGivesToday)
{
    // A plain number and a boolean in the date columns both give today.
    writeOrders({{"T", "WO", "", 1.0, 45000.0, true}});
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::ReleaseDate), QVariant(today()));
    EXPECT_EQ(plan().value(0, PlanQtyColumn::DueDate), QVariant(today()));
}

TEST_F(NewOrdersImport, AMissingWorkbookNamesItsPathAndKeepsThePlan)
{
    // A legacy workbook under the old name is not read.
    QFile legacy(QDir(dir.path()).filePath(QStringLiteral("NewOrders.xls")));
    ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
    legacy.write("\xD0\xCF\x11\xE0 legacy");
    legacy.close();

    // Only the .xlsx name is looked for. The user gets two messages in order: the path with "not
    // available", then the failure to open.
    EXPECT_FALSE(ReadNewOrdersSheet(s));
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{QStringLiteral("File: ") + workbookPath() + QStringLiteral("\r\nnot available"),
                           QStringLiteral("Failed to open Excel file")}));
    expectPlanKept();
}

TEST_F(NewOrdersImport, AFileThatIsNoWorkbookCountsAsNotAvailable)
{
    QFile f(workbookPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Template,Job ID\nA,WO-1\n");
    f.close();
    EXPECT_FALSE(ReadNewOrdersSheet(s));
    // Text under the workbook's name gives the same two messages as a missing file.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Failed to open Excel file"));
    expectPlanKept();
}

TEST_F(NewOrdersImport, AWorkbookWithoutSheetJobsKeepsThePlan)
{
    // The workbook opens, so only the read failure is reported.
    writeOrders({{"A", "WO-1", "", 1.0}}, QStringLiteral("orders"));
    EXPECT_FALSE(ReadNewOrdersSheet(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Failed to read Excel data")});
    expectPlanKept();
}

TEST_F(NewOrdersImport, ACellThatCannotBeConvertedKeepsTheWholePlan)
{
    // 1e12 cannot become an int quantity, so the whole read fails and even the valid first row
    // never reaches the plan.
    writeOrders({{"A", "WO-1", "", 1.0}, {"B", "WO-2", "", 1e12}});
    EXPECT_FALSE(ReadNewOrdersSheet(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Failed to read Excel data")});
    expectPlanKept();

    // Cleared so the second check sees only the messages from the next read.
    ui.messages.clear();
    // 1e39 is beyond the float range of the batch-count column.
    writeOrders({{"A", "WO-1", "", 1.0, QVariant(), QVariant(), 1e39}});
    EXPECT_FALSE(ReadNewOrdersSheet(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Failed to read Excel data")});
    expectPlanKept();
}

TEST_F(NewOrdersImport, TheSheetIsFoundWithoutRegardToCaseAndTheOpenCheckSaysNothingOnSuccess)
{
    writeOrders({{"A", "WO-1", "", 1.0}}, QStringLiteral("Jobs"));
    Workbook book;
    // The open step alone succeeds with the sheet named "Jobs" and raises no message.
    EXPECT_TRUE(OpenNewOrdersWorkbook(s, book));
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_TRUE(ReadNewOrdersSheet(s));
    EXPECT_EQ(plan().rowCount(), 1);
}

} // namespace
