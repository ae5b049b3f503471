#!/usr/bin/env bash
# Fails on an include that breaks the floors of src/ (the matrix is in the README):
# a floor includes only itself and the floors below it, and the core no GUI header.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep -rnE --include='*.h' --include='*.cpp' '^#include ("[a-z]+/|<)' . | awk '
BEGIN {
    win = "shell output charts editors planning analysis"
    allow["common"] = "common"
    allow["model"] = "common model"
    allow["measures"] = "common model measures"
    allow["engine"] = "common model measures engine"
    allow["data"] = "common model measures data"
    allow["commands"] = "common model measures engine data commands"
    allow["gui"] = "common gui"
    split(win, w, " ")
    for (i in w) allow[w[i]] = "common model measures engine data commands gui " win
    allow["app"] = allow["shell"]
    core = " common model measures engine data commands "
    gui = "^<(QtWidgets|QtGui|QWidget|QApplication|QGuiApplication|QColor|QPainter|QImage|QPixmap|QFont|QFontMetrics|QPen|QBrush|QMainWindow|QDialog|QMessageBox|QPrinter)[>/]"
    bad = 0
}
{
    # ./floor/file.h:12:#include "target/x.h"
    split($0, part, ":")
    file = substr(part[1], 3)
    floor = file; sub(/\/.*/, "", floor)
    inc = $0; sub(/^[^#]*#include /, "", inc)
    if (inc ~ /^"/) {
        used = inc; sub(/^"/, "", used); sub(/\/.*/, "", used)
        if (index(" " allow[floor] " ", " " used " ") == 0) {
            print "src/" file ":" part[2] ": " floor " may not include " inc
            bad = 1
        }
    } else if (index(core, " " floor " ") > 0 && inc ~ gui) {
        print "src/" file ":" part[2] ": the core includes no GUI header: " inc
        bad = 1
    }
}
END { exit bad }'
