/*
 * Starts with silent dialogs and no windows, taking the program folder from the application, or
 * from the current folder when there is none.
 */
#include "common/ProgramState.h"

#include <QCoreApplication>
#include <QDir>

ProgramState::ProgramState() : dialogs_(&silentDialogs_), windows_(&noWindows_)
{
    if (QCoreApplication::instance())
        programFolder_ = QCoreApplication::applicationDirPath();
    else
        programFolder_ = QDir::currentPath();
}

QString ProgramState::programFile(const QString& name) const
{
    return QDir(programFolder_).filePath(name);
}
