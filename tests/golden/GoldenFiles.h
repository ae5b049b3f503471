#pragma once
// The expected dumps of the golden schedule cases, tests/golden/cases/<name>.txt in the
// source tree, and the switch that rewrites them on purpose: started with
// --rewrite-golden, the cases write their current dumps there instead of comparing.
// Without it a missing expected file is a failure.
#include <QString>
#include <optional>

// True when the test program's command line holds --rewrite-golden.
bool rewriteGoldenRequested();

QString goldenCasePath(const QString& name);
std::optional<QString> readGoldenCase(const QString& name);
bool writeGoldenCase(const QString& name, const QString& text);

// The first stretch of lines that differ, as a unified diff hunk with a few lines of
// context; empty when the texts are equal.
QString firstDifferences(const QString& expected, const QString& actual);
