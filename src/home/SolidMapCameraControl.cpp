/*
 * Moves the map camera's rig over the ground and keeps the view inside rectangles marked out by
 * scene objects. SetUp turns the corner objects and the tree of stage marks into rectangles and
 * lists, and the later steps work from those snapshots. A drag goes through MoveCamera, which asks
 * LimitCheck which directions are still open; ExploreCamera measures how far the view has passed
 * its area and flies the rig back. Both learn what is visible from CastViewEdges. Movement is
 * applied to globalCameraTrans, while mainCamera serves for projections and rays.
 */
#include "home/SolidMapCameraControl.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace VornQel {

namespace {

// The rectangle of a corner pair (a, b) from the objects' world positions; empty without both corners.
engine::Rect CornerRect(const std::vector<engine::Ref<engine::SceneObject>>& corners) {
    // The first corner must hold the smaller x and y: LimitCheck takes its y as the top limit and
    // the second corner's as the bottom one, since ground y grows towards the bottom of the
    // screen.
    if (corners.size() < 2 || !corners[0] || !corners[1]) return {};
    const engine::Vector3 a = corners[0]->GetTransform().Position();
    const engine::Vector3 b = corners[1]->GetTransform().Position();
    return engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
}

engine::Ref<engine::SceneObject> Entry(const std::vector<engine::Ref<engine::SceneObject>>& list,
                                       std::size_t i) {
    // A list shorter than the number of stages is no error; the stages past its end get an empty
    // reference.
    return i < list.size() ? list[i] : engine::Ref<engine::SceneObject>();
}

}  // namespace

void SolidMapCameraControl::Describe(engine::TypeDescriber<SolidMapCameraControl>& d) {
    using S = SolidMapCameraControl;
    // The rectangle lists share one type, so the compiler does not notice a name paired with the
    // wrong member.
    d.Param("mainCamera", &S::mainCamera);
    d.Param("pointsInfoParent", &S::pointsInfoParent);
    d.Param("globalCameraTrans", &S::globalCameraTrans);
    d.Param("lsStagePartStageCameraTrans", &S::lsStagePartStageCameraTrans);
    d.Param("lsWavePartStageCameraTrans", &S::lsWavePartStageCameraTrans);
    d.Param("globalTutorialCameraTrans", &S::globalTutorialCameraTrans);
    d.Param("m_maxRect", &S::m_maxRect);
    d.Param("m_stage1Rect", &S::m_stage1Rect);
    d.Param("m_stage2Rect", &S::m_stage2Rect);
    d.Param("m_stage3Rect", &S::m_stage3Rect);
    d.Param("m_stage4Rect", &S::m_stage4Rect);
    d.Param("m_exploreMaxRect", &S::m_exploreMaxRect);
    d.Param("m_exploreStage1Rect", &S::m_exploreStage1Rect);
    d.Param("m_exploreStage2Rect", &S::m_exploreStage2Rect);
    d.Param("m_exploreStage3Rect", &S::m_exploreStage3Rect);
    d.Param("m_exploreStage4Rect", &S::m_exploreStage4Rect);
}

// The marks are read when the scene wakes, so that the base screen finds them on its first frame
// whatever the order of the two objects.
void SolidMapCameraControl::Awake() {
    // The last control to wake is the one that s_statics points to.
    s_statics.mInstance = this;
    SetUp();
}

void SolidMapCameraControl::Update() {
    // Developer key: the marks and rectangles are read again after the layout was changed.
    if (engine::Input::GetKeyUp(engine::KeyCode::F1)) SetUp();
}

void SolidMapCameraControl::SetUp() {
    // The list is replaced as a whole, so references into levelPointsInfo must not be held across
    // a SetUp.
    levelPointsInfo = ResetInfo(pointsInfoParent.Get());
    m_worldRect = CornerRect(m_maxRect);
    m_exploreWorldRect = CornerRect(m_exploreMaxRect);
    const std::vector<engine::Ref<engine::SceneObject>>* stages[] = {&m_stage1Rect, &m_stage2Rect,
                                                                     &m_stage3Rect, &m_stage4Rect};
    const std::vector<engine::Ref<engine::SceneObject>>* explores[] = {
        &m_exploreStage1Rect, &m_exploreStage2Rect, &m_exploreStage3Rect, &m_exploreStage4Rect};
    // Index i is the slot that StageSlot returns, so both tables must stay in the order of the map
    // types 0 to 3.
    for (int i = 0; i < 4; ++i) {
        m_stageRect[i] = CornerRect(*stages[i]);
        m_exploreStageRect[i] = CornerRect(*explores[i]);
    }
}

std::vector<SolidMapCameraControl::LevelPointsInfo> SolidMapCameraControl::ResetInfo(
    engine::SceneObject* parent) {
    std::vector<LevelPointsInfo> list;
    if (!parent) return list;
    // The tree has three levels: the children are stages, their children are wave groups, and
    // theirs are the marks. A stage's place among its siblings also selects its two camera marks,
    // so reordering the stages without the two lists would pair them wrongly.
    const auto& nodes = parent->GetTransform().Children();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        LevelPointsInfo info;
        info.stagePartStageCameraTrans = Entry(lsStagePartStageCameraTrans, i);
        info.wavePartStageCameraTrans = Entry(lsWavePartStageCameraTrans, i);
        info.stageTrans = &nodes[i]->GetObject();
        for (engine::Transform* group : nodes[i]->Children()) {
            std::vector<engine::Ref<engine::SceneObject>> marks;
            for (engine::Transform* mark : group->Children()) marks.emplace_back(&mark->GetObject());
            // An empty group is added too, which keeps the wave indices in line: groups of 2, 0
            // and 1 marks give three lists.
            info.waveTrans.push_back(std::move(marks));
        }
        list.push_back(std::move(info));
    }
    return list;
}

// Jumps to the mark's world position and rotation at once, whereas the TweenCamera methods fly and
// change the position only.
void SolidMapCameraControl::SetCameraTrans(const engine::SceneObject& mark) {
    if (!globalCameraTrans) return;
    engine::Transform& rig = globalCameraTrans->GetTransform();
    rig.Position(mark.GetTransform().Position());
    rig.EulerAngles(mark.GetTransform().EulerAngles());
}

void SolidMapCameraControl::SetCameraPosition(const engine::Vector3& position) {
    if (globalCameraTrans) globalCameraTrans->GetTransform().Position(position);
}

// This and the next two conversions give the zero vector when no camera is set, which a caller
// cannot tell from a real zero result.
engine::Vector3 SolidMapCameraControl::WorldToScreenViewPort(const engine::Vector3& world) const {
    return mainCamera ? mainCamera->WorldToViewportPoint(world) : engine::Vector3();
}

engine::Vector3 SolidMapCameraControl::ScreenToWorldPosition(const engine::Vector3& screen) const {
    return mainCamera ? mainCamera->ScreenToWorldPoint(screen) : engine::Vector3();
}

engine::Vector3 SolidMapCameraControl::WorldToScreenPosition(const engine::Vector3& world) const {
    return mainCamera ? mainCamera->WorldToScreenPoint(world) : engine::Vector3();
}

// Finds the visible stretch of ground with rays through the border of the screen; only colliders
// in kGroundLayerMask count. A ray that misses leaves its edge at the ViewEdges default or, for
// the bottom edge, at the value of the ray before it.
SolidMapCameraControl::ViewEdges SolidMapCameraControl::CastViewEdges() const {
    ViewEdges edges;
    if (!mainCamera) return edges;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    engine::RaycastHit hit;
    // Bottom left: the left and bottom edges.
    if (engine::Physics::Raycast(mainCamera->ScreenPointToRay({0, 0, 0}), hit, kRayLength,
                                 kGroundLayerMask)) {
        edges.left = hit.point.x;
        edges.bottom = hit.point.y;
    }
    // Bottom right: the right edge, and the bottom edge again.
    if (engine::Physics::Raycast(mainCamera->ScreenPointToRay({width, 0, 0}), hit, kRayLength,
                                 kGroundLayerMask)) {
        edges.right = hit.point.x;
        edges.bottom = hit.point.y;
    }
    // Top centre, in whole pixels: the top edge.
    const float centre = static_cast<float>(engine::Screen::Width() / 2);
    if (engine::Physics::Raycast(mainCamera->ScreenPointToRay({centre, height, 0}), hit, kRayLength,
                                 kGroundLayerMask))
        edges.top = hit.point.y;
    return edges;
}

// A flag stays true while the view may still move that way. Touching the margin already closes it:
// with XMin 0 and a margin of 2, a left edge at 2 closes the left side and one at 2.5 leaves it
// open. The flags describe the view at the time of the call, so MoveCamera runs this before each
// step.
void SolidMapCameraControl::LimitCheck(const engine::Rect& bounds) {
    cameraToLeft = cameraToDown = cameraToRight = cameraToUp = true;
    const ViewEdges e = CastViewEdges();
    if (e.left <= bounds.XMin() + kMarginX) cameraToLeft = false;
    if (e.bottom >= bounds.YMax() - kMarginY) cameraToDown = false;
    if (e.right >= bounds.XMax() - kMarginX) cameraToRight = false;
    if (e.top <= bounds.YMin() + kMarginY) cameraToUp = false;
}

// The result is no area but four overshoots packed into a Rect: x for the left edge, y for the
// bottom, width for the right and height for the top. A positive value says how far the view has
// passed that limit, a negative one how much room is left.
engine::Rect SolidMapCameraControl::CameraViewBoundToRectDelta(const engine::Rect& area) {
    const ViewEdges e = CastViewEdges();
    return engine::Rect(area.XMin() + kMarginX - e.left, e.bottom - area.YMax() - kMarginY,
                        e.right - area.XMax() - kMarginX, area.YMin() + kMarginY - e.top);
}

int SolidMapCameraControl::StageSlot() const {
    // Types 0 to 3 index the rectangle arrays directly; other values give -1, which makes
    // DragBounds and ReleaseArea fall back to the whole-map rectangles.
    const int type = static_cast<int>(m_eMapType);
    return type >= 0 && type <= 3 ? type : -1;
}

// A drag is held to these rectangles, while ExploreCamera uses the set from ReleaseArea, so a view
// may be dragged to one limit and then brought back to another.
const engine::Rect& SolidMapCameraControl::DragBounds() const {
    const int slot = StageSlot();
    return slot >= 0 ? m_exploreStageRect[slot] : m_exploreWorldRect;
}

const engine::Rect& SolidMapCameraControl::ReleaseArea() const {
    const int slot = StageSlot();
    return slot >= 0 ? m_stageRect[slot] : m_worldRect;
}

void SolidMapCameraControl::MoveCamera(float dx, float dy, float dz) {
    if (!globalCameraTrans) return;
    // The camera must hang below the rig that is moved.
    if (mainCamera) {
        // A wrong parent is only logged; the rig is moved all the same.
        engine::SceneObject* parent = mainCamera->GetObject().Parent();
        if (parent != globalCameraTrans.Get())
            engine::Log::Error("Wrong main camera transform parent!!! It was " +
                               (parent ? parent->Name() : std::string("none")));
    }
    // Which directions are still open.
    LimitCheck(DragBounds());
    // A step only goes where the view may still move.
    if (!((dx > 0 && cameraToLeft) || (dx < 0 && cameraToRight))) dx = 0;
    // A positive step moves the rig towards larger y, the bottom of the map, and so needs
    // cameraToDown; a step of -3 needs cameraToUp or becomes 0.
    if (!((dy > 0 && cameraToDown) || (dy < 0 && cameraToUp))) dy = 0;
    // The world map moves faster than an area map.
    const float factor = m_eMapType == MapType::E_World ? kWorldSpeedFactor : kAreaSpeedFactor;
    // dz is left out of the limits, the factor and the cap, and reaches the rig as given.
    dx *= factor;
    dy *= factor;
    // Only positive steps are capped.
    const float frame = engine::Clock::DeltaTime();
    // A frame time of 0 would make the speeds below divisions by zero.
    if (frame > 0) {
        if (dx / frame > kMaxSpeed) dx = frame * kMaxSpeed;
        if (dy / frame > kMaxSpeed) dy = frame * kMaxSpeed;
    }
    // A drag to the right shows what lies to the left.
    engine::Transform& rig = globalCameraTrans->GetTransform();
    rig.LocalPosition(rig.LocalPosition() + engine::Vector3(-dx, dy, dz));
}

// Returns whether the view had to be brought back. The flight is started even for a zero offset,
// so the receiver's message does not hang on the result; only without a rig is nothing started.
bool SolidMapCameraControl::ExploreCamera(engine::SceneObject* receiver, const std::string& message) {
    if (!globalCameraTrans) return false;
    const engine::Rect over = CameraViewBoundToRectDelta(ReleaseArea());
    // A later rule wins on its axis: right over left, top over bottom.
    float x = 0, y = 0;
    // An overshoot of 2 on the left alone moves the rig by +2; with 1 on the right as well, x ends
    // as -1.
    if (over.x > 0) x = over.x;
    if (over.y > 0) y = -over.y;
    if (over.width > 0) x = -over.width;
    if (over.height > 0) y = over.height;
    engine::ui::Curve curve;
    curve.keys = {{0.0f, 0.2f}, {1.0f, 1.0f}};
    TweenCameraLocalPos(globalCameraTrans->GetTransform().LocalPosition() + engine::Vector3(x, y, 0),
                        kExploreSeconds, receiver, message, &curve);
    return x != 0 || y != 0;
}

void SolidMapCameraControl::TweenCameraLocalPos(const engine::Vector3& target, float duration,
                                                engine::SceneObject* receiver, const std::string& message,
                                                const engine::ui::Curve* curve) {
    if (!globalCameraTrans) return;
    engine::SceneObject& rig = *globalCameraTrans;
    // A new flight replaces the one under way at once.
    if (auto* old = rig.GetComponent<engine::ui::TweenPosition>()) engine::DestroyImmediate(old);
    auto* tween = rig.AddComponent<engine::ui::TweenPosition>();
    // Read from the rig as it stands, so a flight that replaces another goes on from the point
    // reached.
    tween->m_from = rig.GetTransform().LocalPosition();
    tween->m_to = target;
    tween->m_duration = duration;
    tween->m_style = engine::ui::Tweener::Style::Once;
    tween->m_method = curve ? engine::ui::Tweener::Method::EaseInOut : engine::ui::Tweener::Method::Linear;
    if (curve) tween->m_curve = *curve;
    tween->m_eventReceiver = receiver;
    tween->m_callWhenFinished = receiver ? message : std::string();
    // Started last, once the end points, duration and receiver above are set.
    tween->PlayForward();
}

void SolidMapCameraControl::TweenCameraWorldPos(const engine::Vector3& world, float duration,
                                                engine::SceneObject* receiver, const std::string& message) {
    if (!globalCameraTrans) return;
    engine::Transform& rig = globalCameraTrans->GetTransform();
    // The target is handed on as a local position, so this flight too replaces one under way.
    TweenCameraLocalPos(rig.LocalPosition() + rig.InverseTransformPoint(world), duration, receiver, message);
}

}  // namespace VornQel
