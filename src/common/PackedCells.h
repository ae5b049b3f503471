#pragma once
// The cells of a grid table packed into eight bytes each. A double is kept as its own
// bits; every other value is a tag in the negative-NaN patterns with a 48-bit payload:
// Null, a truth value, a 32-bit or (small enough) 64-bit whole number, a single, a
// typed Null, or an index into one of two per-table pools: texts, and any other value
// (large 64-bit numbers, dates, NaNs that look like tags ...). Every value read back has
// the type and value it was written with. A text given to many cells (the same shared
// copy), or a date-time copied into many cells, takes one pool entry while it keeps being
// written. Pool entries are counted and reused when their last cell lets go of them.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <span>
#include <vector>

using PackedCell = std::uint64_t;

class PackedCells
{
public:
    static constexpr PackedCell Null = PackedCell(0xFFF1) << 48;

    // The cell for a value; the pools hold what does not fit in the cell itself.
    PackedCell pack(const QVariant& v);
    PackedCell pack(QVariant&& v);
    QVariant unpack(PackedCell c) const;
    // leadingNumber and cellText of the cell's value, without building a variant.
    double number(PackedCell c) const;
    QString text(PackedCell c) const;

    // Room for this many more distinct texts, so that a table filled with them does not
    // move its texts each time the pool grows.
    void reserveTexts(std::size_t count);

    // A cell that was overwritten or removed lets go of its pool entry.
    void release(PackedCell c);
    // Every cell is gone: the pools start empty. They keep their room when it is no
    // more than this many cells could fill, for a table that is filled again.
    void clear(std::size_t cellCount = 0);
    // True when the pools hold more free entries than live ones (and enough to matter
    // against the cellCount cells that point into them).
    bool wantsCompaction(std::size_t cellCount) const;
    // Drops the free entries and renumbers the cells (every live cell of the table).
    void compact(std::span<PackedCell> cells);
    // Pool entries held, live and free.
    std::size_t entries() const { return texts_.values.size() + others_.values.size(); }

private:
    template <typename T> struct Pool
    {
        std::vector<T> values;
        std::vector<std::uint32_t> refs;
        std::vector<std::uint32_t> free;
        std::uint32_t add(T&& v);
        bool release(std::uint32_t i); // true when the entry died
        std::size_t live() const { return values.size() - free.size(); }
        void clear(std::size_t keepRoom);
        // Old index -> new index of the live entries, the dead ones dropped.
        std::vector<std::uint32_t> compact();
    };
    PackedCell packText(QString&& text);
    PackedCell packSmall(const QVariant& v, int type, bool& fits) const;
    // A value that does not fit in a cell: a text, a date-time or another value of the pools.
    PackedCell packPooled(QVariant&& v, int type);
    struct RecentText
    {
        const QChar* data = nullptr;
        std::uint32_t entry = 0;
    };
    RecentText& recentSlot(const QString& text);
    // A date-time's own bits: copies of one date-time have the same bits, and equal bits
    // are the same date-time (the same value, or the same shared data).
    static std::uint64_t dateTimeBits(const QVariant& v);
    struct RecentDateTime
    {
        std::uint64_t bits = 0;
        std::uint32_t entry = 0;
        bool used = false;
    };
    PackedCell packDateTime(QVariant&& v);

    Pool<QString> texts_;
    // The entries of texts that other holders share, by where their characters live, so
    // that a shared copy written again finds its entry: one slot per place, the latest
    // text wins. An entry holds its characters alive, so a slot whose entry is live and
    // still has the same characters is that text.
    std::vector<RecentText> recentTexts_;
    Pool<QVariant> others_;
    // The entries of date-times by their bits, one slot per hash of them, the latest wins:
    // a shop's few release and due dates, or one start date, copied into a cell per row.
    std::vector<RecentDateTime> recentDateTimes_;
};
