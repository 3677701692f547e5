#pragma once
// An ordered list of handlers. Handlers may be added or removed while the event is being invoked;
// a handler bound to an owner is skipped and dropped once the owner is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Add(Handler handler) { return AddEntry(std::move(handler), nullptr, false); }
    Id Add(const Object* owner, Handler handler) {
        return AddEntry(std::move(handler), owner ? owner->Handle() : nullptr, owner != nullptr);
    }
    void Remove(Id id) {
        for (auto& e : m_entries)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : m_entries) e.removed = true;
        Compact();
    }
    bool Empty() const {
        for (auto& e : m_entries)
            if (!e.removed && !OwnerGone(e)) return false;
        return true;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : m_entries)
            if (!e.removed && !OwnerGone(e)) ++n;
        return n;
    }

    void Invoke(Args... args) {
        ++m_depth;
        // Handlers added during this call wait for the next one.
        std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_entries[i].removed) continue;
            if (OwnerGone(m_entries[i])) {
                m_entries[i].removed = true;
                continue;
            }
            Handler h = m_entries[i].handler;  // the handler may remove itself
            h(args...);
        }
        --m_depth;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Id id;
        Handler handler;
        std::shared_ptr<ObjectHandle> owner;
        bool bound;
        bool removed = false;
    };

    static bool OwnerGone(const Entry& e) { return e.bound && (!e.owner || !e.owner->target); }

    Id AddEntry(Handler h, std::shared_ptr<ObjectHandle> owner, bool bound) {
        Id id = m_nextId++;
        m_entries.push_back(Entry{id, std::move(h), std::move(owner), bound});
        return id;
    }
    void Compact() {
        if (m_depth > 0) return;
        std::erase_if(m_entries, [](const Entry& e) { return e.removed || OwnerGone(e); });
    }

    std::vector<Entry> m_entries;
    Id m_nextId = 1;
    int m_depth = 0;
};

}  // namespace engine
