/*
 * Draws one tree item from its state and level, and reports changes of its toggle to a single
 * stored callback. Draw is the full path: ApplyLook picks the sprites and tint, then the level
 * label and the icon are written. The look methods first set a default and then override it by
 * state, so an item can be redrawn for another entry without keeping its old look. Unlinked
 * widgets are skipped without a warning. The static helpers build texts and load pictures without
 * needing an item.
 */
#include "team/UtilUITeamBonusItem.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "ui/TeamTexts.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

// Registers the name on first use, then looks it up again, so later calls find it directly.
engine::Shader NamedShader(const char* name) {
    if (!engine::Shader::Find(name)) engine::Shader::Register(name);
    return engine::Shader::Find(name);
}

// The pieces between the separator, empty ones dropped.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The bound includes the text's end: after a trailing separator the last round finds an empty
    // piece, drops it and stops.
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Dropping empty pieces means "A{#}{#}B" gives two pieces, so B is counted second and not
        // third.
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string::npos) break;
        // The separator must not be empty, or start would stay in place and the loop would not
        // end.
        start = end + separator.size();
    }
    return pieces;
}

}  // namespace

void UtilUITeamBonusItem::Select() {
    if (m_toggle) m_toggle->Value(true);
}

void UtilUITeamBonusItem::HandleEvent_ItemToggleStateChange() {
    // An item without a toggle reports itself as unchecked.
    const bool checked = m_toggle && m_toggle->Value();
    if (ItemToggleStateChangeEvent) ItemToggleStateChangeEvent(&GetObject(), checked);
}

void UtilUITeamBonusItem::SetItemToggleStateChangeDelegate(
    std::function<void(engine::SceneObject*, bool)> f) {
    // Replaced on each call, while the listener below is added once; it reads this field when the
    // toggle changes, so the newest callback is the one that runs. m_listening prevents a second
    // listener, which would report each change twice. Without a toggle the flag stays false, so a
    // later call can still attach.
    ItemToggleStateChangeEvent = std::move(f);
    if (m_listening || !m_toggle) return;
    m_listening = true;
    m_toggle->onChange.Add(this, [this] { HandleEvent_ItemToggleStateChange(); });
}

void UtilUITeamBonusItem::SetItemEnable(bool enabled) {
    if (m_imageBtn) m_imageBtn->IsEnabled(enabled);
}

void UtilUITeamBonusItem::UpdateIcon(std::shared_ptr<const engine::Texture> texture) {
    if (m_iconTexture) m_iconTexture->MainTexture(std::move(texture));
}

std::shared_ptr<const engine::Texture> UtilUITeamBonusItem::GetIcon() const {
    return m_iconTexture ? m_iconTexture->MainTexture() : nullptr;
}

void UtilUITeamBonusItem::UpdateIconGrayStyle(bool gray) {
    // Changes the shader alone; a tint set by UpdateIconColorfulStyle stays on the icon.
    if (m_iconTexture) m_iconTexture->m_shader = NamedShader(gray ? kGrayShader : kPlainShader);
}

void UtilUITeamBonusItem::UpdateIconColorfulStyle(bool tinted, const engine::Color& colour) {
    engine::ui::Texture* icon = m_iconTexture.Get();
    if (!icon) return;
    icon->m_shader = NamedShader(tinted ? kGrayShader : kPlainShader);
    // Returns to white when not tinted, so a redrawn item loses its earlier locked tint.
    icon->m_color = tinted ? colour : engine::Color(1, 1, 1, 1);
}

void UtilUITeamBonusItem::UpdateBackground(const std::string& sprite) {
    if (m_backgroundSprite) m_backgroundSprite->SpriteName(sprite);
    // The button holds its own sprite names for the normal and hover states, so they have to
    // follow the background or the two would disagree.
    if (m_imageBtn) {
        m_imageBtn->m_normalSprite = sprite;
        m_imageBtn->m_hoverSprite = sprite;
    }
}

void UtilUITeamBonusItem::UpdateLV(const std::string& text) {
    if (m_levelInfo) m_levelInfo->Text(text);
}

// Reached through the label, so without a label the level part can be neither shown, hidden nor
// given a background.
engine::SceneObject* UtilUITeamBonusItem::LevelPart() const {
    return m_levelInfo ? m_levelInfo->GetObject().Parent() : nullptr;
}

void UtilUITeamBonusItem::SetLVPartVisable(bool shown) {
    if (engine::SceneObject* part = LevelPart()) part->SetActive(shown);
}

void UtilUITeamBonusItem::UpdateLVBackground(const std::string& sprite) {
    if (engine::SceneObject* part = LevelPart())
        if (auto* background = part->GetComponent<engine::ui::Sprite>()) background->SpriteName(sprite);
}

std::string UtilUITeamBonusItem::BackgroundName() const {
    return m_backgroundSprite ? m_backgroundSprite->SpriteName() : std::string();
}

std::string UtilUITeamBonusItem::LevelBackgroundName() const {
    engine::SceneObject* part = LevelPart();
    auto* background = part ? part->GetComponent<engine::ui::Sprite>() : nullptr;
    return background ? background->SpriteName() : std::string();
}

// Simpler than ApplyLook: it greys the icon by shader for locked and buyable items, and leaves the
// icon's tint and the level background alone.
void UtilUITeamBonusItem::UpdateTreeItemState(Defined::ItemState state) {
    SetItemEnable(true);
    UpdateBackground("pic_decal011");
    UpdateIconGrayStyle(false);
    SetLVPartVisable(true);
    if (state == Defined::ItemState::Locked || state == Defined::ItemState::Purchase)
        UpdateIconGrayStyle(true);
}

void UtilUITeamBonusItem::ApplyLook(const TeamAttributeData& entry) {
    UpdateBackground("pic_decal122");
    UpdateLVBackground("pic_decal123");
    UpdateIconColorfulStyle(false, engine::Color(1, 1, 1, 1));
    SetLVPartVisable(true);
    switch (entry.state) {
        case Defined::ItemState::Locked:
        case Defined::ItemState::Purchase:
            UpdateBackground("pic_decal10");
            UpdateIconColorfulStyle(true, kLockedTint);
            SetLVPartVisable(false);
            break;
        case Defined::ItemState::Available:
            // Level 0 keeps the defaults set above, which mark an item that is available but has
            // no level yet.
            if (entry.level <= 0) break;
            // Level 3 of 5 takes the sprites for a started item; 5 of 5, or anything above the
            // maximum, takes the finished ones.
            if (entry.level < entry.maxLevel) {
                UpdateBackground("pic_decal011");
                UpdateLVBackground("pic_decal025");
            } else {
                UpdateBackground("pic_decal012");
                UpdateLVBackground("pic_decal026");
            }
            break;
        default:
            break;
    }
}

void UtilUITeamBonusItem::Draw(const TeamAttributeData& entry, const std::string& iconFileName) {
    ApplyLook(entry);
    // Written even when ApplyLook has hidden the level part, so the text is already right if that
    // part is shown later.
    UpdateLV(std::to_string(entry.level) + "/" + std::to_string(entry.maxLevel));
    UpdateIcon(PictureOf(iconFileName));
}

// "Intro{*}A{#}B" at level 2 gives "Intro", then A in grey and B in green, each on its own line
// with a break after the last. Text after a second "{*}" is ignored.
std::string UtilUITeamBonusItem::LevelTexts(const std::string& description, int level) {
    const std::vector<std::string> parts = Split(description, "{*}");
    if (parts.empty()) return "";
    std::string text = parts[0];
    if (parts.size() < 2) return text;
    text += "\n";
    const std::vector<std::string> lines = Split(parts[1], "{#}");
    // Levels count from 1 and i from 0, hence the + 1; level 0 leaves all lines grey.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (level == static_cast<int>(i) + 1 ? "[00ff00]" : "[d2d2d2]") + lines[i] + "[-]\n";
    return text;
}

std::shared_ptr<const engine::Texture> UtilUITeamBonusItem::PictureOf(const std::string& fileName) {
    std::shared_ptr<const engine::Material> material = UIUtil::GetEquipTextureMaterial(fileName);
    if (!material) return nullptr;
    // The material stores its textures by slot name, and one without "_MainTex" counts as having
    // no picture.
    auto it = material->m_textures.find("_MainTex");
    return it == material->m_textures.end() ? nullptr : engine::Texture::Load(it->second);
}

std::string UtilUITeamBonusItem::CostText(int cost) { return cost <= 0 ? "0" : TeamText::Grouped(cost); }

void UtilUITeamBonusItem::Describe(engine::TypeDescriber<UtilUITeamBonusItem>& d) {
    d.Param("m_toggle", &UtilUITeamBonusItem::m_toggle);
    d.Param("m_imageBtn", &UtilUITeamBonusItem::m_imageBtn);
    d.Param("m_backgroundSprite", &UtilUITeamBonusItem::m_backgroundSprite);
    d.Param("m_iconTexture", &UtilUITeamBonusItem::m_iconTexture);
    d.Param("m_levelInfo", &UtilUITeamBonusItem::m_levelInfo);
    d.Message("HandleEvent_ItemToggleStateChange", &UtilUITeamBonusItem::HandleEvent_ItemToggleStateChange);
}

}  // namespace VornQel
