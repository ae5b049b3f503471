// The routing-template editor on the demo shop's templates (P-100 ... P-600), driven by
// control names: opening, showing, creating, saving, deleting and reading templates again,
// the row popup and the requirement grid; the database is read back with plain SQL.
#include "EditorFixture.h"

#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "editors/jobs/frmEditJob.h"
#include "editors/resources/WcMcSelectionView.h"
#include "editors/resources/frmWcMcSelection.h"
#include "editors/routings/frmRoutings.h"
#include "editors/routings/frmSplash.h"
#include "support/DemoShop.h"
#include "support/WindowGrabs.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <ostream>

namespace {

namespace Op = OperationColumn;
namespace Req = RequirementColumn;

// Each opening is expected to list the demo templates in this order.
const QStringList DemoTemplates{"P-100", "P-200", "P-300", "P-400", "P-500", "P-600"};

class RoutingTemplatesTest : public DemoShopProgram
{
protected:
    // Dialogs shown as modal are only shown, so a prompt cannot block the test while it waits for
    // input.
    RoutingTemplatesTest() { registry.setModalRunner(showWithoutWaiting); }
    // Both windows are unloaded after each test, including the work-order editor that several
    // tests open.
    ~RoutingTemplatesTest() override
    {
        registry.unload(Window::frmRoutings);
        registry.unload(Window::frmEditJob);
    }

    // Opens the editor from the main window's menu.
    frmRoutings& open()
    {
        // Once the menu action is triggered, the editor is only checked as loaded after pending
        // events have run.
        startProgram(QSize(1600, 1000));
        registry.get<mdifrmMain>()
            .view()
            ->findChild<QAction*>(QStringLiteral("mnuRoutingTemplates"))
            ->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor().isLoaded());
        return editor();
    }
    frmRoutings& editor() const { return registry.get<frmRoutings>(); }
    // Looks up a named child control of the routing editor, so tests drive it by control name.
    template <typename T> T* c(const char* name) const { return control<T>(Window::frmRoutings, name); }
    QListWidget* list() const { return c<QListWidget>("lstRoutings"); }
    GridView* routing() const { return c<GridView>("TDBGRoutingInfo"); }
    void click(const char* button) const { c<QPushButton>(button)->click(); }
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // Reads the displayed text of every row, not the stored value.
    QStringList column(GridView* grid, int col) const
    {
        QStringList out;
        for (int r = 0; r < grid->gridModel().rowCount(); ++r)
            out << shown(grid, r, col);
        return out;
    }
    // Task_Num of the rows stored under exactly this name.
    QStringList storedTasks(const QString& name) const
    {
        QStringList out;
        // Template_Num is compared with "=", and the letter-case tests expect "P-200" and "p-200"
        // to be stored apart; a null result set yields an empty list.
        auto rs = state.InputDbConnection->select(
            QStringLiteral("SELECT Task_Num FROM Routing_templates WHERE Template_Num = ? ORDER BY Task_Num"),
            {name});
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            out << rs->value(r, 0).toString();
        return out;
    }
    // A non-negative row is clicked at the centre of its Task # cell; a negative row clicks 10
    // pixels below the last row, where no row is hit.
    void releaseOn(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        GridView* g = routing();
        QPoint at;
        if (row >= 0) {
            at = g->visualRect(g->gridModel().index(row, Op::TaskNum)).center();
        } else {
            const QRect r = g->visualRect(g->gridModel().index(g->gridModel().rowCount() - 1, Op::TaskNum));
            at = QPoint(r.center().x(), r.bottom() + 10);
        }
        QTest::mouseClick(g->viewport(), button, {}, at);
    }
    // Items of the popup are labels named lblOperation_<item>, so a click on the label chooses
    // that item.
    void chooseInPopup(int item) const
    {
        auto* label =
            control<QLabel>(Window::frmSplash, qPrintable(QStringLiteral("lblOperation_%1").arg(item)));
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    }
};

} // namespace

// The cases expect Rt1 0 to open the first template and 3 and 5 to open P-300 and P-500, with Rt1
// reset to 0 once the editor is shown.
TEST_F(RoutingTemplatesTest, OpensOnTheFirstTemplateOrTheOneAnOpenerNamed)
{
    open();
    struct Case
    {
        int rt1;
        const char* shown;
        int rows;
        const char* firstOperation;
    } const cases[] = {
        {0, "P-100", 5, "Saw blanks"}, {3, "P-300", 4, "Saw blanks"}, {5, "P-500", 5, "Turning"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown);
        // Unloading first makes every show run the opening again with the new Rt1.
        registry.unload(Window::frmRoutings);
        editor().Rt1 = k.rt1;
        registry.show(Window::frmRoutings);
        EXPECT_EQ(editor().Rt1, 0);
        EXPECT_EQ(items(), DemoTemplates);
        // The item's user data holds the template's operation count; after a three-row save the
        // letter-case test expects 3 here.
        EXPECT_EQ(list()->item(3)->data(Qt::UserRole).toInt(), 8);
        EXPECT_EQ(list()->currentItem()->text(), QLatin1String(k.shown));
        EXPECT_EQ(routing()->caption(), QStringLiteral("Routing:  ") + QLatin1String(k.shown));
        EXPECT_EQ(c<QLineEdit>("txtRtName")->text(), QLatin1String(k.shown));
        EXPECT_EQ(routing()->gridModel().rowCount(), k.rows);
        EXPECT_EQ(c<GridView>("TDBGgroups")->caption(),
                  QStringLiteral("Req. for Task:   ") + QLatin1String(k.firstOperation));
    }
    // The job-only columns are hidden, the initial routing column is locked, and the resource
    // requirement column has a cell button.
    for (int col : {Op::JobId, Op::Predecessors, Op::ExtPreced, Op::ESTime})
        EXPECT_TRUE(routing()->isColumnHidden(col)) << col;
    EXPECT_TRUE(routing()->column(Op::InitRtn)->locked);
    EXPECT_TRUE(routing()->column(Op::ResRqmt)->button);
    // A click on another template shows it; the requirement grid keeps what it showed.
    QListWidgetItem* p400 = list()->item(3);
    // A real click on P-400 shows it, but the requirement caption still names P-500's first
    // operation, Turning.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(p400).center());
    EXPECT_EQ(editor().shownTemplate(), QStringLiteral("P-400"));
    EXPECT_EQ(column(routing(), Op::TaskDesc).last(), QStringLiteral("Final inspection"));
    EXPECT_EQ(c<GridView>("TDBGgroups")->caption(), QStringLiteral("Req. for Task:   Turning"));
}

// With the template table emptied, the list is empty and the routing grid keeps a single blank row
// with no caption or name.
TEST_F(RoutingTemplatesTest, WithoutTemplatesNothingIsShown)
{
    db.exec(QStringLiteral("DELETE FROM Routing_templates"));
    open();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(routing()->gridModel().rowCount(), 1);
    EXPECT_TRUE(routing()->caption().isEmpty());
    EXPECT_TRUE(c<QLineEdit>("txtRtName")->text().isEmpty());
}

// The answers run in order: a cancelled prompt and a blank name ask for a name, an existing name
// is refused, and " New-1 " is accepted after trimming.
TEST_F(RoutingTemplatesTest, CreateRoutingStartsFifteenNumberedRows)
{
    open();
    struct Case
    {
        std::optional<QString> answer;
        const char* message; // nullptr: created
    } const cases[] = {{std::nullopt, "Enter a name for new routing"},
                       {QStringLiteral("   "), "Enter a name for new routing"},
                       {QStringLiteral("P-200"), "Error: The routing name  'P-200'  already exists."},
                       {QStringLiteral(" New-1 "), nullptr}};
    for (const Case& k : cases) {
        ui.messages.clear();
        ui.inputAnswers = {k.answer};
        click("cmdCreateRouting");
        if (k.message) {
            EXPECT_EQ(ui.messageTexts(), QStringList{QLatin1String(k.message)});
            // A refused creation leaves P-100's five rows in place.
            EXPECT_EQ(routing()->gridModel().rowCount(), 5);
        }
    }
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Enter routing name"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(c<QLineEdit>("txtRtName")->text(), QStringLiteral("New-1"));
    QStringList tasks;
    for (int t = 10; t <= 150; t += 10)
        tasks << QString::number(t);
    // The new routing gets 15 rows numbered 10 to 150, each with batch size 1 and no description.
    EXPECT_EQ(column(routing(), Op::TaskNum), tasks);
    EXPECT_EQ(column(routing(), Op::BatchSize), QStringList(15, QStringLiteral("1")));
    EXPECT_EQ(column(routing(), Op::TaskDesc), QStringList(15, QString()));
    // The caption and list selection still name P-100 because the new routing is not in the list
    // until it is saved.
    EXPECT_EQ(routing()->caption(), QStringLiteral("Routing:  P-100"));
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("P-100"));
}

// A blank name is refused; a new name asks "Save as new routing?" and a no writes nothing and
// shows no message; an existing name, even with surrounding blanks, saves without asking.
TEST_F(RoutingTemplatesTest, SavingAskedForANewNameOnly)
{
    open();
    struct Case
    {
        const char* name;
        std::deque<bool> answers; // "Save as new routing?"
        QStringList messages;
        QStringList stored; // Task_Num stored under the name afterwards
    } const cases[] = {
        {"", {}, {"No proper routing ID:  Failed to Save"}, {}},
        {"Fresh", {false}, {}, {}},
        {"Fresh", {true}, {"Template  Fresh  saved successfully"}, {"10", "20", "30", "40", "50"}},
        {" P-100 ", {}, {"Template  P-100  saved successfully"}, {"10", "20", "30", "40", "50"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ui.messages.clear();
        ui.questions.clear();
        ui.yesNoAnswers = k.answers;
        // Selecting row 0 and editing its first description makes every case save P-100's five
        // rows, which is why "Fresh" stores 10 to 50.
        list()->setCurrentRow(0);
        editor().templateRouting().setValue(0, Op::TaskDesc, QStringLiteral("Cut to length"));
        c<QLineEdit>("txtRtName")->setText(QLatin1String(k.name));
        click("cmdSave");
        EXPECT_EQ(ui.messageTexts(), k.messages);
        // The number of questions must equal the answers supplied, so only a new name asks.
        EXPECT_EQ(std::size_t(ui.questions.size()), k.answers.size());
        EXPECT_EQ(storedTasks(QString::fromLatin1(k.name).trimmed()), k.stored);
    }
    EXPECT_TRUE(editor().blnTemplateSaved);
    auto rs = state.InputDbConnection->select(QStringLiteral(
        "SELECT Task_Description FROM Routing_templates WHERE Template_Num = 'P-100' AND Task_Num = 10"));
    ASSERT_TRUE(rs && rs->rowCount() == 1);
    EXPECT_EQ(rs->value(0, 0).toString(), QStringLiteral("Cut to length"));
    // The new name is the last item; the last item is selected and shown.
    EXPECT_EQ(items(), DemoTemplates + QStringList{"Fresh"});
    EXPECT_EQ(list()->currentItem()->text(), QStringLiteral("Fresh"));
    EXPECT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(editor().shownTemplate(), QStringLiteral("Fresh"));
    EXPECT_TRUE(state.TemplateNames.contains(QStringLiteral("Fresh")));
    EXPECT_EQ(column(routing(), Op::TaskDesc).first(), QStringLiteral("Cut to length"));
}

// Saving under a name that differs only in letter case replaces that template: no question is
// asked, its rows move to the new spelling, and its list item is renamed in place.
TEST_F(RoutingTemplatesTest, ANameInAnotherLetterCaseIsThatTemplate)
{
    open();
    list()->setCurrentRow(1);
    // Reducing the routing to three rows keeps tasks 10, 20 and 30, which the store must then hold
    // under "p-200".
    editor().templateRouting().redim(3, Op::Count);
    c<QLineEdit>("txtRtName")->setText(QStringLiteral("p-200"));
    click("cmdSave");
    EXPECT_TRUE(ui.questions.isEmpty()) << "never 'Save as new routing?' for an existing template";
    EXPECT_TRUE(storedTasks(QStringLiteral("P-200")).isEmpty());
    EXPECT_EQ(storedTasks(QStringLiteral("p-200")), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(items(), (QStringList{"P-100", "p-200", "P-300", "P-400", "P-500", "P-600"}));
    EXPECT_EQ(list()->item(1)->data(Qt::UserRole).toInt(), 3);
    const int stored = int(state.TemplateNames.indexOf(QStringLiteral("p-200")));
    ASSERT_GT(stored, 0);
    // The stored count sits at the same index as the name in TemplateNames.
    EXPECT_EQ(state.TemplateOpCounts[std::size_t(stored)], 3);
}

// Blanking every Task # makes the routing empty: both errors are shown, P-100 keeps its five
// stored rows and the saved flag stays false.
TEST_F(RoutingTemplatesTest, ARefusedRoutingIsNotWritten)
{
    open();
    GridTable& t = editor().templateRouting();
    for (int r = 0; r < t.rowCount(); ++r)
        t.setValue(r, Op::TaskNum, QString());
    click("cmdSave");
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{"Error: Routing is empty.", "Error: Routing info NOT validated."}));
    EXPECT_EQ(storedTasks(QStringLiteral("P-100")).size(), 5);
    EXPECT_FALSE(editor().blnTemplateSaved);
}

// A number cell of a stored template that holds a text ("1,5", "10 pcs") is shown as it
// stands; saving the template names it and writes nothing, where the save wrote it as the
// number it begins with. Typed over with a number, the template saves.
namespace {

// A stored field, the text written into it, the grid column that shows it, and the number typed
// over it afterwards.
struct StoredText
{
    const char* field;
    const char* text;
    int column;
    const char* typed;
    int task = 20;      // the Task_Num of the damaged row
    int row = 1;        // where the routing shows it
    bool bytes = false; // stored as a BLOB, as another program may write a number
};

// Lets gtest print a parameter as its field and text, marking the BLOB ones.
void PrintTo(const StoredText& k, std::ostream* os)
{
    *os << k.field << (k.bytes ? " bytes '" : " '") << k.text << "'";
}

class StoredTemplateText : public RoutingTemplatesTest, public ::testing::WithParamInterface<StoredText>
{
};

} // namespace

TEST_P(StoredTemplateText, IsNamedAndNothingIsWritten)
{
    const StoredText& k = GetParam();
    const QByteArray text(k.text);
    // A QByteArray binds the text as a BLOB, and a QString binds it as text.
    db.exec(
        QStringLiteral("UPDATE Routing_templates SET %1 = ? WHERE Template_Num = 'P-100' AND Task_Num = %2")
            .arg(QLatin1String(k.field))
            .arg(k.task),
        {k.bytes ? QVariant(text) : QVariant(QString::fromLatin1(text))});
    open();
    list()->setCurrentRow(0);
    ASSERT_EQ(editor().shownTemplate(), QStringLiteral("P-100"));
    EXPECT_EQ(shown(routing(), k.row, k.column), QLatin1String(k.text));
    // The whole table is captured so the refused save can be checked to change no row at all.
    const QString before = storedRows(state, QStringLiteral("Routing_templates"));
    ui.messages.clear();
    c<QLineEdit>("txtRtName")->setText(QStringLiteral("P-100"));
    click("cmdSave");
    // When Task # itself holds the text, the message names the operation by that text; otherwise
    // it names it by its task number.
    const QString operation = k.column == Op::TaskNum ? QLatin1String(k.text) : QString::number(k.task);
    EXPECT_EQ(ui.messageTexts(),
              (QStringList{QStringLiteral("Error: these cells hold no number; nothing was saved:\r\n"
                                          "Routing P-100, operation %1, %2: \"%3\"")
                               .arg(operation, QLatin1String(k.field), QLatin1String(k.text)),
                           QStringLiteral("Error: Routing info NOT validated.")}));
    EXPECT_EQ(storedRows(state, QStringLiteral("Routing_templates")), before);
    EXPECT_EQ(shown(routing(), k.row, k.column), QLatin1String(k.text));
    EXPECT_FALSE(editor().blnTemplateSaved);

    ui.messages.clear();
    ASSERT_TRUE(edit(routing(), k.row, k.column, QLatin1String(k.typed)));
    click("cmdSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{"Template  P-100  saved successfully"});
    // Once the typed number replaces the text, the save succeeds and P-100 keeps its five tasks.
    EXPECT_EQ(storedTasks(QStringLiteral("P-100")), (QStringList{"10", "20", "30", "40", "50"}));
}

// The Task_Num case damages task 50, shown at row 4; the last two cases store their texts as
// BLOBs.
INSTANTIATE_TEST_SUITE_P(RoutingTemplates, StoredTemplateText,
                         ::testing::Values(StoredText{"CycleTime", "1,5", Op::CycleTime, "1.5"},
                                           StoredText{"SetupTime", "2 min", Op::SetupTime, "2"},
                                           StoredText{"QtyForSetup", "5 pcs", Op::QtyForSetup, "5"},
                                           StoredText{"BatchSize", "10 pcs", Op::BatchSize, "10"},
                                           StoredText{"BatchType", "one", Op::BatchType, "1"},
                                           StoredText{"Task_Num", "50 a", Op::TaskNum, "50", 50, 4},
                                           StoredText{"CycleTime", "1,5", Op::CycleTime, "1.5", 20, 1, true},
                                           StoredText{"BatchSize", "4 pcs", Op::BatchSize, "4", 20, 1, true}),
                         [](const ::testing::TestParamInfo<StoredText>& info) {
                             // CycleTime and BatchSize appear twice, and gtest needs a distinct
                             // name for each parameter, so the BLOB cases get a "Bytes" suffix.
                             return std::string(info.param.field) + (info.param.bytes ? "Bytes" : "");
                         });

// A number typed into the routing that its field cannot take is named with the
// template, the operation and the field, as the work-order editor names it, and nothing
// is written.
TEST_F(RoutingTemplatesTest, ANumberBeyondItsFieldIsNamed)
{
    // Batch fields must be whole numbers from -32768 to 32767 and Task_Num from 1 to 2147483647;
    // 1e18 is named as "1e+18" both as the operation and as the text.
    const struct
    {
        int column;
        const char* typed;
        const char* line;
    } cases[] = {
        {Op::BatchSize, "40000",
         "Routing P-100, operation 20, BatchSize: \"40000\" is not a whole number from -32768 to 32767."},
        {Op::BatchType, "-40000",
         "Routing P-100, operation 20, BatchType: \"-40000\" is not a whole number from -32768 to 32767."},
        {Op::TaskNum, "1e18",
         "Routing P-100, operation 1e+18, Task_Num: \"1e+18\" is not a whole number from 1 to 2147483647."},
    };
    open();
    const QString before = storedRows(state, QStringLiteral("Routing_templates"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // P-100 as stored, shown again as a click on it shows it.
        list()->setCurrentRow(0);
        // Re-showing P-100 from the store drops the value the previous case typed, so each case
        // starts from the stored rows.
        emit list()->itemClicked(list()->item(0));
        ASSERT_EQ(editor().shownTemplate(), QStringLiteral("P-100"));
        ASSERT_TRUE(edit(routing(), 1, c.column, QLatin1String(c.typed)));
        ui.messages.clear();
        click("cmdSave");
        const QStringList expected{QStringLiteral("Error in validating routing info\r\n") +
                                       QLatin1String(c.line),
                                   QStringLiteral("Error: Routing info NOT validated.")};
        EXPECT_EQ(ui.messageTexts(), expected);
        // The full table dump must match the one taken before any case ran.
        EXPECT_EQ(storedRows(state, QStringLiteral("Routing_templates")), before);
        EXPECT_FALSE(editor().blnTemplateSaved);
        // For the BatchSize case, the window and a message box built from the first message, with
        // CRLF turned into LF, are saved as images.
        if (c.column == Op::BatchSize) {
            WindowGrabs grabs;
            grabs.save(registry.find(Window::frmRoutings)->view(), QStringLiteral("frmRoutings_BatchSize"));
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Corvane"),
                            QString(expected.first()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            box.show();
            grabs.save(&box, QStringLiteral("refusal_BatchSize"));
        }
    }
}

// With the work-order editor open, save, refresh and delete each ask first; a cancel leaves that
// editor loaded and writes or deletes nothing.
TEST_F(RoutingTemplatesTest, OpenDependentWindowsAreClosedOnlyWhenThePlannerAgrees)
{
    open();
    registry.show(Window::frmEditJob);
    ASSERT_TRUE(registry.get<frmEditJob>().blnFormOpen);
    ui.okCancelAnswers = {false};
    click("cmdSave");
    EXPECT_EQ(ui.questions, QStringList{"Planning & job editing windows will be closed if open "});
    EXPECT_EQ(ui.messageTexts(), QStringList{"Routing not saved"});
    EXPECT_TRUE(registry.isLoaded(Window::frmEditJob));

    ui.okCancelAnswers = {false};
    ui.messages.clear();
    click("cmdRefreshRoutings");
    EXPECT_EQ(ui.questionTitles.last(), QStringLiteral("Refresh"));
    EXPECT_EQ(ui.messageTexts(), QStringList{"Refresh canceled"});

    list()->setCurrentRow(2);
    ui.okCancelAnswers = {false};
    click("cmdDelete");
    EXPECT_EQ(ui.questionTitles.last(), QStringLiteral("Delete Routings"));
    EXPECT_EQ(storedTasks(QStringLiteral("P-300")).size(), 4);

    // Agreeing closes the work-order editor before P-100 is saved.
    ui.okCancelAnswers = {true};
    ui.messages.clear();
    list()->setCurrentRow(0);
    click("cmdSave");
    EXPECT_FALSE(registry.isLoaded(Window::frmEditJob));
    EXPECT_EQ(ui.messageTexts(), QStringList{"Template  P-100  saved successfully"});
}

TEST_F(RoutingTemplatesTest, DeleteRemovesExactlyTheSelectedTemplates)
{
    // A second template whose name differs from P-200 only in letter case.
    db.insert(QStringLiteral("Routing_templates"),
              {QStringLiteral("Template_Num"), QStringLiteral("Task_Num")}, {QStringLiteral("p-200"), 10});
    open();
    list()->clearSelection();
    // With nothing selected, the delete only reports that nothing was selected.
    click("cmdDelete");
    EXPECT_EQ(ui.messageTexts(), QStringList{"No routings selected for deleting"});

    // P-300 and P-400 ("p-200" sorts after every upper-case name).
    list()->setCurrentRow(3, QItemSelectionModel::ClearAndSelect);
    list()->item(2)->setSelected(true);
    ui.yesNoAnswers = {false};
    // Answering no keeps P-300's four stored rows.
    click("cmdDelete");
    EXPECT_EQ(storedTasks(QStringLiteral("P-300")).size(), 4);

    ui.messages.clear();
    ui.yesNoAnswers = {true};
    click("cmdDelete");
    EXPECT_EQ(ui.questions.last(), QStringLiteral("Delete the selected routing(s)?"));
    EXPECT_EQ(ui.messageTexts(), QStringList{"Routings deleted from Access file"});
    EXPECT_TRUE(storedTasks(QStringLiteral("P-300")).isEmpty());
    EXPECT_TRUE(storedTasks(QStringLiteral("P-400")).isEmpty());
    // The delete removes only the exact names selected, so "p-200" keeps its row, and afterwards
    // P-100 is shown.
    EXPECT_EQ(storedTasks(QStringLiteral("p-200")), QStringList{"10"});
    EXPECT_EQ(items(), (QStringList{"P-100", "P-200", "P-500", "P-600", "p-200"}));
    EXPECT_EQ(editor().shownTemplate(), QStringLiteral("P-100"));
}

// P-700 is inserted after start-up, so it only appears once the store is read again.
TEST_F(RoutingTemplatesTest, RefreshAndClosingReadTheTemplatesAgain)
{
    open();
    db.insert(QStringLiteral("Routing_templates"),
              {QStringLiteral("Template_Num"), QStringLiteral("Task_Num")}, {QStringLiteral("P-700"), 10});
    // Closing without a save since start-up changes nothing.
    registry.unload(Window::frmRoutings);
    EXPECT_FALSE(state.TemplateNames.contains(QStringLiteral("P-700")));
    registry.show(Window::frmRoutings);
    // With no work-order editor open, a refresh asks nothing and lists P-700 last.
    click("cmdRefreshRoutings");
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(items().last(), QStringLiteral("P-700"));

    // After a save every closing closes the work-order editor and reads the store again.
    click("cmdSave");
    ASSERT_TRUE(editor().blnTemplateSaved);
    // P-700 is deleted after the save, so its absence after closing shows the store was read
    // again.
    db.exec(QStringLiteral("DELETE FROM Routing_templates WHERE Template_Num = 'P-700'"));
    registry.show(Window::frmEditJob);
    registry.unload(Window::frmRoutings);
    EXPECT_FALSE(registry.isLoaded(Window::frmEditJob));
    EXPECT_FALSE(state.TemplateNames.contains(QStringLiteral("P-700")));
}

TEST_F(RoutingTemplatesTest, PopupAndRequirementsActOnThisEditor)
{
    open();
    registry.show(Window::frmEditJob);
    const int jobRows = registry.get<frmEditJob>().routingTable().rowCount();
    // A popup from this editor appends here; the next from the work-order editor there.
    releaseOn(0, Qt::RightButton);
    EXPECT_TRUE(registry.get<frmSplash>().blnDirectEditRouting);
    EXPECT_FALSE(control<QLabel>(Window::frmSplash, "lblOperation_4")->isEnabled());
    chooseInPopup(PopupItem::Append);
    EXPECT_EQ(routing()->gridModel().rowCount(), 6);
    EXPECT_EQ(routing()->currentRow(), 5);
    // A popup opened with false acts on the work-order editor, so its Append adds a row there and
    // leaves this routing at six rows.
    frmSplash::popUp(registry, false);
    chooseInPopup(PopupItem::Append);
    EXPECT_EQ(routing()->gridModel().rowCount(), 6);
    EXPECT_EQ(registry.get<frmEditJob>().routingTable().rowCount(), jobRows + 1);

    // The new row has no setup or cycle time: it is grey; the others are not.
    const QModelIndex idle = routing()->gridModel().index(5, Op::TaskDesc);
    // The appended row has no setup or cycle time and is shown grey (150, 150, 150); the stored
    // rows have no background.
    EXPECT_EQ(routing()->gridModel().data(idle, Qt::BackgroundRole).value<QColor>(), QColor(150, 150, 150));
    EXPECT_FALSE(routing()
                     ->gridModel()
                     .data(routing()->gridModel().index(0, Op::TaskDesc), Qt::BackgroundRole)
                     .isValid());

    GridView* groups = c<GridView>("TDBGgroups");
    // A click on row 1 shows that operation's requirements with its marks; a click below the last
    // row clears the caption and all marks.
    releaseOn(1);
    EXPECT_EQ(groups->caption(), QStringLiteral("Req. for Task:   Turning"));
    EXPECT_TRUE(column(groups, Req::Qty).contains(QStringLiteral("1")));
    releaseOn(-1);
    EXPECT_EQ(groups->caption(), QStringLiteral("Req. for Task:   "));
    EXPECT_FALSE(column(groups, Req::Qty).contains(QStringLiteral("1")));

    // The resource button takes the ID the planner double-clicks in the picker.
    registry.setModalRunner([](WindowController& w) {
        showWithoutWaiting(w);
        if (auto* picker = dynamic_cast<frmWcMcSelection*>(&w)) {
            QListWidget* entries = picker->ui()->lstResources;
            const auto mills = entries->findItems(QStringLiteral("MILLS"), Qt::MatchExactly);
            if (!mills.isEmpty())
                emit entries->itemDoubleClicked(mills.first());
        }
    });
    emit routing()->cellButtonClicked(2, Op::ResRqmt);
    EXPECT_EQ(editor().templateRouting().text(2, Op::ResRqmt), QStringLiteral("MILLS"));
    EXPECT_FALSE(registry.isLoaded(Window::frmWcMcSelection));
}

TEST_F(RoutingTemplatesTest, TimesTakeNumbersAndTheGroupFlagShowsAsACheckBox)
{
    open();
    // What the template rows store as a time is what the planner sees; an entry that
    // would be stored as 0 or dropped is refused.
    struct Case
    {
        int column;
        const char* entry;
        const char* problem;
    } const cases[] = {{Op::SetupTime, "abc", "\"abc\" is not a number"},
                       {Op::CycleTime, "1,5", "\"1,5\" is not a number"},
                       {Op::CycleTime, "-2", "\"-2\" is less than 0"},
                       {Op::QtyForSetup, "5 pcs", "\"5 pcs\" is not a number"}};
    for (const Case& k : cases) {
        ui.messages.clear();
        const QVariant before = editor().templateRouting().value(0, k.column);
        EXPECT_FALSE(edit(routing(), 0, k.column, QString::fromLatin1(k.entry))) << k.entry;
        QCoreApplication::processEvents(); // a refusal shows once the edit has ended
        EXPECT_EQ(editor().templateRouting().value(0, k.column), before) << k.entry;
        EXPECT_EQ(ui.messageTexts(),
                  QStringList{routing()->column(k.column)->caption + QStringLiteral(" of row 1: ") +
                              QString::fromLatin1(k.problem) +
                              QStringLiteral("; the cell keeps its value.")});
    }
    // A plain decimal is accepted and shown as typed.
    ASSERT_TRUE(edit(routing(), 0, Op::CycleTime, QStringLiteral("1.71")));
    EXPECT_EQ(shown(routing(), 0, Op::CycleTime), QStringLiteral("1.71"));

    // Both editors' requirement grids tick their groups, and the ticks stay locked.
    registry.show(Window::frmEditJob);
    // In both editors the group flag shows no text, only a check state: checked for a group and
    // unchecked for a resource, and the check cannot be changed or edited.
    for (GridView* groups :
         {c<GridView>("TDBGgroups"), control<GridView>(Window::frmEditJob, "TDBGgroups")}) {
        const GridModel& m = groups->gridModel();
        const QModelIndex group = m.index(0, Req::GroupFlag);
        const QModelIndex resource = m.index(m.rowCount() - 1, Req::GroupFlag);
        EXPECT_EQ(m.data(group, Qt::DisplayRole), QVariant());
        EXPECT_EQ(m.data(group, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        EXPECT_EQ(m.data(resource, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        EXPECT_FALSE(m.flags(group) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable));
    }
}

TEST_F(RoutingTemplatesTest, FitsTheDocumentAreaAtSmallAndLargeSizes)
{
    WindowGrabs grabs;
    open();
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        // The editor is unloaded before the main window is resized, so the next show lays it out
        // for the new size.
        registry.unload(Window::frmRoutings);
        QWidget* main = registry.get<mdifrmMain>().view();
        main->resize(size);
        QCoreApplication::processEvents();
        registry.show(Window::frmRoutings);
        QCoreApplication::processEvents();
        QMdiArea* area = registry.documentArea();
        ASSERT_NE(area, nullptr);
        QWidget* frame = editor().outerWidget();
        // The editor's outer frame must lie wholly inside the document area's viewport at both
        // sizes; the grabs record each layout.
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry()))
            << frame->geometry().width() << "x" << frame->geometry().height();
        grabs.save(main, QStringLiteral("frmRoutings_%1").arg(size.width()));
    }
}
