#pragma once
// A few facts of every operation of every job, gathered once in job order into one
// flat list and looked up by job and operation index. A resource's tasks name
// operations all over the job records, and reading each from its record costs more
// than the work done with it; a walk over every resource's tasks reads the list instead.
#include "common/ProgramState.h"

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename Facts> class OperationLookup
{
public:
    // `of(const OperationRecord&)` gives the facts of one operation.
    template <typename Of> OperationLookup(const ProgramState& s, Of of)
    {
        const int jobs = static_cast<int>(s.JobRecords.size()) - 1;
        first_.assign(static_cast<std::size_t>(std::max(jobs, 0)) + 2, 0);
        for (int k = 1; k <= jobs; ++k)
            first_[static_cast<std::size_t>(k) + 1] =
                first_[static_cast<std::size_t>(k)] + s.JobRecords[static_cast<std::size_t>(k)].opUpper();
        facts_.reserve(static_cast<std::size_t>(first_.back()));
        for (int k = 1; k <= jobs; ++k) {
            const JobRecord& job = s.JobRecords[static_cast<std::size_t>(k)];
            for (int op = 1; op <= job.opUpper(); ++op)
                facts_.push_back(of(job.Ops[static_cast<std::size_t>(op)]));
        }
    }

    // The facts of the job's operation (both from 1); nullptr when the records held no
    // such operation.
    const Facts* find(int job, int op) const
    {
        if (job < 1 || job >= static_cast<int>(first_.size()) - 1)
            return nullptr;
        const int first = first_[static_cast<std::size_t>(job)];
        if (op < 1 || op > first_[static_cast<std::size_t>(job) + 1] - first)
            return nullptr;
        return &facts_[static_cast<std::size_t>(first + op - 1)];
    }

private:
    std::vector<int> first_; // job k's operations are facts_[first_[k] .. first_[k + 1])
    std::vector<Facts> facts_;
};
