#include "data/ScheduleCsvExport.h"

#include "common/ProgramState.h"
#include "data/ScheduleCsvWriters.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

bool SaveOutputInMultipleCSVfiles(ProgramState& s, const QString& fileName, const ScheduleCsvChoice& choice,
                                  QString* folder)
{
    if (folder)
        folder->clear();
    QString name = fileName.trimmed();
    if (name.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("Saving cancelled due to file issue"));
        return false;
    }
    if (!name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        name += QStringLiteral(".csv");
    if (!name.contains(u'/')) {
        s.dialogs().messageBox(QStringLiteral("Saving NOT successful"));
        return false;
    }
    const QDir dir = QFileInfo(name).dir();
    if (folder)
        *folder = dir.path();

    BusyScope busy(s.dialogs());
    // Every file is written whole beside its name first, and the old files are replaced
    // only once all of them are: a failure, or the program stopped while writing, leaves
    // the folder with the files of one schedule. A failing file has shown its message; the
    // later ones are still written, so that each failure says why. No other file of the
    // folder is touched, whatever its name: one named like what a Save stopped among its
    // renames leaves may as well be the planner's own copy.
    std::vector<ScheduleCsvFile> files;
    files.push_back(WriteProjectSummary(s, name));
    if (choice.resourceSummary)
        files.push_back(WriteResourceSummary(s, dir.filePath(QStringLiteral("ResourceSummary.csv"))));
    if (choice.projectSchedules)
        files.push_back(WriteProjectSchedules(s, dir.filePath(QStringLiteral("OrderSchedules.csv"))));
    if (choice.resourceSchedules)
        files.push_back(WriteResourceSchedules(s, dir.filePath(QStringLiteral("ResourceSchedules.csv"))));
    if (choice.groupSchedules)
        files.push_back(
            WriteGroupSchedules(s, dir.filePath(QStringLiteral("GroupSchedules.csv")), QString()));
    if (!std::ranges::all_of(files, &ScheduleCsvFile::written))
        return false;
    return std::ranges::all_of(files, [&s](ScheduleCsvFile& file) { return file.replace(s); });
}
