#pragma once
// Part-number collections: the scheduled jobs grouped by exact part number, numbered in
// ascending part-number order, members by ascending due time. Every job learns its
// collection; the setup matrices are indexed by this numbering.
struct ProgramState;

// Builds PartCollections and every job's CollectionIndex, empties the due-date windows
// and, with a campaign task set, prepares the campaign collections. False when the
// collections could not be built (each collection is then left without members).
bool BuildPartNumberCollections(ProgramState& s);
