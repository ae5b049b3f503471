// Work orders from a routing template: the "Create Jobs" dialog opened from the
// work-order editor's template list on the demo shop, driven by its control names; the
// input tables and the database are read back directly.
#include "EditJobFixture.h"
#include "common/TableColumns.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "editors/jobs/CreateNewJobsView.h"
#include "editors/jobs/frmCreateNewJobs.h"
#include "model/JobsFromTemplate.h"
#include "shell/frmFileInput.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The sizes of the input tables, to see that nothing was added.
struct TableSizes
{
    // ends counts the entries of JobOpRowEnds, which is read at both row and row + 1 for a work
    // order, so like the other four counts it grows by one for each work order added.
    int jobs, operations, locate, starts, ends;
    // The defaulted comparison checks all five counts, so EXPECT_EQ(sizes(), before) fails as soon
    // as any one table gains or loses a row.
    bool operator==(const TableSizes&) const = default;
};

// Fixture for the Create Jobs dialog; each test calls startDemo first, and the helpers below reach
// the dialog's controls by object name through Window::frmCreateNewJobs.
class CreateJobsTest : public EditJobTest
{
protected:
    // The dialog takes its date from EditJobTest::today, so the ES time and due date defaults
    // checked below (03/01/27 and 03/02/27 05:00 PM) do not depend on the clock.
    CreateJobsTest() { dialog().setToday(&EditJobTest::today); }
    // Unloading the dialog here keeps its state, such as copyCount, from reaching the next test.
    ~CreateJobsTest() override { registry.unload(Window::frmCreateNewJobs); }

    // The program on the demo shop, the editor open on work order 1.
    void startDemo(QSize size = QSize(1280, 900))
    {
        // The remembered input file points at the freshly filled temp database, so main.load()
        // collects its input from the demo shop.
        db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
        ASSERT_TRUE(WriteRememberedInputFile(state, db.path()));
        mdifrmMain& main = registry.get<mdifrmMain>();
        main.load();
        main.view()->resize(size);
        main.view()->show();
        QCoreApplication::processEvents();
        // On failure the messages the program raised are joined with '|' to show why input was not
        // collected.
        ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
        openEditor(1);
        // Taken after the editor opens, so later comparisons measure only what the dialog adds.
        before = sizes();
    }
    frmCreateNewJobs& dialog() const { return registry.get<frmCreateNewJobs>(); }
    CreateNewJobsView* view() const { return dialog().ui(); }
    // TemplateNames is indexed by template number; LoadTemplateOperations refuses 0 and
    // TemplateNames.size(), so the numbers in use run from 1 to size() - 1. A name not in the list
    // gives -1.
    int templateNumber(const QString& name) const { return int(state.TemplateNames.indexOf(name)); }
    // Chooses a template in the editor's list as the planner does; the dialog opens.
    void chooseTemplate(const QString& name)
    {
        auto* combo = editorControl<QComboBox>("cmbRoutings");
        ASSERT_NE(combo, nullptr);
        // The combo lists templates from number 1, so its row is one less than the number: the
        // template numbered 3 sits at row 2.
        const int index = templateNumber(name) - 1;
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which QComboBox sends only for a user's pick,
        // so the signal is emitted by hand to open the dialog as the planner's pick would.
        emit combo->activated(index);
        // As in the other helpers, an ASSERT failing here ends only this helper, and the calling
        // test carries on.
        ASSERT_TRUE(dialog().isLoaded());
    }
    void fill(const char* box, const QString& text) const
    {
        auto* edit = control<QLineEdit>(Window::frmCreateNewJobs, box);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
    }
    void tick(const char* box, bool on) const
    {
        auto* check = control<QCheckBox>(Window::frmCreateNewJobs, box);
        ASSERT_NE(check, nullptr);
        check->setChecked(on);
    }
    void press(const char* button) const
    {
        auto* b = control<QPushButton>(Window::frmCreateNewJobs, button);
        ASSERT_NE(b, nullptr);
        b->click();
        // Events are processed after the click so work the click queued has run before the
        // caller's checks.
        QCoreApplication::processEvents();
    }
    // Copies of template `name` under `jobId`.
    void create(const QString& name, const QString& jobId, int copies, bool save = false)
    {
        chooseTemplate(name);
        fill("txtJobIDForCopies", jobId);
        fill("txtCopyCount", QString::number(copies));
        tick("chkFileSave", save);
        press("cmdCreateJobs");
    }
    TableSizes sizes() const
    {
        return {state.JobTable.rowCount(), state.OperationTable.rowCount(), state.JobLocateTable.rowCount(),
                state.JobStartDateTable.rowCount(), int(state.JobOpRowEnds.size())};
    }
    QString jobCell(int row, int column) const { return state.JobTable.text(row, column); }
    // Returns the first column of a result with exactly one row, and -1 when the select returns
    // nothing or any other number of rows; besides COUNT(*) it also reads single values such as
    // Milestone.
    int count(const QString& sql, const QVariantList& values = {}) const
    {
        auto rs = state.InputDbConnection->select(sql, values);
        return rs && rs->rowCount() == 1 ? rs->value(0, 0).toInt() : -1;
    }
    // Collects TaskDesc for every row of the template's name wherever it stands in the table, in
    // table order; LoadTemplateOperations, by contrast, leaves out a stray row further down (see
    // OnlyTheChosenTemplatesRowsAreCopied).
    QStringList templateDescriptions(const QString& name) const
    {
        QStringList out;
        for (int r = 0; r < state.TemplateOpTable.rowCount(); ++r)
            if (state.TemplateOpTable.text(r, TemplateOpColumn::TemplateName) == name)
                out << state.TemplateOpTable.text(r, TemplateOpColumn::TaskDesc);
        return out;
    }

    // Zero until startDemo records the sizes after loading.
    TableSizes before{};
};

TEST_F(CreateJobsTest, OpeningFillsTheDefaultsOfTheChosenTemplate)
{
    startDemo();
    // Set to a nonzero value before opening so the check below shows that choosing a template
    // resets the count of created copies to 0.
    dialog().copyCount = 7; // left from an earlier opening
    chooseTemplate(QStringLiteral("P-300"));
    EXPECT_EQ(dialog().RtNumber, templateNumber(QStringLiteral("P-300")));
    // jobAttrCnt is expected to match the number of work-order header rows.
    EXPECT_EQ(dialog().jobAttrCnt, JobHeaderRow::Count);
    EXPECT_EQ(dialog().copyCount, 0);
    CreateNewJobsView& v = *view();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Create jobs from routing template: P-300"));
    EXPECT_EQ(v.txtJobIDForCopies->text(), QString());
    // The priority default is one more than the number of loaded work orders.
    EXPECT_EQ(v.txtPriority->text(), QString::number(before.jobs + 1));
    EXPECT_TRUE(v.chkPriorityIncrement->isChecked());
    EXPECT_EQ(v.txtQty->text(), QStringLiteral("1"));
    // The ES time default shows the date only, while the due date carries a time of day and a
    // space on each side.
    EXPECT_EQ(v.txtESTime->text(), QStringLiteral("03/01/27"));
    EXPECT_EQ(v.txtDueDate->text(), QStringLiteral(" 03/02/27 05:00 PM "));
    EXPECT_EQ(v.txtItemNum->text(), QStringLiteral("P-300"));
    EXPECT_EQ(v.txtItemDescription->text(), QString());
    // The copy box starts at 1 even though copyCount, which counts copies actually created, is 0.
    EXPECT_EQ(v.txtCopyCount->text(), QStringLiteral("1"));
    EXPECT_FALSE(v.chkFileSave->isChecked());
}

TEST_F(CreateJobsTest, CopiesGetTheirIdsPrioritiesAndTheTemplatesOperations)
{
    struct Case
    {
        int copies;
        bool increment;
        QStringList ids;
        QList<int> priorities;
    };
    // One copy keeps the bare ID; two or more get "-1", "-2" and so on. With the increment the
    // priority rises by one per copy from 5, without it every copy keeps 5.
    const Case cases[] = {
        {1, true, {"A"}, {5}},
        {3, true, {"A-1", "A-2", "A-3"}, {5, 6, 7}},
        {3, false, {"A-1", "A-2", "A-3"}, {5, 5, 5}},
        {2, true, {"A-1", "A-2"}, {5, 6}},
    };
    startDemo();
    const QStringList ops = templateDescriptions(QStringLiteral("P-300"));
    ASSERT_EQ(ops.size(), 4);
    for (const Case& c : cases) {
        // The trace value tells the cases apart: 3 copies with increment give 31, without it 30,
        // one copy 11 and two copies 21.
        SCOPED_TRACE(c.copies * 10 + c.increment);
        // Each case starts on the demo shop as loaded.
        ASSERT_TRUE(registry.get<frmFileInput>().LoadInputFile());
        openEditor(1);
        const TableSizes at = sizes();
        chooseTemplate(QStringLiteral("P-300"));
        // The ID and the description are given with spaces around them; the checks below expect
        // them trimmed.
        fill("txtJobIDForCopies", QStringLiteral("  A "));
        fill("txtPriority", QStringLiteral("5"));
        tick("chkPriorityIncrement", c.increment);
        fill("txtQty", QStringLiteral("12"));
        fill("txtItemDescription", QStringLiteral(" Bracket "));
        fill("txtCopyCount", QString::number(c.copies));
        press("cmdCreateJobs");

        EXPECT_FALSE(dialog().isLoaded());
        // After a successful create copyCount holds the number of copies made and the dialog is
        // closed.
        EXPECT_EQ(dialog().copyCount, c.copies);
        EXPECT_TRUE(ui.messageTexts().isEmpty()) << ui.messageTexts().join(u'|').toStdString();
        // Each copy adds one job row, one locate row, one start-date row, one JobOpRowEnds entry
        // and the four P-300 operations; three copies add 12 operation rows.
        ASSERT_EQ(sizes(), (TableSizes{at.jobs + c.copies, at.operations + 4 * c.copies, at.locate + c.copies,
                                       at.starts + c.copies, at.ends + c.copies}));
        for (int j = 0; j < c.copies; ++j) {
            // New work orders are appended after the loaded ones, and RowIndex is one-based, so
            // row at.jobs + j has RowIndex at.jobs + j + 1.
            const int row = at.jobs + j;
            EXPECT_EQ(state.JobTable.number(row, JobColumn::RowIndex), row + 1);
            EXPECT_EQ(jobCell(row, JobColumn::Id), c.ids[j]);
            EXPECT_EQ(state.JobTable.number(row, JobColumn::Priority), c.priorities[j]);
            // Select -1, Penalty 1 and a null customer are what every new work order gets here.
            EXPECT_EQ(state.JobTable.number(row, JobColumn::Select), -1);
            EXPECT_EQ(state.JobTable.number(row, JobColumn::Penalty), 1);
            EXPECT_EQ(state.JobTable.number(row, JobColumn::Qty), 12);
            EXPECT_EQ(jobCell(row, JobColumn::PartNumber), QStringLiteral("P-300"));
            EXPECT_EQ(jobCell(row, JobColumn::PartDescription), QStringLiteral("Bracket"));
            EXPECT_TRUE(state.JobTable.value(row, JobColumn::Customer).isNull());
            const int l = at.locate + j;
            EXPECT_EQ(state.JobLocateTable.number(l, JobLocateColumn::RowIndex), row + 1);
            EXPECT_EQ(state.JobLocateTable.text(l, JobLocateColumn::WorkOrderId), c.ids[j]);
            EXPECT_EQ(state.JobStartDateTable.number(at.starts + j, JobStartDateColumn::RowIndex), row + 1);
            // Each copy owns the next four operation rows, led by its ID.
            const int first = state.JobOpRowEnds[std::size_t(row)];
            EXPECT_EQ(first, at.operations + 4 * j);
            EXPECT_EQ(state.JobOpRowEnds[std::size_t(row) + 1], first + 4);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(state.OperationTable.text(first + k, OperationColumn::JobId), c.ids[j]);
                EXPECT_EQ(state.OperationTable.text(first + k, OperationColumn::TaskDesc), ops[k]);
            }
        }
        // The editor shows the last new work order.
        EXPECT_EQ(shownJobId(), c.ids.last());
        EXPECT_EQ(editor().currentJobId(), c.ids.last());
        EXPECT_EQ(editorControl<QLineEdit>("txtLocateJob")->text(), c.ids.last());
        EXPECT_EQ(grid("TDBGRoutingInfo")->gridModel().rowCount(), 4);
        // Unloading the editor lets openEditor at the top of the next case open it afresh.
        registry.unload(Window::frmEditJob);
    }
}

TEST_F(CreateJobsTest, TheEsTimeKeepsItsDateAndTheDueDateItsTimeOfDay)
{
    startDemo();
    chooseTemplate(QStringLiteral("P-600"));
    fill("txtJobIDForCopies", QStringLiteral("B"));
    // The time of day given with the ES time is dropped; only the date 03/05/27 is stored.
    fill("txtESTime", QStringLiteral("03/05/27 10:30 AM"));
    // A four-digit year and a 24-hour time are accepted and stored in the dialog's own form: 14:15
    // becomes 02:15 PM, with the surrounding spaces.
    fill("txtDueDate", QStringLiteral("3/9/2027 14:15"));
    press("cmdCreateJobs");
    ASSERT_EQ(state.JobTable.rowCount(), before.jobs + 1);
    EXPECT_EQ(jobCell(before.jobs, JobColumn::ReleaseDate), QStringLiteral("03/05/27"));
    EXPECT_EQ(jobCell(before.jobs, JobColumn::DueDate), QStringLiteral(" 03/09/27 02:15 PM "));
}

TEST_F(CreateJobsTest, EntriesThatAreRefusedNameTheFieldAndCreateNothing)
{
    struct Case
    {
        const char* box;
        const char* text;
        const char* message;
    };
    // Each case puts bad text into one box while the others keep their defaults. The message names
    // the field; a number outside 1 to 32767 adds a second line after \r\n quoting the text.
    // Thousands separators, trailing text and decimals are refused unless they round into range;
    // halves round to even (see WholeNumbersRoundHalvesToEven), so 0.5 comes to 0.
    const Case cases[] = {
        {"txtJobIDForCopies", "   ", "Error: Job ID not given"},
        {"txtPriority", "0", "Error: Improper priority"},
        {"txtPriority", "-3", "Error: Improper priority"},
        {"txtPriority", "high", "Error: Improper priority"},
        {"txtPriority", "0.5", "Error: Improper priority"},
        {"txtPriority", "40000",
         "Error: Improper priority\r\nPriority: \"40000\" is not a whole number from 1 to 32767."},
        {"txtPriority", "1,5", "Error: Improper priority"},
        {"txtQty", "0", "Error: Improper quantity"},
        {"txtQty", "-1", "Error: Improper quantity"},
        {"txtQty", "some", "Error: Improper quantity"},
        {"txtQty", "0.5", "Error: Improper quantity"},
        {"txtQty", "32768",
         "Error: Improper quantity\r\nQty: \"32768\" is not a whole number from 1 to 32767."},
        {"txtQty", "1,000", "Error: Improper quantity"},
        {"txtQty", "12 pcs", "Error: Improper quantity"},
        {"txtESTime", "soon", "Error: Improper ES Time"},
        {"txtESTime", "13/45/27", "Error: Improper ES Time"},
        {"txtDueDate", "", "Error: Improper Due Date"},
        {"txtDueDate", "later", "Error: Improper Due Date"},
        {"txtCopyCount", "0", "Error: Improper number of copies"},
        {"txtCopyCount", "-2", "Error: Improper number of copies"},
        {"txtCopyCount", "x", "Error: Improper number of copies"},
        {"txtCopyCount", "0.5", "Error: Improper number of copies"},
        {"txtCopyCount", "99999",
         "Error: Improper number of copies\r\n# Copies: \"99999\" is not a whole number from 1 to 32767."},
        {"txtCopyCount", "-40000",
         "Error: Improper number of copies\r\n# Copies: \"-40000\" is not a whole number from 1 to 32767."},
        {"txtCopyCount", "3x", "Error: Improper number of copies"},
    };
    startDemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        // Messages are cleared so each case checks only its own refusal.
        ui.messages.clear();
        // The dialog is opened anew for each case because cmdClose at the end of the case closes
        // it.
        chooseTemplate(QStringLiteral("P-100"));
        // A valid ID is given first so only the box under test is at fault; in the first case that
        // box is the ID box itself and the blank text replaces it.
        fill("txtJobIDForCopies", QStringLiteral("N"));
        fill(c.box, QString::fromLatin1(c.text));
        press("cmdCreateJobs");
        EXPECT_EQ(ui.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        // A refusal leaves the dialog open, creates no copy and adds no row.
        EXPECT_TRUE(dialog().isLoaded());
        EXPECT_EQ(dialog().copyCount, 0);
        EXPECT_EQ(sizes(), before);
        press("cmdClose");
    }
}

// With "With Increment" the last copy's priority must still fit a priority: the copies
// past 32767 could never be scheduled.
TEST_F(CreateJobsTest, APriorityIncrementBeyondTheLimitIsRefused)
{
    startDemo();
    chooseTemplate(QStringLiteral("P-100"));
    fill("txtJobIDForCopies", QStringLiteral("N"));
    // With the increment, three copies from 32766 would get 32766, 32767 and 32768, and the last
    // is out of range.
    fill("txtPriority", QStringLiteral("32766"));
    fill("txtCopyCount", QStringLiteral("3"));
    press("cmdCreateJobs");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: Improper priority\r\nPriority: \"32766\" "
                                                            "with the increment gives copy 3 the priority "
                                                            "32768, above 32767.")});
    EXPECT_EQ(sizes(), before);
    EXPECT_TRUE(dialog().isLoaded());
    {
        // Images are saved of the dialog and of a message box built from the last message, with
        // \r\n turned into \n for display.
        WindowGrabs grabs;
        grabs.save(view(), QStringLiteral("frmCreateNewJobs_increment"));
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Corvane"),
                        ui.lastMessage().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        box.show();
        grabs.save(&box, QStringLiteral("refusal_increment"));
    }

    // Without the increment every copy keeps 32766.
    ui.messages.clear();
    tick("chkPriorityIncrement", false);
    press("cmdCreateJobs");
    EXPECT_TRUE(ui.messages.empty()) << ui.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(state.JobTable.rowCount(), before.jobs + 3);
    // The third copy, at row before.jobs + 2, keeps 32766 like the first.
    EXPECT_EQ(state.JobTable.number(before.jobs + 2, JobColumn::Priority), 32766);
}

TEST_F(CreateJobsTest, WholeNumbersRoundHalvesToEven)
{
    startDemo();
    chooseTemplate(QStringLiteral("P-600"));
    fill("txtJobIDForCopies", QStringLiteral("H"));
    // 2.5 rounds to 2, a quantity of 1.5 to 2 and 1.5 copies to 2, which gives two rows, the "-1"
    // suffix and, with the default increment, priorities 2 and 3.
    fill("txtPriority", QStringLiteral("2.5"));
    fill("txtQty", QStringLiteral("1.5"));
    fill("txtCopyCount", QStringLiteral("1.5"));
    press("cmdCreateJobs");
    ASSERT_EQ(state.JobTable.rowCount(), before.jobs + 2);
    EXPECT_EQ(jobCell(before.jobs, JobColumn::Id), QStringLiteral("H-1"));
    EXPECT_EQ(state.JobTable.number(before.jobs, JobColumn::Priority), 2);
    EXPECT_EQ(state.JobTable.number(before.jobs + 1, JobColumn::Priority), 3);
    EXPECT_EQ(state.JobTable.number(before.jobs, JobColumn::Qty), 2);
}

TEST_F(CreateJobsTest, AnIdALoadedWorkOrderHoldsIsRefusedByName)
{
    struct Case
    {
        const char* loaded; // the ID the first loaded work order is given
        const char* jobId;
        int copies;
    };
    // "A-2" clashes with the second of three copies of A, "A" with a single copy of A, and
    // "WO-1001" with itself.
    const Case cases[] = {{"A-2", "A", 3}, {"A", "A", 1}, {"WO-1001", "WO-1001", 1}};
    startDemo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        ui.messages.clear();
        // The first loaded work order's ID is overwritten in the job table, so the clash comes
        // from loaded data rather than from a created copy.
        state.JobTable.setValue(0, JobColumn::Id, QString::fromLatin1(c.loaded));
        chooseTemplate(QStringLiteral("P-100"));
        fill("txtJobIDForCopies", QString::fromLatin1(c.jobId));
        fill("txtCopyCount", QString::number(c.copies));
        press("cmdCreateJobs");
        // The message names the loaded ID that a new one would repeat.
        EXPECT_EQ(ui.messageTexts(),
                  QStringList{QStringLiteral("Error: A new job will coincide with the existing job: ") +
                              QString::fromLatin1(c.loaded)});
        EXPECT_TRUE(dialog().isLoaded());
        EXPECT_EQ(sizes(), before);
        press("cmdClose");
    }
    // Three copies of A do not clash with a loaded "A".
    state.JobTable.setValue(0, JobColumn::Id, QStringLiteral("A"));
    create(QStringLiteral("P-100"), QStringLiteral("A"), 3);
    EXPECT_EQ(state.JobTable.rowCount(), before.jobs + 3);
}

TEST_F(CreateJobsTest, ExitCreatesNothingAndKeepsTheEditorsWorkOrder)
{
    startDemo();
    // One copy is created first so copyCount is 1, and the check after Close shows it reset to 0.
    create(QStringLiteral("P-600"), QStringLiteral("E"), 1);
    ASSERT_EQ(dialog().copyCount, 1);
    // Back on work order 1 with an edit not committed yet.
    editor().selectJbn = 1;
    registry.unload(Window::frmEditJob);
    openEditor(1);
    const QString shownBefore = shownJobId();
    // An edit in the header table not committed to the work order; Close must leave it in place
    // rather than reload the editor.
    editor().headerTable().setValue(JobHeaderRow::Qty, JobHeaderColumn::Value, 777);
    const TableSizes at = sizes();

    chooseTemplate(QStringLiteral("P-100"));
    fill("txtJobIDForCopies", QStringLiteral("X"));
    press("cmdClose");
    EXPECT_FALSE(dialog().isLoaded());
    EXPECT_EQ(dialog().copyCount, 0);
    // Close adds nothing and keeps both the work order shown and the edited quantity 777.
    EXPECT_EQ(sizes(), at);
    EXPECT_EQ(shownJobId(), shownBefore);
    EXPECT_EQ(editor().headerTable().value(JobHeaderRow::Qty, JobHeaderColumn::Value).toInt(), 777);
}

TEST_F(CreateJobsTest, AFailureWhileAppendingLeavesEveryTableAsItWas)
{
    startDemo();
    // Tables that disagree: the work orders' operation rows end before the table does.
    state.OperationTable.appendRows(1);
    const TableSizes at = sizes();
    create(QStringLiteral("P-100"), QStringLiteral("F"), 2);
    // After the failure the dialog closes with copyCount 0 and every count returns to what it was,
    // the extra operation row included; the job table keeps its column count and the editor stays
    // on work order 1.
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error: New job info NOT updated")});
    EXPECT_FALSE(dialog().isLoaded());
    EXPECT_EQ(dialog().copyCount, 0);
    EXPECT_EQ(sizes(), at);
    EXPECT_EQ(state.JobTable.columnCount(), JobColumn::Count);
    EXPECT_EQ(editor().currentJobNum(), 1);
}

TEST_F(CreateJobsTest, ATemplateTheStoreDoesNotHoldLeavesTheDialogOpen)
{
    startDemo();
    auto& d = dialog();
    // The dialog is shown directly, skipping chooseTemplate, with a number past the last template;
    // Create then does nothing, raises no message and leaves the dialog open.
    d.RtNumber = int(state.TemplateNames.size()); // one past the last template
    d.showView();
    fill("txtJobIDForCopies", QStringLiteral("Z"));
    press("cmdCreateJobs");
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(ui.messageTexts().isEmpty());
    EXPECT_EQ(sizes(), before);
}

TEST_F(CreateJobsTest, OnlyTheChosenTemplatesRowsAreCopied)
{
    startDemo();
    // Another template's rows after the chosen one's, and a stray row of the chosen
    // name further down, stay out of the copy.
    GridTable& store = state.TemplateOpTable;
    // The stray row goes at the end of the template store, after other templates' rows.
    const int stray = store.rowCount();
    store.appendRows(1);
    store.setValue(stray, TemplateOpColumn::TemplateName, QStringLiteral("P-200"));
    store.setValue(stray, TemplateOpColumn::TaskDesc, QStringLiteral("Stray"));
    // Only P-200's own run of rows comes back, five operations in order, without the stray row;
    // numbers 0 and TemplateNames.size() give an empty result.
    const auto ops = LoadTemplateOperations(state, templateNumber(QStringLiteral("P-200")));
    ASSERT_TRUE(ops);
    QStringList got;
    for (int r = 0; r < ops->rowCount(); ++r)
        got << ops->text(r, TemplateOpColumn::TaskDesc);
    EXPECT_EQ(got, (QStringList{"Saw blanks", "Turning", "Drilling", "Deburr", "Inspection"}));
    EXPECT_FALSE(LoadTemplateOperations(state, 0));
    EXPECT_FALSE(LoadTemplateOperations(state, int(state.TemplateNames.size())));
}

TEST_F(CreateJobsTest, SaveToFileWritesWorkOrdersThatLoadAgain)
{
    startDemo();
    // Two copies of P-100 are saved to file as S-1 and S-2, with P-100's five operations each.
    create(QStringLiteral("P-100"), QStringLiteral("S"), 2, true);
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    // The layout the program loads: Jobs and TASKS by Job_ID.
    for (const QString& id : {QStringLiteral("S-1"), QStringLiteral("S-2")}) {
        SCOPED_TRACE(id.toStdString());
        // Each work order is written as a Jobs row and a PROJECTS row, and its five operations go
        // to TASKS, found both by Job_ID and by Project_ID.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE Job_ID = ?"), {id}), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE Job_ID = ?"), {id}), 5);
        // The PROJECTS row carries Select -1, the template name as Prj_Type and Penalty 1, as in
        // the input tables.
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM PROJECTS WHERE Project_ID = ? AND \"Select\" = -1 "
                                 "AND Prj_Type = 'P-100' AND Penalty = 1"),
                  {id}),
            1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE Project_ID = ?"), {id}), 5);
        // Inspection: batch size 1 makes a milestone; heat treat keeps its batch type 2.
        EXPECT_EQ(
            count(QStringLiteral("SELECT Milestone FROM TASKS WHERE Project_ID = ? AND Task_Num = 50"), {id}),
            1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE Project_ID = ? AND Task_Num = 30 "
                                       "AND Milestone IS NULL AND Outline_Level = 2 AND Duration = 30"),
                        {id}),
                  1);
        // Task 50 sits at outline level 1, while task 30 above is at level 2 with a duration of 30
        // and no milestone.
        EXPECT_EQ(
            count(QStringLiteral("SELECT Outline_Level FROM TASKS WHERE Project_ID = ? AND Task_Num = 50"),
                  {id}),
            1);
    }
    // The next load brings them back.
    ui.messages.clear();
    // Loading the input file again reads the saved rows back: two more work orders and ten more
    // operations, five per copy.
    ASSERT_TRUE(registry.get<frmFileInput>().LoadInputFile());
    EXPECT_EQ(state.JobTable.rowCount(), before.jobs + 2);
    EXPECT_EQ(state.OperationTable.rowCount(), before.operations + 10);
}

TEST_F(CreateJobsTest, AWorkOrderThatCannotBeSavedRollsEveryOneBack)
{
    startDemo();
    // Without the PROJECTS table, saving the first copy fails.
    db.exec(QStringLiteral("DROP TABLE PROJECTS"));
    create(QStringLiteral("P-100"), QStringLiteral("R"), 2, true);
    // The message names the first work order that failed, R-1, and the database's own error text.
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("Error: Job R-1 not saved to file\r\nno such table: PROJECTS")});
    // Neither copy's Jobs or TASKS rows remain, though those tables exist, so the save of both
    // copies is undone together.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE Job_ID LIKE 'R-%'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE Job_ID LIKE 'R-%'")), 0);
    // The work orders stay in the input tables.
    EXPECT_EQ(state.JobTable.rowCount(), before.jobs + 2);
    // The work orders stay in the input tables and copyCount is 2 although saving failed.
    EXPECT_EQ(dialog().copyCount, 2);
}

TEST_F(CreateJobsTest, WithoutADatabaseSavingSaysSo)
{
    startDemo();
    // With the connection reset no input database is open; saving reports it, and the work order
    // is still added to the input tables.
    state.InputDbConnection.reset();
    create(QStringLiteral("P-600"), QStringLiteral("D"), 1, true);
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral("ERROR in saving new jobs\r\nNo input database is open")});
    EXPECT_EQ(state.JobTable.rowCount(), before.jobs + 1);
}

TEST_F(CreateJobsTest, TheDialogShowsWholeAtBothMainWindowSizes)
{
    WindowGrabs grabs;
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        // The program starts only on the first size; the later round resizes the main window that
        // is already open.
        if (!registry.isLoaded(Window::mdifrmMain))
            startDemo(size);
        registry.get<mdifrmMain>().view()->resize(size);
        chooseTemplate(QStringLiteral("P-400"));
        CreateNewJobsView& v = *view();
        fill("txtJobIDForCopies", QStringLiteral("WO-2000"));
        QCoreApplication::processEvents();
        // Every control must be visible, at least as wide as its minimum size hint, and lie wholly
        // within the dialog's viewport.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 v.txtJobIDForCopies, v.txtPriority, v.chkPriorityIncrement, v.txtQty, v.txtESTime,
                 v.txtDueDate, v.txtItemNum, v.txtItemDescription, v.txtCopyCount, v.chkFileSave,
                 v.cmdCreateJobs, v.cmdClose}) {
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            EXPECT_TRUE(v.viewport()->rect().contains(QRect(w->mapTo(v.viewport(), QPoint(0, 0)), w->size())))
                << w->objectName().toStdString();
        }
        grabs.save(&v, QStringLiteral("frmCreateNewJobs_%1").arg(size.width()));
        // Closing the dialog lets the next round reopen it at the new size.
        press("cmdClose");
    }
}

} // namespace
