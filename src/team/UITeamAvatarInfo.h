#pragma once
// The hero avatar panel of the old squad screen: a model part (name, model picture, leader-skill button)
// and a text part (intro and name), one shown at a time. It finds its widgets below its own object when
// it is created. Nothing of the current screens calls it.
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UITeamAvatarInfo : public engine::Component {
    ENGINE_COMPONENT(UITeamAvatarInfo)
public:
    engine::Ref<engine::SceneObject> uiMove;
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<engine::ui::Texture> modelTexture;
    engine::Ref<engine::ui::ImageButton> leaderskillImageButton;
    engine::Ref<engine::SceneObject> modelPartGO;
    engine::Ref<engine::SceneObject> textPartGO;
    engine::Ref<engine::ui::Label> introUILabel;
    engine::Ref<engine::ui::Label> nameUILabel;

    void SetModelMode(bool showModel);
    void UpdateInroLabel(const std::string& text);
    void UpdateNameUILabel(const std::string& text);
    void UpdateAvatarName(const std::string& text);
    void UpdateAvatarModel(std::shared_ptr<const engine::Texture> texture);
    void UpdateAvatarModelUV(const engine::Rect& uv);

    static void Describe(engine::TypeDescriber<UITeamAvatarInfo>& d);

protected:
    void Awake() override;
};

}  // namespace VornQel
