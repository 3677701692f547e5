#pragma once
// A map that walks its entries in insertion order; re-assigning a key keeps its place.
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Inserts or replaces; returns true when the key was new.
    bool Set(const K& key, V value) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_items[it->second].second = std::move(value);
            return false;
        }
        m_index.emplace(key, m_items.size());
        m_items.emplace_back(key, std::move(value));
        return true;
    }
    // Inserts only when absent; false when the key exists already.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        Set(key, std::move(value));
        return true;
    }
    V& operator[](const K& key) {
        auto it = m_index.find(key);
        if (it != m_index.end()) return m_items[it->second].second;
        Set(key, V{});
        return m_items.back().second;
    }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }
    V* Find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_items[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_items[it->second].second;
    }
    const V& At(const K& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap::At");
        return *v;
    }
    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        std::size_t pos = it->second;
        m_index.erase(it);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [k, i] : m_index)
            if (i > pos) --i;
        return true;
    }
    void Clear() {
        m_items.clear();
        m_index.clear();
    }
    std::size_t Size() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    std::vector<value_type> m_items;
    std::unordered_map<K, std::size_t, Hash> m_index;
};

}  // namespace engine
