#pragma once
// Fixed pools that hand out inactive members in turn: QelObjectBuffer over battle objects,
// SceneObjectBuffer over plain scene objects. A member is free while its scene object is inactive or
// gone; the search starts after the slot handed out last, so a member just released is not reused at
// once. The pools hold plain pointers: the battle owns its objects until it is disposed.
#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelObject;

class QelObjectBuffer {
public:
    explicit QelObjectBuffer(int count);

    // Fills the next slot; the owner fills every slot before the first GetObject. A full pool ignores it.
    void AddObj(QelObject* obj);
    int Size() const { return m_iSize; }
    const std::vector<QelObject*>& GetBuffer() const { return m_buff; }
    // The next free object (still inactive: the caller activates and places it), or nullptr.
    QelObject* GetObject();
    // Grows by the other pool's first objects up to maxSize slots in all (-1: all of them); nothing when
    // already at maxSize. The other pool keeps its objects and shares them.
    void AddBuffer(const QelObjectBuffer& other, int maxSize);
    // Ends every member's scene side and empties the pool.
    void Dispose();

private:
    std::vector<QelObject*> m_buff;
    int m_iIndex = 0;        // next slot AddObj fills
    int m_iSearchIndex = 0;  // slot handed out last
    int m_iSize = 0;
};

class SceneObjectBuffer {
public:
    explicit SceneObjectBuffer(int count);

    void AddObj(engine::SceneObject* obj);  // ignored once full
    int Size() const { return m_iSize; }
    const std::vector<engine::Ref<engine::SceneObject>>& GetBuffer() const { return m_buff; }
    engine::SceneObject* GetObject();
    // Destroys every pooled scene object and empties the pool.
    void Dispose();

private:
    std::vector<engine::Ref<engine::SceneObject>> m_buff;
    int m_iIndex = 0;
    int m_iSearchIndex = 0;
    int m_iSize = 0;
};

// A queue pool: Obtain takes the oldest recycled member (nullptr when empty). A member returned while
// it is still queued is ignored with an error line, so two Obtains never hand out one object.
template <class T>
class Buffer {
public:
    T* Obtain() {
        if (m_queue.empty()) return nullptr;
        T* t = m_queue.front();
        m_queue.pop_front();
        return t;
    }
    void Recycle(T* t) {
        if (std::find(m_queue.begin(), m_queue.end(), t) != m_queue.end()) {
            engine::Log::Error("Buffer.Recycle: the object is already in the pool");
            return;
        }
        m_queue.push_back(t);
    }

private:
    std::deque<T*> m_queue;
};

}  // namespace VornQel
