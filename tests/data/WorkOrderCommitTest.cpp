// The checks and the commit of the work order shown in the work-order editor, without
// the window: over small input tables built in code and over the small shop, which
// then schedules the committed work order.
#include "data/WorkOrderCommit.h"
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "common/TableColumns.h"
#include "common/Values.h"
#include "data/CellsWithoutNumbers.h"
#include "data/RoutingValidation.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace Row = JobHeaderRow;
namespace Op = OperationColumn;

// Three work orders A, B, C numbered 1..3 with 3, 5 and 2 operations; JobTable holds
// them in the order C, A, B and the list by ID.
struct CommitShop
{
    // s is the program state that the commit reads and rewrites. ui collects messages and
    // questions and supplies queued yes/no answers; it is attached to s in the constructor, which
    // is how messages from ValidateJobHeader reach ui.lastMessage().
    ProgramState s;
    FakeUi ui;
    // The editor header keeps its values in column 1, the column that show writes; the later
    // routing test names the same column JobHeaderColumn::Value.
    GridTable header{Row::Count, JobHeaderColumn::Count};
    // Routing starts with no rows; show replaces it with a table of the wanted size.
    GridTable routing{0, Op::Count};
    // Declared after header and routing because members are built in declaration order and edit is
    // built from those two.
    WorkOrderEdit edit{header, routing};

    CommitShop()
    {
        ui.attachTo(s);
        // A new work order's start-date row is expected to take this value, as
        // fromSerial(s.ScheduleStart).
        s.ScheduleStart = toSerial(2027, 1, 4, 6, 0);
        // JobTable rows are in the order C, A, B with numbers 3, 1, 2, so work order n sits in row
        // n for 1 and 2 and in row 0 for 3; the replace test relies on this mapping.
        const char* ids[] = {"C", "A", "B"};
        const int numbers[] = {3, 1, 2};
        s.JobTable = GridTable(3, JobColumn::Count);
        for (int r = 0; r < 3; ++r) {
            s.JobTable.setValue(r, JobColumn::RowIndex, numbers[r]);
            s.JobTable.setValue(r, JobColumn::Id, QLatin1String(ids[r]));
            // Every loaded order gets Select -1, and PenaltyOld is set to 1 so a test can show
            // that a column the header never writes is kept.
            s.JobTable.setValue(r, JobColumn::Select, -1);
            s.JobTable.setValue(r, JobColumn::PenaltyOld, 1);
        }
        // Cumulative row ends in number order: entry n-1 is the first operation row of work order
        // n and entry n is one past its last. A uses rows 0..2, B uses rows 3..7, C uses rows
        // 8..9, and the last entry, 10, equals the OperationTable row count.
        s.JobOpRowEnds = {0, 3, 8, 10};
        s.OperationTable = GridTable(10, Op::Count);
        for (int r = 0; r < 10; ++r) {
            // Owners follow the ends above: rows 0-2 are A, rows 3-7 are B, rows 8-9 are C.
            const char* owner = r < 3 ? "A" : r < 8 ? "B" : "C";
            s.OperationTable.setValue(r, Op::JobId, QLatin1String(owner));
            // Task numbers run 10, 20, ... 100 across the whole table, not per work order.
            s.OperationTable.setValue(r, Op::TaskNum, 10 * (r + 1));
        }
        // The list is sorted by ID, so row r holds number r+1. Tests address work order n here as
        // row n-1.
        s.JobLocateTable = GridTable(3, JobLocateColumn::Count);
        const char* byId[] = {"A", "B", "C"};
        for (int r = 0; r < 3; ++r) {
            s.JobLocateTable.setValue(r, JobLocateColumn::RowIndex, r + 1);
            s.JobLocateTable.setValue(r, JobLocateColumn::WorkOrderId, QLatin1String(byId[r]));
            s.JobLocateTable.setValue(r, JobLocateColumn::Select, -1);
        }
        // One start-date row per number, with only RowIndex filled in.
        s.JobStartDateTable = GridTable(3, JobStartDateColumn::Count);
        for (int r = 0; r < 3; ++r)
            s.JobStartDateTable.setValue(r, JobStartDateColumn::RowIndex, r + 1);
    }

    // Shows work order `number` as the editor would, with `ops` operations numbered 10,
    // 20, ... and column 0 left empty.
    void show(int number, const QString& id, int ops)
    {
        // Number 0 stands for a work order that is not yet loaded; the tests use it for new
        // orders.
        edit.currentJobNum = number;
        edit.currentJobId = id;
        header.setValue(Row::Name, 1, QStringLiteral("Name ") + id);
        header.setValue(Row::Id, 1, id);
        // Select 1 and Priority 2 differ from the loaded Select -1, so tests can see whether
        // header values were stored.
        header.setValue(Row::Select, 1, 1);
        header.setValue(Row::Priority, 1, 2);
        // Replaces the routing with exactly ops rows. Batch size 1 and type 0 are values the batch
        // checks leave as they are, so only the task numbers vary.
        routing = GridTable(ops, Op::Count);
        for (int r = 0; r < ops; ++r) {
            routing.setValue(r, Op::TaskNum, 10 * (r + 1));
            routing.setValue(r, Op::BatchSize, 1);
            routing.setValue(r, Op::BatchType, 0);
        }
    }
    // The JobId of every operation row in row order, used to check which work order owns each row
    // after a commit.
    QStringList owners() const
    {
        QStringList out;
        for (int r = 0; r < s.OperationTable.rowCount(); ++r)
            out << s.OperationTable.text(r, Op::JobId);
        return out;
    }
};

// Each TEST_F builds a fresh CommitShop through this fixture, so no test sees another test's
// changes.
struct Commit : ::testing::Test, CommitShop
{
};

} // namespace

// Each case shows B as number 2, or a new order as number 0, and types an ID. A changed ID equal
// to a loaded one is refused without a question, and any other change asks. The comparison is
// case-sensitive: "b" counts as a rename of "B", and "c" is accepted beside the loaded "C".
TEST_F(Commit, HeaderCheckDecidesBetweenReplaceAndAppend)
{
    struct Case
    {
        const char* name;
        int number;
        const char* typed;
        std::optional<bool> answer; // the answer to "Save as new job?", when asked
        bool ok, newJob;
        const char* message;
    } const cases[] = {
        {"unchanged", 2, "B", {}, true, false, ""},
        {"blanks around", 2, "  B ", {}, true, false, ""},
        {"empty", 2, "   ", {}, false, false, "No Job ID:  Failed to Save"},
        {"renamed to a loaded ID", 2, "A", {}, false, false, "Coincided with another job:  Failed to Save"},
        {"renamed, answered No", 2, "Z", false, false, false, ""},
        {"renamed, answered Yes", 2, "Z", true, true, true, ""},
        {"renamed by letter case", 2, "b", true, true, true, ""},
        {"new with a loaded ID", 0, "C", {}, false, false, "Coincided with existing job:  Failed to Save"},
        {"new", 0, "c", {}, true, true, ""},
    };
    // The cases share one fixture, so the lines below clear the ui, newJob and locateText left
    // over from the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new FakeUi drops earlier messages, questions and queued answers; it is attached again
        // because the object was replaced.
        ui = FakeUi{};
        ui.attachTo(s);
        show(c.number, QStringLiteral("B"), 1);
        header.setValue(Row::Id, 1, QLatin1String(c.typed));
        edit.newJob = false;
        edit.locateText.reset();
        // An answer is queued only for cases that expect the question; the check below requires
        // exactly one question then and none otherwise.
        if (c.answer)
            ui.yesNoAnswers.push_back(*c.answer);
        EXPECT_EQ(ValidateJobHeader(s, edit), c.ok);
        EXPECT_EQ(edit.newJob, c.newJob);
        EXPECT_EQ(ui.questions.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(ui.lastMessage(), QLatin1String(c.message));
        // The trimmed ID is written back into the cell even when the check fails, so the
        // blank-only case leaves an empty cell.
        EXPECT_EQ(header.text(Row::Id, 1), QString::fromLatin1(c.typed).trimmed());
        // locateText is expected only when an existing order (number above 0) ends up saved as
        // new, that is, renamed and answered Yes.
        EXPECT_EQ(edit.locateText.has_value(), c.number > 0 && c.newJob);
    }
}

// The load keeps "B " apart from "B": a work order whose stored ID ends with a blank is
// saved under that ID while the planner leaves it as shown; an ID typed anew is trimmed.
TEST_F(Commit, AnIdLeftAsShownKeepsItsBlanks)
{
    // Work order 3 (JobTable row 0, list row 2) now holds "B " beside order 2's "B". Keeping "B "
    // as shown passes. Typing " B  " trims to "B", which belongs to order 2, and is refused
    // without a question.
    s.JobTable.setValue(0, JobColumn::Id, QStringLiteral("B "));
    s.JobLocateTable.setValue(2, JobLocateColumn::WorkOrderId, QStringLiteral("B "));
    const struct
    {
        const char* typed;
        bool ok;
        const char* id;
        const char* message;
    } cases[] = {
        {"B ", true, "B ", ""},
        {" B  ", false, "B", "Coincided with another job:  Failed to Save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui = FakeUi{};
        ui.attachTo(s);
        // The order is shown under its stored ID with the trailing blank, the way the editor would
        // load it.
        show(3, QStringLiteral("B "), 2);
        header.setValue(Row::Id, 1, QLatin1String(c.typed));
        edit.newJob = false;
        EXPECT_EQ(ValidateJobHeader(s, edit), c.ok);
        EXPECT_FALSE(edit.newJob);
        EXPECT_EQ(header.text(Row::Id, 1), QLatin1String(c.id));
        EXPECT_EQ(ui.lastMessage(), QLatin1String(c.message));
    }
}

// Empty or blank dates and readable date texts or values pass; "soon" and "13/45/27" are refused
// with a message naming which date is wrong.
TEST_F(Commit, HeaderCheckRefusesDatesThatAreNoDates)
{
    struct Case
    {
        QVariant release, due;
        const char* message;
    } const cases[] = {
        {QVariant(), QString(), ""},
        {QStringLiteral("  "), QStringLiteral("01/20/27"), ""},
        {fromSerial(toSerial(2027, 1, 4)), QStringLiteral("2027-01-20 16:00:00"), ""},
        {QStringLiteral("soon"), QVariant(), "Invalid project release date"},
        {QVariant(), QStringLiteral("13/45/27"), "Invalid project due date"},
    };
    for (const Case& c : cases) {
        // Only the messages are cleared because these cases ask no question; the same B is shown
        // again for each case.
        ui.messages.clear();
        show(2, QStringLiteral("B"), 1);
        header.setValue(Row::ReleaseDate, 1, c.release);
        header.setValue(Row::DueDate, 1, c.due);
        // An empty expected message means the check must pass, and any other message means it must
        // fail.
        EXPECT_EQ(ValidateJobHeader(s, edit), *c.message == 0) << c.message;
        EXPECT_EQ(ui.lastMessage(), QLatin1String(c.message));
    }
}

// Rows whose Opr # is empty or blank are removed before numbering. Row numbers in messages
// therefore count only the remaining rows: {10, "", "  ", 0.4} reports row 2. Values round half to
// even, so 10.5 becomes 10, 11.5 becomes 12, and 0.5 becomes 0, which is refused.
TEST(RoutingTable, DropsBlankRowsAndNormalisesTheRest)
{
    struct Case
    {
        const char* name;
        std::vector<QVariant> opr;
        bool ok;
        const char* message;
        std::vector<int> stored; // Opr # left in the table
    };
    const std::vector<Case> cases{
        {"only blanks",
         {QVariant(), QStringLiteral(" "), QString()},
         false,
         "Error: No routing given -  failure to Save",
         {}},
        {"blank rows in the middle count no more",
         {10, QString(), QStringLiteral("  "), 0.4},
         false,
         "Error: Seq # in row 2 incorrect.",
         {10, 0}},
        {"no digits", {QStringLiteral("ten")}, false, "Error: Seq # in row 1 incorrect.", {0}},
        {"half to even", {0.6, 10.5, 11.5, QStringLiteral(" 13 ")}, true, "", {1, 10, 12, 13}},
        // A text that is no number passes as its number would, stays as it stands and is
        // named once every row has passed: stored back, "7b" would become 7.
        {"a text that is no number is named",
         {10, QStringLiteral("7b"), 20},
         false,
         "Error: these cells hold no number; nothing was saved:\r\nWork order WO-1, operation 7b, Task_Num: "
         "\"7b\"",
         {10, 7, 20}},
        {"0.5 rounds to 0", {0.5}, false, "Error: Seq # in row 1 incorrect.", {0}},
        {"order not checked", {20, 10}, true, "", {20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeUi ui;
        // Only the TaskNum column is filled; one row per case value.
        GridTable routing(int(c.opr.size()), Op::Count);
        for (int r = 0; r < routing.rowCount(); ++r)
            routing.setValue(r, Op::TaskNum, c.opr[r]);
        // The label is the prefix used whenever a refusal names a cell.
        EXPECT_EQ(ValidateRoutingTable(routing, ui, false, QStringLiteral("Work order WO-1")), c.ok);
        EXPECT_EQ(ui.lastMessage(), QLatin1String(c.message));
        // Blank rows are gone even when the check fails: "only blanks" leaves 0 rows, and the
        // middle-blanks case leaves 2.
        ASSERT_EQ(routing.rowCount(), int(c.stored.size()));
        // A refused row keeps what was typed; the rows before it are normalised.
        for (int r = 0; r < routing.rowCount(); ++r)
            if (c.ok || r + 1 < routing.rowCount()) {
                // On failure the last row is skipped. In "no digits" that leaves nothing to
                // compare. In the "7b" case the middle row still holds its text but reads as the
                // number 7, and the last row, 20, is skipped although it passed.
                EXPECT_EQ(routing.number(r, Op::TaskNum), c.stored[r]) << r;
            }
    }
}

// Batch size below 1 becomes 1 and fractions are cut toward zero (4.9 becomes 4, not rounded).
// Whenever the stored size is 1, the type becomes 0. Otherwise a type outside 0..2 becomes 0 and
// 2.7 becomes 2. A blank or readable earliest start passes; "tomorrow" fails, yet the batch cells
// are still cut down.
TEST(RoutingTable, BatchFieldsAreCutDownAndEarliestStartsChecked)
{
    struct Case
    {
        QVariant size, type, es;
        int storedSize, storedType;
        bool ok;
    } const cases[] = {
        {0, 1, QVariant(), 1, 0, true},
        {1, 2, QVariant(), 1, 0, true},
        {-3, 1, QVariant(), 1, 0, true},
        {4.9, 1, QVariant(), 4, 1, true},
        {4, 5, QVariant(), 4, 0, true},
        {4, -1, QVariant(), 4, 0, true},
        {4, 2.7, QVariant(), 4, 2, true},
        {4, 1, QStringLiteral("   "), 4, 1, true},
        {4, 1, QStringLiteral("01/05/27 08:00 AM"), 4, 1, true},
        {4, 1, QStringLiteral("tomorrow"), 4, 1, false},
    };
    for (const Case& c : cases) {
        FakeUi ui;
        // The second row carries the case values, so a refusal names it as row 2.
        GridTable routing(2, Op::Count);
        routing.setValue(0, Op::TaskNum, 10);
        routing.setValue(1, Op::TaskNum, 20);
        routing.setValue(1, Op::BatchSize, c.size);
        routing.setValue(1, Op::BatchType, c.type);
        routing.setValue(1, Op::ESTime, c.es);
        // The streamed text shows the failing case's size in the test output.
        EXPECT_EQ(ValidateRoutingTable(routing, ui, false, QStringLiteral("Work order WO-1")), c.ok)
            << c.size.toString().toStdString();
        EXPECT_EQ(routing.number(1, Op::BatchSize), c.storedSize) << c.size.toString().toStdString();
        EXPECT_EQ(routing.number(1, Op::BatchType), c.storedType) << c.type.toString().toStdString();
        if (!c.ok) {
            EXPECT_EQ(ui.lastMessage(), QStringLiteral("Date in row 2 of Routing Info table is wrong"));
        }
    }
}

// A batch size or type that holds a text which is no number (a stored "10 pcs") is not cut
// down to a number it is not: both cells stay as they stand and the cells are named, with
// the header's, after the rows' own checks.
TEST(RoutingTable, BatchTextsStayAsTheyStandAndAreNamed)
{
    // The refusal header line is followed by one line per named cell, all joined with CRLF into a
    // single message.
    const QString refusal = QStringLiteral("Error: these cells hold no number; nothing was saved:\r\n");
    struct Case
    {
        QVariant size, type;
        const char* lines;
    } const cases[] = {
        {QStringLiteral("10 pcs"), 1, "Work order WO-1, operation 20, BatchSize: \"10 pcs\""},
        {QStringLiteral("abc"), 1, "Work order WO-1, operation 20, BatchSize: \"abc\""},
        {4, QStringLiteral("one"), "Work order WO-1, operation 20, BatchType: \"one\""},
    };
    for (const Case& c : cases) {
        FakeUi ui;
        GridTable routing(2, Op::Count);
        routing.setValue(0, Op::TaskNum, 10);
        routing.setValue(1, Op::TaskNum, 20);
        // A comma decimal in row 0 gives a second cell without a number, so the order of the
        // listed cells can be checked.
        routing.setValue(0, Op::CycleTime, QStringLiteral("1,5"));
        routing.setValue(1, Op::BatchSize, c.size);
        routing.setValue(1, Op::BatchType, c.type);
        GridTable header(JobHeaderRow::Count, JobHeaderColumn::Count);
        header.setValue(JobHeaderRow::Id, JobHeaderColumn::Value, QStringLiteral("WO-1"));
        header.setValue(JobHeaderRow::Qty, JobHeaderColumn::Value, QStringLiteral("1,000"));
        // The header's cells are added before validation. In the message, the header's Qty line
        // comes first, then the routing cells in row order, each operation named by its Opr #.
        CellsWithoutNumbers named;
        named.addEditorHeader(header);
        // The refusal comes even though every Opr # passes; nothing but the texts without numbers
        // is wrong here.
        EXPECT_FALSE(ValidateRoutingTable(routing, ui, false, QStringLiteral("Work order WO-1"), named));
        EXPECT_EQ(ui.messageTexts(), QStringList{refusal +
                                                 "Work order WO-1, Qty: \"1,000\"\r\n"
                                                 "Work order WO-1, operation 10, CycleTime: \"1,5\"\r\n" +
                                                 QString::fromLatin1(c.lines)});
        // Both batch cells keep exactly what was stored; neither is replaced by a number.
        EXPECT_EQ(routing.value(1, Op::BatchSize), c.size);
        EXPECT_EQ(routing.value(1, Op::BatchType), c.type);
    }
}

// A number too large for its field keeps the designed text first, then names the cell as
// every refusal names one: the work order, the operation by its Opr #, the field.
TEST(RoutingTable, ANumberTooLargeForItsFieldIsNamed)
{
    // BatchSize and BatchType must fit in -32768..32767 and Opr # in 1..2147483647. Exactly one
    // message is expected, starting with "Error in routing" and then the named cell.
    struct Case
    {
        int column;
        QVariant value;
        const char* line;
    } const cases[] = {
        {Op::BatchSize, 40000,
         "operation 20, BatchSize: \"40000\" is not a whole number from -32768 to 32767."},
        {Op::BatchType, 1e6,
         "operation 20, BatchType: \"1000000\" is not a whole number from -32768 to 32767."},
        {Op::TaskNum, 3e10,
         "operation 30000000000, Task_Num: \"30000000000\" is not a whole number from 1 to 2147483647."},
    };
    for (const Case& c : cases) {
        FakeUi ui;
        GridTable routing(2, Op::Count);
        routing.setValue(0, Op::TaskNum, 10);
        routing.setValue(1, Op::TaskNum, 20);
        // Only row 1's cell gets the large value. In the TaskNum case that value is also the Opr #
        // the message uses to name the operation.
        routing.setValue(1, c.column, c.value);
        EXPECT_FALSE(ValidateRoutingTable(routing, ui, false, QStringLiteral("Work order WO-1")));
        EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Error in routing\r\nWork order WO-1, ") +
                                                 QLatin1String(c.line)});
    }
}

// Changing A from 3 to 5 rows shifts every later end by 2 ({0,5,10,12}). Changing B from 5 to 3
// shifts by -2. Changing C, the last order, moves only the final end from 10 to 12.
TEST_F(Commit, ReplacingMovesOnlyTheWorkOrdersRowsAndLaterEnds)
{
    struct Case
    {
        int number;
        const char* id;
        int ops;
        std::vector<int> ends;
        QStringList owners;
    };
    const std::vector<Case> cases{
        {1, "A", 5, {0, 5, 10, 12}, {"A", "A", "A", "A", "A", "B", "B", "B", "B", "B", "C", "C"}},
        {2, "B", 3, {0, 3, 6, 8}, {"A", "A", "A", "B", "B", "B", "C", "C"}},
        {3, "C", 4, {0, 3, 8, 12}, {"A", "A", "A", "B", "B", "B", "B", "B", "C", "C", "C", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh shop per case, so each case starts from the ends {0,3,8,10}.
        CommitShop fresh;
        fresh.show(c.number, QLatin1String(c.id), c.ops);
        // Select is set to 0 to show that the header's value reaches both JobTable and
        // JobLocateTable.
        fresh.header.setValue(Row::Select, 1, 0);
        ASSERT_TRUE(ValidateAndCommitJob(fresh.s, fresh.edit));
        EXPECT_EQ(fresh.s.JobOpRowEnds, c.ends);
        EXPECT_EQ(fresh.owners(), c.owners);
        EXPECT_EQ(fresh.edit.currentJobNum, c.number);
        EXPECT_FALSE(fresh.edit.newJob);
        // The work order keeps its row; its header values and Select 0 are stored.
        EXPECT_EQ(fresh.s.JobTable.rowCount(), 3);
        // Per the fixture order, number 3 (C) is in JobTable row 0 and numbers 1 and 2 are in rows
        // 1 and 2.
        const int row = c.number == 3 ? 0 : c.number;
        EXPECT_EQ(fresh.s.JobTable.number(row, JobColumn::RowIndex), c.number);
        EXPECT_EQ(fresh.s.JobTable.text(row, JobColumn::Name), QStringLiteral("Name ") + c.id);
        EXPECT_EQ(fresh.s.JobTable.number(row, JobColumn::Select), 0);
        EXPECT_EQ(fresh.s.JobTable.number(row, JobColumn::Priority), 2);
        EXPECT_EQ(fresh.s.JobTable.number(row, JobColumn::PenaltyOld), 1) << "untouched";
        // In the list, work order n is row n-1.
        EXPECT_EQ(fresh.s.JobLocateTable.number(c.number - 1, JobLocateColumn::Select), 0);
        EXPECT_EQ(fresh.s.JobStartDateTable.rowCount(), 3);
        // The routing rows carry their task numbers in order; a Same Resource never
        // touched is stored as 0.
        const int first = c.ends[c.number - 1];
        for (int i = 0; i < c.ops; ++i) {
            EXPECT_EQ(fresh.s.OperationTable.number(first + i, Op::TaskNum), 10 * (i + 1));
            EXPECT_EQ(fresh.s.OperationTable.value(first + i, Op::SameResource), QVariant(0));
        }
    }
}

// A new order takes number JobTable rows + 1, so 4 here. It is appended at the end of JobTable,
// the list, the start dates and the operations, and gets one more end entry. Its JobTable Select
// is expected to be -1 although the header held 1.
TEST_F(Commit, NewWorkOrdersAndRenamedOnesAreAppended)
{
    show(0, QString(), 2);
    header.setValue(Row::Id, 1, QStringLiteral("D"));
    ASSERT_TRUE(ValidateAndCommitJob(s, edit));
    EXPECT_EQ(edit.currentJobNum, 4);
    EXPECT_EQ(edit.currentJobId, QStringLiteral("D"));
    EXPECT_EQ(s.JobTable.rowCount(), 4);
    EXPECT_EQ(s.JobTable.number(3, JobColumn::RowIndex), 4);
    EXPECT_EQ(s.JobTable.number(3, JobColumn::Select), -1);
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 3, 8, 10, 12}));
    EXPECT_EQ(owners().mid(10), (QStringList{"D", "D"}));
    EXPECT_EQ(s.JobLocateTable.text(3, JobLocateColumn::WorkOrderId), QStringLiteral("D"));
    EXPECT_EQ(s.JobLocateTable.number(3, JobLocateColumn::RowIndex), 4);
    EXPECT_EQ(s.JobLocateTable.number(3, JobLocateColumn::Select), -1);
    EXPECT_EQ(s.JobStartDateTable.number(3, JobStartDateColumn::RowIndex), 4);
    EXPECT_EQ(s.JobStartDateTable.value(3, JobStartDateColumn::StartDate).toDateTime(),
              fromSerial(s.ScheduleStart));

    // Renamed and confirmed: a new work order; the one it was shown from stays.
    show(2, QStringLiteral("B"), 1);
    header.setValue(Row::Id, 1, QStringLiteral("B2"));
    ui.yesNoAnswers.push_back(true);
    ASSERT_TRUE(ValidateAndCommitJob(s, edit));
    EXPECT_EQ(edit.currentJobNum, 5);
    EXPECT_EQ(edit.locateText, QStringLiteral("B2"));
    EXPECT_EQ(s.JobTable.text(2, JobColumn::Id), QStringLiteral("B"));
    EXPECT_EQ(s.JobOpRowEnds, (std::vector<int>{0, 3, 8, 10, 12, 13}));
    EXPECT_EQ(owners().mid(3, 5), QStringList(5, QStringLiteral("B")));
    EXPECT_EQ(owners().last(), QStringLiteral("B2"));
}

// Each case spoils a fresh shop, then a failed commit must leave all four tables and the row ends
// cell for cell unchanged and newJob false. The cases are: an unknown number, ends pointing past
// the 10 operation rows, number 2 missing from the list, ends too short for three orders, a bad
// due date, and a refused rename.
TEST_F(Commit, AFailedCommitLeavesEveryTableAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void(CommitShop&)> spoil;
    };
    const std::vector<Case> cases{
        {"number not in JobTable", [](CommitShop& t) { t.show(7, QStringLiteral("B"), 2); }},
        {"range past the operations",
         [](CommitShop& t) {
             // C's range becomes rows 8..11, but only 10 operation rows exist.
             t.s.JobOpRowEnds = {0, 3, 8, 12};
             t.show(3, QStringLiteral("C"), 2);
         }},
        {"number not in the list",
         [](CommitShop& t) {
             // List row 1 would hold number 2; it is renumbered 9, so number 2 is no longer
             // listed.
             t.s.JobLocateTable.setValue(1, JobLocateColumn::RowIndex, 9);
             t.show(2, QStringLiteral("B"), 2);
         }},
        {"ends out of step with the work orders",
         [](CommitShop& t) {
             // Three ends for three work orders, one short of the four the layout needs.
             t.s.JobOpRowEnds = {0, 3, 8};
             t.show(0, QString(), 2);
             t.header.setValue(Row::Id, 1, QStringLiteral("D"));
         }},
        {"a bad date",
         [](CommitShop& t) {
             t.show(2, QStringLiteral("B"), 2);
             t.header.setValue(Row::DueDate, 1, QStringLiteral("later"));
         }},
        {"renamed, answered No",
         [](CommitShop& t) {
             t.show(2, QStringLiteral("B"), 2);
             t.header.setValue(Row::Id, 1, QStringLiteral("Z"));
             t.ui.yesNoAnswers.push_back(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommitShop t;
        c.spoil(t);
        // Snapshots are taken after the spoiling, so only changes made by the commit itself would
        // be counted.
        const GridTable jobs = t.s.JobTable, ops = t.s.OperationTable, locate = t.s.JobLocateTable,
                        starts = t.s.JobStartDateTable;
        const std::vector<int> ends = t.s.JobOpRowEnds;
        EXPECT_FALSE(ValidateAndCommitJob(t.s, t.edit));
        EXPECT_FALSE(t.edit.newJob);
        // Compares sizes first, then every cell's QVariant, so a changed type counts as a
        // difference as much as a changed value.
        auto same = [](const GridTable& a, const GridTable& b) {
            if (a.rowCount() != b.rowCount() || a.columnCount() != b.columnCount())
                return false;
            for (int r = 0; r < a.rowCount(); ++r)
                for (int col = 0; col < a.columnCount(); ++col)
                    if (a.value(r, col) != b.value(r, col))
                        return false;
            return true;
        };
        EXPECT_TRUE(same(t.s.JobTable, jobs));
        EXPECT_TRUE(same(t.s.OperationTable, ops));
        EXPECT_TRUE(same(t.s.JobLocateTable, locate));
        EXPECT_TRUE(same(t.s.JobStartDateTable, starts));
        EXPECT_EQ(t.s.JobOpRowEnds, ends);
    }
}

// Runs end to end: the small shop is written to a temporary database and loaded, a new work order
// with two operations is committed, and the schedule is run. The new order must be found among
// JobRecords with a completion time, and JobCount is expected to be 5.
TEST(CommitAndSchedule, ANewWorkOrderIsScheduled)
{
    TempDatabase db;
    ProgramState s;
    FakeUi ui;
    ui.attachTo(s);
    s.StartTimeText = SmallShopStart;
    fillSmallShop(db);
    ASSERT_TRUE(db.openIn(s));
    // On failure, all collected messages are printed joined by '|'.
    ASSERT_TRUE(OpenInputFile(s)) << ui.messageTexts().join(u'|').toStdString();

    GridTable header(Row::Count, JobHeaderColumn::Count);
    header.setValue(Row::Id, 1, QStringLiteral("WO-NEW"));
    header.setValue(Row::Select, 1, 1);
    header.setValue(Row::Priority, 1, 1);
    header.setValue(Row::Penalty, 1, 0);
    header.setValue(Row::Qty, 1, 3);
    header.setValue(Row::Demand, 1, 0);
    header.setValue(Row::Revenue, 1, 0);
    // Both dates are given as texts in the form the header check accepts.
    header.setValue(Row::ReleaseDate, 1, QStringLiteral("01/04/27 06:00 AM"));
    header.setValue(Row::DueDate, 1, QStringLiteral("01/29/27 04:00 PM"));
    GridTable routing(2, Op::Count);
    // Each of the two operations names one resource requirement.
    const char* resources[] = {"M2", "G-M1"};
    for (int r = 0; r < 2; ++r) {
        routing.setValue(r, Op::TaskNum, 10 * (r + 1));
        routing.setValue(r, Op::TaskDesc, QStringLiteral("Step"));
        routing.setValue(r, Op::SetupTime, 5);
        routing.setValue(r, Op::CycleTime, 1);
        routing.setValue(r, Op::ResRqmt, QLatin1String(resources[r]));
        routing.setValue(r, Op::BatchSize, 1);
        routing.setValue(r, Op::BatchType, 0);
    }
    // The edit is built here from the two tables; no current number or ID is set before the
    // commit.
    WorkOrderEdit edit{header, routing};
    ASSERT_TRUE(ValidateAndCommitJob(s, edit)) << ui.messageTexts().join(u'|').toStdString();

    // A result other than Scheduled fails the test at once, printing the messages.
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled)
        << ui.messageTexts().join(u'|').toStdString();
    const JobRecord* found = nullptr;
    // JobRecords is indexed from 1 to JobCount; the loop keeps the last record whose ID matches.
    for (int j = 1; j <= s.JobCount; ++j)
        if (s.JobRecords[j].JobID == QLatin1String("WO-NEW"))
            found = &s.JobRecords[j];
    ASSERT_NE(found, nullptr);
    EXPECT_GT(found->CompletionTime, 0);
    EXPECT_EQ(s.JobCount, 5);
}
