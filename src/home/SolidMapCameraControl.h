#pragma once
// The camera of the home screen's 3D map: it knows the 3D marks of every world node and level, moves the
// camera rig when the player drags the map (inside the drag bounds, with a speed cap), pulls the view back
// inside its area when the drag ends, flies the rig between views with tweens, and converts between world,
// viewport and screen points.
//
// The map lies in the world's x/y plane and is seen with world +y towards the bottom of the screen; the
// rectangles below are in that plane (x from xMin to xMax, y from yMin to yMax).
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Tween.h"

namespace VornQel {

class SolidMapCameraControl : public engine::Component {
    ENGINE_COMPONENT(SolidMapCameraControl)
public:
    enum class MapType : int { E_Stage1 = 0, E_Stage2 = 1, E_Stage3 = 2, E_Stage4 = 3, E_World = 4 };

    // The marks of one world node.
    class LevelPointsInfo {
    public:
        engine::Ref<engine::SceneObject> stagePartStageCameraTrans;  // the world view centred on the node
        engine::Ref<engine::SceneObject> wavePartStageCameraTrans;   // the node's area view
        engine::Ref<engine::SceneObject> stageTrans;                 // the node's 3D mark
        // One list per level mode (Normal, Hard, Hell), each the node's level marks in level order.
        std::vector<std::vector<engine::Ref<engine::SceneObject>>> waveTrans;
    };

    // The map ground that the view rays hit: layer 27 only.
    static constexpr int kGroundLayerMask = 0x8000000;
    static constexpr float kRayLength = 5000.0f;
    static constexpr float kMarginX = 4.0f;
    static constexpr float kMarginY = 2.0f;
    static constexpr float kWorldSpeedFactor = 0.3f;
    static constexpr float kAreaSpeedFactor = 0.1f;
    static constexpr float kMaxSpeed = 400.0f;  // units per second, after the speed factor
    static constexpr float kExploreSeconds = 0.3f;

    std::vector<LevelPointsInfo> levelPointsInfo;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::SceneObject> pointsInfoParent;
    engine::Ref<engine::SceneObject> globalCameraTrans;  // the rig; mainCamera is its child
    std::vector<engine::Ref<engine::SceneObject>> lsStagePartStageCameraTrans;
    std::vector<engine::Ref<engine::SceneObject>> lsWavePartStageCameraTrans;
    engine::Ref<engine::SceneObject> globalTutorialCameraTrans;
    bool cameraToLeft = true;
    bool cameraToDown = true;
    bool cameraToRight = true;
    bool cameraToUp = true;
    engine::Rect m_worldRect;
    engine::Rect m_stageRect[4];
    engine::Rect m_exploreWorldRect;
    engine::Rect m_exploreStageRect[4];
    // Corner pairs of the rectangles above.
    std::vector<engine::Ref<engine::SceneObject>> m_maxRect, m_stage1Rect, m_stage2Rect, m_stage3Rect,
        m_stage4Rect;
    std::vector<engine::Ref<engine::SceneObject>> m_exploreMaxRect, m_exploreStage1Rect, m_exploreStage2Rect,
        m_exploreStage3Rect, m_exploreStage4Rect;
    MapType m_eMapType = MapType::E_World;

    // The map type is the world node index in an area view; indices past 3 share the world's rectangles.
    void SetMapType(int type) { m_eMapType = static_cast<MapType>(type); }

    // Builds the records from the mark layout under the parent: child i is node i, its children the level
    // mode groups, theirs the level marks.
    std::vector<LevelPointsInfo> ResetInfo(engine::SceneObject* parent);
    void SetCameraTrans(const engine::SceneObject& mark);
    void SetCameraPosition(const engine::Vector3& position);
    engine::Vector3 WorldToScreenViewPort(const engine::Vector3& world) const;
    engine::Vector3 ScreenToWorldPosition(const engine::Vector3& screen) const;
    engine::Vector3 WorldToScreenPosition(const engine::Vector3& world) const;
    // Sets the four direction flags from where the view's edges lie against the bounds.
    void LimitCheck(const engine::Rect& bounds);
    // How far each view edge lies beyond its limit: x left, y bottom, width right, height top.
    engine::Rect CameraViewBoundToRectDelta(const engine::Rect& area);
    // One drag step by the toolkit's drag delta.
    void MoveCamera(float dx, float dy, float dz);
    // Pulls the view back inside its area with a 0.3 s tween (also when nothing is to correct); true when
    // a correction was needed.
    bool ExploreCamera(engine::SceneObject* receiver, const std::string& message);
    // The rig's flight; a duration of 0 puts the rig at the target on the tween's first update.
    void TweenCameraLocalPos(const engine::Vector3& target, float duration, engine::SceneObject* receiver,
                             const std::string& message, const engine::ui::Curve* curve = nullptr);
    void TweenCameraWorldPos(const engine::Vector3& world, float duration, engine::SceneObject* receiver,
                             const std::string& message);

    // The view's edges from the last ray check.
    struct ViewEdges {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    ViewEdges CastViewEdges() const;

    static void Describe(engine::TypeDescriber<SolidMapCameraControl>& d);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetUp();
    const engine::Rect& DragBounds() const;
    const engine::Rect& ReleaseArea() const;
    int StageSlot() const;

public:
    struct Statics {
        engine::Ref<SolidMapCameraControl> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline SolidMapCameraControl::Statics SolidMapCameraControl::s_statics;
inline void SolidMapCameraControl::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
