// The Locate list driven offscreen by its controls and key presses: the kinds of list,
// the typing search, choosing, and the job details of kind 5.
#include "ShellFixture.h"

#include "common/LocateList.h"
#include "gui/GridView.h"
#include "gui/GuiDialogs.h"
#include "shell/frmLocateJob.h"
#include "shell/mdifrmMain.h"
#include "support/WindowGrabs.h"

#include <QCoreApplication>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// The fixture registers the windows, binds the Locate window and fills JobLocateTable with four
// selected work orders in ID order. Their RowIndex values 10 to 13 are what a choice hands back.
// The destructor unloads the list so that no test leaves it open.
class LocateListTest : public ShellTest
{
protected:
    LocateListTest()
    {
        registerWindows();
        list = &window<frmLocateJob>();
        // Work orders by ID, as JobLocateTable keeps them.
        const char* const ids[] = {"WO1", "WO2", "WO21", "XA"};
        state.JobLocateTable = GridTable(4, JobLocateColumn::Count);
        for (int r = 0; r < 4; ++r) {
            // WO1 to XA get 10 to 13, so choosing WO2 (row 1) hands back 11.
            state.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, 10 + r);
            state.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, QString::fromLatin1(ids[r]));
            state.JobLocateTable.setValue(r, JobLocateColumn::Select, -1);
        }
    }
    ~LocateListTest() override { list->unload(); }

    void open(std::uint8_t kind)
    {
        state.LocateItemType = kind;
        // Setting the kind before pick() decides which table, captions and label the list shows.
        list->pick(); // shows without waiting
        ASSERT_TRUE(list->isLoaded());
    }
    template <typename T> T* find(const char* name) const
    {
        // A missing view or control yields nullptr and records a failure naming the control.
        T* w = list->view() ? list->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* box() const { return find<QLineEdit>("txtLocateJob"); }
    GridView& grid() const { return *find<GridView>("TDBGLocateJob"); }
    QString gridCaption() const { return find<QLabel>("TDBGLocateJobCaption")->text(); }
    QString header(int c) const
    {
        return grid().gridModel().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // keyClicks sends one key per character, so the search runs after each one.
    void type(const QString& keys) { QTest::keyClicks(box(), keys); }
    void press(Qt::Key key) { QTest::keyClick(box(), key); }

    frmLocateJob* list = nullptr;
};

TEST_F(LocateListTest, TypingMovesToTheFirstIdThatBeginsWithTheText)
{
    open(LocateKind::WorkOrders);
    EXPECT_EQ(list->view()->windowTitle(), QStringLiteral("Locate"));
    // Before any choice, SelectedItem holds 1.
    EXPECT_EQ(list->SelectedItem, 1);
    struct Step
    {
        const char* keys;
        int row;
    };
    // "W" and "WO" first match WO1 (row 0), "WO2" matches WO2 (row 1) and "WO21" matches WO21 (row
    // 2).
    const Step steps[] = {{"W", 0}, {"O", 0}, {"2", 1}, {"1", 2}};
    for (const Step& step : steps) {
        type(QLatin1String(step.keys));
        EXPECT_EQ(grid().currentRow(), step.row) << step.keys;
    }
    EXPECT_EQ(box()->text(), QStringLiteral("WO21"));
    press(Qt::Key_Backspace); // back to "WO2"
    EXPECT_EQ(grid().currentRow(), 1);
    press(Qt::Key_Backspace); // "WO": the first work order
    EXPECT_EQ(grid().currentRow(), 0);
}

TEST_F(LocateListTest, SearchIsExactAndCaseSensitive)
{
    open(LocateKind::WorkOrders);
    // Starting on XA shows that a failed search leaves the current row where it was.
    grid().setCurrentRow(3);
    type(QStringLiteral("wo"));
    EXPECT_EQ(grid().currentRow(), 3); // moves nowhere
    box()->clear();
    // Trimmed to "X", the text matches XA, the row already current.
    type(QStringLiteral(" X")); // blanks around the text do not count
    EXPECT_EQ(grid().currentRow(), 3);
    box()->clear();
    // Backspace in the emptied box keeps the text empty, and the empty text moves to row 0.
    press(Qt::Key_Backspace); // an empty text matches the first row
    EXPECT_EQ(grid().currentRow(), 0);
}

TEST_F(LocateListTest, EnterChoosesAnEqualIdAndClosesOtherwiseOnlyMoves)
{
    open(LocateKind::WorkOrders);
    type(QStringLiteral("WO"));
    press(Qt::Key_Return); // no ID equals "WO": moves to WO1 and stays open
    EXPECT_TRUE(list->isLoaded());
    EXPECT_EQ(grid().currentRow(), 0);
    EXPECT_EQ(list->SelectedItem, 1);
    type(QStringLiteral("2"));
    // "WO2" now equals WO2's ID, so Enter (the keypad key, like Return) chooses it and closes the
    // list.
    press(Qt::Key_Enter);
    EXPECT_FALSE(list->isLoaded());
    EXPECT_EQ(list->SelectedItem, 11); // column 0 of WO2
}

TEST_F(LocateListTest, DoubleClicksChoose)
{
    open(LocateKind::WorkOrders);
    // The column of the double click does not matter; row 3 is XA, whose RowIndex 13 is handed
    // back.
    emit grid().cellDoubleClicked(3, 1);
    EXPECT_FALSE(list->isLoaded());
    EXPECT_EQ(list->SelectedItem, 13);

    open(LocateKind::WorkOrders);
    EXPECT_EQ(list->SelectedItem, 1); // set anew at every opening
    box()->setText(QStringLiteral(" WO21 "));
    // A double click in the box chooses the row whose ID equals the trimmed text, here WO21 with
    // 12.
    QTest::mouseDClick(box(), Qt::LeftButton);
    EXPECT_FALSE(list->isLoaded());
    EXPECT_EQ(list->SelectedItem, 12);
}

TEST_F(LocateListTest, ClosingWithoutAChoiceHandsBackOne)
{
    open(LocateKind::WorkOrders);
    type(QStringLiteral("WO2"));
    // Although "WO2" matched a row, closing is no choice, so SelectedItem keeps 1.
    list->view()->close();
    EXPECT_FALSE(list->isLoaded());
    EXPECT_EQ(list->SelectedItem, 1);
}

TEST_F(LocateListTest, EachKindShowsItsTableCaptionsAndLabel)
{
    // Two and three rows let the row count checks tell these tables apart from JobLocateTable's
    // four; ResourceLocateTable stays as the fixture leaves it.
    state.JobIdLocateTable = GridTable(2, JobIdLocateColumn::Count);
    state.WorkerLocateTable = GridTable(3, WorkerLocateColumn::Count);
    struct Case
    {
        std::uint8_t kind;
        const GridTable* table;
        const char* id;
        const char* name; // nullptr: hidden
        const char* caption;
        const char* label;
    };
    // Kinds 3 and 4 share the resource table and differ only in the name header's spelling and the
    // label.
    const Case cases[] = {
        {1, &state.JobLocateTable, "Work Order", nullptr, "Job List", "Locate Job"},
        {2, &state.JobIdLocateTable, "Job ID", nullptr, "Job List", "Locate Job"},
        {3, &state.ResourceLocateTable, "Res. ID", "Res. Name", "Resource List", "Locate Res."},
        {4, &state.ResourceLocateTable, "Res. ID", "Res Name", "Resource List", "Select Res."},
        {7, &state.WorkerLocateTable, "Worker ID", "Worker Name", "Worker List", "Locate Worker"},
    };
    for (const Case& c : cases) {
        open(c.kind);
        // The list binds the shared table itself: nothing is copied.
        EXPECT_EQ(grid().gridModel().table(), c.table) << int(c.kind);
        EXPECT_EQ(grid().gridModel().rowCount(), c.table->rowCount()) << int(c.kind);
        // For every list kind, column 0 is hidden and headed "WO #".
        EXPECT_TRUE(grid().isColumnHidden(0));
        EXPECT_EQ(header(0), QStringLiteral("WO #"));
        EXPECT_EQ(header(1), QLatin1String(c.id)) << int(c.kind);
        EXPECT_EQ(grid().isColumnHidden(2), c.name == nullptr) << int(c.kind);
        if (c.name) {
            EXPECT_EQ(header(2), QLatin1String(c.name));
        }
        EXPECT_EQ(gridCaption(), QLatin1String(c.caption)) << int(c.kind);
        EXPECT_EQ(find<QLabel>("Label4")->text(), QLatin1String(c.label)) << int(c.kind);
        EXPECT_TRUE(box()->isVisibleTo(list->view()));
        // A list to choose from: nothing in it can be typed over.
        for (int col = 0; col < 3; ++col)
            EXPECT_TRUE(grid().gridModel().column(col)->locked) << col;
        // Unloading between kinds makes the next open set up the grid for its own kind.
        list->unload();
    }
    // Kinds 0, 6 and 8 are outside the listed kinds: the grid stays empty, and Return after typing
    // leaves the list open.
    for (std::uint8_t other : {0, 6, 8}) {
        open(other);
        EXPECT_EQ(grid().gridModel().rowCount(), 0) << int(other);
        type(QStringLiteral("W"));
        press(Qt::Key_Return);
        EXPECT_TRUE(list->isLoaded());
        list->unload();
    }
}

TEST_F(LocateListTest, KindFiveShowsOneJobsDetailsReadOnly)
{
    // Twelve attribute and value rows; row 0's value names the job in the caption, and row 4's
    // attribute decides its value's style.
    state.JobDetailTable = GridTable(12, JobDetailColumn::Count);
    state.JobDetailTable.setValue(0, 0, QStringLiteral("Work Order ID"));
    state.JobDetailTable.setValue(0, 1, QStringLiteral("WO-7"));
    state.JobDetailTable.setValue(4, 0, QStringLiteral("Delay"));
    state.JobDetailTable.setValue(4, 1, QStringLiteral("2 days 5.50 hours"));
    open(LocateKind::JobDetails);
    EXPECT_EQ(list->view()->windowTitle(), QStringLiteral("Job Attributes"));
    EXPECT_EQ(grid().gridModel().table(), &state.JobDetailTable);
    EXPECT_FALSE(grid().isColumnHidden(0));
    EXPECT_EQ(header(0), QStringLiteral("Attributes"));
    EXPECT_EQ(header(1), QStringLiteral("Values"));
    // Column 0 is shown here, 2200 twips wide and locked against typing.
    EXPECT_EQ(grid().column(0)->widthTwips, 2200);
    EXPECT_TRUE(grid().column(0)->locked);
    EXPECT_EQ(gridCaption(), QStringLiteral("Details for Job: WO-7"));
    EXPECT_EQ(find<QLabel>("Label4")->text(), QString());
    // The details need no search, so the box is hidden.
    EXPECT_FALSE(box()->isVisibleTo(list->view()));

    const GridModel& m = grid().gridModel();
    // Reads a role's data for the value column of a row.
    const auto style = [&m](int row, int role) { return m.data(m.index(row, 1), role); };
    // With "Delay" as its attribute, row 4's value is red and bold, while row 0 stays normal.
    EXPECT_EQ(style(4, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(style(4, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(style(0, Qt::FontRole).value<QFont>().bold());
    // A double click has no visible effect.
    emit grid().cellDoubleClicked(4, 1);
    EXPECT_TRUE(list->isLoaded());
    list->unload();

    // With a different attribute on reopening, the same row shows black and normal, so the style
    // follows the attribute text.
    state.JobDetailTable.setValue(4, 0, QStringLiteral("Early by"));
    open(LocateKind::JobDetails);
    EXPECT_EQ(style(4, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    EXPECT_FALSE(style(4, Qt::FontRole).value<QFont>().bold());
}

TEST_F(LocateListTest, TheProgramsItemPickerHandsBackTheChosenRowsNumber)
{
    GuiDialogs gui;
    // Makes the GuiDialogs item picker open the registry's Locate list.
    pickItemsWithLocateList(gui, registry);
    state.LocateItemType = LocateKind::WorkOrders;
    // Two work orders share an ID: each row hands back its own number.
    state.JobLocateTable.setValue(3, JobLocateColumn::WorkOrderId, QStringLiteral("WO21"));
    struct Case
    {
        const char* name;
        std::function<void()> choose;
        std::optional<int> item;
    };
    const Case cases[] = {
        {"double click on the second", [this] { emit grid().cellDoubleClicked(3, 1); }, 13},
        {"double click on the first", [this] { emit grid().cellDoubleClicked(2, 1); }, 12},
        {"Enter takes the first equal",
         [this] {
             type(QStringLiteral("WO21"));
             press(Qt::Key_Return);
         },
         12},
        {"closed without a choice", [this] { list->view()->close(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        // The runner plays the planner while the list shows.
        registry.setModalRunner([&c](WindowController& w) {
            showWithoutWaiting(w);
            c.choose();
        });
        // Closing without a choice gives no value here, where SelectedItem alone would read 1.
        EXPECT_EQ(gui.pickItem(Window::frmLocateJob), c.item) << c.name;
    }
}

// Opens a list kind and the details kind over a small and a large main window. Each must fit
// within the main window's height, and an image is saved for each.
TEST_F(LocateListTest, LooksWholeOverSmallAndLargeMainWindows)
{
    WindowGrabs grabs;
    auto& main = window<mdifrmMain>();
    main.load();
    state.JobDetailTable = GridTable(12, JobDetailColumn::Count);
    state.JobDetailTable.setValue(4, 0, QStringLiteral("Delay"));
    state.JobDetailTable.setValue(4, 1, QStringLiteral("0 days .25 hours"));
    for (const QSize size : {QSize(820, 600), QSize(1600, 1000)})
        for (std::uint8_t kind : {LocateKind::WorkOrders, LocateKind::JobDetails}) {
            main.view()->resize(size);
            main.view()->show();
            open(kind);
            // Lets pending layout and show events run before the height is read.
            QCoreApplication::processEvents();
            EXPECT_LE(list->view()->height(), size.height());
            grabs.save(list->view(), QStringLiteral("frmLocateJob_%1_%2").arg(int(kind)).arg(size.width()));
            list->unload();
        }
    // Three yes answers are queued for questions asked while the main window unloads.
    ui.yesNoAnswers = {true, true, true};
    main.unload();
}

} // namespace
