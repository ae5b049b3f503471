/*
 * Packs grid-table values into 64-bit cells: a double whose top 16 bits lie below the first tag is
 * kept as itself, small values become a tag plus a 48-bit payload, and texts and any other value
 * go into two reference-counted pools that the cell indexes. pack tries packSmall first and only
 * calls packPooled when the value does not fit; unpack, number and text read a cell back. Two slot
 * tables remember recently pooled shared texts and date-times, so repeated copies reuse one entry.
 * The owner releases each overwritten cell, and after clear or compact both slot tables are
 * emptied.
 */
#include "common/PackedCells.h"
#include "common/Values.h"

#include <QDateTime>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {
// The tags live in the top 16 bits, all of them patterns of a negative NaN whose high
// mantissa bits are not all zero; a double with such bits goes to the pool instead.
enum Tag : std::uint16_t {
    NullTag = 0xFFF1,
    BoolTag = 0xFFF2,
    IntTag = 0xFFF3,
    LongTag = 0xFFF4,
    FloatTag = 0xFFF5,
    TextTag = 0xFFF6,
    EmptyTextTag = 0xFFF7, // payload 0: a null text, 1: an empty one
    TypedNullTag = 0xFFF9, // payload: the type's id
    OtherTag = 0xFFFA,
};
constexpr int PayloadBits = 48;
constexpr PackedCell PayloadMask = (PackedCell(1) << PayloadBits) - 1;
// A 64-bit number fits when -2^47 <= n < 2^47, the range of a sign-extended 48-bit payload.
constexpr std::int64_t LongLimit = std::int64_t(1) << (PayloadBits - 1);

constexpr PackedCell tagged(Tag tag, PackedCell payload)
{
    // The payload is masked so a wider value cannot spill into the tag; an int's payload is its 32
    // bits zero-extended, so -5 is stored as 0xFFFFFFFB.
    return (PackedCell(tag) << PayloadBits) | (payload & PayloadMask);
}
constexpr std::uint16_t tagOf(PackedCell c)
{
    return std::uint16_t(c >> PayloadBits);
}
constexpr bool isDouble(PackedCell c)
{
    // Any pattern whose top 16 bits are below 0xFFF1 is a plain double, including -infinity (top
    // bits 0xFFF0); a negative NaN at or above it cannot be told from a tag, so it is pooled.
    return tagOf(c) < NullTag;
}
constexpr std::uint32_t indexOf(PackedCell c)
{
    return std::uint32_t(c & PayloadMask);
}
constexpr std::int64_t longOf(PackedCell c)
{
    // Shifts the payload to the top and back with an arithmetic shift to restore its sign: payload
    // 0xFFFFFFFFFFFF gives -1.
    return std::int64_t(c << (64 - PayloadBits)) >> (64 - PayloadBits);
}

template <typename T> const T& held(const QVariant& v)
{
    // Reads the stored value in place; every caller uses it only after typeId has matched T.
    return *static_cast<const T*>(v.constData());
}
} // namespace

template <typename T> std::uint32_t PackedCells::Pool<T>::add(T&& v)
{
    // The last freed index is reused first, so the pool only grows when no entry is free.
    if (!free.empty()) {
        const std::uint32_t i = free.back();
        free.pop_back();
        values[i] = std::move(v);
        refs[i] = 1;
        return i;
    }
    values.push_back(std::move(v));
    refs.push_back(1);
    return std::uint32_t(values.size() - 1);
}

template <typename T> bool PackedCells::Pool<T>::release(std::uint32_t i)
{
    // Entry i must have a count above zero. At zero its value is reset to T() so the pool lets go
    // of the text or variant, and i becomes reusable.
    if (--refs[i] != 0)
        return false;
    values[i] = T();
    free.push_back(i);
    return true;
}

template <typename T> void PackedCells::Pool<T>::clear(std::size_t keepRoom)
{
    // Above keepRoom the memory is handed back by swapping in empty vectors; otherwise clear keeps
    // the capacity for refilling. Every index given out before is void afterwards.
    if (values.capacity() > keepRoom) {
        std::vector<T>().swap(values);
        std::vector<std::uint32_t>().swap(refs);
    } else {
        values.clear();
        refs.clear();
    }
    std::vector<std::uint32_t>().swap(free);
}

template <typename T> std::vector<std::uint32_t> PackedCells::Pool<T>::compact()
{
    std::vector<std::uint32_t> to(values.size(), 0);
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (refs[i] == 0)
            continue;
        // Live entries slide down in order, and since n never exceeds i, no live value is
        // overwritten before it moves. For example, refs {1,0,2} give to {0,0,1}; dead entries map
        // to 0, which no live cell asks for.
        to[i] = n;
        if (n != i) {
            values[n] = std::move(values[i]);
            refs[n] = refs[i];
        }
        ++n;
    }
    values.resize(n);
    values.shrink_to_fit();
    refs.resize(n);
    refs.shrink_to_fit();
    std::vector<std::uint32_t>().swap(free);
    return to;
}

PackedCell PackedCells::packSmall(const QVariant& v, int type, bool& fits) const
{
    fits = true;
    if (type == QMetaType::UnknownType)
        return Null;
    if (v.isNull()) // a typed Null, as a database driver gives for an empty field
        return tagged(TypedNullTag, PackedCell(std::uint32_t(type)));
    switch (type) {
    case QMetaType::Double: {
        const PackedCell bits = std::bit_cast<PackedCell>(held<double>(v));
        // A double whose bits collide with a tag falls through to the pool.
        if (isDouble(bits))
            return bits;
        break;
    }
    case QMetaType::Int:
        return tagged(IntTag, std::uint32_t(held<int>(v)));
    case QMetaType::LongLong: {
        const qlonglong n = held<qlonglong>(v);
        // For example, 2^47 fails the upper bound and is pooled, while -2^47 fits.
        if (n >= -LongLimit && n < LongLimit)
            return tagged(LongTag, PackedCell(n));
        break;
    }
    case QMetaType::Bool:
        return tagged(BoolTag, held<bool>(v) ? 1 : 0);
    case QMetaType::Float:
        return tagged(FloatTag, std::bit_cast<std::uint32_t>(held<float>(v)));
    case QMetaType::QString: {
        const QString& s = held<QString>(v);
        // Only null and empty texts fit, with payload 0 for null and 1 for empty; every other text
        // is pooled.
        if (s.isEmpty())
            return tagged(EmptyTextTag, s.isNull() ? 0 : 1);
        break;
    }
    default:
        break;
    }
    fits = false;
    return Null;
}

PackedCell PackedCells::pack(const QVariant& v)
{
    // The type is asked for once: a large table passes every cell through here.
    const int type = v.typeId();
    bool fits = false;
    const PackedCell c = packSmall(v, type, fits);
    // The variant is copied only on the pooled path; small values are packed straight from the
    // reference.
    return fits ? c : packPooled(QVariant(v), type);
}

PackedCell PackedCells::pack(QVariant&& v)
{
    const int type = v.typeId();
    bool fits = false;
    const PackedCell c = packSmall(v, type, fits);
    return fits ? c : packPooled(std::move(v), type);
}

PackedCell PackedCells::packPooled(QVariant&& v, int type)
{
    // The string is moved out of the variant's storage. It keeps its character data, and with it
    // the address the recent-text lookup uses.
    if (type == QMetaType::QString)
        return packText(std::move(*static_cast<QString*>(v.data())));
    if (type == QMetaType::QDateTime)
        return packDateTime(std::move(v));
    return tagged(OtherTag, others_.add(std::move(v)));
}

PackedCells::RecentText& PackedCells::recentSlot(const QString& text)
{
    // Made when the first shared text comes, and widened as the texts grow, up to a
    // size that stays in the cache.
    constexpr std::size_t FewestWidth = 256, MostWidth = 8192;
    const std::size_t width = recentTexts_.size();
    // For example, at width 256 the table grows to 1024 once the text pool exceeds 512 entries,
    // then to 4096, then it is capped at 8192. Each regrowth empties every slot.
    if (width == 0 || (width < MostWidth && texts_.values.size() > 2 * width))
        recentTexts_.assign(width == 0 ? FewestWidth : std::min(4 * width, MostWidth), RecentText());
    // The width is a power of two, so its trailing-zero count is its log2: 256 gives 8 bits.
    const int bits = std::countr_zero(recentTexts_.size());
    const auto place = std::uint64_t(reinterpret_cast<std::uintptr_t>(text.constData()));
    // Multiplies the characters' address and keeps the top bits as the slot index.
    return recentTexts_[(place * 0x9E3779B97F4A7C15ULL) >> (64 - bits)];
}

PackedCell PackedCells::packText(QString&& text)
{
    // A text nobody else holds cannot be in the pool yet, nor be offered again: it needs
    // no look-up. A shared one (or one in static storage) is found by its characters.
    if (text.isDetached())
        return tagged(TextTag, texts_.add(std::move(text)));
    // recentSlot may rebuild the slot table, so it runs before the slot is used. texts_.add below
    // leaves that table alone, so the reference stays valid.
    RecentText& slot = recentSlot(text);
    if (slot.data == text.constData()) {
        const std::uint32_t i = slot.entry;
        // The slot is only a hint, because its entry may since have been freed or reused for
        // another text. It is shared only when the entry is still live and holds the same
        // characters and length.
        if (i < texts_.values.size() && texts_.refs[i] != 0 &&
            texts_.values[i].constData() == text.constData() && texts_.values[i].size() == text.size()) {
            // The incoming copy is dropped on return; the pool's entry already shares its
            // characters.
            ++texts_.refs[i];
            return tagged(TextTag, i);
        }
    }
    const std::uint32_t i = texts_.add(std::move(text));
    // The slot now names this entry and replaces whatever text hashed there before.
    slot = RecentText{texts_.values[i].constData(), i};
    return tagged(TextTag, i);
}

std::uint64_t PackedCells::dateTimeBits(const QVariant& v)
{
    // The copy below reads the whole object as one word, which holds only while a QDateTime is
    // eight bytes.
    static_assert(sizeof(QDateTime) == sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, v.constData(), sizeof bits);
    return bits;
}

PackedCell PackedCells::packDateTime(QVariant&& v)
{
    // A date-time holds either its value in its own bits or a pointer to shared data that
    // no copy changes in place; a live entry with the same bits is therefore this value,
    // and the entry keeps that shared data alive while it is compared.
    constexpr int WidthBits = 10;
    if (recentDateTimes_.empty())
        recentDateTimes_.assign(std::size_t(1) << WidthBits, RecentDateTime());
    const std::uint64_t bits = dateTimeBits(v);
    RecentDateTime& slot = recentDateTimes_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - WidthBits)];
    if (slot.used && slot.bits == bits) {
        const std::uint32_t i = slot.entry;
        // As with texts, the entry must still be live and still hold a date-time with the same
        // bits, since freed entries are reused for any value.
        if (i < others_.values.size() && others_.refs[i] != 0 &&
            others_.values[i].typeId() == QMetaType::QDateTime && dateTimeBits(others_.values[i]) == bits) {
            ++others_.refs[i];
            return tagged(OtherTag, i);
        }
    }
    const std::uint32_t i = others_.add(std::move(v));
    slot = RecentDateTime{bits, i, true};
    return tagged(OtherTag, i);
}

QVariant PackedCells::unpack(PackedCell c) const
{
    if (isDouble(c))
        return QVariant(std::bit_cast<double>(c));
    switch (tagOf(c)) {
    case NullTag:
        return QVariant();
    case BoolTag:
        return QVariant(c & 1 ? true : false);
    case IntTag:
        return QVariant(int(std::uint32_t(c)));
    case LongTag:
        return QVariant(qlonglong(longOf(c)));
    case FloatTag:
        return QVariant(std::bit_cast<float>(std::uint32_t(c)));
    case TextTag:
        return QVariant(texts_.values[indexOf(c)]);
    case EmptyTextTag:
        // Payload 1 gives an empty non-null text and 0 the null text, matching packSmall.
        return QVariant(indexOf(c) ? QStringLiteral("") : QString());
    case TypedNullTag:
        return QVariant(QMetaType(int(indexOf(c))));
    case OtherTag:
        return others_.values[indexOf(c)];
    default:
        return QVariant();
    }
}

double PackedCells::number(PackedCell c) const
{
    if (isDouble(c))
        return std::bit_cast<double>(c);
    switch (tagOf(c)) {
    // Null cells and null or empty texts count as 0.
    case NullTag:
    case TypedNullTag:
    case EmptyTextTag:
        return 0.0;
    case IntTag:
        return double(int(std::uint32_t(c)));
    case LongTag:
        return double(longOf(c));
    case TextTag:
        return leadingNumber(texts_.values[indexOf(c)]);
    case OtherTag:
        return leadingNumber(others_.values[indexOf(c)]);
    // Bool and Float cells are unpacked and read through leadingNumber.
    default:
        return leadingNumber(unpack(c));
    }
}

QString PackedCells::text(PackedCell c) const
{
    // A double's top bits lie below every tag, so it reaches the default branch and is read
    // through a variant.
    switch (tagOf(c)) {
    case NullTag:
    case TypedNullTag:
        return QString();
    case TextTag:
        return texts_.values[indexOf(c)];
    case EmptyTextTag:
        return indexOf(c) ? QStringLiteral("") : QString();
    case OtherTag:
        return cellText(others_.values[indexOf(c)]);
    default:
        return cellText(unpack(c));
    }
}

void PackedCells::reserveTexts(std::size_t count)
{
    // values.size() counts freed entries too, so the reservation goes beyond every entry already
    // held.
    const std::size_t wanted = texts_.values.size() + count;
    texts_.values.reserve(wanted);
    texts_.refs.reserve(wanted);
}

void PackedCells::release(PackedCell c)
{
    // Only text and other cells hold a pool reference; each pooled cell must be released once when
    // it is dropped.
    switch (tagOf(c)) {
    case TextTag:
        texts_.release(indexOf(c));
        break;
    case OtherTag:
        others_.release(indexOf(c));
        break;
    default:
        break;
    }
}

void PackedCells::clear(std::size_t cellCount)
{
    // Both pools restart from index 0, so every pooled cell must already be gone. The slot tables
    // are emptied so that no hint points into the new entries.
    texts_.clear(cellCount);
    others_.clear(cellCount);
    std::fill(recentTexts_.begin(), recentTexts_.end(), RecentText());
    std::fill(recentDateTimes_.begin(), recentDateTimes_.end(), RecentDateTime());
}

bool PackedCells::wantsCompaction(std::size_t cellCount) const
{
    // For example, 100000 cells give least = 6250. A pool with 7000 free and 5000 live entries
    // asks for compaction; one with fewer than 1024 free entries never does.
    const std::size_t least = std::max<std::size_t>(1024, cellCount / 16);
    auto wasteful = [&](std::size_t free, std::size_t live) { return free >= least && free > live; };
    return wasteful(texts_.free.size(), texts_.live()) || wasteful(others_.free.size(), others_.live());
}

void PackedCells::compact(std::span<PackedCell> cells)
{
    const std::vector<std::uint32_t> textTo = texts_.compact();
    const std::vector<std::uint32_t> otherTo = others_.compact();
    // cells must hold every live pooled cell; one left out keeps its old index, which may now name
    // another entry.
    for (PackedCell& c : cells) {
        if (tagOf(c) == TextTag)
            c = tagged(TextTag, textTo[indexOf(c)]);
        else if (tagOf(c) == OtherTag)
            c = tagged(OtherTag, otherTo[indexOf(c)]);
    }
    // The slots hold old indices, so they are emptied.
    std::fill(recentTexts_.begin(), recentTexts_.end(), RecentText());
    std::fill(recentDateTimes_.begin(), recentDateTimes_.end(), RecentDateTime());
}
