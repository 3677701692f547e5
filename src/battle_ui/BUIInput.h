#pragma once
// One entry of a frame's touch snapshot.
#include "engine/math/Vector2.h"

namespace VornQel {

class BUIInput {
public:
    enum class InputType { Began = 0, Moved = 1, Ended = 2 };

    int fingerId = 0;
    InputType inputType = InputType::Began;
    engine::Vector2 position;  // screen pixels
};

}  // namespace VornQel
