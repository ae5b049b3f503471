#pragma once
// A finished schedule as plain text, for the golden schedule cases. One line per
// operation of every scheduled job, jobs in record order and operations in routing
// order: work order ID, operation number, the resources whose task lists hold it (in
// resource order), setup start and end, processing start and finish (whole seconds
// after ScheduleStart). Then one line per job with its completion, and the makespan,
// total flow time and average work in process, each printed exactly as stored.
#include <QString>

struct ProgramState;

QString dumpSchedule(const ProgramState& s);
