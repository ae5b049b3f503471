// "Excel Input" of the plan-by-quantity window, pressed by its name offscreen with
// NewOrders.xlsx in the program's folder.
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "planning/PlanningWindows.h"
#include "planning/frmPlanByQty.h"
#include "shell/RoutedFakeUi.h"
#include "support/TestWorkbook.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture with a temporary folder set as the program folder, so the workbook written by
// writeOrders is the NewOrders.xlsx the window reads; the fake UI records messages and
// busy-pointer calls.
class PlanByQtyExcelInput : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;

    PlanByQtyExcelInput()
    {
        ui.attachTo(state);
        state.setProgramFolder(folder.path());
        registerPlanningWindows(registry, state);
    }
    // Widgets queued for deletion are destroyed before the fixture's members go.
    ~PlanByQtyExcelInput() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    frmPlanByQty& window() { return registry.get<frmPlanByQty>(); }
    // A missing view or widget fails the test with the control's name but still returns null, so
    // callers assert before they use it.
    template <typename T> T* control(const char* name)
    {
        QWidget* v = window().view();
        T* w = v ? v->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void writeOrders(const std::vector<QVariantList>& rows)
    {
        // The header row comes first, then the given rows, all on the sheet "jobs".
        std::vector<QVariantList> all{
            {"Template", "Job ID", "Part", "Qty", "Release", "Due", "Count", "Priority", "Sel"}};
        all.insert(all.end(), rows.begin(), rows.end());
        ASSERT_TRUE(writeWorkbook(QDir(folder.path()).filePath(QStringLiteral("NewOrders.xlsx")),
                                  QStringLiteral("jobs"), all));
    }
    // Returns the grid model's display text, which is what the planner sees, rather than the
    // stored value.
    QString shown(int row, int column)
    {
        GridView* grid = control<GridView>("TDBGplan");
        return grid->gridModel().data(grid->gridModel().index(row, column), Qt::DisplayRole).toString();
    }
};

TEST_F(PlanByQtyExcelInput, PressingExcelInputShowsTheNewOrdersInThePlanGrid)
{
    // An empty row sits between the two orders; the plan still gets exactly two rows, and WO-2 is
    // numbered 2.
    writeOrders({{"Bracket", "WO-1", "P-1", 5.0, QDateTime(QDate(2024, 3, 4), QTime(0, 0))},
                 {},
                 {"Housing", "WO-2", "P-2", 2.5, QVariant(), QVariant(), 1.0, 3.0, 1.0}});
    window().show();
    EXPECT_TRUE(window().blnFormOpen);
    auto* button = control<QPushButton>("cmdExcelInput");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Excel Input"));
    auto* wait = control<QLabel>("lblWait");
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->text(), QStringLiteral("Wait"));
    EXPECT_TRUE(wait->isHidden());

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    EXPECT_TRUE(wait->isHidden()) << "Wait goes once the import is done";
    EXPECT_GT(ui.busyCalls, 0);
    EXPECT_EQ(ui.busyDepth, 0) << "the pointer is restored";
    ASSERT_EQ(state.PlanQtyTable.rowCount(), 2);
    GridView* grid = control<GridView>("TDBGplan");
    ASSERT_EQ(grid->gridModel().rowCount(), 2);
    EXPECT_EQ(shown(0, PlanQtyColumn::TemplateId), QStringLiteral("Bracket"));
    EXPECT_EQ(shown(1, PlanQtyColumn::Row), QStringLiteral("2"));
    EXPECT_EQ(shown(1, PlanQtyColumn::WorkOrderId), QStringLiteral("WO-2"));
    // The Qty of 2.5 is shown as "2".
    EXPECT_EQ(shown(1, PlanQtyColumn::Qty), QStringLiteral("2"));
    EXPECT_TRUE(grid->isColumnHidden(PlanQtyColumn::TemplateIndex)) << "Index";
    EXPECT_TRUE(grid->isColumnHidden(PlanQtyColumn::BatchCount)) << "Batch Count";
    EXPECT_EQ(
        grid->gridModel().headerData(PlanQtyColumn::ReleaseDate, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Release_Date"));
}

TEST_F(PlanByQtyExcelInput, AMissingWorkbookLeavesTheGridAsItWas)
{
    // The plan holds one row before the click, and the failed import must leave that row
    // unchanged.
    state.PlanQtyTable = GridTable(1, PlanQtyColumn::Count);
    state.PlanQtyTable.setValue(0, PlanQtyColumn::TemplateId, QStringLiteral("Kept"));
    window().show();
    QTest::mouseClick(control<QPushButton>("cmdExcelInput"), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("File: ")));
    EXPECT_TRUE(ui.messages[0].text.endsWith(QStringLiteral("NewOrders.xlsx\r\nnot available")));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Failed to open Excel file"));
    EXPECT_TRUE(control<QLabel>("lblWait")->isHidden());
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(shown(0, PlanQtyColumn::TemplateId), QStringLiteral("Kept"));

    // OpenExcelFile reports false while the file is missing, and true, without a message, once a
    // workbook holding only the header row exists.
    EXPECT_FALSE(window().OpenExcelFile());
    writeOrders({});
    ui.messages.clear();
    EXPECT_TRUE(window().OpenExcelFile());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlanByQtyExcelInput, TheWindowFitsTheDocumentAreaAtSmallAndLargeSizes)
{
    WindowGrabs grabs;
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({"Template", QStringLiteral("WO-%1").arg(i), "P", double(i),
                        QDateTime(QDate(2024, 3, 4), QTime(8, 0)),
                        QDateTime(QDate(2024, 3, 29), QTime(16, 0)), 1.0, 2.0, 1.0});
    writeOrders(rows);
    for (const QSize size : {QSize(800, 560), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        // A local document area for each size; setDocumentArea(nullptr) below drops it before it
        // is destroyed at the end of the pass.
        QMdiArea area;
        area.resize(size);
        area.show();
        registry.setDocumentArea(&area);
        window().show();
        QTest::mouseClick(control<QPushButton>("cmdExcelInput"), Qt::LeftButton);
        auto* frame = qobject_cast<QMdiSubWindow*>(window().outerWidget());
        ASSERT_NE(frame, nullptr);
        // The sub-window's frame must lie wholly inside the area's viewport after the import.
        EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(frame->geometry()))
            << frame->geometry().width() << "x" << frame->geometry().height();
        grabs.save(&area, QStringLiteral("frmPlanByQty_%1").arg(size.width()));
        window().unload();
        EXPECT_FALSE(window().blnFormOpen);
        registry.setDocumentArea(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
