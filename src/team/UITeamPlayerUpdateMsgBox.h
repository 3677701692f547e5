#pragma once
// The hero level-up box of the old squad screen: model picture, name, level and experience with its
// slider, and three rows of experience items with their owned counts and use buttons. Nothing of the
// current screens calls it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UITeamPlayerUpdateMsgBox : public engine::Component {
    ENGINE_COMPONENT(UITeamPlayerUpdateMsgBox)
public:
    // One experience item row, read from the children "Intro", "Sprite", "Bg", "Own" and "Use" of a row.
    struct Info {
        engine::Ref<engine::ui::Label> intro;
        engine::Ref<engine::ui::Texture> sprite;
        engine::Ref<engine::ui::Sprite> bg;
        engine::Ref<engine::ui::Label> own;
        engine::Ref<engine::ui::Button> useBtn;
    };

    engine::Ref<engine::ui::Texture> modelTexture;
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<engine::ui::Label> lvLabel;
    engine::Ref<engine::ui::Label> expLabel;
    engine::Ref<engine::ui::Slider> lvSlider;
    std::vector<engine::Ref<engine::SceneObject>> lsExpRows;  // the row objects, in order
    std::vector<Info> lsExpInfo;

    void Hide();
    void Show();
    void UpdateAvatarModel(std::shared_ptr<const engine::Texture> texture);
    void UpdateAvatarModelUV(const engine::Rect& uv);
    void UpdateAvatarName(const std::string& name);
    void UpdateCharacterLVNUMInfo(const std::string& text);
    void UpdateCharacterEXP(const std::string& text);
    void UpdateCharacterLVSlider(float percent);
    void UpdateCharacterExpInfo(float expOwn, float expTotal);
    void UpdateIntro(int index, const std::string& strIcon, const std::string& bg, const std::string& name,
                     const std::string& intro);
    void UpdateCount(int index, int count);
    void UpdateCount(int index, const std::string& text);

    static void Describe(engine::TypeDescriber<UITeamPlayerUpdateMsgBox>& d);

protected:
    void Awake() override;

private:
    Info* Row(int index);
};

}  // namespace VornQel
