// Saving the work-order editor's routing as a routing template through the routing-name
// dialog, on the small shop with two stored templates; the database is read back with
// plain SQL.
#include "EditJobFixture.h"

#include "common/TableColumns.h"
#include "data/InputDatabase.h"
#include "editors/routings/frmRoutingName.h"
#include "editors/routings/frmSplash.h"
#include "support/WindowGrabs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

namespace Op = OperationColumn;

// Before the program starts, two templates, Gear and it's (a name with an apostrophe), are stored
// with tasks 10, 20 and 30. The editor is then opened on 2, and its routing has two operations.
class RoutingNameTest : public EditJobTest
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Gear", "it's"})
            for (int task : {10, 20, 30})
                db.insert(
                    QStringLiteral("Routing_templates"),
                    {QStringLiteral("Template_Num"), QStringLiteral("Task_Num"), QStringLiteral("BatchSize")},
                    {QLatin1String(name), task, 1});
        start();
        openEditor(2);
    }
    frmRoutingName& dialog() const { return registry.get<frmRoutingName>(); }
    // The dialog as the popup's "Save Rt to File" opens it.
    void openDialog() const
    {
        // A right-button release on the routing grid opens the splash popup, and clicking its
        // lblOperation_4 label must close the popup and load the dialog.
        EditJobTest::releaseOn("TDBGRoutingInfo", 0, Qt::RightButton);
        auto* save = control<QLabel>(Window::frmSplash, "lblOperation_4");
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        ASSERT_FALSE(registry.get<frmSplash>().isLoaded());
        ASSERT_TRUE(dialog().isLoaded());
    }
    // Types the name and presses OK; the outcome is read from the UI messages, the dialog state
    // and the database.
    void saveAs(const QString& name) const
    {
        control<QLineEdit>(Window::frmRoutingName, "txtRtName")->setText(name);
        control<QPushButton>(Window::frmRoutingName, "cmdOK")->click();
    }
    // Task_Num of the stored rows of exactly this name.
    std::vector<int> storedTasks(const QString& name) const
    {
        // Stays empty if the select fails or no row has this exact name; the rows are ordered by
        // task number.
        std::vector<int> out;
        auto rs = state.InputDbConnection->select(
            QStringLiteral("SELECT Task_Num FROM Routing_templates WHERE Template_Num = ? ORDER BY Task_Num"),
            {name});
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            out.push_back(rs->value(r, 0).toInt());
        return out;
    }
    // The editor's template combo items, or an empty list if the combo is not found.
    QStringList comboItems() const
    {
        QStringList out;
        auto* combo = editorControl<QComboBox>("cmbRoutings");
        for (int i = 0; combo && i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // The work-order IDs shown in the routing grid; saving a template must leave them as WO-B.
    QStringList routingIds() const { return shownColumn("TDBGRoutingInfo", Op::JobId); }
};

} // namespace

TEST_F(RoutingNameTest, OpensOnTheEditorsTemplateList)
{
    WindowGrabs grabs;
    openDialog();
    auto* list = control<QListWidget>(Window::frmRoutingName, "lstRoutings");
    // The list shows the two stored templates, with the first one current.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Gear"));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(dialog().view()->windowTitle(), QStringLiteral("Routing Name"));
    grabs.save(dialog().view(), QStringLiteral("frmRoutingName"));
    // Cancel unloads the dialog and stores nothing.
    control<QPushButton>(Window::frmRoutingName, "cmdCancel")->click();
    EXPECT_FALSE(dialog().isLoaded());
}

TEST_F(RoutingNameTest, NamesTheTemplateOrStaysOpen)
{
    struct Case
    {
        const char* typed;
        std::deque<bool> answers;
        QStringList messages;
        bool open;
        const char* stored; // the name the routing is stored under, nullptr for none
    } const cases[] = {
        {"   ", {}, {"Invalid Name"}, true, nullptr},
        {"GEAR", {false}, {}, true, nullptr},
        {" New Rt ", {}, {"Template  New Rt  saved successfully"}, false, "New Rt"},
        {"it's", {true}, {"Template  it's  saved successfully"}, false, "it's"},
    };
    // All cases run on one fixture, so each accepted name adds to the templates the later cases
    // and checks see.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        ui.questions.clear();
        // One yes/no answer is queued only for names that already exist. The question-count check
        // then shows the overwrite question is asked for exactly those names, whatever their
        // letter case.
        ui.yesNoAnswers = c.answers;
        openDialog();
        saveAs(QLatin1String(c.typed));
        EXPECT_EQ(ui.messageTexts(), c.messages);
        EXPECT_EQ(std::size_t(ui.questions.size()), c.answers.size());
        EXPECT_EQ(dialog().isLoaded(), c.open);
        // A stored template holds the editor's two tasks, 10 and 20.
        if (c.stored) {
            EXPECT_EQ(storedTasks(QLatin1String(c.stored)), (std::vector<int>{10, 20}));
        }
        // The dialog is unloaded whether or not the case left it open, so the next case opens it
        // fresh.
        dialog().unload();
    }
    // Nothing else changed: Gear keeps its three rows.
    EXPECT_EQ(storedTasks(QStringLiteral("Gear")), (std::vector<int>{10, 20, 30}));
    // Slot 0 is empty. GEAR was refused, so Gear keeps its spelling, New Rt is stored trimmed, and
    // it's was overwritten in place.
    EXPECT_EQ(state.TemplateNames, (QStringList{QString(), "Gear", "New Rt", "it's"}));
    EXPECT_EQ(comboItems(), (QStringList{"Gear", "New Rt", "it's"}));
    EXPECT_EQ(routingIds(), (QStringList{"WO-B", "WO-B"}));
}

TEST_F(RoutingNameTest, OverwritingAnotherSpellingStoresTheNameAsTyped)
{
    ui.yesNoAnswers = {true};
    openDialog();
    // Gear already exists in another letter case, so confirming the overwrite removes its rows and
    // stores the routing under the name as typed.
    saveAs(QStringLiteral("gear"));
    EXPECT_EQ(ui.questions, QStringList{"Name already exists. Overwrite it?"});
    EXPECT_TRUE(storedTasks(QStringLiteral("Gear")).empty());
    EXPECT_EQ(storedTasks(QStringLiteral("gear")), (std::vector<int>{10, 20}));
    EXPECT_EQ(comboItems(), (QStringList{"gear", "it's"}));
    // Slot 0 is 0, gear has the editor's 2 operations, and it's keeps the 3 operations from SetUp.
    EXPECT_EQ(state.TemplateOpCounts, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(routingIds(), (QStringList{"WO-B", "WO-B"}));
}

TEST_F(RoutingNameTest, ARefusedRoutingWritesNothingAndKeepsItsWorkOrder)
{
    struct Case
    {
        int row, column;
        const char* cell;
        QStringList messages;
    } const cases[] = {
        {1,
         Op::ESTime,
         "no date",
         {"Date in row 2 of Routing Info table is wrong", "Failed to save the template  "}},
        {0, Op::TaskNum, "-5", {"Error: Seq # in row 1 incorrect.", "Failed to save the template  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ui.messages.clear();
        // One bad cell in the editor's routing: an unreadable date on row 1, reported as row 2, or
        // a negative sequence number on row 0, reported as row 1.
        editor().routingTable().setValue(c.row, c.column, QLatin1String(c.cell));
        openDialog();
        saveAs(QStringLiteral("Fresh"));
        EXPECT_EQ(ui.messageTexts(), c.messages);
        // The dialog closes even though nothing was saved.
        EXPECT_FALSE(dialog().isLoaded());
        EXPECT_TRUE(storedTasks(QStringLiteral("Fresh")).empty());
        EXPECT_EQ(routingIds(), (QStringList{"WO-B", "WO-B"}));
        // There are still 3 entries: the empty slot and the two templates from SetUp.
        EXPECT_EQ(state.TemplateNames.size(), 3);
        // The cell is put back to task 10 or to unset, so the next case starts from a routing that
        // passes.
        editor().routingTable().setValue(c.row, c.column,
                                         c.column == Op::TaskNum ? QVariant(10) : QVariant());
    }
}

TEST_F(RoutingNameTest, EarliestStartsAreStoredSameResourceIsNot)
{
    // Only row 0 gets an earliest start, so row 1's must be stored as NULL.
    editor().routingTable().setValue(0, Op::ESTime, QStringLiteral("01/11/27 08:00 AM"));
    editor().routingTable().setValue(0, Op::SameResource, -1);
    openDialog();
    saveAs(QStringLiteral("Timed"));
    auto rs = state.InputDbConnection->select(
        QStringLiteral("SELECT ESTime, SameResource, SetupTime FROM Routing_templates WHERE Template_Num = ? "
                       "ORDER BY Task_Num"),
        {QStringLiteral("Timed")});
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->rowCount(), 2);
    // The date typed as text is stored in year-month-day form.
    EXPECT_EQ(rs->value(0, 0).toString(), QStringLiteral("2027-01-11 08:00:00"));
    EXPECT_TRUE(rs->value(1, 0).isNull());
    // The -1 given for SameResource is not stored; the column reads back as NULL.
    EXPECT_TRUE(rs->value(0, 1).isNull());
    EXPECT_EQ(rs->value(0, 2).toDouble(), 10.0);
}
