#pragma once
// Links between jobs from JobLinkTable (column 0 the ID of a job that waits, column 1
// the ID of the job it waits for) into every job's PredecessorJobs and SuccessorJobs.
struct ProgramState;

void BuildJobLinks(ProgramState& s);
