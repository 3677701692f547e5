#pragma once
// A map that walks its entries in insertion order; re-assigning a key keeps its place.
// The entries sit in one vector; an open-addressed table of their places finds a key, so an insertion
// allocates nothing but the vector's and the table's growth.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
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
        const std::size_t i = Probe(key);
        if (m_slots[i] != 0) {
            m_items[m_slots[i] - 1].second = std::move(value);
            return false;
        }
        Append(i, key, std::move(value));
        return true;
    }
    // Inserts only when absent; false when the key exists already.
    bool Add(const K& key, V value) {
        const std::size_t i = Probe(key);
        if (m_slots[i] != 0) return false;
        Append(i, key, std::move(value));
        return true;
    }
    V& operator[](const K& key) {
        const std::size_t i = Probe(key);
        if (m_slots[i] != 0) return m_items[m_slots[i] - 1].second;
        Append(i, key, V{});
        return m_items.back().second;
    }
    bool Contains(const K& key) const { return Place(key) != kNone; }
    V* Find(const K& key) {
        const std::size_t place = Place(key);
        return place == kNone ? nullptr : &m_items[place].second;
    }
    const V* Find(const K& key) const {
        const std::size_t place = Place(key);
        return place == kNone ? nullptr : &m_items[place].second;
    }
    const V& At(const K& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap::At");
        return *v;
    }
    bool Remove(const K& key) {
        const std::size_t place = Place(key);
        if (place == kNone) return false;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(place));
        Reindex(m_slots.size());
        return true;
    }
    // Room for `count` entries in all, so that adding up to them allocates nothing more.
    void Reserve(std::size_t count) {
        m_items.reserve(count);
        std::size_t slots = m_slots.empty() ? 16 : m_slots.size();
        while (count * 2 > slots) slots *= 2;
        if (slots != m_slots.size()) Reindex(slots);
    }
    void Clear() {
        m_items.clear();
        m_slots.clear();
    }
    std::size_t Size() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // A slot holds an entry's place plus one, 0 when free. The hash is mixed, as std::hash of a whole
    // number is the number itself and the table takes its low bits.
    std::size_t Start(const K& key) const {
        const auto h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (m_slots.size() - 1);
    }
    std::size_t Place(const K& key) const {
        if (m_slots.empty()) return kNone;
        for (std::size_t i = Start(key);; i = (i + 1) & (m_slots.size() - 1)) {
            const std::uint32_t slot = m_slots[i];
            if (slot == 0) return kNone;
            if (m_items[slot - 1].first == key) return slot - 1;
        }
    }
    // The slot that holds the key, else the free slot where it would go; one search serves both the
    // lookup and the insertion.
    std::size_t Probe(const K& key) {
        if (m_slots.empty()) m_slots.assign(16, 0);
        for (std::size_t i = Start(key);; i = (i + 1) & (m_slots.size() - 1)) {
            const std::uint32_t slot = m_slots[i];
            if (slot == 0 || m_items[slot - 1].first == key) return i;
        }
    }
    // Appends a new key, whose free slot Probe found.
    void Append(std::size_t free, const K& key, V value) {
        m_items.emplace_back(key, std::move(value));
        // At most half full, so that a search ends soon at a free slot.
        if (m_items.size() * 2 > m_slots.size())
            Reindex(m_slots.size() * 2);
        else
            m_slots[free] = static_cast<std::uint32_t>(m_items.size());
    }
    void Enter(std::size_t place) {
        std::size_t i = Start(m_items[place].first);
        while (m_slots[i] != 0) i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = static_cast<std::uint32_t>(place + 1);
    }
    void Reindex(std::size_t slots) {
        m_slots.assign(slots, 0);
        if (m_items.empty()) return;
        for (std::size_t place = 0; place < m_items.size(); ++place) Enter(place);
    }

    std::vector<value_type> m_items;
    std::vector<std::uint32_t> m_slots;  // empty, or a power of two in size
};

}  // namespace engine
