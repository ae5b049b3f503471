#include "data/ScheduleCsvExport.h"

#include "common/ProgramState.h"
#include "data/ScheduleCsvWriters.h"

#include <QDir>
#include <QFileInfo>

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
    bool ok = SaveProjectSummary(s, name);
    if (choice.resourceSummary)
        ok = SaveResourceSummary(s, dir.filePath(QStringLiteral("ResourceSummary.csv"))) && ok;
    if (choice.projectSchedules)
        ok = SaveProjectSchedules(s, dir.filePath(QStringLiteral("OrderSchedules.csv"))) && ok;
    if (choice.resourceSchedules)
        ok = SaveResourceSchedules(s, dir.filePath(QStringLiteral("ResourceSchedules.csv"))) && ok;
    if (choice.groupSchedules)
        ok = SaveGroupSchedules(s, dir.filePath(QStringLiteral("GroupSchedules.csv")), QString()) && ok;
    return ok;
}
