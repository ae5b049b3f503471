// The five CSV files of whole scheduled shops, compared byte for byte with the same rows
// formatted the plain way (ScheduleCsvReference).
#include "ScheduleCsvReference.h"
#include "ShopGenerator.h"
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "data/ScheduleCsvExport.h"
#include "data/ScheduleCsvWriters.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleListing.h"
#include "support/DemoShop.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CsvCase
{
    const char* name;
    bool generated; // the bench generator's shop (else the demo shop)
    const char* start;
    bool dayFirst;    // dates shown day first
    bool actualHours; // a busy resource works at another speed: the Actual Hours column
    bool groupMarks;  // every third resource in the group schedule
    bool oddTexts;    // texts with commas, quotes and letters beyond ASCII
};

void PrintTo(const CsvCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScheduleCsvSameBytes : public ::testing::TestWithParam<CsvCase>
{
protected:
    DemoShop shop; // its database folder holds the generated shop too
    ProgramState& s = shop.s;
    QTemporaryDir out;

    bool load()
    {
        if (!GetParam().generated)
            return shop.load();
        const ShopSize size{
            .workOrders = 60, .operationsPerOrder = 5, .resources = 12, .groups = 4, .seed = 3};
        const QString path = shop.db.folder() + QStringLiteral("/generated.db");
        QString error;
        return GenerateShopDatabase(path, DefaultSchemaPath(), size, error) &&
               TempDatabase::openIn(s, shop.db.folder(), path) && OpenInputFile(s);
    }

    void adjust()
    {
        const CsvCase& c = GetParam();
        if (c.dayFirst)
            s.setDayFirst(true);
        for (int r = 1; r <= s.ResourceCount; ++r) {
            ResourceRecord& res = s.ResourceRecords[size_t(r)];
            if (c.groupMarks && r % 3 == 1)
                res.InGroupSchedule = TruthTrue;
            if (c.actualHours && res.taskCount() > 0 && r % 2 == 0)
                res.TimeFactor = 1.25f;
        }
        if (c.oddTexts)
            renameWork();
        s.GroupScheduleTable = GridTable(0, GroupScheduleColumn::Count); // built again by the writer
        ComputeHasActualHoursColumn(s);
        ASSERT_EQ(isTrue(s.HasActualHoursColumn), c.actualHours);
    }

    // The first job, its operations and the resources of its first operation.
    void renameWork()
    {
        JobRecord& j = s.JobRecords[1];
        j.JobID = QStringLiteral("WO, \"1\"");
        j.PartNumber = QStringLiteral("Pièce \"ü\", 5");
        j.CustomerName = QStringLiteral("Müller \"€\" GmbH, Zürich 𝄞");
        for (int op = 1; op <= j.opUpper(); ++op) {
            j.Ops[size_t(op)].OpLabel += QStringLiteral(" – \"Fräsen\"");
            j.Ops[size_t(op)].ResourcesUsed += QStringLiteral(",Öfen");
        }
        for (int k = 1; k <= j.Ops[1].EligibleRes[0]; ++k)
            s.ResourceRecords[size_t(j.Ops[1].EligibleRes[size_t(k)])].ResID +=
                QStringLiteral("-Größe,\"2\"");
    }

    // The whole schedule listed as the output window lists it.
    void list()
    {
        CreateDetailScheduleTable(s);
        CreateJobSummaryTable(s);
        ListingTotals totals;
        ASSERT_TRUE(FillScheduleTables(s, WholeScheduleWindow(s), totals));
        ASSERT_TRUE(UpdateUtilizationTableForSchedule(s));
    }

    QByteArray written(const QString& name) const
    {
        QFile in(out.filePath(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
};

// Where two files part: the line number and both lines.
std::string firstDifference(const QByteArray& got, const QByteArray& want)
{
    const QList<QByteArray> a = got.split('\n'), b = want.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : "<end>", y = i < b.size() ? b[i] : "<end>";
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n written: " + x.toStdString() +
                   "\n expected: " + y.toStdString();
    }
    return "same lines";
}

TEST_P(ScheduleCsvSameBytes, EveryFileAsTheRowsFormattedOneByOne)
{
    ASSERT_TRUE(load()) << shop.ui.messageTexts().join(u'|').toStdString();
    s.StartTimeText = QString::fromLatin1(GetParam().start);
    ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    adjust();
    list();
    shop.ui.messages.clear();

    ASSERT_TRUE(SaveOutputInMultipleCSVfiles(s, out.filePath(QStringLiteral("OrderScheduleSummary.csv")),
                                             ScheduleCsvChoice{}));
    EXPECT_TRUE(shop.ui.messages.empty()) << shop.ui.messageTexts().join(u'|').toStdString();
    for (const auto& [name, want] : referenceScheduleCsv(s)) {
        const QByteArray got = written(name);
        EXPECT_EQ(got.size(), want.size()) << name.toStdString();
        EXPECT_TRUE(got == want) << name.toStdString() << ": " << firstDifference(got, want);
        EXPECT_GT(want.count('\n'),
                  name == QLatin1String("GroupSchedules.csv") && !GetParam().groupMarks ? 0 : 1)
            << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shops, ScheduleCsvSameBytes,
    ::testing::Values(
        CsvCase{"DemoShop", false, " 01/04/27 06:00 AM ", false, false, false, false},
        CsvCase{"DemoShopDayFirstActualHoursGroups", false, " 01/04/27 06:00 AM ", true, true, true, false},
        // A start with seconds: times fall between whole minutes.
        CsvCase{"GeneratedShop", true, " 01/04/27 06:00:30 AM ", false, false, true, false},
        CsvCase{"GeneratedShopActualHours", true, " 12/27/27 11:59 PM ", true, true, true, false},
        CsvCase{"DemoShopOddTexts", false, " 01/04/27 06:00 AM ", false, false, true, true}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

} // namespace
