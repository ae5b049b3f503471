// The work-order editor's two saves over a damaged copy of the demo shop (start 01/04/27
// 06:00 AM): "Save &All" and "&Save to File" never write nothing without saying why. A
// number field stored as bytes (a BLOB another program wrote) is named the way the load
// and every refusal name a cell; the tables and the database stay as they were.
#include "EditorFixture.h"

#include "data/InputDatabase.h"
#include "editors/jobs/frmEditJob.h"
#include "support/DemoShop.h"
#include "support/WindowGrabs.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <ostream>

namespace {

const QString NotSavedInEditor = QStringLiteral("Data not saved to file\r\nErrors in basic or routing data");
const QString NoNumbers = QStringLiteral("Error: these cells hold no number; nothing was saved:\r\n");

struct Damage
{
    const char* name;
    const char* statement; // its one parameter is `bytes` as a BLOB, when given
    const char* bytes;
    int workOrder; // the editor's work order (its number)
    QStringList saveAll, saveToFile;
};

const Damage Damages[] = {
    {"CycleTimeBytes",
     "UPDATE TASKS SET CycleTime = ? WHERE Job_ID = 'WO-1001' AND Task_Num = 20",
     "1,5",
     1,
     {NoNumbers + "Work order WO-1001, operation 20, CycleTime: \"1,5\""},
     {NoNumbers + "Work order WO-1001, operation 20, CycleTime: \"1,5\"", NotSavedInEditor}},
    {"QtyBytes",
     "UPDATE Jobs SET Qty = ? WHERE Job_ID = 'WO-1001'",
     "1,000",
     1,
     {NoNumbers + "Work order WO-1001, Qty: \"1,000\""},
     {NoNumbers + "Work order WO-1001, Qty: \"1,000\"", NotSavedInEditor}},
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.statement;
}

class RefusedEditorSaves : public DemoShopProgram
{
protected:
    ~RefusedEditorSaves() override { registry.unload(Window::frmEditJob); }

    frmEditJob& editor() const { return registry.get<frmEditJob>(); }
    void openWorkOrder(int number)
    {
        editor().selectJbn = number;
        registry.show(Window::frmEditJob);
        QCoreApplication::processEvents();
    }
    void click(const char* button) const
    {
        if (auto* b = control<QAbstractButton>(Window::frmEditJob, button))
            b->click();
        QCoreApplication::processEvents();
    }
    QString heldAndStored() { return heldAndStoredWorkOrders(state); }
};

class DamagedShop : public RefusedEditorSaves, public ::testing::WithParamInterface<Damage>
{
};

} // namespace

TEST_P(DamagedShop, BothSavesNameTheCellAndWriteNothing)
{
    const Damage& d = GetParam();
    db.exec(QString::fromLatin1(d.statement),
            d.bytes ? QVariantList{QVariant(QByteArray(d.bytes))} : QVariantList{});
    startProgram(QSize(1280, 900));
    openWorkOrder(d.workOrder);
    const QString before = heldAndStored();

    ui.messages.clear();
    click("cmdSaveAllProjects");
    EXPECT_EQ(ui.messageTexts(), d.saveAll);
    EXPECT_EQ(heldAndStored(), before);

    ui.messages.clear();
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), d.saveToFile);
    EXPECT_EQ(heldAndStored(), before);

    WindowGrabs grabs;
    grabs.save(registry.find(Window::frmEditJob)->view(), QStringLiteral("frmEditJob_%1").arg(d.name));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Corvane"),
                    QString(d.saveAll.first()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.show();
    grabs.save(&box, QStringLiteral("saveAll_%1").arg(d.name));
}

INSTANTIATE_TEST_SUITE_P(EditJob, DamagedShop, ::testing::ValuesIn(Damages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

// A stored batch size beyond the 16-bit field the layout once had: "Save &All" and "&Save to
// File" both store it as the load read it. The same size typed into the routing for another
// operation is refused by the routing check, and nothing is written.
TEST_F(RefusedEditorSaves, ABatchSizeBeyondSixteenBitsIsStoredAsReadAndRefusedWhenTyped)
{
    db.exec(QStringLiteral("UPDATE TASKS SET BatchSize = 40000 WHERE Job_ID = 'WO-1012' AND Task_Num = 20"));
    startProgram(QSize(1280, 900));
    openWorkOrder(12);
    auto storedSize = [&] {
        const auto stored = state.InputDbConnection->select(
            QStringLiteral("SELECT BatchSize FROM TASKS WHERE Job_ID = 'WO-1012' AND Task_Num = 20"));
        return stored && stored->rowCount() == 1 ? stored->value(0, 0).toDouble() : -1.0;
    };

    ui.messages.clear();
    click("cmdSaveAllProjects");
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("All projects saved to Access file successfully")});
    EXPECT_EQ(storedSize(), 40000.0);

    ui.messages.clear();
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    EXPECT_EQ(storedSize(), 40000.0);

    const QString before = heldAndStored();
    ASSERT_TRUE(edit(control<GridView>(Window::frmEditJob, "TDBGRoutingInfo"), 0, OperationColumn::BatchSize,
                     QStringLiteral("40000")));
    ui.messages.clear();
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{QStringLiteral("Error in routing\r\nWork order WO-1012, operation 10, BatchSize: "
                                          "\"40000\" is not a whole number from -32768 to 32767."),
                           NotSavedInEditor}));
    EXPECT_EQ(heldAndStored(), before);
}

// Without an input database neither save writes, and both say so; "&Save to File" has
// committed the work order to the tables all the same.
TEST_F(RefusedEditorSaves, WithoutAnInputDatabaseBothSavesSaySo)
{
    startProgram(QSize(1280, 900));
    openWorkOrder(1);
    const QString stored =
        storedRows(state, QStringLiteral("Jobs")) + storedRows(state, QStringLiteral("TASKS"));
    const QStringList noDatabase{QStringLiteral("Data not saved to file\r\nNo input database is open")};
    for (bool pathGone : {true, false}) {
        SCOPED_TRACE(pathGone ? "no path" : "no connection");
        const QString path = state.AccessInputPath;
        auto connection = state.InputDbConnection;
        if (pathGone)
            state.AccessInputPath.clear();
        else
            state.InputDbConnection.reset();
        ui.messages.clear();
        click("cmdSaveAllProjects");
        EXPECT_EQ(ui.messageTexts(), noDatabase);
        ui.messages.clear();
        click("cmdFileSave");
        EXPECT_EQ(ui.messageTexts(), pathGone
                                         ? noDatabase
                                         : QStringList{QStringLiteral(
                                               "ERROR in querying for saving\r\nNo input database is open")});
        state.AccessInputPath = path;
        state.InputDbConnection = connection;
        EXPECT_EQ(storedRows(state, QStringLiteral("Jobs")) + storedRows(state, QStringLiteral("TASKS")),
                  stored);
    }
}

// A work order whose stored ID ends with a blank ("WO-1003 " beside "WO-1003", two work
// orders for the load) is saved by "&Save to File" under its own ID when the planner leaves
// the ID as shown; the other work order's rows stay as they were.
TEST_F(RefusedEditorSaves, AnIdEndingWithABlankIsSavedUnderItsOwnId)
{
    db.exec(QStringLiteral("INSERT INTO Jobs SELECT Job_Name, 'WO-1003 ', \"Select\", Priority, Penalty, "
                           "Release_Date, Due_Date, Qty, Demand, Customer_Name, Job_Type, Job_Description, "
                           "Sales_Order, Revenue FROM Jobs WHERE Job_ID = 'WO-1003'"));
    db.exec(QStringLiteral("INSERT INTO TASKS SELECT 'WO-1003 ', Task_Num, Task_Description, SetupTime, "
                           "CycleTime, QtyForSetup, Preceded_By, External_Preced, ResRqmts, BatchSize, "
                           "BatchType, ESTime, SameResource, Project_ID, Duration, Unit_Run_Time, "
                           "Initial_Duration, Milestone, Outline_Level FROM TASKS WHERE Job_ID = 'WO-1003'"));
    startProgram(QSize(1280, 900));
    const auto rowsOf = [&](const char* id) {
        return storedRows(state, QStringLiteral("Jobs")).split(u'\n').filter(QLatin1String(id)).size();
    };
    ASSERT_EQ(state.JobTable.text(3, JobColumn::Id), QStringLiteral("WO-1003 "));
    const QString other = storedRows(state, QStringLiteral("TASKS"))
                              .split(u'\n')
                              .filter(QStringLiteral("QString:WO-1003|"))
                              .join(u'\n');
    openWorkOrder(4);

    ui.messages.clear();
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    EXPECT_EQ(rowsOf("QString:WO-1003 |"), 1);
    EXPECT_EQ(rowsOf("QString:WO-1003|"), 1);
    EXPECT_EQ(storedRows(state, QStringLiteral("TASKS"))
                  .split(u'\n')
                  .filter(QStringLiteral("QString:WO-1003|"))
                  .join(u'\n'),
              other);
}
