#pragma once
// A list of values that many records hold alike (the members of one resource group are
// the eligible resources of every operation asking for that group): the records share
// one copy and read it like a vector; a record that changes its list gets its own copy
// first, so the others keep theirs.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

template <typename T> class SharedList
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    // The one-element list {T{}}: element 0 holds a count of none.
    SharedList() : list_(none()) {}
    SharedList(std::initializer_list<T> values) : list_(std::make_shared<std::vector<T>>(values)) {}
    SharedList(std::vector<T> values) : list_(std::make_shared<std::vector<T>>(std::move(values))) {}

    const std::vector<T>& values() const { return *list_; }
    operator const std::vector<T>&() const { return *list_; }

    const T& operator[](size_type i) const { return (*list_)[i]; }
    size_type size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    const_iterator begin() const { return list_->begin(); }
    const_iterator end() const { return list_->end(); }

    // This record's own copy, for changing it.
    std::vector<T>& edit()
    {
        if (list_.use_count() > 1 || list_ == none())
            list_ = std::make_shared<std::vector<T>>(*list_);
        return *list_;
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

    bool sharesWith(const SharedList& other) const { return list_ == other.list_; }

    friend bool operator==(const SharedList& a, const SharedList& b) { return *a.list_ == *b.list_; }
    friend bool operator==(const SharedList& a, const std::vector<T>& b) { return *a.list_ == b; }

private:
    // Never changed: edit() copies it first.
    static const std::shared_ptr<std::vector<T>>& none()
    {
        static const std::shared_ptr<std::vector<T>> list =
            std::make_shared<std::vector<T>>(std::vector<T>{T{}});
        return list;
    }

    std::shared_ptr<std::vector<T>> list_;
};
