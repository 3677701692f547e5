#pragma once
// The pieces of the drag formation on the team info page: the drag handle on every roster item, the
// drag cursor's hit test against the five sites, the tween reset of the team info page and the empty
// course helper of the sites.
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DragDropItem.h"

namespace VornQel {

// Placed on the child "Arrow" of a roster item; it reports with the roster item object (the handle's
// parent). The handle itself never follows the finger: the controller moves a cursor instead.
class UtilUIStandbyPlayerFormationControl : public engine::ui::DragDropItem {
    ENGINE_COMPONENT(UtilUIStandbyPlayerFormationControl)
public:
    std::function<void(engine::SceneObject*, bool)> pressEvent;
    std::function<void(engine::SceneObject*)> dragStartEvent;
    std::function<void(engine::SceneObject*, engine::Vector2)> dragMoveEvent;
    std::function<void(engine::SceneObject*)> dragReleaseEvent;

    void BlindFuntion(std::function<void(engine::SceneObject*, bool)> press,
                      std::function<void(engine::SceneObject*)> start,
                      std::function<void(engine::SceneObject*, engine::Vector2)> move,
                      std::function<void(engine::SceneObject*)> release);

    // The toolkit's notifications.
    void OnPress(bool pressed);
    void OnDragStartEvent();
    void OnDragEvent(engine::Vector2 delta) { OnDrag(delta); }
    void OnDragEndEvent() { OnDragEnd(); }

    static void Describe(engine::TypeDescriber<UtilUIStandbyPlayerFormationControl>& d);

protected:
    void OnDragDropMove(const engine::Vector3& delta) override;
    void OnDragDropRelease(engine::SceneObject* surface) override;

private:
    engine::SceneObject* Item() const;
    engine::Ref<engine::SceneObject> m_item;  // the roster item, kept while the handle is lifted
};

// On the drag cursor: which site the cursor touches.
class UtilUITeamCursorInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamCursorInfo)
public:
    std::vector<engine::Ref<engine::SceneObject>> targets;  // the five sites in site order
    std::vector<engine::Bounds> targetBounds;               // measured once, when the cursor wakes
    engine::Bounds mBounds;

    // Measures the cursor again; the first site whose box meets it, touching edges included, else -1.
    int CrashDetectionIndex();
    // The site object hit; nullptr when none is.
    engine::SceneObject* CrashDetection();
    // Measures the sites (again).
    void MeasureTargets();

    static void Describe(engine::TypeDescriber<UtilUITeamCursorInfo>& d) {
        d.Param("targets", &UtilUITeamCursorInfo::targets);
    }

protected:
    void Awake() override;
};

// Stretches the page's slide tween to the distance between two reference points, once at creation and
// once on the first press of the detail page button.
class UITeamTeamInfoTweenPosReset : public engine::Component {
    ENGINE_COMPONENT(UITeamTeamInfoTweenPosReset)
public:
    engine::Ref<engine::SceneObject> transA;
    engine::Ref<engine::SceneObject> transB;
    bool bHandleBtnToCheck = false;

    void HandleBtnToCheck();
    void Check();

    static void Describe(engine::TypeDescriber<UITeamTeamInfoTweenPosReset>& d) {
        d.Param("transA", &UITeamTeamInfoTweenPosReset::transA);
        d.Param("transB", &UITeamTeamInfoTweenPosReset::transB);
        d.Message("HandleBtnToCheck", &UITeamTeamInfoTweenPosReset::HandleBtnToCheck);
    }

protected:
    void Awake() override { Check(); }
};

// Kept for the sites' scene objects; it does nothing.
class UtilUITeamInfoTeamPlayerCourseInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamInfoTeamPlayerCourseInfo)
public:
    void Init() {}
    void Reset() {}
    void OnPress(bool) {}

    static void Describe(engine::TypeDescriber<UtilUITeamInfoTeamPlayerCourseInfo>& d) {
        d.Message("OnPress", &UtilUITeamInfoTeamPlayerCourseInfo::OnPress);
    }
};

}  // namespace VornQel
