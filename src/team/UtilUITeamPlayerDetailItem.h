#pragma once
// One item button of an equipment tree on the hero detail page: its look by state (enabled, background,
// grey icon), its level stars, the worn tag and the toggle that selects it.
#include <functional>
#include <memory>
#include <string>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUITeamPlayerDetailItem : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamPlayerDetailItem)
public:
    static constexpr const char* kGrayShader = "Brenik/Extra/GrayStyleUI (AlphaClip)";
    static constexpr const char* kPlainShader = "Unlit/Transparent Colored";

    engine::Ref<engine::ui::Toggle> m_toggle;
    engine::Ref<engine::ui::ImageButton> m_imageBtn;
    engine::Ref<engine::ui::Sprite> m_backgroundSprite;
    engine::Ref<engine::ui::Sprite> m_equipTagSprite;
    engine::Ref<engine::ui::Texture> m_iconTexture;
    engine::Ref<engine::SceneObject> m_StarsGO;
    std::function<void(engine::SceneObject*, bool)> ItemToggleStateChangeEvent;

    // First the plain look (enabled, "pic_decal011", plain icon), then what the state changes of it.
    void UpdateTreeItemState(Defined::ItemState state);
    // At or above the maximum the background becomes "pic_decal012".
    void UpdateStars(int showCount, int maxCount);
    void UpdateBackground(const std::string& spriteName);
    void UpdateIconGrayStyle(bool gray);
    void UpdateIconColorfulStyle(bool colorful, const engine::Color& color);
    void SetEquipTagVisable(bool show);
    void Selected(bool on);
    void SetItemEnable(bool enable);
    void UpdateIcon(std::shared_ptr<const engine::Texture> texture);
    std::shared_ptr<const engine::Texture> GetIcon() const;
    void SetItemToggleStateChangeDelegate(std::function<void(engine::SceneObject*, bool)> d) {
        ItemToggleStateChangeEvent = std::move(d);
    }
    void HandleEvent_ItemToggleStateChange();

    // The key of a shader by name, made known first when it is not.
    static engine::Shader ShaderNamed(const char* name);

    static void Describe(engine::TypeDescriber<UtilUITeamPlayerDetailItem>& d);
};

}  // namespace VornQel
