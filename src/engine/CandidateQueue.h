#pragma once
// One operation's candidates taken from their list's index in the order they come free,
// a few at a time. With a setup in front of the processing, a candidate's setup is
// timed only when the candidate could be the one free first, and booked only when it
// takes work: every other candidate keeps its tasks, BusyUntil and calendar pointer,
// as if its setup had been booked and taken back again. The choice is the one a scan
// of every candidate with its setup booked makes: the earliest free, the first listed
// on a tie, blocked candidates passed over.
#include "engine/EarliestFreeIndex.h"
#include "engine/SetupBooking.h"

#include <cstdint>
#include <vector>

struct ProgramState;

class CandidateQueue
{
public:
    // Starts on operation k of job over the candidates in CandidateResources, which
    // `index` orders; setupTime 0 when the operation has no setup.
    void start(ProgramState& state, int job, int k, std::int64_t setupTime, EarliestFreeIndex& index);

    // The position of the candidate free first; ready is raised to when it is free + 1.
    // 0 when every candidate is blocked.
    int earliestFree(ProgramState& state, std::int64_t& ready);
    // After earliestFree chose a candidate: when others are free at the same time (the
    // list order chose among them), adds the operation, their number, the chosen and the
    // others to `tied`.
    void noteTies(const ProgramState& state, std::vector<int>& tied) const;
    // The same for position p alone (a resource kept for the whole operation).
    int onlyIfFree(const ProgramState& state, int p, std::int64_t& ready) const;

    // When position p is free, and the calendar segment its next piece starts from.
    std::int64_t freeAfter(const ProgramState& state, int p) const;
    int slot(const ProgramState& state, int p) const;

    // Before p's first piece: books its setup, when one is pending.
    void bookSetup(ProgramState& state, int p);
    // After a piece was booked on p.
    void booked(const ProgramState& state, int p);

    // The positions looked at, and those whose setup was booked.
    const std::vector<int>& seen() const { return seen_; }
    const std::vector<int>& bookedSetups() const { return bookedSetups_; }

    // The operation is placed: the index learns its candidates' new times.
    void finish(const ProgramState& state);
    // The operation cannot be placed: every candidate with working time for its setup
    // gets it, as when setups go on every candidate before placement.
    void bookEverySetup(ProgramState& state);

private:
    enum State : std::uint8_t {
        Unseen,
        Free,       // free at its BusyUntil
        Pending,    // free at the finish of its setup, not yet booked
        NoSetupTime // its calendar has no working time for the setup
    };
    struct Entry
    {
        std::int64_t key;
        int position;
    };

    static bool later(const Entry& a, const Entry& b)
    {
        return a.key > b.key || (a.key == b.key && a.position > b.position);
    }
    std::int64_t lowerBound(std::int64_t busyUntil) const;
    void see(ProgramState& state, int p);
    void push(std::int64_t key, int p);
    void dropStale(const ProgramState& state);

    int job_ = 0;
    int op_ = 0;
    std::int64_t setupTime_ = 0;
    std::int64_t setupReady_ = 0;    // the setup waits for this (or for nothing)
    std::int64_t shortestSetup_ = 0; // no setup of the operation is shorter
    EarliestFreeIndex* index_ = nullptr;
    std::vector<std::uint8_t> state_; // by position
    std::vector<TimedSetup> setups_;  // by position
    std::vector<int> seen_;
    std::vector<int> bookedSetups_;
    std::vector<Entry> heap_; // seen candidates by (free time, position), the smallest on top
};
