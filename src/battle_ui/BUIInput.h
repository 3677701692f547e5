#pragma once
// One entry of a frame's touch snapshot.
#include "engine/math/Vector2.h"

namespace VornQel {

enum class BUIInputType { Began = 0, Moved = 1, Ended = 2 };

class BUIInput {
public:
    using InputType = BUIInputType;

    int fingerId = 0;  // the device's finger id; the mouse form uses 0
    BUIInputType inputType = BUIInputType::Began;
    engine::Vector2 position;  // screen pixels, origin at the bottom-left corner
};

}  // namespace VornQel
