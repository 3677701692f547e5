#pragma once
// One item of the team bonus page's talent or evolution tree, and the drawing both trees share: the
// item's look by state and level, and the detail text with the record's level lines.
#include <functional>
#include <memory>
#include <string>

#include "data/ServerRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace engine {
class Material;
}

namespace VornQel {

class UtilUITeamBonusItem : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamBonusItem)
public:
    static constexpr const char* kGrayShader = "Brenik/Extra/GrayStyleUI (AlphaClip)";
    static constexpr const char* kPlainShader = "Unlit/Transparent Colored";
    // The tint of a locked or buyable item's icon.
    static inline const engine::Color kLockedTint{80.0f / 255.0f, 70.0f / 255.0f, 60.0f / 255.0f, 1.0f};

    engine::Ref<engine::ui::Toggle> m_toggle;
    engine::Ref<engine::ui::ImageButton> m_imageBtn;
    engine::Ref<engine::ui::Sprite> m_backgroundSprite;
    engine::Ref<engine::ui::Texture> m_iconTexture;
    engine::Ref<engine::ui::Label>
        m_levelInfo;  // its parent is the level part, whose sprite is its background
    std::function<void(engine::SceneObject*, bool)> ItemToggleStateChangeEvent;

    void Select();
    void HandleEvent_ItemToggleStateChange();
    void SetItemEnable(bool enabled);
    void UpdateIcon(std::shared_ptr<const engine::Texture> texture);
    std::shared_ptr<const engine::Texture> GetIcon() const;
    void UpdateIconGrayStyle(bool gray);
    void UpdateIconColorfulStyle(bool tinted, const engine::Color& colour);
    void UpdateBackground(const std::string& sprite);
    void UpdateLV(const std::string& text);
    void SetLVPartVisable(bool shown);
    void UpdateLVBackground(const std::string& sprite);
    void UpdateTreeItemState(Defined::ItemState state);
    // Stores the callback and listens to the toggle (also while the page is hidden).
    void SetItemToggleStateChangeDelegate(std::function<void(engine::SceneObject*, bool)> f);

    // The look of an entry: background, level background, icon tint and level part by state and level.
    void ApplyLook(const TeamAttributeData& entry);
    // The look, the level label "level/max" and the record's icon.
    void Draw(const TeamAttributeData& entry, const std::string& iconFileName);

    engine::SceneObject* LevelPart() const;
    std::string BackgroundName() const;
    std::string LevelBackgroundName() const;

    // The detail text: the intro, a line break, then one line per level text, the entry's level in green
    // and the others in grey. A description without level texts gives its intro alone.
    static std::string LevelTexts(const std::string& description, int level);
    // The main texture of the picture material of that file name; nullptr when there is none.
    static std::shared_ptr<const engine::Texture> PictureOf(const std::string& fileName);
    // A cost as the detail shows it: "0" for 0 or less, else "###,###".
    static std::string CostText(int cost);

    static void Describe(engine::TypeDescriber<UtilUITeamBonusItem>& d);

private:
    bool m_listening = false;
};

}  // namespace VornQel
