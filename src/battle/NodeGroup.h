#pragma once
// One room of a level with its spawn nodes. So far it answers a random spawn-node position; opening,
// closing and spawning come with the level's spawning.
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class NodeGroup : public engine::Component {
    ENGINE_COMPONENT(NodeGroup)
public:
    // A uniformly drawn spawn node's position; none when the room has no spawn node.
    std::optional<engine::Vector3> GetRandomSpawnPointPosition() const {
        std::vector<const engine::SceneObject*> nodes;
        for (const auto& n : spawnNodes)
            if (n) nodes.push_back(n.Get());
        if (nodes.empty()) return std::nullopt;
        const int i = engine::Random::Range(0, static_cast<int>(nodes.size()));
        return nodes[static_cast<std::size_t>(i)]->GetTransform().Position();
    }

    std::vector<engine::Ref<engine::SceneObject>> spawnNodes;
};

}  // namespace VornQel
