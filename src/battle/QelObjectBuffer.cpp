#include "battle/QelObjectBuffer.h"

#include <algorithm>

#include "battle/QelObject.h"

namespace VornQel {
namespace {

bool IsFree(const engine::SceneObject* obj) { return !obj || !obj->ActiveInHierarchy(); }

// The circular search shared by both pools: after the last slot up to the end, then from the start up
// to the last slot itself. An empty slot is never handed out.
template <class Slots, class Free>
int Search(const Slots& slots, int size, int last, Free isFree) {
    for (int i = last + 1; i < size; ++i)
        if (isFree(slots[static_cast<std::size_t>(i)])) return i;
    for (int i = 0; i <= last && i < size; ++i)
        if (isFree(slots[static_cast<std::size_t>(i)])) return i;
    return -1;
}

}  // namespace

QelObjectBuffer::QelObjectBuffer(int count)
    : m_buff(static_cast<std::size_t>(std::max(count, 0)), nullptr), m_iSize(std::max(count, 0)) {}

void QelObjectBuffer::AddObj(QelObject* obj) {
    // Filling past the end would write outside the pool.
    if (m_iIndex >= m_iSize) return;
    m_buff[static_cast<std::size_t>(m_iIndex)] = obj;
    m_iIndex += 1;
}

QelObject* QelObjectBuffer::GetObject() {
    int i = Search(m_buff, m_iSize, m_iSearchIndex,
                   [](const QelObject* o) { return o && IsFree(o->GetSceneObject()); });
    if (i < 0) return nullptr;
    m_iSearchIndex = i;
    return m_buff[static_cast<std::size_t>(i)];
}

void QelObjectBuffer::AddBuffer(const QelObjectBuffer& other, int maxSize) {
    // Already at the cap.
    if (maxSize != -1 && m_iSize >= maxSize) return;
    // The new length.
    int length = m_iSize + other.m_iSize;
    if (maxSize != -1) length = std::min(length, maxSize);
    // Own objects first, then the other pool's first ones.
    const int taken = length - m_iSize;
    for (int i = 0; i < taken; ++i) m_buff.push_back(other.m_buff[static_cast<std::size_t>(i)]);
    m_iSize = length;
}

void QelObjectBuffer::Dispose() {
    for (QelObject*& obj : m_buff) {
        if (obj) obj->Destroy(true);
        obj = nullptr;
    }
    m_buff.clear();
    m_iSize = 0;
    m_iIndex = 0;
    m_iSearchIndex = 0;
}

SceneObjectBuffer::SceneObjectBuffer(int count)
    : m_buff(static_cast<std::size_t>(std::max(count, 0))), m_iSize(std::max(count, 0)) {}

void SceneObjectBuffer::AddObj(engine::SceneObject* obj) {
    if (m_iIndex >= m_iSize) return;
    m_buff[static_cast<std::size_t>(m_iIndex)] = obj;
    m_iIndex += 1;
}

engine::SceneObject* SceneObjectBuffer::GetObject() {
    // A slot never filled holds no object to hand out; a filled one whose object was destroyed is free
    // but has nothing to give either, so both are skipped.
    int i = Search(m_buff, m_iSize, m_iSearchIndex,
                   [](const engine::Ref<engine::SceneObject>& o) { return o && IsFree(o.Get()); });
    if (i < 0) return nullptr;
    m_iSearchIndex = i;
    return m_buff[static_cast<std::size_t>(i)].Get();
}

void SceneObjectBuffer::Dispose() {
    for (auto& obj : m_buff) {
        if (obj) engine::Destroy(obj.Get());
        obj.Reset();
    }
    m_buff.clear();
    m_iSize = 0;
    m_iIndex = 0;
    m_iSearchIndex = 0;
}

}  // namespace VornQel
