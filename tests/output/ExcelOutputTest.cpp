// The report workbook over the time window of the schedule output window, saved where
// the scripted file dialog says and read back with the project's reader.
#include "OutputFixture.h"

#include "data/Workbook.h"
#include "gui/WindowRegistry.h"
#include "output/ExcelOutput.h"
#include "output/OutputWindows.h"
#include "output/SimOutputView.h"
#include "output/frmSimOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture that fills the utilization table, so resources can be chosen, and registers the output
// windows. The schedule output window stays unloaded until a test or CreateExcelOutput loads it.
struct ExcelOutput : ::testing::Test
{
    OutputSchedule o;
    ProgramState& s = o.s;
    QTemporaryDir folder;
    WindowRegistry registry;
    frmSimOutput* output = nullptr;

    void SetUp() override
    {
        // A failed temporary folder stops the test here.
        ASSERT_TRUE(folder.isValid());
        o.fillUtilizationTable();
        registerOutputWindows(registry, s);
        output = &registry.get<frmSimOutput>();
    }
    void TearDown() override
    {
        registry.unload(Window::frmSimOutput);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }
    // Marks with -1 the Select cell of each utilization row whose resource is the given one.
    void chooseWorker(int resource)
    {
        for (int r = 0; r < s.UtilizationTable.rowCount(); ++r)
            if (s.UtilizationTable.number(r, UtilizationColumn::Resource) == resource)
                s.UtilizationTable.setValue(r, UtilizationColumn::Select, -1);
    }
    // Saves the report as `name` and opens the file.
    std::optional<Workbook> save(const char* name)
    {
        // Queues the path for the scripted file dialog, which CreateExcelOutput asks for.
        o.ui.fileDialogAnswers.push_back(path(name));
        if (!CreateExcelOutput(s, registry))
            return std::nullopt;
        Workbook book;
        // The workbook is read from the chosen name plus "x", so "report.xls" is read back from
        // "report.xlsx"; a failed creation or open gives nullopt.
        if (!book.open(path(name) + QStringLiteral("x")))
            return std::nullopt;
        return book;
    }
};

TEST_F(ExcelOutput, ReadsTheTimeWindowOfTheOutputWindowLoadingIt)
{
    ASSERT_FALSE(output->isLoaded());
    // This first run has no worker chosen; it only shows that creating the report loads the output
    // window.
    o.ui.fileDialogAnswers.push_back(path("first.xls"));
    ASSERT_TRUE(CreateExcelOutput(s, registry));
    // Reading the boxes loaded the window, which listed the schedule first.
    EXPECT_TRUE(output->isLoaded());
    chooseWorker(o.r1);
    auto book = save("report.xls");
    ASSERT_TRUE(book) << o.ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(o.ui.lastMessage(), QStringLiteral("File saved successfully"));
    auto summary = book->sheet(QStringLiteral("Summary"));
    ASSERT_TRUE(summary);
    // The window's start and end texts are written in row 1, columns 7 and 8, with a blank on each
    // side.
    EXPECT_EQ(summary->text(1, 7), QStringLiteral(" 03/04/2024 08:00 AM "));
    EXPECT_EQ(summary->text(1, 8), QStringLiteral(" 03/05/2024 11:46 AM "));
    // The Summary sheet has two rows before the detail rows, so the five detail rows end at row 7.
    EXPECT_EQ(summary->usedRange().lastRow, 2 + s.DetailScheduleTable.rowCount());
    EXPECT_EQ(s.DetailScheduleTable.rowCount(), 5);
    // R1's four tasks lie in the window.
    auto workers = book->sheet(QStringLiteral("Worker_Schedule"));
    ASSERT_TRUE(workers);
    EXPECT_EQ(workers->text(4, 2), QStringLiteral("R1"));
    // The R1 heading is on row 4, and R1's four tasks take rows 5 to 8.
    EXPECT_EQ(workers->usedRange().lastRow, 4 + 4);
}

TEST_F(ExcelOutput, WindowTextsThatAreNotBothDatesGiveAnEmptyWindow)
{
    // The window is loaded first so that the edited start box is the one the report reads.
    output->load();
    output->ui()->txtSt->setText(QStringLiteral("soon"));
    chooseWorker(o.r1);
    auto book = save("report.xls");
    ASSERT_TRUE(book);
    auto workers = book->sheet(QStringLiteral("Worker_Schedule"));
    ASSERT_TRUE(workers);
    // The text that is not a date is still copied into the sheet as typed.
    EXPECT_EQ(workers->text(1, 7), QStringLiteral("soon"));
    EXPECT_EQ(workers->text(4, 2), QStringLiteral("R1"));
    EXPECT_EQ(workers->usedRange().lastRow, 4) << "no task starts at second 0";
}

TEST_F(ExcelOutput, CancellingSavesNothing)
{
    // No dialog answer is queued, so the dialog is cancelled and the report is not created.
    EXPECT_FALSE(CreateExcelOutput(s, registry));
    // The window is loaded even on cancel, because its time boxes are read before the dialog.
    EXPECT_TRUE(output->isLoaded());
    EXPECT_EQ(o.ui.messageTexts(), QStringList{QStringLiteral("Output not saved")});
    // Nothing is written to the folder.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
