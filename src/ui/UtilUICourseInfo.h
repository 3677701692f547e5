#pragma once
// The home-side tutorial overlay: a dark cover dims the screen, the target widget is lifted above it,
// a cursor sits on the target (or travels between two places) and an explanation may show beside it.
// Each screen that runs tutorial steps owns one overlay and registers its cursors under course ids; the
// screen decides when a cursor starts (STATE InProgress) and when it is done (STATE Done).
#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"

namespace VornQel {

class UtilUICourseInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUICourseInfo)
public:
    enum class CoursePhaseState { None = 0, InProgress = 1, Done = 2 };

    // The course ids the screens chain.
    enum CourseId : int {
        WorldStagePoint = 1,
        AreaWavePoint = 2,
        ConfirmBattleButton = 10,
        HomeTeamButton = 11,
        BuyTeamSite = 1050,
        RosterTutorialHero = 1051,
        BuyTeamSiteNoExplanation = 1052,
        DragTutorialHeroToSite = 1053,
        EquipmentButton = 1054,
        WeaponUpgradeButton = 1055,
        SkillUpgradeButton = 1056,
        HelmetToggle = 1057,
        HelmetUpgradeButton = 1058,
        TopBarBackButton = 1064,
    };

    class CourseInfo {
    public:
        // The depth of an added panel's target before the cursor: it had none.
        static constexpr int kAddedPanel = -999;

        int id = -1;
        engine::Ref<engine::SceneObject> targetGO;
        CoursePhaseState phaseState = CoursePhaseState::None;
        UtilUICourseInfo* manager = nullptr;
        int targetOriginalPanelDepth = kAddedPanel;
        engine::Ref<engine::ui::Panel> targetPanel;
        engine::Vector3 cursorPos;
        engine::Ref<engine::SceneObject> cursorTrans;
        engine::Ref<engine::SceneObject> cursorTransII;
        engine::Ref<engine::SceneObject> explainGO;
        bool bNeedTweenPos = false;
        engine::Ref<engine::SceneObject> moveToUnderTargetTrans;

        CoursePhaseState STATE() const { return phaseState; }
        // InProgress lifts the target and shows the cursor, Done puts everything back; None only stores.
        void STATE(CoursePhaseState state);
        void SetExplainGO(engine::SceneObject* object) { explainGO = object; }
        void SetMoveToUnderTargetTrans(engine::SceneObject* object) { moveToUnderTargetTrans = object; }

    private:
        friend class UtilUICourseInfo;
        // Finds the target's panel, or adds a disabled one; takes the target's "ExplainGO".
        void SetUp(UtilUICourseInfo& owner, int courseId, engine::SceneObject* target);
        void Start();
        void Finish();
    };

    engine::Ref<engine::ui::Panel> m_panelCursor;
    engine::Ref<engine::ui::Panel> m_panelCover;
    engine::Ref<engine::ui::TweenTransform> tweenPos;
    std::map<int, std::shared_ptr<CourseInfo>> dictCourseInfo;
    bool courseInProgress = false;
    engine::Ref<engine::SceneObject> m_transCursorParent;

    // A fixed cursor at a world position.
    CourseInfo* AddCursor(int courseId, engine::SceneObject* target, const engine::Vector3& cursorPosition);
    // A cursor travelling between two transforms, optionally with an explanation object.
    CourseInfo* AddCursor(int courseId, engine::SceneObject* target, engine::SceneObject* from,
                          engine::SceneObject* to, engine::SceneObject* explain = nullptr);
    // nullptr, after a warning, for an id that is not registered.
    CourseInfo* GetCourse(int courseId) const;
    bool TutorialInProgress() const { return courseInProgress; }
    void TutorialInProgress(bool value) { courseInProgress = value; }

    static void Describe(engine::TypeDescriber<UtilUICourseInfo>& d) {
        d.Param("m_panelCursor", &UtilUICourseInfo::m_panelCursor);
        d.Param("m_panelCover", &UtilUICourseInfo::m_panelCover);
        d.Param("tweenPos", &UtilUICourseInfo::tweenPos);
        d.Param("m_transCursorParent", &UtilUICourseInfo::m_transCursorParent);
    }

private:
    CourseInfo& NewCourse(int courseId, engine::SceneObject* target);
    int CoverDepth() const { return m_panelCover ? m_panelCover->Depth() : 0; }
};

}  // namespace VornQel
