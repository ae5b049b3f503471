/*
 * Records each message box text and prints it, with any title, on standard error.
 */
#include "ConsoleDialogs.h"

#include <cstdio>

void ConsoleDialogs::messageBox(const QString& text, const QString& title, MsgIcon)
{
    messages << text;
    const QString line = (title.isEmpty() ? text : title + QStringLiteral(": ") + text).simplified();
    std::fprintf(stderr, "message: %s\n", qPrintable(line));
}
