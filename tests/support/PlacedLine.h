#pragma once
// The text a printed line should read: each text starting at its column (from 1), the
// gaps filled with blanks, as the recording printer keeps it.
#include <QString>
#include <initializer_list>
#include <utility>

inline QString placedLine(std::initializer_list<std::pair<int, QString>> pieces)
{
    QString line;
    for (const auto& [column, text] : pieces)
        if (!text.isEmpty())
            line = line.leftJustified(column - 1, u' ') + text;
    return line;
}
