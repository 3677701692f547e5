#pragma once
// The base face of the hero detail page: portrait, name, seven stats and the combat value of the shown
// hero, a tips box, and the button that switches to the equipment face (with a click catcher that says
// the hero is locked while the button is disabled).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUITeamPlayerDetailDataInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamPlayerDetailDataInfo)
public:
    engine::Ref<engine::ui::Sprite> m_iconSprite;
    engine::Ref<engine::ui::Label> m_nameLabel;
    engine::Ref<engine::ui::Label> m_healthLabel;
    engine::Ref<engine::ui::Label> m_damageLabel;
    engine::Ref<engine::ui::Label> m_defenseLabel;
    engine::Ref<engine::ui::Label> m_critLabel;
    engine::Ref<engine::ui::Label> m_speedLabel;
    engine::Ref<engine::ui::Label> m_hitLabel;
    engine::Ref<engine::ui::Label> m_dodgeLabel;
    engine::Ref<engine::ui::Label> m_combatLabel;
    engine::Ref<engine::SceneObject> m_tipsGO;
    engine::Ref<engine::ui::Sprite> m_tipsIconSprite;
    engine::Ref<engine::ui::Label> m_tipsNameLabel;
    engine::Ref<engine::ui::Label> m_tipsIntroLabel;
    engine::Ref<engine::ui::Texture> m_tipsSkillIconTexture;
    engine::Ref<engine::ui::Texture> m_tipsWeaponIconTexture;
    engine::Ref<engine::ui::ImageButton> m_pageStateBtn;
    std::function<void()> PageStateBtnClickEvent;

    void UpdatePlayerIcon(const std::string& spriteName);
    void UpdateName(const std::string& text) { Set(m_nameLabel, text); }
    void UpdateHealth(const std::string& text) { Set(m_healthLabel, text); }
    void UpdateDamage(const std::string& text) { Set(m_damageLabel, text); }
    void UpdateArmor(const std::string& text) { Set(m_defenseLabel, text); }
    void UpdateCrit(const std::string& text) { Set(m_critLabel, text); }
    void UpdateSpeed(const std::string& text) { Set(m_speedLabel, text); }
    void UpdateHit(const std::string& text) { Set(m_hitLabel, text); }
    void UpdateDodge(const std::string& text) { Set(m_dodgeLabel, text); }
    void UpdateCombat(const std::string& text) { Set(m_combatLabel, text); }
    // The button's enabled state; its child "Disable Click" shows exactly while it is disabled.
    void UpdatePageStateBtn(bool enable);
    void SetTipsVisable(bool show);
    bool GetTipsVisable() const;
    void UpdatTipsInfo(const std::string& icon, const std::string& name, const std::string& intro,
                       std::shared_ptr<const engine::Texture> weaponTex,
                       std::shared_ptr<const engine::Texture> skillTex);
    // Local y 107 for the upper part, -150 otherwise; x and z stay.
    void UpdateTipsState(bool upperPart);
    engine::ui::ImageButton* PageStateBtn() const { return m_pageStateBtn.Get(); }
    void SetPageStateBtnClickDelegate(std::function<void()> d) { PageStateBtnClickEvent = std::move(d); }

    void HandleEvent_PageStateBtnClicked();
    // On "Disable Click": the toast "Hero is locked".
    void HandleEvent_PageStateDisableBtnClicked();

    static void Describe(engine::TypeDescriber<UtilUITeamPlayerDetailDataInfo>& d);

private:
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
};

}  // namespace VornQel
