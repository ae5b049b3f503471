// The main window's routines that no command calls.
#include "common/ProgramState.h"
#include "data/CalendarRows.h"
#include "data/InputConnection.h"
#include "data/InputDatabase.h"
#include "gui/WindowRegistry.h"
#include "shell/mdifrmMain.h"

#include <QFile>

void mdifrmMain::ShowCurrentOperations()
{
    registry().show(Window::frmCurrentOps);
}

bool mdifrmMain::OpenScheduleOutputDatabase()
{
    ProgramState& s = state();
    const QString& path = s.AccessInputPath;
    if (s.InputDbConnection && s.InputDbConnection->isOpen() && s.InputDbConnection->path() == path)
        return true;
    // The remembered database by its file name; the connection in use stays until the
    // new one has opened.
    auto db = std::make_shared<InputDatabase>();
    if (!IsInputDatabaseName(path) || !db->open(path)) {
        s.dialogs().messageBox(QStringLiteral("Failure to open Access file:\r\n") + path +
                               QStringLiteral("\r\nto read schedule output"));
        return false;
    }
    CloseInputDatabase(s);
    s.InputDbConnection = std::move(db);
    InstallCalendarRowReader(s);
    return true;
}

bool mdifrmMain::CheckSupportFilesList()
{
    ProgramState& s = state();
    QFile file(s.programFile(QStringLiteral("InputFiles.txt")));
    if (!file.exists())
        return false;
    // The first two lines name the options and calendar databases.
    int named = 0;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (int line = 0; line < 2 && !file.atEnd(); ++line) {
            const QString name = QString::fromUtf8(file.readLine()).remove(u'\n').remove(u'\r');
            if (name.toUpper().endsWith(QLatin1String(".DB")))
                ++named;
        }
    }
    if (named == 2)
        return true;
    s.dialogs().messageBox(QStringLiteral("Error in locating support files options.mdb and calendars.mdb"));
    return false;
}
