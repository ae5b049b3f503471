#pragma once
// The Save command of the export window: the order summary to the chosen file and the
// further schedule files, as ticked, into that file's folder.
#include <QString>

struct ProgramState;

// Which further files to write beside the order summary (which is always written).
struct ScheduleCsvChoice
{
    bool resourceSummary = true;   // ResourceSummary.csv
    bool projectSchedules = true;  // OrderSchedules.csv
    bool resourceSchedules = true; // ResourceSchedules.csv
    bool groupSchedules = true;    // GroupSchedules.csv
};

// Writes the order summary to fileName (trimmed; ".csv" appended unless it ends in
// ".csv" in any letter case) and then each chosen file into the name's folder, which
// goes to folder. The files replace the old ones together, once every one is written
// whole; when any cannot be written, none is replaced. Files an earlier Save stopped on
// its way left beside these five names (the name, a dot and six letters) are removed first. A failing writer
// has shown its own message (with the system's reason) and the later ones still run. An empty name shows
// "Saving cancelled due to file issue", a name without a folder "Saving NOT successful"; neither writes
// anything. True when every file was written and replaced.
bool SaveOutputInMultipleCSVfiles(ProgramState& s, const QString& fileName, const ScheduleCsvChoice& choice,
                                  QString* folder = nullptr);
