#pragma once
// An ordered map kept as one sorted vector: the interface of std::map that the program uses
// (ordered iteration, find, count, operator[], at, emplace, insert_or_assign, erase, ...) over
// contiguous storage. A contestant's score entries are read, walked and written class by class,
// and a vector makes each of those one pass over adjacent memory instead of a walk of tree nodes.
//
// Unlike std::map, inserting or erasing moves the elements after the place: iterators and
// references into the map are valid only until the next insertion or erasure.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace scoralis {

template <class Key, class Value, class Compare = std::less<Key>>
class FlatMap {
  public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using key_compare = Compare;
    using storage_type = std::vector<value_type>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using iterator = typename storage_type::iterator;
    using const_iterator = typename storage_type::const_iterator;
    using reverse_iterator = typename storage_type::reverse_iterator;
    using const_reverse_iterator = typename storage_type::const_reverse_iterator;

    FlatMap() = default;
    // As std::map: the first of equal keys stays.
    FlatMap(std::initializer_list<value_type> items) {
        for (const value_type& item : items)
            insert(item);
    }

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }
    const_iterator cbegin() const noexcept { return items_.cbegin(); }
    const_iterator cend() const noexcept { return items_.cend(); }
    reverse_iterator rbegin() noexcept { return items_.rbegin(); }
    reverse_iterator rend() noexcept { return items_.rend(); }
    const_reverse_iterator rbegin() const noexcept { return items_.rbegin(); }
    const_reverse_iterator rend() const noexcept { return items_.rend(); }

    bool empty() const noexcept { return items_.empty(); }
    size_type size() const noexcept { return items_.size(); }
    void clear() noexcept { items_.clear(); }
    // Room for n entries, so that entries added in key order move nothing.
    void reserve(size_type n) { items_.reserve(n); }

    iterator lower_bound(const Key& key) {
        return std::lower_bound(items_.begin(), items_.end(), key, KeyLess{});
    }
    const_iterator lower_bound(const Key& key) const {
        return std::lower_bound(items_.begin(), items_.end(), key, KeyLess{});
    }
    iterator upper_bound(const Key& key) {
        return std::upper_bound(items_.begin(), items_.end(), key, KeyLess{});
    }
    const_iterator upper_bound(const Key& key) const {
        return std::upper_bound(items_.begin(), items_.end(), key, KeyLess{});
    }
    iterator find(const Key& key) {
        const iterator it = lower_bound(key);
        return it != end() && !Compare{}(key, it->first) ? it : end();
    }
    const_iterator find(const Key& key) const {
        const const_iterator it = lower_bound(key);
        return it != end() && !Compare{}(key, it->first) ? it : end();
    }
    size_type count(const Key& key) const { return find(key) != end() ? 1 : 0; }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& at(const Key& key) {
        const iterator it = find(key);
        if (it == end())
            throw std::out_of_range("FlatMap::at");
        return it->second;
    }
    const Value& at(const Key& key) const {
        const const_iterator it = find(key);
        if (it == end())
            throw std::out_of_range("FlatMap::at");
        return it->second;
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        const iterator it = lower_bound(key);
        if (it != end() && !Compare{}(key, it->first))
            return {it, false};
        return {placeAt(it, key, std::forward<Args>(args)...), true};
    }
    template <class... Args>
    iterator try_emplace(const_iterator hint, const Key& key, Args&&... args) {
        const const_iterator at = position(hint, key);
        if (at != end() && !Compare{}(key, at->first))
            return mutableAt(at);
        return placeAt(at, key, std::forward<Args>(args)...);
    }
    // The key and value are made first, as std::map does, then placed.
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        value_type item(std::forward<Args>(args)...);
        return try_emplace(item.first, std::move(item.second));
    }
    template <class... Args>
    iterator emplace_hint(const_iterator hint, Args&&... args) {
        value_type item(std::forward<Args>(args)...);
        return try_emplace(hint, item.first, std::move(item.second));
    }
    std::pair<iterator, bool> insert(const value_type& item) {
        return try_emplace(item.first, item.second);
    }
    std::pair<iterator, bool> insert(value_type&& item) {
        return try_emplace(item.first, std::move(item.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first)
            insert(*first);
    }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        auto [it, placed] = try_emplace(key, std::forward<V>(value));
        if (!placed)
            it->second = std::forward<V>(value);
        return {it, placed};
    }
    template <class V>
    iterator insert_or_assign(const_iterator hint, const Key& key, V&& value) {
        const const_iterator at = position(hint, key);
        if (at != end() && !Compare{}(key, at->first)) {
            const iterator it = mutableAt(at);
            it->second = std::forward<V>(value);
            return it;
        }
        return placeAt(at, key, std::forward<V>(value));
    }

    iterator erase(const_iterator it) { return items_.erase(it); }
    iterator erase(iterator it) { return items_.erase(it); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }
    size_type erase(const Key& key) {
        const iterator it = find(key);
        if (it == end())
            return 0;
        items_.erase(it);
        return 1;
    }
    void swap(FlatMap& other) noexcept { items_.swap(other.items_); }

    friend bool operator==(const FlatMap& a, const FlatMap& b) { return a.items_ == b.items_; }

  private:
    struct KeyLess {
        bool operator()(const value_type& item, const Key& key) const {
            return Compare{}(item.first, key);
        }
        bool operator()(const Key& key, const value_type& item) const {
            return Compare{}(key, item.first);
        }
    };

    // Where the key belongs: at the hint when the hint is right (entries added in key order
    // cost no search), by binary search otherwise.
    const_iterator position(const_iterator hint, const Key& key) const {
        const bool afterPrevious = hint == begin() || Compare{}(std::prev(hint)->first, key);
        const bool beforeHint = hint == end() || !Compare{}(hint->first, key);
        return afterPrevious && beforeHint ? hint : lower_bound(key);
    }
    iterator mutableAt(const_iterator it) { return items_.begin() + (it - items_.cbegin()); }
    template <class... Args>
    iterator placeAt(const_iterator at, const Key& key, Args&&... args) {
        return items_.emplace(at, std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
    }

    storage_type items_;
};

}  // namespace scoralis
