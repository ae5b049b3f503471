#include "shell/StartupDefaults.h"

#include "common/ProgramState.h"

#include <QDir>
#include <QFile>

namespace {
QString findFileIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.toUpper() == name.toUpper())
            return dir.filePath(entry);
    return QString();
}

// The first field of a line as a list-reading input statement sees it: blanks
// skipped, a quoted field up to its closing quote, otherwise up to the first comma.
QString firstField(const QString& line)
{
    const QString text = line.trimmed();
    if (text.startsWith(u'"')) {
        const qsizetype end = text.indexOf(u'"', 1);
        return end < 0 ? text.mid(1) : text.mid(1, end - 1);
    }
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? text : text.left(comma);
}
} // namespace

DateOrderChoice readDateFormatFile(const QString& folder)
{
    const QString path = findFileIgnoringCase(folder, QStringLiteral("dateformat.txt"));
    if (path.isEmpty())
        return DateOrderChoice::MonthFirst;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return DateOrderChoice::Unreadable;
    if (file.atEnd())
        return DateOrderChoice::MonthFirst;
    const QByteArray line = file.readLine();
    if (file.error() != QFileDevice::NoError)
        return DateOrderChoice::Unreadable;
    const QString field = firstField(QString::fromUtf8(line)).trimmed();
    if (field == QLatin1String("dd-mm-yyyy") || field == QLatin1String("dd/mm/yyyy"))
        return DateOrderChoice::DayFirst;
    return DateOrderChoice::MonthFirst;
}

void setStartupDefaults(ProgramState& state)
{
    state.setDayFirst(false);
    if (readDateFormatFile(state.programFolder()) == DateOrderChoice::DayFirst)
        state.setDayFirst(true);
    // Every option takes its start-up value, also when the date format file could
    // not be read.
    static_cast<OptionsState&>(state) = OptionsState{};
    state.TimeUnitOption = 60;
    state.TimeUnitSeconds = state.TimeUnitOption;
}
