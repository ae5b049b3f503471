// The work-order editor over a damaged copy of the demo shop (start 01/04/27 06:00 AM): a
// number cell that holds a stored text ("1,5", "1,000", "10 pcs") is shown as it stands;
// "&Save to File" and "Save Job" name it and neither commit nor write, where they wrote it
// as another number and reported success. Typed over with a number, the work order saves.
#include "EditorFixture.h"

#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "editors/jobs/frmEditJob.h"
#include "support/DemoShop.h"
#include "support/WindowGrabs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <ostream>

namespace {

struct Damage
{
    const char* name; // the test's name
    const char* statement;
    bool header; // a header row, else a routing column of operation row `row`
    int row;     // the header row or the routing row
    int column;  // the routing column
    const char* line;
    const char* mended; // typed over the cell
    const char* field;  // the stored field, read back after the mended save
    double storedAfter;
};

const Damage Damages[] = {
    {"CycleTime", "UPDATE TASKS SET CycleTime = '1,5' WHERE Job_ID = 'WO-1005' AND Task_Num = 20", false, 1,
     OperationColumn::CycleTime, "Work order WO-1005, operation 20, CycleTime: \"1,5\"", "1.5",
     "(SELECT CycleTime FROM TASKS WHERE Job_ID = 'WO-1005' AND Task_Num = 20)", 1.5},
    {"Qty", "UPDATE Jobs SET Qty = '1,000' WHERE Job_ID = 'WO-1005'", true, JobHeaderRow::Qty, 0,
     "Work order WO-1005, Qty: \"1,000\"", "1000", "(SELECT Qty FROM Jobs WHERE Job_ID = 'WO-1005')", 1000},
    {"BatchSize", "UPDATE TASKS SET BatchSize = '10 pcs' WHERE Job_ID = 'WO-1005' AND Task_Num = 20", false,
     1, OperationColumn::BatchSize, "Work order WO-1005, operation 20, BatchSize: \"10 pcs\"", "10",
     "(SELECT BatchSize FROM TASKS WHERE Job_ID = 'WO-1005' AND Task_Num = 20)", 10},
    {"BatchType", "UPDATE TASKS SET BatchType = 'one' WHERE Job_ID = 'WO-1005' AND Task_Num = 20", false, 1,
     OperationColumn::BatchType, "Work order WO-1005, operation 20, BatchType: \"one\"", "1",
     "(SELECT BatchType FROM TASKS WHERE Job_ID = 'WO-1005' AND Task_Num = 20)", 1},
    {"TaskNum", "UPDATE TASKS SET Task_Num = '50 a' WHERE Job_ID = 'WO-1005' AND Task_Num = 50", false, 4,
     OperationColumn::TaskNum, "Work order WO-1005, operation 50 a, Task_Num: \"50 a\"", "50",
     "(SELECT max(Task_Num) FROM TASKS WHERE Job_ID = 'WO-1005')", 50},
    {"Revenue", "UPDATE Jobs SET Revenue = 'lots' WHERE Job_ID = 'WO-1005'", true, JobHeaderRow::Revenue, 0,
     "Work order WO-1005, Revenue: \"lots\"", "8743.14",
     "(SELECT Revenue FROM Jobs WHERE Job_ID = 'WO-1005')", 8743.14},
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.statement;
}

class StoredTextEditorSave : public DemoShopProgram, public ::testing::WithParamInterface<Damage>
{
protected:
    ~StoredTextEditorSave() override { registry.unload(Window::frmEditJob); }

    frmEditJob& editor() const { return registry.get<frmEditJob>(); }
    // Opens the editor on the demo shop's fifth work order, WO-1005.
    void openWorkOrder5()
    {
        editor().selectJbn = 5;
        registry.show(Window::frmEditJob);
        QCoreApplication::processEvents();
        ASSERT_EQ(editor().currentJobId(), QStringLiteral("WO-1005"));
    }
    void click(const char* button) const
    {
        if (auto* b = control<QAbstractButton>(Window::frmEditJob, button))
            b->click();
    }
    GridView* cellGrid(const Damage& d) const
    {
        return control<GridView>(Window::frmEditJob, d.header ? "TDBGSingleJob" : "TDBGRoutingInfo");
    }
    int cellColumn(const Damage& d) const { return d.header ? JobHeaderColumn::Value : d.column; }
    QString heldAndStored() { return heldAndStoredWorkOrders(state); }
    double storedNumber(const char* query)
    {
        auto rs = state.InputDbConnection->select(QStringLiteral("SELECT ") + QLatin1String(query));
        return rs && rs->rowCount() == 1 ? rs->value(0, 0).toDouble() : -1.0;
    }
};

TEST_P(StoredTextEditorSave, SaveToFileAndSaveJobNameTheCellAndChangeNothing)
{
    const Damage& d = GetParam();
    db.exec(QString::fromLatin1(d.statement));
    startProgram(QSize(1280, 900));
    openWorkOrder5();
    ui.messages.clear();
    const QString refusal = QStringLiteral("Error: these cells hold no number; nothing was saved:\r\n") +
                            QString::fromUtf8(d.line);
    // The cell shows the stored text as it stands.
    const QString stored = QString::fromUtf8(d.line).section(QStringLiteral(": \""), 1).chopped(1);
    EXPECT_EQ(shown(cellGrid(d), d.row, cellColumn(d)), stored);
    const QString before = heldAndStored();

    click("cmdFileSave");
    EXPECT_EQ(
        ui.messageTexts(),
        (QStringList{refusal, QStringLiteral("Data not saved to file\r\nErrors in basic or routing data")}));
    EXPECT_EQ(heldAndStored(), before);
    EXPECT_EQ(shown(cellGrid(d), d.row, cellColumn(d)), stored);

    ui.messages.clear();
    click("cmdSaveJob");
    EXPECT_EQ(ui.messageTexts(), (QStringList{refusal, QStringLiteral("Errors in basic or routing data")}));
    EXPECT_EQ(heldAndStored(), before);

    // The window with the cell in sight, and the refusal as its message box shows it.
    {
        WindowGrabs grabs;
        GridView* grid = cellGrid(d);
        grid->scrollTo(grid->gridModel().index(d.row, cellColumn(d)));
        QCoreApplication::processEvents();
        grabs.save(registry.find(Window::frmEditJob)->view(),
                   QStringLiteral("frmEditJob_%1").arg(QLatin1String(d.name)));
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Corvane"),
                        QString(refusal).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        box.show();
        grabs.save(&box, QStringLiteral("refusal_%1").arg(QLatin1String(d.name)));
    }

    // Typed over with a number, the work order commits and saves.
    ui.messages.clear();
    ASSERT_TRUE(edit(cellGrid(d), d.row, cellColumn(d), QString::fromLatin1(d.mended)));
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    EXPECT_DOUBLE_EQ(storedNumber(d.field), d.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(EditJob, StoredTextEditorSave, ::testing::ValuesIn(Damages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
