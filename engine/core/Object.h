#pragma once
// The base of everything a scene holds (objects and components), and Ref<T>, the weak handle that
// outlives a frame safely: it reads as empty once its target is destroyed.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

// One per live object; the object clears it when it is destroyed, so every Ref sees the death.
struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t InstanceId() const { return m_instanceId; }
    // False once destroyed (a pending deferred destroy still reads as alive).
    bool IsAlive() const { return m_handle->target != nullptr; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return m_handle; }

protected:
    // Called when the object is destroyed: Refs read empty from here on.
    void Invalidate() { m_handle->target = nullptr; }

private:
    std::int64_t m_instanceId;
    std::shared_ptr<ObjectHandle> m_handle;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            m_handle = static_cast<const Object*>(target)->Handle();
            m_ptr = target;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (m_handle && m_handle->target) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        m_handle.reset();
        m_ptr = nullptr;
    }

private:
    std::shared_ptr<ObjectHandle> m_handle;
    T* m_ptr = nullptr;
};

}  // namespace engine
