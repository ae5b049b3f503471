#pragma once
// Part-number collections of the scheduled jobs and the sequence-dependent setup
// matrices indexed by them.
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct PartCollectionRecord
{
    QString PartNumber;
    std::vector<int> MemberJobs{0};              // [0] = count; 1.. = job indices by due time
    std::vector<std::int64_t> MemberRunTimes{0}; // sized like MemberJobs
    std::vector<int> CampaignResFlags;           // 0 .. ResourceCount
    int SetupResource = 0;
    std::int64_t TotalRunTime = 0;
    std::int64_t FirstDueTime = 0;

    int memberCount() const { return MemberJobs.empty() ? 0 : MemberJobs[0]; }
};

// Setup seconds when a job of collection `f` follows one of collection `p`; indices 0
// to n. Small matrices are dense; large ones (many part numbers) keep only the cells
// set, with the same lookup result.
class SetupTimeMatrix
{
public:
    static constexpr double NoEntry = 20000000000.0;
    // Above this many cells the matrix is sparse.
    static constexpr std::int64_t DenseCellLimit = 1 << 20;

    SetupTimeMatrix() = default;
    // Size 0..n in both indices; cells (1..n, 1..n) hold `fill`, row and column 0 hold 0.
    SetupTimeMatrix(int n, double fill) : n_(n), fill_(fill)
    {
        const std::int64_t cells = static_cast<std::int64_t>(n + 1) * (n + 1);
        dense_ = cells <= DenseCellLimit;
        if (dense_) {
            cells_.assign(static_cast<std::size_t>(cells), 0.0);
            for (int p = 1; p <= n; ++p)
                for (int f = 1; f <= n; ++f)
                    cells_[index(p, f)] = fill;
        }
    }

    int upper() const { return n_; }
    bool isDense() const { return dense_; }
    bool inRange(int p, int f) const { return p >= 0 && f >= 0 && p <= n_ && f <= n_; }

    // Callers pass indices in 0..upper().
    double at(int p, int f) const
    {
        if (dense_)
            return cells_[index(p, f)];
        const auto it = sparse_.find(key(p, f));
        if (it != sparse_.end())
            return it->second;
        return (p == 0 || f == 0) ? 0.0 : fill_;
    }
    void set(int p, int f, double seconds)
    {
        if (dense_)
            cells_[index(p, f)] = seconds;
        else
            sparse_[key(p, f)] = seconds;
    }

private:
    std::size_t index(int p, int f) const { return static_cast<std::size_t>(p) * (n_ + 1) + f; }
    static std::int64_t key(int p, int f)
    {
        return (static_cast<std::int64_t>(p) << 32) | static_cast<std::uint32_t>(f);
    }

    int n_ = 0;
    double fill_ = 0.0;
    bool dense_ = true;
    std::vector<double> cells_;
    std::unordered_map<std::int64_t, double> sparse_;
};

struct SetupMatrixRecord
{
    QString TaskDescription;
    SetupTimeMatrix TimeMatrix;
};
