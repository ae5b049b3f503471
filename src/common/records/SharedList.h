#pragma once
// A list of values that many records hold alike (the members of one resource group are
// the eligible resources of every operation asking for that group): the records share
// one copy and read it like a vector; a record that changes its list gets its own copy
// first, so the others keep theirs. A record holds one pointer: a million operations
// carry several of these lists each.
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

template <typename T> class SharedList
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    // The one-element list {T{}}: element 0 holds a count of none.
    SharedList() : block_(none()) { ++block_->refs; }
    SharedList(std::initializer_list<T> values) : block_(new Block{1, std::vector<T>(values)}) {}
    SharedList(std::vector<T> values) : block_(new Block{1, std::move(values)}) {}
    SharedList(const SharedList& other) : block_(other.block_) { ++block_->refs; }
    SharedList(SharedList&& other) noexcept : block_(other.block_) { ++block_->refs; }
    SharedList& operator=(const SharedList& other)
    {
        Block* kept = other.block_;
        ++kept->refs;
        release();
        block_ = kept;
        return *this;
    }
    SharedList& operator=(SharedList&& other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedList() { release(); }

    const std::vector<T>& values() const { return block_->values; }
    operator const std::vector<T>&() const { return block_->values; }

    const T& operator[](size_type i) const { return block_->values[i]; }
    size_type size() const { return block_->values.size(); }
    bool empty() const { return block_->values.empty(); }
    const_iterator begin() const { return block_->values.begin(); }
    const_iterator end() const { return block_->values.end(); }

    // This record's own copy, for changing it.
    std::vector<T>& edit()
    {
        if (block_->refs > 1 || block_ == none()) {
            Block* own = new Block{1, block_->values};
            release();
            block_ = own;
        }
        return block_->values;
    }
    void assign(size_type count, const T& value) { *this = SharedList(std::vector<T>(count, value)); }
    void assign(std::initializer_list<T> values) { *this = SharedList(values); }
    template <typename It> void insert(const_iterator at, It first, It last)
    {
        const auto offset = at - begin();
        std::vector<T>& own = edit();
        own.insert(own.begin() + offset, first, last);
    }
    void push_back(const T& value) { edit().push_back(value); }
    void pop_back() { edit().pop_back(); }

    bool sharesWith(const SharedList& other) const { return block_ == other.block_; }

    friend bool operator==(const SharedList& a, const SharedList& b) { return a.values() == b.values(); }
    friend bool operator==(const SharedList& a, const std::vector<T>& b) { return a.values() == b; }

private:
    // The records run on one thread: a plain count serves.
    struct Block
    {
        long refs = 1;
        std::vector<T> values;
    };

    void release()
    {
        if (--block_->refs == 0)
            delete block_;
    }

    // Never changed and never freed: edit() copies it first, and its count starts at one
    // for the list's own hold.
    static Block* none()
    {
        static Block* const list = new Block{1, std::vector<T>{T{}}};
        return list;
    }

    Block* block_;
};
