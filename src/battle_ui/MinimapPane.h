#pragma once
// The battle minimap, a corner panel built once from the level's scene when the battle starts: the
// walkways, the controlled hero with its heading, up to seven teammates, and one mark per main enemy spawn
// point. The spawn points report when a point's fight starts and when it is cleared; the battle is won
// when no spawn-point mark is left, so the marks are also the count of main points still to clear. The
// pane hangs at the top-right corner of the screen and lays the map out 10 units inside that corner.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class Player;

class MinimapPane : public engine::Component {
    ENGINE_COMPONENT(MinimapPane)
public:
    struct WalkwayInfo {
        engine::Rect bound;      // centre x, centre z, width, depth in world units
        float rotationY = 0.0f;  // degrees
    };

    std::vector<engine::Ref<engine::SceneObject>> m_rooms;  // tagged "NodeGroup"
    engine::Rect m_sceneSize;                               // the map's extent in minimap units
    engine::Rect m_viewSize;                                // where the map sits in the pane
    engine::Vector2 m_viewPos;
    engine::Vector2 m_playerPos;
    bool m_bOverall = false;
    std::vector<Player*> m_allysObj;  // taken once, on the first frame
    bool m_allysTaken = false;
    engine::Ref<engine::SceneObject> m_targetObj;
    float m_scale = 1.0f;          // minimap units per world unit
    engine::Rect m_oringinalView;  // the level's x/z bounds in world units
    engine::Ref<engine::SceneObject> m_palyer;
    std::vector<engine::Ref<engine::ui::Sprite>> m_allyMarksTex;
    std::map<std::int64_t, engine::Ref<engine::ui::Sprite>> m_spawnPointTex;  // by spawn point object id
    std::map<int, engine::Vector3> m_mainPointPosition;                       // by story point
    std::vector<WalkwayInfo> m_walkwayMarks;
    int m_allyBuffNum = 7;
    bool m_missingMainPointTold = false;  // asked every frame: the missing story point is told once

    static MinimapPane* Instance() { return s_statics.instance.Get(); }

    // Marks still kept; without a minimap in the scene, the main points not yet finished.
    static int GetSpawnPointLeftCount();
    // Shows or hides that point's mark and forgets it; ids without a mark are ignored.
    static void SetSpawnPointEnable(std::int64_t objectId, bool enable);
    // That point's mark takes the in-battle sprite; ids without a mark are ignored.
    static void SetSpawnPointInBattle(std::int64_t objectId);
    // The recorded position of the story point now due; the origin when none is, with a warning once a
    // pane when the scene has main points but not that one (a scene without any, the arena, has nothing
    // to point at).
    static engine::Vector3 GetCurrentMainPointPosition();

    void StateToOverall();
    void StateToScroll();

    static void Describe(engine::TypeDescriber<MinimapPane>& d) {
        d.Param("overall", &MinimapPane::m_bOverall);
    }

protected:
    void Awake() override {
        if (!s_statics.instance) s_statics.instance = this;
    }
    void OnDestroy() override {
        if (s_statics.instance.Get() == this) s_statics.instance = nullptr;
    }
    void Start() override;
    void Update() override;

private:
    void ReadRooms(float& minX, float& minZ, float& maxX, float& maxZ);
    void Layout();
    void PlaceSpawnPoints(engine::SceneObject* templ);
    // A world x/z as a position in the pane.
    engine::Vector3 ToPane(float x, float z) const;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<MinimapPane> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline MinimapPane::Statics MinimapPane::s_statics;
inline void MinimapPane::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
