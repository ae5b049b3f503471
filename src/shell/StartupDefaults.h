#pragma once
// The program-wide defaults the main window sets when the program starts.
#include <QString>

struct ProgramState;

enum class DateOrderChoice { MonthFirst, DayFirst, Unreadable };

// What dateformat.txt in the folder selects: its first comma-separated field, trimmed,
// "dd-mm-yyyy" or "dd/mm/yyyy" gives day first; anything else, an empty or a missing
// file month first. The name is matched without regard to letter case.
DateOrderChoice readDateFormatFile(const QString& folder);

// Sets the date formats (day first as dateformat.txt chooses) and every option to
// its start-up value. A file that cannot be read keeps month-first display only.
void setStartupDefaults(ProgramState& state);
