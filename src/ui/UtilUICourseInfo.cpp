/*
 * Registers tutorial cursors by course id and runs each through its phases. AddCursor builds a
 * CourseInfo that records the target's panel and depth; STATE(InProgress) then shifts panel
 * depths, places or tweens the cursor and activates the overlay, and STATE(Done) reverses this.
 * All courses of an overlay share its cursor, cover, tween and courseInProgress flag, so they are
 * meant to run one after another. Done relies on an earlier InProgress, because child depths are
 * shifted relative to their current value.
 */
#include "ui/UtilUICourseInfo.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using State = UtilUICourseInfo::CoursePhaseState;
constexpr int kLift = 10;  // the target's place above the cover

// Puts the object exactly at the parent's origin without rotation; its scale is not set here. A
// null parent detaches it.
void PlaceUnder(engine::SceneObject& object, engine::SceneObject* parent) {
    engine::Transform& t = object.GetTransform();
    t.SetParent(parent ? &parent->GetTransform() : nullptr, false);
    t.LocalPosition({});
    t.LocalRotation(engine::Quaternion::Identity());
}

}  // namespace

// ---- Registering ----

UtilUICourseInfo::CourseInfo& UtilUICourseInfo::NewCourse(int courseId, engine::SceneObject* target) {
    // Registering an id again replaces its course. The map holds the owning pointer, so a raw
    // CourseInfo pointer fetched earlier for this id must not be used afterwards.
    if (dictCourseInfo.contains(courseId)) {
        engine::Log::Info("Already have the id " + std::to_string(courseId) + " 's cursor");
        dictCourseInfo.erase(courseId);
    }
    // Remembers the cursor's home before a course moves it under another object; Finish needs it
    // to put the cursor back. Once set, it is kept.
    if (!m_transCursorParent && m_panelCursor) m_transCursorParent = m_panelCursor->GetObject().Parent();
    auto course = std::make_shared<CourseInfo>();
    course->SetUp(*this, courseId, target);
    // The reference stays valid after the move below, since only the shared_ptr moves, not the
    // course it points to.
    CourseInfo& made = *course;
    dictCourseInfo[courseId] = std::move(course);
    return made;
}

void UtilUICourseInfo::CourseInfo::SetUp(UtilUICourseInfo& owner, int courseId, engine::SceneObject* target) {
    id = courseId;
    targetGO = target;
    phaseState = State::None;
    manager = &owner;
    // Without a target the course can still show the cursor; the panel reference stays empty and
    // the depth keeps kAddedPanel.
    if (!target) return;
    if (engine::ui::Panel* own = target->GetComponent<engine::ui::Panel>()) {
        targetPanel = own;
        // The depth is saved at registration, not at start, so a change made between the two is
        // lost when the course finishes.
        targetOriginalPanelDepth = own->Depth();
    } else {
        engine::ui::Panel* added = target->AddComponent<engine::ui::Panel>();
        // Stays disabled until Start, so that registering alone does not change how the target is
        // drawn.
        added->Enabled(false);
        targetPanel = added;
        targetOriginalPanelDepth = kAddedPanel;
    }
    if (engine::SceneObject* explain = target->FindChild("ExplainGO")) explainGO = explain;
}

UtilUICourseInfo::CourseInfo* UtilUICourseInfo::AddCursor(int courseId, engine::SceneObject* target,
                                                          const engine::Vector3& cursorPosition) {
    CourseInfo& course = NewCourse(courseId, target);
    course.cursorPos = cursorPosition;
    course.bNeedTweenPos = false;
    return &course;
}

UtilUICourseInfo::CourseInfo* UtilUICourseInfo::AddCursor(int courseId, engine::SceneObject* target,
                                                          engine::SceneObject* from, engine::SceneObject* to,
                                                          engine::SceneObject* explain) {
    CourseInfo& course = NewCourse(courseId, target);
    course.cursorTrans = from;
    course.cursorTransII = to;
    course.bNeedTweenPos = true;
    // A given object replaces the "ExplainGO" child found by SetUp; null keeps that child.
    if (explain) course.SetExplainGO(explain);
    return &course;
}

// The map keeps ownership, so callers should use the pointer briefly and test it for null.
UtilUICourseInfo::CourseInfo* UtilUICourseInfo::GetCourse(int courseId) const {
    auto it = dictCourseInfo.find(courseId);
    if (it == dictCourseInfo.end()) {
        engine::Log::Warning("Don't have the id " + std::to_string(courseId) + " 's cursor");
        return nullptr;
    }
    return it->second.get();
}

// ---- Phases ----

void UtilUICourseInfo::CourseInfo::STATE(CoursePhaseState state) {
    phaseState = state;
    // Start and Finish use manager without a test, so a course that was never set up stops here
    // with just its phase stored.
    if (!manager) return;
    if (state == State::InProgress) Start();
    if (state == State::Done) Finish();
}

void UtilUICourseInfo::CourseInfo::Start() {
    UtilUICourseInfo& overlay = *manager;
    engine::SceneObject* target = targetGO.Get();
    engine::SceneObject* cursor = overlay.m_panelCursor ? &overlay.m_panelCursor->GetObject() : nullptr;
    if (bNeedTweenPos) {
        if (engine::ui::TweenTransform* tween = overlay.tweenPos.Get()) {
            // Both ends are set before the reset, so the cursor starts at the new first place and
            // not at that of the previous course.
            tween->m_from = cursorTrans;
            tween->m_to = cursorTransII;
            tween->Enabled(true);
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    } else if (cursor) {
        cursor->GetTransform().Position(cursorPos);
        // Going under another object overrides cursorPos, because PlaceUnder zeroes the local
        // position.
        if (engine::SceneObject* under = moveToUnderTargetTrans.Get()) PlaceUnder(*cursor, under);
    }
    // The target above the cover, the panels below it above the target.
    const int cover = overlay.CoverDepth();
    if (target) {
        // Children keep their order among themselves: with the cover at 100, depths 3 and 5 become
        // 104 and 106. Inactive children are shifted too, so Finish can treat them all alike.
        for (engine::ui::Panel* panel : target->GetComponentsInChildren<engine::ui::Panel>(true))
            if (panel != targetPanel.Get()) panel->Depth(cover + panel->Depth() + 1);
        if (engine::ui::Panel* own = targetPanel.Get()) own->Depth(cover + kLift);
    }
    if (targetOriginalPanelDepth == kAddedPanel)
        if (engine::ui::Panel* added = targetPanel.Get()) added->Enabled(true);
    overlay.GetObject().SetActive(true);
    if (engine::SceneObject* explain = explainGO.Get()) explain->SetActive(true);
    // Its widgets take the new depths.
    if (target && target->ActiveSelf()) {
        // Only a target that is already active is switched off and on, so a hidden one is not
        // revealed.
        target->SetActive(false);
        target->SetActive(true);
    }
    overlay.courseInProgress = true;
}

void UtilUICourseInfo::CourseInfo::Finish() {
    UtilUICourseInfo& overlay = *manager;
    engine::SceneObject* target = targetGO.Get();
    engine::Log::Warning("Done " + (target ? target->Name() : std::string()) + " : " +
                         UIUtil::VectorText(target ? target->GetTransform().Position() : engine::Vector3()) +
                         " - frame count: " + std::to_string(engine::Clock::FrameCount()));
    if (bNeedTweenPos) {
        if (engine::ui::TweenTransform* tween = overlay.tweenPos.Get()) tween->Enabled(false);
    }
    // The cursor returns to its recorded parent, otherwise the next course would find it still
    // under this target.
    if (moveToUnderTargetTrans && overlay.m_panelCursor)
        PlaceUnder(overlay.m_panelCursor->GetObject(), overlay.m_transCursorParent.Get());
    const int cover = overlay.CoverDepth();
    // Undoes the shift made by Start: with the cover at 100, 104 becomes 3 again. This holds only
    // if the cover's depth and the set of child panels are unchanged since then.
    if (target)
        for (engine::ui::Panel* panel : target->GetComponentsInChildren<engine::ui::Panel>(true))
            if (panel != targetPanel.Get()) panel->Depth(panel->Depth() - cover - 1);
    if (engine::ui::Panel* own = targetPanel.Get()) {
        if (targetOriginalPanelDepth == kAddedPanel) {
            // A panel that SetUp added is removed, leaving the target without one as before; an
            // own panel gets its saved depth back instead.
            engine::DestroyImmediate(own);
            targetPanel.Reset();
        } else {
            own->Depth(targetOriginalPanelDepth);
        }
    }
    overlay.GetObject().SetActive(false);
    if (engine::SceneObject* explain = explainGO.Get()) explain->SetActive(false);
    overlay.courseInProgress = false;
}

}  // namespace VornQel
