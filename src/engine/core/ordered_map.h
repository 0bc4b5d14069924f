/*
 * Keeps the entries in a linked list, in the order they came, and a sorted index from each key to
 * its list node. Lookups go through the index, while iteration walks the list alone. Both must
 * always hold the same keys, so whatever adds or removes an entry changes the two together.
 */
#pragma once

#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace Engine {

// A map that iterates in insertion order. Values keep their address, and inserting while iterating is safe.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
    // The entries are inserted anew, because a copied index would point into the other map's list.
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    OrderedMap(OrderedMap&&) = default;
    // The argument is already a copy or a moved map, and swapping lists keeps their iterators
    // valid, so each index still fits its list.
    OrderedMap& operator=(OrderedMap other) {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    // Adds a default value when the key is new.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : Append(key, Value{});
    }
    // Throws std::out_of_range for an unknown key, unlike Find, which gives null.
    const Value& at(const Key& key) const { return index.at(key)->second; }
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    Value* Find(const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    bool contains(const Key& key) const { return index.contains(key); }

    // False, and no change, when the key is taken.
    bool Insert(const Key& key, Value value) {
        if (contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    bool erase(const Key& key) {
        // The index node is taken out first and still holds the list position. The key is not read
        // after that, so it may be a reference into the entry being erased.
        const auto handle = index.extract(key);
        if (handle) entries.erase(handle.mapped());
        return !handle.empty();
    }
    void clear() { *this = {}; }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    // The key must be new. The list node is made first, and for a taken key the index would keep
    // its old position and leave the new node unindexed.
    Value& Append(const Key& key, Value value) {
        return index.emplace(key, entries.emplace(entries.end(), key, std::move(value))).first->second->second;
    }
    void InsertAll(const auto& source) {
        // Of duplicate keys the first one wins.
        for (const auto& [key, value] : source) Insert(key, value);
    }

    std::list<value_type> entries;
    std::map<Key, typename std::list<value_type>::iterator> index;
};

}  // namespace Engine
