#pragma once
// What property curves of animation clips write to: a component that holds materials (a renderer).
// Curves reach the materials of every such component on the object their binding names.
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class MaterialTarget {
public:
    virtual ~MaterialTarget() = default;
    // The materials the curves change in place; a holder that shares materials copies them first if
    // the change must stay its own.
    virtual std::vector<std::shared_ptr<Material>>& Materials() = 0;
};

}  // namespace engine
