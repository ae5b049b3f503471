// The reports over a schedule made by the Schedule command on the small shop.
#include "commands/OpenInputCommand.h"
#include "commands/ScheduleCommand.h"
#include "common/ProgramState.h"
#include "data/TextScheduleReports.h"
#include "support/FakeUi.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportsAfterSchedule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ui.attachTo(s);
        s.StartTimeText = SmallShopStart;
        fillSmallShop(db);
        ASSERT_TRUE(db.openIn(s));
        ASSERT_TRUE(OpenInputFile(s)) << ui.messageTexts().join(u'|').toStdString();
        s.setProgramFolder(folder.path());
        s.TaskTypes << QStringLiteral("left from before");
        ASSERT_EQ(RunScheduleCommand(s), ScheduleCommandResult::Scheduled);
    }
    QString path(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }

    TempDatabase db;
    ProgramState s;
    FakeUi ui;
    QTemporaryDir folder;
};

TEST_F(ReportsAfterSchedule, ScheduleOutHoldsOnlyTheFirstJobsHeader)
{
    EXPECT_EQ(s.TaskTypes, QStringList{QString()});
    ASSERT_TRUE(WriteScheduleOutFile(s));
    QFile file(path("Schedule.out"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QString first = s.JobRecords[size_t(s.JobDisplayOrder[1])].JobID;
    EXPECT_TRUE(text.startsWith(QByteArray("Job: ") + first.toUtf8() + "  ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" \r\n\r\n")) << text.toStdString();
    EXPECT_EQ(text.count("\r\n"), 2);
}

} // namespace
