#pragma once
// The battle minimap's marks of the main spawn points: one per main point under
// "EnemySpawnPoint/SpawnPointChain" when the minimap starts; a mark shows the point's in-battle look once
// it triggers and is forgotten when the point finishes.
#include <cstdint>
#include <map>

#include "engine/core/SceneObject.h"

namespace VornQel {

class MinimapPane : public engine::Component {
    ENGINE_COMPONENT(MinimapPane)
public:
    // Marks still kept; with no minimap in the scene, the main points not yet finished.
    static int GetSpawnPointLeftCount();
    // Shows or hides that point's mark and forgets it; ids without a mark are ignored.
    static void SetSpawnPointEnable(std::int64_t objectId, bool enable);
    // The mark of that point takes its in-battle look; ids without a mark are ignored.
    static void SetSpawnPointInBattle(std::int64_t objectId);

    void Awake() override { s_instance = this; }
    void Start() override;

    std::map<std::int64_t, bool> m_spawnPointMarks;  // main point id -> in battle

private:
    static engine::Ref<MinimapPane>& s_instance;

public:
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<MinimapPane> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline MinimapPane::Statics MinimapPane::s_statics;
inline decltype(MinimapPane::Statics::instance)& MinimapPane::s_instance = MinimapPane::s_statics.instance;
inline void MinimapPane::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
