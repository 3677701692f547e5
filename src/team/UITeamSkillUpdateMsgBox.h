#pragma once
// The skill upgrade box of the old squad screen: skill icon, name, intro, level, price, the update or
// break button, and the material slots with owned and needed counts. Nothing of the current screens
// calls it.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UITeamSkillUpdateMsgBox : public engine::Component {
    ENGINE_COMPONENT(UITeamSkillUpdateMsgBox)
public:
    engine::Ref<engine::ui::Button> updateButton;
    engine::Ref<engine::ui::Button> breakButton;
    engine::Ref<engine::ui::Texture> skillIconImage;
    engine::Ref<engine::ui::Label> skillNameLabel;
    engine::Ref<engine::ui::Label> introLabel;
    engine::Ref<engine::ui::Label> baseSkillLV;
    engine::Ref<engine::ui::Label> priceLabel;
    std::vector<engine::Ref<engine::ui::Sprite>> iconMaterialBGImage;
    std::vector<engine::Ref<engine::ui::Texture>> iconMaterialImage;
    std::vector<engine::Ref<engine::ui::Label>> iconMaterialCountLabel;

    void Hide();
    void Show();
    // The update button shown and the break button hidden, or the reverse.
    void ShowUpdateBtn(bool show);
    void UpdateBtnVisable(bool show);
    void BreakBtnVisable(bool show);
    void UpdateIconImage(const std::string& name);
    void UpdateSkillName(const std::string& text);
    void UpdateIntro(const std::string& text);
    void UpdatePrice(const std::string& text);
    // "LV" + now + "/[00ff00]" + max + "[-]".
    void UpdateLV(int nowLV, int maxLV);
    void SetMatericalPartAllHidden();
    void UpdateMaterialsInfo(int index, const std::string& strbgIcon, const std::string& strIcon,
                             int ownCount, int needCount);

    static void Describe(engine::TypeDescriber<UITeamSkillUpdateMsgBox>& d);
};

}  // namespace VornQel
