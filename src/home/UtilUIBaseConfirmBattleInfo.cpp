/*
 * Writes the values it is given into the panel's widgets and passes button clicks on to callbacks.
 * Nearly all of it is plain setters that skip a widget that is not set, so a panel with only some
 * of its parts still works. The logic lies in rating the team's power against the level's, placing
 * that warning beside the number, and hiding hero slots and the item reward when there is nothing
 * to show. The two button messages registered in Describe end in the callbacks stored through the
 * delegate setters.
 */
#include "home/UtilUIBaseConfirmBattleInfo.h"

#include <charconv>

#include "home/UtilUIBaseMapInfo.h"
#include "ui/UIUtil.h"

namespace VornQel {

void UtilUIBaseConfirmBattleInfo::Describe(engine::TypeDescriber<UtilUIBaseConfirmBattleInfo>& d) {
    using C = UtilUIBaseConfirmBattleInfo;
    d.Param("mGO", &C::mGO);
    d.Param("titleLabel", &C::titleLabel);
    d.Param("scenceIconTexture", &C::scenceIconTexture);
    d.Param("battleCombatLabel", &C::battleCombatLabel);
    d.Param("difficultBGSprite", &C::difficultBGSprite);
    d.Param("difficultLabel", &C::difficultLabel);
    d.Param("vitalityLabel", &C::vitalityLabel);
    d.Param("showCaseTitleLabel", &C::showCaseTitleLabel);
    d.Param("showCaseConentLabel", &C::showCaseConentLabel);
    d.Param("teamPlayerGO", &C::teamPlayerGO);
    d.Param("myTeamCombatLabel", &C::myTeamCombatLabel);
    d.Param("expRewardLabel", &C::expRewardLabel);
    d.Param("goldRewardLabel", &C::goldRewardLabel);
    d.Param("itemRewardIcon", &C::itemRewardIcon);
    d.Param("itemRewardLabel", &C::itemRewardLabel);
    d.Param("battleBtn", &C::battleBtn);
    // The message names are plain text, so renaming a handler does not rename its message;
    // whatever sends the message must use the same text.
    d.Message("HandleEvent_CancelBtnClicked", &C::HandleEvent_CancelBtnClicked);
    d.Message("HandleEvent_BattleBtnClicked", &C::HandleEvent_BattleBtnClicked);
}

// The tests run from the worst case up, and each relies on the ones before it. For a level of
// 1000, a team of 499 is [All Dead], 500 to 749 [Dangerous], 750 to 999 [Insecure], and 1000 or
// more [Normal]. A team exactly on a limit gets the milder warning.
UtilUIBaseConfirmBattleInfo::Warning UtilUIBaseConfirmBattleInfo::DifficultWarning(float scene, float team) {
    if (scene * 0.5f > team) return {engine::Color(1, 0, 0, 1), "[All Dead]"};
    if (team < scene * 0.75f) return {engine::Color(250.0f / 255.0f, 150.0f / 255.0f, 0, 1), "[Dangerous]"};
    if (team < scene) return {engine::Color(250.0f / 255.0f, 250.0f / 255.0f, 0, 1), "[Insecure]"};
    return {engine::Color(20.0f / 255.0f, 230.0f / 255.0f, 0, 1), "[Normal]"};
}

void UtilUIBaseConfirmBattleInfo::HandleEvent_CancelBtnClicked() { RunDelegate(CancelBtnClickedEvent); }

void UtilUIBaseConfirmBattleInfo::HandleEvent_BattleBtnClicked() { RunDelegate(BattleBtnClickedEvent); }

void UtilUIBaseConfirmBattleInfo::SetVisable(bool visible) {
    if (mGO) mGO->SetActive(visible);
}

void UtilUIBaseConfirmBattleInfo::SetBattleBtnEnable(bool enabled) {
    if (battleBtn) battleBtn->IsEnabled(enabled);
}

void UtilUIBaseConfirmBattleInfo::UpdateScenceIconTexture(std::shared_ptr<const engine::Texture> texture) {
    if (scenceIconTexture) scenceIconTexture->MainTexture(std::move(texture));
}

void UtilUIBaseConfirmBattleInfo::UpdateScenceCombat(const engine::Color& colour, const std::string& text) {
    if (!battleCombatLabel) return;
    battleCombatLabel->m_color = colour;
    battleCombatLabel->Text(text);
}

void UtilUIBaseConfirmBattleInfo::UpdateDifficultWarningColorAndScenceCombat(float scene, float team) {
    const Warning warning = DifficultWarning(scene, team);
    if (difficultBGSprite) difficultBGSprite->m_color = warning.colour;
    if (difficultLabel) {
        difficultLabel->m_color = warning.colour;
        difficultLabel->Text(warning.text);
    }
    // The cast drops the fraction, so 1234.9 is shown as 1234, while the warning above uses the
    // full value. The number is written before the label's width is read below, so that the
    // warning is placed by the new text.
    UpdateScenceCombat(UIUtil::UIWhiteColor, std::to_string(static_cast<long long>(scene)));
    // The warning stands just after the number.
    if (difficultBGSprite && battleCombatLabel) {
        engine::Transform* parent = battleCombatLabel->GetTransform().Parent();
        const float parentX = parent ? parent->LocalPosition().x : 0.0f;
        engine::Transform& sprite = difficultBGSprite->GetTransform();
        engine::Vector3 at = sprite.LocalPosition();
        // With the parent at x 100, a label 60 wide and a sprite 40 wide, x becomes 100 + 60 + 20
        // = 180. Half the sprite's width is added because the position of a centred sprite is its
        // middle. Only x changes; the label's own offset takes no part.
        at.x = parentX + static_cast<float>(battleCombatLabel->Width()) +
               static_cast<float>(difficultBGSprite->Width()) / 2.0f;
        sprite.LocalPosition(at);
    }
}

void UtilUIBaseConfirmBattleInfo::UpdateTeamPlayerInfo(
    const std::vector<std::optional<std::string>>& iconNames) {
    // The loop runs over the slots, not the names: with five slots and three names the last two
    // slots are hidden, and names beyond the last slot are ignored. An unset slot uses up its
    // index, so later names do not shift.
    for (std::size_t i = 0; i < teamPlayerGO.size(); ++i) {
        engine::SceneObject* slot = teamPlayerGO[i].Get();
        if (!slot) continue;
        if (i >= iconNames.size() || !iconNames[i]) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        if (auto* sprite = slot->FindChild<engine::ui::Sprite>("Icon")) sprite->SpriteName(*iconNames[i]);
    }
}

void UtilUIBaseConfirmBattleInfo::UpdateItemRewardIcon(const std::string& spriteName) {
    if (itemRewardIcon) itemRewardIcon->SpriteName(spriteName);
}

void UtilUIBaseConfirmBattleInfo::UpdateItemReward(const std::string& text) {
    if (!itemRewardLabel) return;
    int count = 0;
    // The count starts at 0 and from_chars leaves it so when the text does not begin with a number
    // or the number overflows an int; both cases hide the part. Only leading digits count, so
    // "12x" gives 12 and is shown in full.
    std::from_chars(text.data(), text.data() + text.size(), count);
    engine::SceneObject* part = itemRewardLabel->GetObject().Parent();
    // The parent is switched so that whatever stands beside the label goes with it; a label
    // without a parent is switched by itself.
    if (!part) part = &itemRewardLabel->GetObject();
    part->SetActive(count > 0);
    if (count > 0) itemRewardLabel->Text(text);
}

}  // namespace VornQel
