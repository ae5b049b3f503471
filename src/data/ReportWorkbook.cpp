#include "data/ReportWorkbook.h"

#include "common/ProgramState.h"
#include "data/CsvFileWriter.h"
#include "data/ReportSheets.h"
#include "data/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

// Copies a finished file into place through the checked writer, which replaces the
// target only when the whole copy was written; false with the reason otherwise.
bool copyIntoPlace(const QString& from, const QString& to, QString& reason)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        reason = source.errorString();
        return false;
    }
    CsvFileWriter target(to);
    if (!target.open(&reason))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty()) {
            reason = source.errorString();
            return false;
        }
        target.raw(block);
    }
    return target.commit(&reason);
}

// "Output not saved" with the file and the reason.
bool notSaved(ProgramState& s, const QString& file, const QString& reason)
{
    s.dialogs().messageBox(QStringLiteral("Output not saved: ") + fileFailure(file, reason));
    return false;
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
        return notSaved(s, temporary.fileTemplate(), temporary.errorString());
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
    const QString target = ReportWorkbookPath(chosen);
    QString reason;
    {
        BusyScope busy(s.dialogs());
        // A workbook whose sheets failed closes without a reason and says nothing, as
        // before the question.
        if (!book.close())
            return book.closeError().isEmpty() ? false : notSaved(s, temporary.fileName(), book.closeError());
        if (!copyIntoPlace(temporary.fileName(), target, reason))
            return notSaved(s, target, reason);
    }
    s.dialogs().messageBox(QStringLiteral("File saved successfully"));
    return true;
}
