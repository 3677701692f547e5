#pragma once
// A scene component of the buff family kept for the scenes that carry it; it does nothing. It lives
// outside the gameplay namespace, apart from the characters' buff manager.
#include "engine/core/Component.h"

class BuffManager : public engine::Component {
    ENGINE_COMPONENT(BuffManager)
};
