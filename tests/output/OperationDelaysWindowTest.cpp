// The window for changes in operation completion times: one row per job, "Job ID" and
// one column per production stage, increases in red bold.
#include "OutputFixture.h"

#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "output/frmOperationDelays.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>
#include <QFont>
#include <gtest/gtest.h>

namespace {

// Fixture with the state of OutputSchedule and a registry holding the output windows. `window`
// points at frmOperationDelays, and `header` reads the grid model's horizontal header text.
struct OperationDelaysWindow : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    WindowRegistry registry;
    frmOperationDelays* window = nullptr;

    void SetUp() override
    {
        registerOutputWindows(registry, s);
        window = &registry.get<frmOperationDelays>();
    }
    void TearDown() override
    {
        // Unloads the window and flushes deferred deletes so its widgets go before the registry
        // does.
        registry.unload(Window::frmOperationDelays);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString header(int c) const
    {
        return window->grid()->gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
};

// With no stages set, the grid has only the "Job ID" column and one empty row for each of the
// JobCount jobs. It also opens as a top-level window, not a child.
TEST_F(OperationDelaysWindow, WithoutStagesOnlyJobIdWithAnEmptyRowPerJob)
{
    registry.show(Window::frmOperationDelays);
    ASSERT_TRUE(window->isLoaded());
    EXPECT_FALSE(window->isChildWindow());
    EXPECT_EQ(window->view()->windowTitle(), QStringLiteral("Changes in Operation Completion Times"));
    EXPECT_EQ(window->grid()->objectName(), QStringLiteral("TDBGridCompare"));
    EXPECT_EQ(window->grid()->gridModel().columnCount(), 1);
    EXPECT_EQ(header(0), QStringLiteral("Job ID"));
    EXPECT_EQ(window->grid()->gridModel().rowCount(), s.JobCount);
    for (int row = 0; row < s.JobCount; ++row)
        EXPECT_TRUE(window->table().text(row, 0).isEmpty());
}

TEST_F(OperationDelaysWindow, StageColumnsAreNamedByStageNumberAndOnlyIncreasesAreRedAndBold)
{
    // Stages[0] is a placeholder; entries 1 and 2 are the two counted stages.
    s.Stages = {StageRecord{}, StageRecord{3, QStringLiteral("Cutting")},
                StageRecord{12, QStringLiteral("Paint")}};
    s.StageCount = 2;
    registry.show(Window::frmOperationDelays);
    ASSERT_EQ(window->grid()->gridModel().columnCount(), 3);
    // Columns take the stage number field, 3 and 12, not the position or the name.
    EXPECT_EQ(header(1), QStringLiteral("Stage 3"));
    EXPECT_EQ(header(2), QStringLiteral("Stage 12"));
    EXPECT_EQ(window->grid()->designedWidth(1), window->grid()->designedWidth(2));

    struct Case
    {
        int column;
        QVariant value;
        bool marked;
    };
    // Only strictly positive numbers are marked, such as 0.5 and 3. Zero, negatives, null and an
    // empty string stay plain.
    const Case cases[] = {
        {1, 0.5, true},   {2, 3, true},           {1, 0, false},
        {2, -2.5, false}, {1, QVariant(), false}, {1, QStringLiteral(""), false},
        {0, 5, false}, // "Job ID" is never styled
    };
    GridModel& m = window->grid()->gridModel();
    for (const Case& c : cases) {
        // Each case writes cell (0, column) through the window's table and reads the style back
        // from the grid model.
        window->table().setValue(0, c.column, c.value);
        const QModelIndex at = m.index(0, c.column);
        const bool bold = m.data(at, Qt::FontRole).value<QFont>().bold();
        const QColor colour = m.data(at, Qt::ForegroundRole).value<QBrush>().color();
        EXPECT_EQ(bold, c.marked) << c.column << " " << c.value.toString().toStdString();
        EXPECT_EQ(colour == QColor(255, 0, 0), c.marked)
            << c.column << " " << c.value.toString().toStdString();
    }
    // A stage count beyond the stage list shows only the stages that exist.
    window->unload();
    // StageCount 5 exceeds the two stages after the placeholder, so the grid still has 1 + 2
    // columns.
    s.StageCount = 5;
    registry.show(Window::frmOperationDelays);
    EXPECT_EQ(window->grid()->gridModel().columnCount(), 3);
}

TEST_F(OperationDelaysWindow, LooksWholeOnItsOwn)
{
    WindowGrabs grabs;
    s.Stages = {StageRecord{}, StageRecord{1, QString()}, StageRecord{2, QString()}};
    s.StageCount = 2;
    registry.show(Window::frmOperationDelays);
    // A positive value in a stage column, so the grab shows one red bold cell.
    window->table().setValue(1, 1, 0.5);
    window->view()->show();
    QCoreApplication::processEvents();
    EXPECT_GT(window->grid()->columnWidth(1), 0);
    grabs.save(window->view(), QStringLiteral("frmOperationDelays"));
}

} // namespace
