#include "data/InputConnection.h"

#include "common/ProgramState.h"
#include "data/CalendarRows.h"
#include "data/CsvWriter.h"
#include "data/InputDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The directory entry of the remembered-file name, matched without regard to case.
QString findRememberedFile(const ProgramState& s)
{
    QDir folder(s.programFolder());
    // The file as this program writes it wins over another spelling of its name.
    if (QFileInfo(folder.filePath(QString::fromLatin1(RememberedInputFileName))).isFile())
        return folder.filePath(QString::fromLatin1(RememberedInputFileName));
    const QString wanted = QString::fromLatin1(RememberedInputFileName).toUpper();
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.toUpper() == wanted)
            return folder.filePath(name);
    return QString();
}

// The name with the letter case of its ASCII letters swapped; empty when it has none.
QString swappedAsciiCase(const QString& name)
{
    QString swapped = name;
    bool any = false;
    for (QChar& c : swapped) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) {
            c = QChar(char16_t(u ^ 0x20));
            any = true;
        }
    }
    return any ? swapped : QString();
}

bool existsUnderExactName(const QString& path)
{
    QFileInfo info(path);
    if (!info.isFile())
        return false;
    // Where the same name in swapped letter case is no file, the folder tells letter case
    // apart, and the file found is the one of exactly this name: no need to list a
    // folder that may hold many files.
    const QString swapped = swappedAsciiCase(info.fileName());
    if (!swapped.isEmpty() && !QFileInfo::exists(info.dir().filePath(swapped)))
        return true;
    return info.dir().entryList(QDir::Files).contains(info.fileName(), Qt::CaseSensitive);
}

// The failure, with the database's own reason on a line of its own when it gave one (a
// file that is no database, another program's lock).
void reportOpenFailure(ProgramState& s, const InputDatabase* db = nullptr)
{
    s.dialogs().messageBox(withDatabaseReason(QStringLiteral("Error in opening Access database"), db));
}

} // namespace

bool IsInputDatabaseName(const QString& path)
{
    return path.trimmed().toUpper().endsWith(QLatin1String(".DB"));
}

QString GetRememberedInputFile(const ProgramState& s)
{
    QString file = findRememberedFile(s);
    if (file.isEmpty())
        return QString();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&f);
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || !QDir::isAbsolutePath(line))
        return QString();
    if (!existsUnderExactName(line) || !IsInputDatabaseName(QFileInfo(line).fileName()))
        return QString();
    return line;
}

bool WriteRememberedInputFile(const ProgramState& s, const QString& path, QString* error)
{
    return saveTextFileNamingFailure(s.programFile(QString::fromLatin1(RememberedInputFileName)),
                                     path + u'\n', error);
}

bool OpenInputDatabase(ProgramState& s)
{
    // Choosing no database leaves the one in use as it was, under its own path: the tables
    // still hold its work orders, and the saves write them back to it.
    const QString inUse = s.AccessInputPath;
    s.AccessInputPath.clear();
    if (!isTrue(s.AskForInputFile))
        s.AccessInputPath = GetRememberedInputFile(s);

    bool chosenInDialog = false;
    if (s.AccessInputPath.isEmpty()) {
        s.AccessInputPath =
            s.dialogs().showFileDialog(QStringLiteral("ACC"), QStringLiteral("open"), QString());
        if (!IsInputDatabaseName(s.AccessInputPath)) {
            s.AccessInputPath = inUse;
            s.dialogs().messageBox(QStringLiteral("No Access file selected for input") + QLatin1Char('\n') +
                                   QStringLiteral("Data Import Aborted"));
            reportOpenFailure(s);
            return false;
        }
        chosenInDialog = true;
    }

    // The earlier connection goes, whether or not the new one opens.
    CloseInputDatabase(s);

    auto db = std::make_shared<InputDatabase>();
    if (!db->open(s.AccessInputPath)) {
        reportOpenFailure(s, db.get());
        return false;
    }
    // Only a database that opened becomes the remembered input; a file that cannot be
    // written whole keeps the database remembered before, and the planner is told why.
    QString notRemembered;
    if (chosenInDialog && !WriteRememberedInputFile(s, s.AccessInputPath, &notRemembered)) {
        s.dialogs().messageBox(QStringLiteral("Error in opening Access database") + QStringLiteral("\r\n") +
                               notRemembered);
        return false;
    }
    s.InputDbConnection = db;
    s.windows().setStatusPanel(2, s.AccessInputPath);
    InstallCalendarRowReader(s);
    return true;
}

void CloseInputDatabase(ProgramState& s)
{
    if (s.InputDbConnection)
        s.InputDbConnection->close();
    s.InputDbConnection.reset();
    s.CalendarRows = nullptr;
}

bool TableExists(const ProgramState& s, const QString& table)
{
    if (!s.InputDbConnection || !s.InputDbConnection->isOpen())
        return false;
    const QString wanted = table.toUpper();
    for (const QString& name : s.InputDbConnection->tables())
        if (name.toUpper() == wanted)
            return true;
    return false;
}

bool TableExistsInInput(const ProgramState& s, const QString& table)
{
    return TableExists(s, table);
}
