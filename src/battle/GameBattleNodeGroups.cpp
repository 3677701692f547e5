// The battle controller's rooms: built from the scene at set-up, the near ones run each in-game frame.
#include <limits>
#include <sstream>

#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/NodeGroup.h"
#include "battle/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace VornQel {

void GameBattle::CreateNodeGroup() {
    std::vector<engine::SceneObject*> tagged = engine::SceneObject::FindObjectsWithTag("NodeGroup");
    if (tagged.empty()) return;
    float minX = 9999.0f, minZ = 9999.0f, maxX = -9999.0f, maxZ = -9999.0f;
    // Last found first.
    for (auto it = tagged.rbegin(); it != tagged.rend(); ++it) {
        engine::SceneObject* area = *it;
        engine::Bounds bounds;
        if (auto* renderer = area->GetComponent<engine::Renderer>()) bounds = renderer->WorldBounds();
        auto group = std::make_unique<NodeGroup>(area->GetTransform().Position(), bounds);
        minX = std::min(minX, bounds.Min().x);
        minZ = std::min(minZ, bounds.Min().z);
        maxX = std::max(maxX, bounds.Max().x);
        maxZ = std::max(maxZ, bounds.Max().z);
        engine::SceneObject* room = area->Parent() ? area->Parent() : area;
        engine::SceneObject* nodes = room->FindChild("SpawnPointInNodeGroup");
        if (nodes) {
            std::vector<EnemySpawnPointGeneral*> markers =
                nodes->GetComponentsInChildren<EnemySpawnPointGeneral>(true);
            for (auto m = markers.rbegin(); m != markers.rend(); ++m)
                group->AddNode(EnemySpawnNode((*m)->GetTransform().Position()));
            if (!nodes->ActiveInHierarchy()) group->Enable(false);
        }
        const std::int64_t id = room->InstanceId();
        if (m_nodeGroupMap.count(id)) {
            engine::Log::Warning("WARNING!! --- The group ID is not assigned. ID : " + std::to_string(id));
        } else {
            m_nodeGroupMap.emplace(id, std::move(group));
        }
        // The markers never run as components.
        if (nodes) engine::Destroy(nodes);
    }
    m_worldRect = engine::Rect::MinMaxRect(minX, minZ, maxX, maxZ);
    std::ostringstream line;
    line << "----------world rect :  minX : " << minX << "  maxX : " << maxX << "  minY : " << minZ
         << "  maxY : " << maxZ;
    engine::Log::Info(line.str());
    std::ostringstream rect;
    rect << "----world rect : " << m_worldRect;
    engine::Log::Info(rect.str());
}

void GameBattle::UpdateNodeGroup() {
    if (m_nodeGroupMap.empty() || !m_player || !m_player->GetTransform()) return;
    const engine::Vector3 hero = m_player->GetTransform()->Position();
    const float deltaTime = engine::Clock::DeltaTime();
    float best = std::numeric_limits<float>::max();
    for (auto& [id, group] : m_nodeGroupMap) {
        if (!group->Enable()) continue;
        const float d = (group->position - hero).SqrMagnitude();
        if (d >= 1225.0f) continue;
        if (d < best) {
            best = d;
            m_nearestNodeGroup = group.get();
        }
        group->Update(deltaTime);
    }
}

void GameBattle::SetNodeGroupEnable(std::int64_t groupID, bool enable) {
    if (auto it = m_nodeGroupMap.find(groupID); it != m_nodeGroupMap.end()) it->second->Enable(enable);
}

}  // namespace VornQel
