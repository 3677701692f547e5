/*
 * Holds the widget references of the panel and declares the steps that fill them. Opponent records
 * come in through Init, CreateTeamModels and SelectPlayer, while the three Update methods take
 * plain strings and integers and so do not depend on the record type. The turning itself belongs
 * to the carousel control, whose ITEMINFO comes back through HandleTurningFinished.
 */
#pragma once
// The arena's opponent detail panel: the opponent's team as a turning carousel of hero models, the team's
// name and power, and the stats, weapon, skill and equipment of the hero in front.
#include <memory>
#include <string>
#include <vector>

#include "data/TargetPlayerDetailDataInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"
#include "home/UtilUIArenaTeamModelControl.h"

namespace VornQel {

class Weapon;

class UtilUIArenaTeamDetailInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIArenaTeamDetailInfo)
public:
    using TargetPlayerDetailDataInfo = VornQel::TargetPlayerDetailDataInfo;

    engine::Ref<engine::ui::Label> teamName, teamCombat, heroName, heroCombat, health, damage, defense,
        drduction, critRate, dodge, resilience;
    engine::Ref<engine::ui::Texture> weaponIcon, skillIcon, helmsIcon, armorIcon, ornamentsIcon;
    engine::Ref<engine::SceneObject> weaponStarsGO, skillStarsGO, helmsStarsGO, armorStarsGO,
        ornamentsStarsGO;
    engine::Ref<engine::SceneObject> selectPlayerEffectPrefab;
    std::vector<engine::Ref<engine::SceneObject>> gTeamModels;
    engine::Ref<UtilUIArenaTeamModelControl> arenaTeamModelControl;

    UtilUIArenaTeamDetailInfo();
    // Weapon is only forward-declared here, so the destructor must be defined where Weapon is
    // complete; otherwise the unique_ptrs in m_weapons could not delete their objects.
    ~UtilUIArenaTeamDetailInfo() override;

    void Init(const std::vector<TargetPlayerDetailDataInfo>& records);
    void CreateTeamModels(const std::vector<TargetPlayerDetailDataInfo>& records);
    void SelectPlayer(const TargetPlayerDetailDataInfo& record);
    void UpdateTeamInfoUI(const std::string& name, const std::string& combat);
    // Nine strings in a row: the compiler cannot catch two swapped arguments, so callers must keep
    // this order, with hp and dmg before def.
    void UpdateHeroDetailDataInfoUI(const std::string& name, const std::string& combat, const std::string& hp,
                                    const std::string& dmg, const std::string& def,
                                    const std::string& dreduction, const std::string& critR,
                                    const std::string& dodgeRate, const std::string& resilienceRate);
    void UpdateWSInfoUI(const std::string& weaponTexture, int weaponStars, const std::string& skillTexture,
                        int skillStars);
    void UpdateEquipmentInfoUI(const std::string& helmTexture, int helmLevel, const std::string& armorTexture,
                               int armorLevel, const std::string& ornamentTexture, int ornamentLevel);
    void SetVisable(bool show);
    void HandleCloseBtnClicked() { SetVisable(false); }
    // Has the signature of the control's turning delegate, which is called per model. At that
    // moment nowSiteIndex is still the old position, so the model arriving in front is the one
    // with nextSiteIndex 0.
    void HandleTurningFinished(const UtilUIArenaTeamModelControl::ITEMINFO& item);
    void HandleDragIconsFinished(engine::Vector2 delta);

    static void Describe(engine::TypeDescriber<UtilUIArenaTeamDetailInfo>& d);

private:
    // The weapons in the models' hands; their objects live under the models.
    std::vector<std::unique_ptr<Weapon>> m_weapons;
};

}  // namespace VornQel
