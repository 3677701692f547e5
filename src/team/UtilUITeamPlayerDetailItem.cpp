/*
 * Draws one item of an equipment tree through the widgets bound in Describe, skipping a widget
 * that is not bound. UpdateTreeItemState lays down the look for a state, and UpdateStars may then
 * replace the background, so the stars have to be updated after the state. Toggle changes travel
 * the other way, out through ItemToggleStateChangeEvent.
 */
#include "team/UtilUITeamPlayerDetailItem.h"

#include "engine/render/Shader.h"
#include "ui/UIUtil.h"

namespace VornQel {

engine::Shader UtilUITeamPlayerDetailItem::ShaderNamed(const char* name) {
    // The grey look is the game's own shader, known once a first widget asks for it.
    if (!engine::Shader::Find(name)) engine::Shader::Register(name);
    return engine::Shader::Find(name);
}

void UtilUITeamPlayerDetailItem::Describe(engine::TypeDescriber<UtilUITeamPlayerDetailItem>& d) {
    d.Param("m_toggle", &UtilUITeamPlayerDetailItem::m_toggle);
    d.Param("m_imageBtn", &UtilUITeamPlayerDetailItem::m_imageBtn);
    d.Param("m_backgroundSprite", &UtilUITeamPlayerDetailItem::m_backgroundSprite);
    d.Param("m_equipTagSprite", &UtilUITeamPlayerDetailItem::m_equipTagSprite);
    d.Param("m_iconTexture", &UtilUITeamPlayerDetailItem::m_iconTexture);
    d.Param("m_StarsGO", &UtilUITeamPlayerDetailItem::m_StarsGO);
    d.Message("HandleEvent_ItemToggleStateChange",
              &UtilUITeamPlayerDetailItem::HandleEvent_ItemToggleStateChange);
}

// Resets to the enabled, ungreyed look first, so nothing of the former state lingers and each case
// sets only what differs. Locked greys the icon and disables the button; FailByReasonOne greys it
// too but leaves the button enabled.
void UtilUITeamPlayerDetailItem::UpdateTreeItemState(Defined::ItemState state) {
    SetItemEnable(true);
    UpdateBackground("pic_decal011");
    UpdateIconGrayStyle(false);
    switch (state) {
        case Defined::ItemState::Locked:
            SetItemEnable(false);
            UpdateIconGrayStyle(true);
            break;
        case Defined::ItemState::FailByReasonOne:
            UpdateBackground("pic_decal10");
            UpdateIconGrayStyle(true);
            break;
        case Defined::ItemState::Purchase:
            UpdateBackground("pic_decal10");
            break;
        default:
            break;
    }
}

// A full item gets its own background over the one its state chose: 5 of 5 switches to
// pic_decal012, 4 of 5 keeps the present one. A maxCount of 0 counts as full.
void UtilUITeamPlayerDetailItem::UpdateStars(int showCount, int maxCount) {
    if (m_StarsGO) UIUtil::ShowStars(m_StarsGO->GetTransform(), showCount);
    if (showCount >= maxCount) UpdateBackground("pic_decal012");
}

void UtilUITeamPlayerDetailItem::UpdateBackground(const std::string& spriteName) {
    if (m_backgroundSprite) m_backgroundSprite->SpriteName(spriteName);
    if (engine::ui::ImageButton* button = m_imageBtn.Get()) {
        button->m_normalSprite = spriteName;
        button->m_hoverSprite = spriteName;
    }
}

// Changes the shader only; a tint set by UpdateIconColorfulStyle stays in m_color.
void UtilUITeamPlayerDetailItem::UpdateIconGrayStyle(bool gray) {
    if (engine::ui::Texture* icon = m_iconTexture.Get())
        icon->m_shader = ShaderNamed(gray ? kGrayShader : kPlainShader);
}

// The tint is applied on top of the grey shader, so colorful true also selects kGrayShader.
// Passing false ignores color and restores white with the plain shader.
void UtilUITeamPlayerDetailItem::UpdateIconColorfulStyle(bool colorful, const engine::Color& color) {
    engine::ui::Texture* icon = m_iconTexture.Get();
    if (!icon) return;
    icon->m_shader = ShaderNamed(colorful ? kGrayShader : kPlainShader);
    icon->m_color = colorful ? color : engine::Color(1, 1, 1, 1);
}

void UtilUITeamPlayerDetailItem::SetEquipTagVisable(bool show) {
    if (m_equipTagSprite) m_equipTagSprite->GetObject().SetActive(show);
}

void UtilUITeamPlayerDetailItem::Selected(bool on) {
    if (m_toggle) m_toggle->Value(on);
}

void UtilUITeamPlayerDetailItem::SetItemEnable(bool enable) {
    if (m_imageBtn) m_imageBtn->IsEnabled(enable);
}

void UtilUITeamPlayerDetailItem::UpdateIcon(std::shared_ptr<const engine::Texture> texture) {
    if (m_iconTexture) m_iconTexture->MainTexture(std::move(texture));
}

std::shared_ptr<const engine::Texture> UtilUITeamPlayerDetailItem::GetIcon() const {
    return m_iconTexture ? m_iconTexture->MainTexture() : nullptr;
}

// A missing toggle is reported as unchecked. Without a listener the change is logged and dropped.
void UtilUITeamPlayerDetailItem::HandleEvent_ItemToggleStateChange() {
    if (!ItemToggleStateChangeEvent) {
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
        return;
    }
    ItemToggleStateChangeEvent(&GetObject(), m_toggle && m_toggle->Value());
}

}  // namespace VornQel
