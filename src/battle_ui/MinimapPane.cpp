#include "battle_ui/MinimapPane.h"

#include "battle/EnemySpawnPoint.h"

namespace VornQel {

void MinimapPane::Start() {
    m_spawnPointMarks.clear();
    engine::SceneObject* root = engine::SceneObject::Find("EnemySpawnPoint");
    engine::Transform* chain = root ? root->GetTransform().Find("SpawnPointChain") : nullptr;
    if (!chain) return;
    for (EnemySpawnPointMain* point : chain->GetObject().GetComponentsInChildren<EnemySpawnPointMain>(false))
        m_spawnPointMarks[point->GetObject().InstanceId()] = false;
}

int MinimapPane::GetSpawnPointLeftCount() {
    if (MinimapPane* pane = s_instance.Get()) return static_cast<int>(pane->m_spawnPointMarks.size());
    int left = 0;
    for (EnemySpawnPointMain* point : engine::SceneObject::FindObjectsOfType<EnemySpawnPointMain>())
        if (!point->isFinished()) left += 1;
    return left;
}

void MinimapPane::SetSpawnPointEnable(std::int64_t objectId, bool enable) {
    (void)enable;  // the mark is forgotten either way
    if (MinimapPane* pane = s_instance.Get()) pane->m_spawnPointMarks.erase(objectId);
}

void MinimapPane::SetSpawnPointInBattle(std::int64_t objectId) {
    if (MinimapPane* pane = s_instance.Get())
        if (auto it = pane->m_spawnPointMarks.find(objectId); it != pane->m_spawnPointMarks.end())
            it->second = true;
}

}  // namespace VornQel
