/*
 * Checks three steps that turn job records and tables into lookup structures. Jobs are grouped
 * into collections by part number. A setup time matrix is built for each named setup task from the
 * sequence-dependent setup table. The job link table is resolved into predecessor and successor
 * lists. The fixture extends ShopFixture, writing job records directly through jobs() and table
 * rows through setupRow(). Every setup test runs BuildPartNumberCollections first, because the
 * table's part columns are resolved to collection numbers.
 */
#include "ModelFixtures.h"
#include "engine/PartCollections.h"
#include "engine/SetupMatrices.h"
#include "model/JobLinks.h"

namespace {

// Jobs given directly as records: part number, due time (days), and the task
// descriptions of their operations.
struct CollectionsTest : ShopFixture
{
    void jobs(std::vector<std::tuple<QString, double, QStringList>> list)
    {
        // Record 0 is a placeholder, so jobs are numbered from 1. IDs J1, J2 and so on follow from
        // the size before each push.
        s.JobRecords.assign(1, JobRecord{});
        for (const auto& [part, dueDays, tasks] : list) {
            JobRecord j;
            j.JobID = QStringLiteral("J%1").arg(s.JobRecords.size());
            j.PartNumber = part;
            // Due times are given in days and stored in seconds.
            j.DueTime = dueDays * 86400.0;
            for (const QString& task : tasks) {
                OperationRecord op;
                op.TaskDescription = task;
                op.SetupTime = 60;
                j.Ops.push_back(op);
                j.OpList.push_back(1);
            }
            j.OpCount = int(tasks.size());
            // Position 0 of OpList holds the operation count.
            j.OpList[0] = j.OpCount;
            s.JobRecords.push_back(j);
        }
        s.JobCount = int(list.size());
    }

    void setupRow(const QString& task, const QString& part, const QString& preceding, double time)
    {
        GridTable& t = s.SeqDepSetupTable;
        const int row = t.rowCount();
        t.appendRows();
        // Row holds the 1-based row number. Time is in table units and is scaled by
        // TimeUnitSeconds when the matrices are built.
        t.setValue(row, SeqDepSetupColumn::Row, row + 1);
        t.setValue(row, SeqDepSetupColumn::Task, task);
        t.setValue(row, SeqDepSetupColumn::Part, part);
        t.setValue(row, SeqDepSetupColumn::PrecedingPart, preceding);
        t.setValue(row, SeqDepSetupColumn::Time, time);
    }

    // A member list starts with its count, followed by job numbers.
    std::vector<int> members(int c) const { return s.PartCollections[c].MemberJobs; }
};

const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");

} // namespace

TEST_F(CollectionsTest, JobsGroupByExactPartNumberAndDueTime)
{
    // Part numbers compare exactly. "a" forms its own collection after "B", and an empty part
    // number sorts before all others.
    jobs({{A, 3, {}},
          {A, 1, {}},
          {B, 0, {}},
          {A, 2, {}},
          {QStringLiteral("a"), 5, {}},
          {QString(), 9, {}},
          {QString(), 4, {}}});
    ASSERT_TRUE(BuildPartNumberCollections(s));
    ASSERT_EQ(s.PartCollections.size(), 5u);
    EXPECT_EQ(s.PartCollections[1].PartNumber, QString()); // no part number sorts first
    // After the count, members come in due order: the empty-part jobs 7 (day 4) and 6 (day 9). For
    // A the order is jobs 2, 4 and 1, due on days 1, 2 and 3, so the first due time is 86400.
    EXPECT_EQ(members(1), (std::vector<int>{2, 7, 6}));
    EXPECT_EQ(s.PartCollections[2].PartNumber, A);
    EXPECT_EQ(members(2), (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(s.PartCollections[2].FirstDueTime, 86400);
    // Three members give four run time entries, all 0 at this point.
    EXPECT_EQ(s.PartCollections[2].MemberRunTimes, (std::vector<std::int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(members(3), (std::vector<int>{1, 3}));
    EXPECT_EQ(s.PartCollections[4].PartNumber, QStringLiteral("a"));
    // Each job's CollectionIndex points back at its collection, and slot 0 stays 0.
    const std::vector<int> expectedIndex = {0, 2, 2, 3, 2, 4, 1, 1};
    for (int j = 1; j <= s.JobCount; ++j)
        EXPECT_EQ(s.JobRecords[j].CollectionIndex, expectedIndex[j]) << j;
    // Grouping leaves the split list and the due-time order at their single placeholder entry.
    EXPECT_EQ(s.SplitPartCollections.size(), 1u);
    EXPECT_EQ(s.CollectionsByDueTime, std::vector<int>{0});
}

TEST_F(CollectionsTest, SetupMatricesFromTheTimeTable)
{
    jobs({{A, 1, {QStringLiteral("Paint"), QStringLiteral("Drill")}},
          {B, 2, {QStringLiteral("paint"), QStringLiteral("Paint ")}},
          {A, 3, {QStringLiteral("Wash")}}});
    ASSERT_TRUE(BuildPartNumberCollections(s));
    // Task names count from 1: Paint is 1 and Wash is 2. The collections are A = 1 and B = 2.
    s.SetupTaskNames = {QString(), QStringLiteral("Paint"), QStringLiteral("Wash")};
    setupRow(QStringLiteral("Paint"), B, A, 1.5);
    setupRow(QStringLiteral("Paint"), A, A, 0.5);                 // a part after itself: the diagonal
    setupRow(QStringLiteral("Wash"), B, QStringLiteral("Z"), 9);  // Z has no job
    setupRow(QStringLiteral("Paint"), B, A, 2);                   // the later row stands
    setupRow(QStringLiteral("Grind"), QStringLiteral("Z"), A, 3); // unknown task, unused row
    s.TimeUnitSeconds = 60;
    // At 60 s a unit, 2 becomes 120 and 0.5 becomes 30. at() takes the preceding collection first,
    // then the following one.
    ASSERT_TRUE(BuildSetupTimeMatrices(s));
    EXPECT_EQ(s.SetupMatricesReady, TruthTrue);
    ASSERT_EQ(s.SetupMatrices.size(), 3u);
    const SetupTimeMatrix& paint = s.SetupMatrices[1].TimeMatrix;
    EXPECT_EQ(s.SetupMatrices[1].TaskDescription, QStringLiteral("Paint"));
    EXPECT_EQ(paint.upper(), 2);
    EXPECT_EQ(paint.at(1, 2), 120.0); // A then B
    EXPECT_EQ(paint.at(1, 1), 30.0);
    EXPECT_EQ(paint.at(2, 1), SetupTimeMatrix::NoEntry);
    EXPECT_EQ(s.SetupMatrices[2].TimeMatrix.at(1, 2), SetupTimeMatrix::NoEntry);
    // Matrix 0 answers 1.0 for the pairs asked of it here.
    EXPECT_EQ(s.SetupMatrices[0].TimeMatrix.at(2, 2), 1.0);

    // Operations match a setup task only by exact text. Drill has no matrix, and both "paint" and
    // "Paint " differ from Paint.
    EXPECT_EQ(s.JobRecords[1].Ops[1].SetupMatrixIndex, 1);
    EXPECT_EQ(s.JobRecords[1].Ops[2].SetupMatrixIndex, 0);
    EXPECT_EQ(s.JobRecords[2].Ops[1].SetupMatrixIndex, 0); // case differs
    EXPECT_EQ(s.JobRecords[2].Ops[2].SetupMatrixIndex, 0); // a blank differs
    EXPECT_EQ(s.JobRecords[3].Ops[1].SetupMatrixIndex, 2);

    // The table keeps its order, with the looked-up indices (m + 1, n + 1 not found).
    const GridTable& t = s.SeqDepSetupTable;
    const std::vector<std::array<int, 4>> expected = {
        {1, 1, 2, 1}, {2, 1, 1, 1}, {3, 2, 2, 3}, {4, 1, 2, 1}, {5, 3, 3, 1}};
    // Row 3 names Z, which is no collection, so its preceding index is n + 1 = 3. Row 5's Grind
    // and Z both come out as 3.
    for (int row = 0; row < t.rowCount(); ++row) {
        EXPECT_EQ(t.number(row, SeqDepSetupColumn::Row), expected[row][0]);
        EXPECT_EQ(t.number(row, SeqDepSetupColumn::TaskIndex), expected[row][1]) << row;
        EXPECT_EQ(t.number(row, SeqDepSetupColumn::PartIndex), expected[row][2]) << row;
        EXPECT_EQ(t.number(row, SeqDepSetupColumn::PrecedingIndex), expected[row][3]) << row;
    }
}

TEST_F(CollectionsTest, NoUsableRowLeavesTheMatricesUnused)
{
    jobs({{A, 1, {QStringLiteral("Paint")}}});
    ASSERT_TRUE(BuildPartNumberCollections(s));
    s.SetupTaskNames = {QString(), QStringLiteral("Paint")};
    setupRow(QStringLiteral("Paint"), B, A, 1);
    ASSERT_TRUE(BuildSetupTimeMatrices(s));
    // The only row names B, which no job carries, so no row is usable. The call still succeeds,
    // marks the matrices not ready and shows no message.
    EXPECT_EQ(s.SetupMatricesReady, TruthFalse);
    EXPECT_EQ(s.SetupMatrices[1].TimeMatrix.at(1, 1), SetupTimeMatrix::NoEntry);
    EXPECT_EQ(s.JobRecords[1].Ops[1].SetupMatrixIndex, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CollectionsTest, AUsableRowOfAnUnknownTaskFails)
{
    jobs({{A, 1, {QStringLiteral("Paint")}}});
    ASSERT_TRUE(BuildPartNumberCollections(s));
    s.SetupTaskNames = {QString(), QStringLiteral("Paint")};
    setupRow(QStringLiteral("Grind"), A, A, 1);
    // Both parts are known here but Grind is not a setup task. The row is therefore usable, the
    // call fails with a message, and only matrix 0 is left.
    EXPECT_FALSE(BuildSetupTimeMatrices(s));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Error in opening setup dependent data"));
    EXPECT_EQ(s.SetupMatrices.size(), 1u);
    EXPECT_EQ(s.SetupMatricesReady, TruthFalse);
}

TEST_F(CollectionsTest, ManyPartNumbersUseSparseMatricesWithTheSameAnswers)
{
    std::vector<std::tuple<QString, double, QStringList>> list;
    for (int p = 0; p < 1500; ++p)
        list.emplace_back(QStringLiteral("P%1").arg(p, 4, 10, QLatin1Char('0')), p, QStringList{});
    jobs(list);
    ASSERT_TRUE(BuildPartNumberCollections(s));
    s.SetupTaskNames = {QString(), QStringLiteral("Paint")};
    setupRow(QStringLiteral("Paint"), QStringLiteral("P0002"), QStringLiteral("P0001"), 2);
    s.TimeUnitSeconds = 1;
    ASSERT_TRUE(BuildSetupTimeMatrices(s));
    const SetupTimeMatrix& m = s.SetupMatrices[1].TimeMatrix;
    // With this many collections the matrix takes the sparse form, and at() answers as the dense
    // form would.
    EXPECT_FALSE(m.isDense());
    EXPECT_EQ(m.at(2, 3), 2.0);
    EXPECT_EQ(m.at(3, 2), SetupTimeMatrix::NoEntry);
    // Unset pairs answer NoEntry, up to the last collection, 1500.
    EXPECT_EQ(m.at(1500, 1500), SetupTimeMatrix::NoEntry);
    EXPECT_EQ(s.SetupMatrices[0].TimeMatrix.at(1500, 1), 1.0);
}

TEST_F(CollectionsTest, JobLinksGivePredecessorsAndSuccessors)
{
    jobs({{A, 1, {}}, {A, 2, {}}, {A, 3, {}}, {A, 4, {}}});
    for (int j = 1; j <= 4; ++j)
        s.JobRecords[j].JobID = QStringLiteral("W%1").arg(j);
    // Blanks around an ID are trimmed. A repeated row adds nothing, and rows naming an unknown job
    // on either side are dropped.
    const std::vector<std::pair<const char*, const char*>> links = {
        {"W3", "W1"}, {" W3 ", "W2"}, {"W3", "W1"}, {"W3", "nobody"}, {"ghost", "W1"}, {"W4", " W3"}};
    s.JobLinkTable = GridTable(0, JobLinkColumn::Count);
    for (const auto& [waits, on] : links) {
        const int row = s.JobLinkTable.rowCount();
        s.JobLinkTable.appendRows();
        s.JobLinkTable.setValue(row, JobLinkColumn::WaitingId, QString::fromLatin1(waits));
        s.JobLinkTable.setValue(row, JobLinkColumn::PredecessorId, QString::fromLatin1(on));
    }
    BuildJobLinks(s);
    // Each list starts with its count. Job 3 waits on 1 and 2 once each, job 4 waits on 3, and job
    // 1 waits on nothing.
    EXPECT_EQ(s.JobRecords[3].PredecessorJobs, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(s.JobRecords[4].PredecessorJobs, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.JobRecords[1].PredecessorJobs, std::vector<int>{0});
    // Successor lists mirror the predecessor lists: 1 and 2 each lead to 3, and 3 leads to 4.
    EXPECT_EQ(s.JobRecords[1].SuccessorJobs, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.JobRecords[2].SuccessorJobs, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.JobRecords[3].SuccessorJobs, (std::vector<int>{1, 4}));
    EXPECT_EQ(s.JobRecords[4].SuccessorJobs, std::vector<int>{0});
}

TEST_F(CollectionsTest, JobLinksGroupAnIdWrittenWithAndWithoutBlanks)
{
    // Sorted as written, " W3" and "W3" would stand apart (around "W1"), form two groups,
    // and the second would replace the first's predecessors.
    jobs({{A, 1, {}}, {A, 2, {}}, {A, 3, {}}});
    for (int j = 1; j <= 3; ++j)
        s.JobRecords[j].JobID = QStringLiteral("W%1").arg(j);
    const std::vector<std::pair<const char*, const char*>> links = {
        {" W3", "W1"}, {"W1", "W2"}, {"W3", "W2 "}};
    s.JobLinkTable = GridTable(int(links.size()), JobLinkColumn::Count);
    for (int row = 0; row < int(links.size()); ++row) {
        s.JobLinkTable.setValue(row, JobLinkColumn::WaitingId, QString::fromLatin1(links[row].first));
        s.JobLinkTable.setValue(row, JobLinkColumn::PredecessorId, QString::fromLatin1(links[row].second));
    }
    BuildJobLinks(s);
    // Both rows for W3 end up in one list of two, and "W2 " matches job 2 once trimmed.
    EXPECT_EQ(s.JobRecords[3].PredecessorJobs, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(s.JobRecords[1].PredecessorJobs, (std::vector<int>{1, 2}));
    // Job 2 leads both to job 1 and to job 3.
    EXPECT_EQ(s.JobRecords[2].SuccessorJobs, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(s.JobRecords[1].SuccessorJobs, (std::vector<int>{1, 3}));
}

// Two work orders of one ID: links name the first. A job that names itself waits on
// itself (as written) but is not listed among its own successors.
TEST_F(CollectionsTest, JobLinksNameTheFirstJobOfAnIdAndNoJobSucceedsItself)
{
    jobs({{A, 1, {}}, {A, 2, {}}, {A, 3, {}}, {A, 4, {}}});
    const QStringList ids = {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W2"),
                             QStringLiteral("W4")};
    for (int j = 1; j <= 4; ++j)
        s.JobRecords[j].JobID = ids[j - 1];
    const std::vector<std::pair<const char*, const char*>> links = {
        {"W4", "W2"}, {"W4", "W4"}, {"W4", "W1"}, {"W1", "W2"}};
    s.JobLinkTable = GridTable(int(links.size()), JobLinkColumn::Count);
    for (int row = 0; row < int(links.size()); ++row) {
        s.JobLinkTable.setValue(row, JobLinkColumn::WaitingId, QString::fromLatin1(links[row].first));
        s.JobLinkTable.setValue(row, JobLinkColumn::PredecessorId, QString::fromLatin1(links[row].second));
    }
    BuildJobLinks(s);
    // W2 resolves to job 2, the first job with that ID. Job 4 lists 1, 2 and itself, and job 3
    // takes part in no link.
    EXPECT_EQ(s.JobRecords[4].PredecessorJobs, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(s.JobRecords[1].PredecessorJobs, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.JobRecords[3].PredecessorJobs, std::vector<int>{0});
    EXPECT_EQ(s.JobRecords[1].SuccessorJobs, (std::vector<int>{1, 4}));
    // Job 2 gets both successors 1 and 4 through the ID W2, while job 3 gets none.
    EXPECT_EQ(s.JobRecords[2].SuccessorJobs, (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(s.JobRecords[3].SuccessorJobs, std::vector<int>{0});
    EXPECT_EQ(s.JobRecords[4].SuccessorJobs, std::vector<int>{0});
}
