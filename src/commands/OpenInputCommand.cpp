/*
 * Shows the load step under the busy pointer, reads the trimmed start time once and hands it, with
 * the CSV reader, to the shared input load.
 */
#include "commands/OpenInputCommand.h"

#include "commands/RunProgress.h"
#include "common/ProgramState.h"
#include "data/InputLoad.h"
#include "data/WorkOrderCsvInput.h"

bool OpenInputFile(ProgramState& s)
{
    RunProgress progress(s.dialogs());
    progress.step(RunStep::Load);
    const auto start = parseDateTime(s.StartTimeText.trimmed(), s.DayFirstDates);
    return LoadInputFile(s, start, ReadCsvInputFiles);
}
