/*
 * Test helpers for golden text files: each case is stored as name.txt under the source tree's
 * tests/golden/cases and is read and written as UTF-8, and a command-line flag asks the tests to
 * rewrite the cases. On a mismatch, firstDifferences reports one diff-style hunk for the first
 * stretch where the expected and actual lines disagree.
 */
#include "GoldenFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int ContextLines = 3;
constexpr int MaxShownLines = 12; // of each side of the hunk
constexpr int SearchLines = 50;   // how far to look for the lines to agree again

void appendLines(QStringList& out, const QStringList& lines, int from, int to, QChar mark)
{
    // Each side shows at most MaxShownLines lines, and the rest become one "... N more lines" row
    // with the same mark.
    const int shown = std::min(to, from + MaxShownLines);
    for (int i = from; i < shown; ++i)
        out << mark + lines[i];
    if (shown < to)
        out << QStringLiteral("%1 ... %2 more lines").arg(mark).arg(to - shown);
}

} // namespace

bool rewriteGoldenRequested()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--rewrite-golden"));
}

QString goldenCasePath(const QString& name)
{
    return QDir(QStringLiteral(CORVANE_SOURCE_DIR "/tests/golden/cases"))
        .filePath(name + QStringLiteral(".txt"));
}

std::optional<QString> readGoldenCase(const QString& name)
{
    QFile f(goldenCasePath(name));
    // A missing or unreadable case gives nullopt, so a caller can tell it apart from an empty
    // file.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

bool writeGoldenCase(const QString& name, const QString& text)
{
    const QString path = goldenCasePath(name);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // QSaveFile replaces the case only on commit, so a failed write leaves the old text in place.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0 && f.commit();
}

QString firstDifferences(const QString& expected, const QString& actual)
{
    if (expected == actual)
        return {};
    const QStringList a = expected.split(u'\n');
    const QStringList b = actual.split(u'\n');
    const int aSize = int(a.size()), bSize = int(b.size());
    int head = 0;
    while (head < aSize && head < bSize && a[head] == b[head])
        ++head;
    // The stretch ends at the nearest pair of equal lines after it (lines changed,
    // left out or added); failing that, it runs to the ends.
    int aEnd = aSize, bEnd = bSize;
    bool found = false;
    // Tries realignment points in order of the total lines d skipped on both sides. Within each d,
    // skips on the actual side are tried first. Example: expected x,y,z against actual x,q,z gives
    // head 1, and at d 2 the pair z/z at 2,2 matches, so the header reads @@ -1,3 +1,3 @@.
    for (int d = 1; !found && d <= 2 * SearchLines; ++d)
        for (int i = head; !found && i <= head + d; ++i) {
            const int j = head + d - (i - head);
            if (i < aSize && j < bSize && a[i] == b[j]) {
                aEnd = i;
                bEnd = j;
                found = true;
            }
        }
    // Up to ContextLines equal lines frame the change on each side, and the header gives one-based
    // starts and lengths over that frame.
    const int from = std::max(0, head - ContextLines);
    int after = 0;
    while (after < ContextLines && aEnd + after < aSize && bEnd + after < bSize &&
           a[aEnd + after] == b[bEnd + after])
        ++after;

    QStringList out{QStringLiteral("--- expected"), QStringLiteral("+++ actual"),
                    QStringLiteral("@@ -%1,%2 +%3,%4 @@")
                        .arg(from + 1)
                        .arg(aEnd + after - from)
                        .arg(from + 1)
                        .arg(bEnd + after - from)};
    appendLines(out, a, from, head, u' ');
    appendLines(out, a, head, aEnd, u'-');
    appendLines(out, b, head, bEnd, u'+');
    appendLines(out, a, aEnd, aEnd + after, u' ');
    return out.join(u'\n');
}
