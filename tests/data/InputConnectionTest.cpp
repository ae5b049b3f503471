/*
 * Tests how the program finds and opens its input database. GetRememberedInputFile reads the path
 * kept in AccessInputfiles.txt in the program folder, and OpenInputDatabase either opens that path
 * or asks through the file dialog and then keeps the chosen path there. Each test gets its own
 * TempDatabase, ProgramState and FakeUi, and SetUp points the program folder at the temporary
 * folder so the list file lives beside the database. The FakeUi records dialog requests, hands out
 * queued dialog answers, and keeps status panels and messages, which the tests compare exactly.
 */
#include "data/InputConnection.h"
#include "common/ProgramState.h"
#include "data/InputDatabase.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The exact texts OpenInputDatabase shows; a failed choice shows both, in this order.
const QString OpenFailed = QStringLiteral("Error in opening Access database");
const QString NoFileChosen = QStringLiteral("No Access file selected for input\nData Import Aborted");

class InputConnectionTest : public ::testing::Test
{
protected:
    TempDatabase temp;
    ProgramState s;
    FakeUi ui;
    void SetUp() override
    {
        // Attached before any call so that every message and dialog request reaches the fake.
        ui.attachTo(s);
        s.setProgramFolder(temp.folder());
    }
    // Opening WriteOnly replaces the whole list file, and the extra line shows that only the first
    // line counts.
    void remember(const QString& line)
    {
        QFile f(s.programFile(QStringLiteral("AccessInputfiles.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(line.toUtf8() + "\nsecond line\n");
    }
    QString rememberedLine()
    {
        QFile f(s.programFile(QStringLiteral("AccessInputfiles.txt")));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringLiteral("<none>");
        return QTextStream(&f).readLine();
    }
};

TEST_F(InputConnectionTest, RemembersOnlyUsablePaths)
{
    // Blanks around the path are trimmed before the path is checked.
    remember(QStringLiteral("   ") + temp.path() + QStringLiteral("  "));
    EXPECT_EQ(GetRememberedInputFile(s), temp.path());

    // Drops the last 8 characters, the length of "input.db", and puts INPUT.DB in their place, so
    // the name differs from the real file only in letter case.
    const QString upper = temp.path().left(temp.path().size() - 8) + QStringLiteral("INPUT.DB");
    struct Case
    {
        QString line;
        const char* why;
    } unusable[] = {
        {upper, "file name in another letter case"},
        {temp.folder() + QStringLiteral("/missing.db"), "missing file"},
        {QStringLiteral("input.db"), "no folder"},
        {QString(), "empty line"},
    };
    for (const Case& c : unusable) {
        remember(c.line);
        // The reason is streamed into the failure output to name which case went wrong.
        EXPECT_EQ(GetRememberedInputFile(s), QString()) << c.why;
    }
}

// Two files whose names differ only in letter case are two files: each is usable under
// its own name.
TEST_F(InputConnectionTest, RemembersEachOfTwoNamesDifferingInCase)
{
    const QString upper = temp.folder() + QStringLiteral("/INPUT.DB");
    // The copy makes a second real file, so both spellings exist as files.
    ASSERT_TRUE(QFile::copy(temp.path(), upper));
    for (const QString& path : {temp.path(), upper}) {
        remember(path);
        EXPECT_EQ(GetRememberedInputFile(s), path);
    }
}

TEST_F(InputConnectionTest, OpensTheRememberedDatabaseWithoutAsking)
{
    // A list file whose name differs only in case must not count as the list: with nothing under
    // the exact name, no path is remembered.
    QFile other(s.programFile(QStringLiteral("ACCESSINPUTFILES.TXT")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("/nowhere/else.db\n");
    other.close();
    EXPECT_EQ(GetRememberedInputFile(s), QString()); // found under another spelling
    remember(temp.path());
    ASSERT_TRUE(OpenInputDatabase(s));
    // A usable remembered path is opened without showing the file dialog.
    EXPECT_TRUE(ui.fileDialogRequests.isEmpty());
    EXPECT_EQ(s.AccessInputPath, temp.path());
    // Status panel 2 shows the path of the input database in use.
    EXPECT_EQ(ui.statusPanels.value(2), temp.path());
    EXPECT_TRUE(TableExists(s, QStringLiteral("seqdeptimes")));
    EXPECT_TRUE(TableExistsInInput(s, QStringLiteral("GRIDDATA")));
    // The temporary database holds no Prodplan table, so a missing table reads as false.
    EXPECT_FALSE(TableExists(s, QStringLiteral("Prodplan")));
    EXPECT_TRUE(static_cast<bool>(s.CalendarRows));
}

TEST_F(InputConnectionTest, AsksWhenToldToAndRemembersTheChosenDatabase)
{
    TempDatabase other(QStringLiteral("SHOP.DB"));
    remember(temp.path());
    // Asking overrides the remembered path; the one queued answer is taken by the dialog.
    s.AskForInputFile = TruthTrue;
    ui.fileDialogAnswers.push_back(other.path());
    ASSERT_TRUE(OpenInputDatabase(s));
    EXPECT_EQ(ui.fileDialogRequests.size(), 1);
    EXPECT_EQ(s.AccessInputPath, other.path());
    // The chosen path replaces the remembered one on the list's first line.
    EXPECT_EQ(rememberedLine(), other.path());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InputConnectionTest, RefusesACancelledDialogOrAnotherKindOfFile)
{
    // An empty answer stands for a cancelled dialog; a .mdb file is refused as another kind of
    // file.
    for (const QString& answer : {QString(), temp.folder() + QStringLiteral("/shop.mdb")}) {
        ui.messages.clear();
        ui.fileDialogAnswers.push_back(answer);
        EXPECT_FALSE(OpenInputDatabase(s));
        EXPECT_EQ(ui.messageTexts(), (QStringList{NoFileChosen, OpenFailed}));
    }
    // Neither answer is written to the list, so no list file is ever created.
    EXPECT_EQ(rememberedLine(), QStringLiteral("<none>"));
}

// Choosing no database while one is open leaves that one in use under its own path: the
// tables still hold its work orders, and every save writes them back to it.
TEST_F(InputConnectionTest, NoChoiceKeepsTheOpenDatabaseAndItsPath)
{
    remember(temp.path());
    ASSERT_TRUE(OpenInputDatabase(s));
    s.AskForInputFile = TruthTrue;
    for (const QString& answer : {QString(), temp.folder() + QStringLiteral("/shop.mdb")}) {
        ui.messages.clear();
        ui.fileDialogAnswers.push_back(answer);
        EXPECT_FALSE(OpenInputDatabase(s));
        EXPECT_EQ(ui.messageTexts(), (QStringList{NoFileChosen, OpenFailed}));
        EXPECT_EQ(s.AccessInputPath, temp.path());
        // The earlier connection stays open and still points at the first database.
        ASSERT_TRUE(s.InputDbConnection && s.InputDbConnection->isOpen());
        EXPECT_EQ(s.InputDbConnection->path(), temp.path());
        EXPECT_EQ(rememberedLine(), temp.path());
    }
}

TEST_F(InputConnectionTest, AChosenFileThatIsNoDatabaseIsNeverRemembered)
{
    remember(QStringLiteral("/nowhere/old.db"));
    QFile junk(temp.folder() + QStringLiteral("/notes.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes of 'z' make a file with a database's extension that no driver can open.
    junk.write(QByteArray(4096, 'z'));
    junk.close();
    ui.fileDialogAnswers.push_back(junk.fileName());
    EXPECT_FALSE(OpenInputDatabase(s));
    // The driver's own reason follows the message after a CRLF.
    EXPECT_EQ(ui.messageTexts(), QStringList{OpenFailed + QStringLiteral("\r\nfile is not a database")});
    // The old line stays, even though it names a file that does not exist.
    EXPECT_EQ(rememberedLine(), QStringLiteral("/nowhere/old.db"));
    EXPECT_FALSE(TableExists(s, QStringLiteral("Jobs")));
}

// Another program holding an exclusive lock on the database: the open fails (after the
// driver's wait) and says why on a line of its own.
TEST_F(InputConnectionTest, ALockedDatabaseSaysWhyItCannotBeOpened)
{
    remember(temp.path());
    // The temporary database's own connection takes the lock; ROLLBACK below releases it.
    temp.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(OpenInputDatabase(s));
    EXPECT_EQ(ui.messageTexts(), QStringList{OpenFailed + QStringLiteral("\r\ndatabase is locked")});
    temp.exec(QStringLiteral("ROLLBACK"));
}

TEST(TableExistsWithoutDatabase, IsFalseWithoutAMessage)
{
    ProgramState s;
    FakeUi ui;
    ui.attachTo(s);
    // With no connection at all, TableExists answers false and shows nothing.
    EXPECT_FALSE(TableExists(s, QStringLiteral("Jobs")));
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
