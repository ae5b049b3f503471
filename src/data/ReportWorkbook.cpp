#include "data/ReportWorkbook.h"

#include "common/ProgramState.h"
#include "data/ReportSheets.h"
#include "data/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

// Copies a finished file into place through a temporary file beside the target,
// which replaces the target only when the whole copy was written.
bool copyIntoPlace(const QString& from, const QString& to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() || target.write(block) != block.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

} // namespace

QString ReportWorkbookPath(const QString& chosen)
{
    if (chosen.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return chosen;
    if (chosen.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return chosen.chopped(4) + QStringLiteral(".xlsx");
    return chosen + QStringLiteral(".xlsx");
}

bool SaveReportWorkbook(ProgramState& s, const ReportWindow& window)
{
    // The sheets are built before the planner is asked where to put them; the
    // workbook waits in a temporary file that is removed on every exit.
    QTemporaryFile temporary(QDir(QDir::tempPath()).filePath(QStringLiteral("report-XXXXXX.xlsx")));
    if (!temporary.open())
        return false;
    temporary.close();
    WorkbookWriter book(temporary.fileName());
    {
        BusyScope busy(s.dialogs());
        if (!WriteReportSheets(s, window, book))
            return false;
    }
    const QString chosen =
        s.dialogs().showFileDialog(QStringLiteral("XLS"), QStringLiteral("save"), QString());
    if (chosen.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("Output not saved"));
        return false;
    }
    {
        BusyScope busy(s.dialogs());
        if (!book.close() || !copyIntoPlace(temporary.fileName(), ReportWorkbookPath(chosen)))
            return false;
    }
    s.dialogs().messageBox(QStringLiteral("File saved successfully"));
    return true;
}
