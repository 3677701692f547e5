/*
 * Numbers objects from 1 upwards and ties each one's handle to its lifetime.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::int64_t s_nextInstanceId = 1;
}

Object::Object() : m_instanceId(s_nextInstanceId++), m_handle(std::make_shared<ObjectHandle>()) {
    m_handle->target = this;
}

Object::~Object() { Invalidate(); }

}  // namespace engine
