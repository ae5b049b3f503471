#pragma once
// The Schedule command without its window: the checks of the input, the schedule
// start, the model build from the input tables, the dispatch order and the engine run
// with its measures. The Data Input window's Schedule button, the toolbar, the tests
// and the benchmarks all start a run from the input tables through it.
struct ProgramState;

enum class ScheduleCommandResult {
    Scheduled,      // the engine produced a schedule; the output window was requested
    NoInput,        // "No valid input for scheduling"
    NoJobs,         // "No jobs to be scheduled": no rows, or no selected row to make
    BadStartTime,   // the start-time text is no date; ScheduleStart is unchanged
    InputError,     // resources, groups or job records failed to build: "Error in Input"
    OperationCount, // "Error in operation resequencing"
    EngineFailed,   // the engine ran and failed (after its own message)
};

// Runs the whole command. CommitInProgress is true while it runs and false on every
// exit; ScheduleAvailable is true only after a successful engine run, and false after
// a failed one, so that no view presents a partly rewritten schedule. The busy pointer
// shows from the start, and the steps (the model build, the engine, the output tables)
// as progress; both end on every exit, before the closing "Error in Input".
ScheduleCommandResult RunScheduleCommand(ProgramState& s);

// Steps of the command between its input checks and the engine run: the schedule
// start from the start-time text, the day-end table, the resource lists, and the model
// (resources, groups, calendars with their exceptions, the dispatch order, the job
// records and their operation counts). Returns Scheduled when the model is ready for a
// run (JobInfoReady true), otherwise what stopped it, after its message.
ScheduleCommandResult PrepareScheduleRun(ProgramState& s);

// Sorts JobTable into the dispatch order (selected rows first, then by due date when
// dispatching by due date, else by priority; ties by Work Order ID), numbers its Seq
// column from 1 and, when dispatching by due date with re-prioritising on, sets each
// Priority to the same number. The work-order grid is refreshed in every case.
void SetJobSequence(ProgramState& s);

// Closes the windows drawn from the last run, sets the identity job orders (the
// campaigns may reorder JobSequence) and runs the engine, with production leveling
// when it is on. True when the schedule was produced.
bool RunSchedulingForJobs(ProgramState& s);
