#include "commands/OpenInputCommand.h"

#include "common/ProgramState.h"
#include "data/InputLoad.h"
#include "data/WorkOrderCsvInput.h"

bool OpenInputFile(ProgramState& s)
{
    const auto start = parseDateTime(s.StartTimeText.trimmed(), s.DayFirstDates);
    return LoadInputFile(s, start, ReadCsvInputFiles);
}
