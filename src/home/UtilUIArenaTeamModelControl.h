#pragma once
// The turning carousel of an opponent's team in the arena's detail panel: the heroes' models stand at the
// positions of the team size's row, position 0 in front; a turn moves every model one position over 0.7 s,
// and the hero arriving in front is the selected one.
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Tween.h"

namespace VornQel {

class UtilUIArenaTeamModelControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIArenaTeamModelControl)
public:
    struct ITEMINFO {
        engine::Ref<engine::SceneObject> go;
        engine::Ref<engine::ui::TweenPosition> tweenPos;
        int siteIndexInTeam = 0;
        int nowSiteIndex = 0;
        int nextSiteIndex = 0;
    };
    static constexpr float kTurnSeconds = 0.7f;

    engine::Ref<engine::ui::Texture> gReferenceTex;
    engine::Ref<engine::Camera> gCamera;
    engine::Ref<engine::SceneObject> goParent;
    std::vector<ITEMINFO> lsGOS;
    std::map<const engine::SceneObject*, std::size_t> dictItems;  // model -> position in lsGOS
    std::vector<engine::Vector3> vc3BasePos;
    bool bTurning = false;
    std::function<void(const ITEMINFO&)> truningFinishedDelegate;
    // Row = team size - 1, column = position index.
    std::array<std::array<engine::Vector3, 5>, 5> vc3DefaultePos;

    UtilUIArenaTeamModelControl();

    // Places the models; nullptr when there are none.
    const ITEMINFO* InitTargets(const std::vector<engine::SceneObject*>& models);
    void Turning(bool left);
    void TurnLeft(ITEMINFO& item);
    void TurnRight(ITEMINFO& item);
    void UpdateTurning(ITEMINFO& item);
    // The finish message of the models' position tweens.
    void TurnFinished(engine::Object* tween);
    void SetVisable(bool show);
    void InitPosAndSize();
    void SetTurningFinishedDelegate(std::function<void(const ITEMINFO&)> callback) {
        truningFinishedDelegate = std::move(callback);
    }

    static void Describe(engine::TypeDescriber<UtilUIArenaTeamModelControl>& d) {
        d.Param("gReferenceTex", &UtilUIArenaTeamModelControl::gReferenceTex);
        d.Param("gCamera", &UtilUIArenaTeamModelControl::gCamera);
        d.Param("goParent", &UtilUIArenaTeamModelControl::goParent);
        d.Message("TurnFinished", &UtilUIArenaTeamModelControl::TurnFinished);
    }

protected:
    void Awake() override;
};

}  // namespace VornQel
