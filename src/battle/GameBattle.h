#pragma once
// The battle controller of a battle scene, reached by every battle class through its static instance.
// So far it holds what the damage pipeline reads and writes (the handicap, the HUD target, the camera
// quake); the controller itself comes with the battle.
#include <vector>

#include "data/Defined.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelActiveObject;

class GameBattle : public engine::Component {
    ENGINE_COMPONENT(GameBattle)
public:
    enum class CameraState {
        Normal = 0,
        AdjustWideAngle = 1,
        Zoom = 2,
        Quake = 3,
        Move = 4,
        MoveAndZoom = 5
    };

    // The running battle, or nullptr once its component is gone (objects built for display have none).
    static GameBattle* Instance() { return m_instance.Get(); }
    // Live enemies of the running battle.
    static inline int s_enemyCount = 0;

    // Leaves the battle for good (a recovery): normal time scale, no enemies counted, and the audio
    // listener detached from the battle's objects so that it survives their destruction.
    void OnBreakOff();

    void Awake() override { m_instance = this; }
    void OnDestroy() override {
        if (m_instance == this) m_instance.Reset();
    }

    // A shake of that type, unless the camera is locked in another state.
    void SetCameraQuake(Defined::CameraQuakeType quakeId);
    // Locks the camera in its zoom and moves the zoom offset to the target over the time.
    void SetCameraZoomIn(float time, float targetOffes, float timeScale, float timeToOut);
    // Queued for a side change after the object pass.
    void AddObjToBetrayList(QelActiveObject* obj) { m_betrayList.push_back(obj); }

    static inline bool s_bInputLocked =
        false;  // the user's input (sticks, HUD buttons, hero picks) is ignored

    float combatAffectPercentDamage = 0.0f;      // handicap fraction from the squad's combat power
    QelActiveObject* UIVisableTarget = nullptr;  // the enemy shown in the HUD target panel
    engine::Ref<engine::SceneObject> m_UITargetPanel;
    CameraState m_cameraState = CameraState::Normal;
    bool m_cameraLocked = false;
    engine::Ref<engine::Animator> m_cameraQuakeControl;
    float m_camera_zoomOffes = 0.0f;
    float m_camera_zoomTargetOffes = 0.0f;
    float m_camera_zoomSpeed = 0.0f;
    float m_camera_zoomTimeScale = 0.0f;
    float m_camera_zoomTimeToOut = 0.0f;
    std::vector<QelActiveObject*> m_betrayList;

private:
    static inline engine::Ref<GameBattle> m_instance;
};

}  // namespace VornQel
