#pragma once
// The connection to the input database and the file that remembers which database
// the program last used (AccessInputfiles.txt in the program's folder).
#include <QString>

struct ProgramState;

inline constexpr char RememberedInputFileName[] = "AccessInputfiles.txt";

// The remembered path when it is usable (an absolute path of an existing file whose
// name matches exactly and ends in ".db" in any letter case), else "".
QString GetRememberedInputFile(const ProgramState& s);
// Rewrites AccessInputfiles.txt with the path as its only line, written whole or not at
// all; false on failure (the old file then stays as it was), with the failure naming the
// file and the system's reason in error when asked.
bool WriteRememberedInputFile(const ProgramState& s, const QString& path, QString* error = nullptr);
// True when the path's file name ends in ".db" in any letter case.
bool IsInputDatabaseName(const QString& path);

// Opens the remembered database, or asks for one in the file dialog (always when
// AskForInputFile is set). A path chosen in the dialog is remembered only once the
// database has opened. Shows the path in status-bar panel 2 and installs the
// Calendar table's row source. When the dialog names no database, the one in use (if
// any) stays open under its path; a chosen database that fails to open closes it.
bool OpenInputDatabase(ProgramState& s);
// Closes the connection (when the program ends).
void CloseInputDatabase(ProgramState& s);

// True when the open database has a table (or view) of that name, any letter case;
// false when no database is open.
bool TableExists(const ProgramState& s, const QString& table);
bool TableExistsInInput(const ProgramState& s, const QString& table);
