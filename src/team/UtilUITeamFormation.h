#pragma once
// The pieces of the drag formation on the team info page (the drag handle of the roster items is
// ui/UtilUIStandbyPlayerFormationControl): the drag cursor's hit test against the five sites, the tween reset
// of the team info page and the empty course helper of the sites.
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace VornQel {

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
