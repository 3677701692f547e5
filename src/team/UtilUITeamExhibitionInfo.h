#pragma once
// The live demo of the hero detail page: the shown hero built as a real battle hero far above the scene
// (0, 10000, 0), watched by its own camera from (0, 8, -5) behind it, firing its weapon while the fire
// button is held (and 0.8 s after it is let go) and using its skill on the skill button.
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class Player;

class UtilUITeamExhibitionInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamExhibitionInfo)
public:
    // Out of line, where the demo hero held by pointer is complete.
    UtilUITeamExhibitionInfo();
    ~UtilUITeamExhibitionInfo() override;

    static constexpr float kFireHoldSeconds = 0.8f;
    static constexpr int kHeroLayer = 9;

    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Label> name;
    engine::Ref<engine::ui::Label> intro;
    engine::Ref<engine::ui::ImageButton> weaponBtn;
    engine::Ref<engine::ui::Texture> weaponIcon;
    engine::Ref<engine::ui::ImageButton> skillBtn;
    engine::Ref<engine::ui::Texture> skillIcon;
    engine::Ref<engine::ui::Label> heroType;
    std::unique_ptr<Player> gPlayer;  // the demo hero; empty while the demo is idle
    engine::Ref<engine::Camera> exhibitionCamera;
    float keyReleaseTime = -1.0f;  // seconds since the fire button was let go; -1 none pending

    // Builds the hero of the player model with its weapon (a hero already shown goes first).
    void Enter(int heroIndex);
    // Removes the hero and its showcase objects when one is shown; always disables the camera and puts
    // the time scale back to 1.
    void Exit();
    void UpdateHeroInfo(const std::string& heroIcon, const std::string& heroName,
                        const std::string& heroIntro, const std::string& heroTypeText,
                        std::shared_ptr<const engine::Texture> heroWeapon,
                        std::shared_ptr<const engine::Texture> heroSkill);

    void HandlePressFiringBtn();
    void HandeleReleaseFiringBtn();
    void HandleUseSkillBtn();

    static void Describe(engine::TypeDescriber<UtilUITeamExhibitionInfo>& d);

protected:
    // The weapon button fires while it is held: its press and release reach the two fire handlers.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceCamera();
    void RemoveHero();
};

}  // namespace VornQel
